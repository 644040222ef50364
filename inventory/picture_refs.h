#pragma once

#include <array>
#include <string>

#include "platform/kinds.h"
#include "platform/object.h"

// Helpers for components that hold numbered references to scene pictures (Waku1..Waku10,
// Item1..Item10, Kesi1..Kesi5).
namespace pictures {

template <class T, std::size_t N>
using Members = std::array<platform::ObjectRef T::*, N>;

// Registers members[i] as the field prefix + (i + 1).
template <class T, std::size_t N>
void addNumberedFields(platform::Kind<T>& kind, const std::string& prefix,
                       const Members<T, N>& members) {
    for (std::size_t i = 0; i < N; i++) kind.field(prefix + std::to_string(i + 1), members[i]);
}

}  // namespace pictures
