#pragma once

#include <vector>

#include "platform/object.h"

// "Hide these pictures once all these flags are true": the shape shared by the icon overlays
// and the changed room pictures. Such rules only ever hide; a picture comes back only with a
// new load of the scene.
namespace pictures {

template <class T>
struct HideRule {
    std::vector<int> whenAllSet;
    std::vector<platform::ObjectRef T::*> hide;
};

template <class T>
void applyHideRules(const T& self, const std::vector<bool>& flags,
                    const std::vector<HideRule<T>>& table) {
    for (const HideRule<T>& rule : table) {
        bool all = true;
        for (int f : rule.whenAllSet) all = all && flags[f];
        if (!all) continue;
        for (auto member : rule.hide) platform::setShown(self.*member, false);
    }
}

}  // namespace pictures
