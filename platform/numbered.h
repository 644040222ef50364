#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "platform/kinds.h"
#include "platform/object.h"

// Names and fields of the numbered families that content binds by name (STAGE01..STAGE120,
// ITEM01waku, Waku1..Waku10, mo1..mo7, the save keys flag000..).
namespace platform {

// prefix, then `number` zero-padded to at least `minDigits` digits, then suffix:
// numberedName("STAGE", 7, 2) is "STAGE07", numberedName("STAGE", 120, 2) is "STAGE120".
inline std::string numberedName(const std::string& prefix, int number, int minDigits = 1,
                                const std::string& suffix = "") {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", minDigits, number);
    return prefix + digits + suffix;
}

template <class Owner, std::size_t N>
using NumberedRefs = std::array<ObjectRef Owner::*, N>;

// Registers members[i] as the field prefix + (i + 1). The members may be declared in a base
// class of the registered kind.
template <class T, class Owner, std::size_t N>
void addNumberedFields(Kind<T>& kind, const std::string& prefix,
                       const NumberedRefs<Owner, N>& members) {
    for (std::size_t i = 0; i < N; i++)
        kind.field(numberedName(prefix, static_cast<int>(i + 1)),
                   static_cast<ObjectRef T::*>(members[i]));
}

}  // namespace platform
