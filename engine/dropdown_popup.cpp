/*
 * Works out where an open drop-down's list lies, which options its rows show and which option a
 * point falls on. Nothing is stored here: the layout is computed afresh from the control's
 * rectangle and the scroll value, and optionAt reads that result.
 */
#include "engine/dropdown_popup.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

using platform::Rect;

int clampedScroll(const platform::Dropdown& dropdown, int scroll) {
    int count = static_cast<int>(dropdown.options().size());
    // With 10 options and 6 rows the top row stops at 4, so a scroll of 9 becomes 4. The inner max
    // keeps the upper bound from going below 0 for short lists, which std::clamp requires.
    return std::clamp(scroll, 0, std::max(0, count - kPopupRows));
}

PopupLayout layoutPopup(const platform::Object& control, const platform::Dropdown& dropdown) {
    Rect box = control.worldRect();
    float rowH = box.size.y > 0 ? box.size.y : 100;
    int count = static_cast<int>(dropdown.options().size());
    int shown = std::min(count, kPopupRows);
    float height = rowH * shown;
    // y grows upwards, so this is the list's lower edge against the canvas bottom.
    bool below = box.bottom() - height >= -platform::kCanvasHeight / 2;
    float top = below ? box.bottom() : box.top() + height;
    PopupLayout layout;
    layout.area = {{box.center.x, top - height / 2}, {box.size.x, height}};
    int first = clampedScroll(dropdown, dropdown.scroll);
    for (int i = 0; i < shown; i++)
        layout.rows.push_back(
            {first + i, {{box.center.x, top - rowH * (i + 0.5f)}, {box.size.x, rowH}}});
    return layout;
}

std::optional<int> optionAt(const PopupLayout& layout, platform::Vec2 p) {
    for (auto& row : layout.rows)
        if (row.rect.contains(p)) return row.option;
    return std::nullopt;
}

platform::Object* openDropdown(Engine& engine) {
    platform::Object* found = nullptr;
    for (const platform::ObjectRef& holder : engine.dropdownHolders()) {
        platform::Object* o = holder.get();
        if (!o || !o->shownInHierarchy()) continue;
        if (auto* d = o->get<platform::Dropdown>(); d && d->open) found = o;
    }
    return found;
}

}  // namespace engine
