#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace engine {

class Engine;

// The list that an open drop-down shows: rows as tall as the control, below it (or above it
// when the canvas has no room below), at most kPopupRows at a time, scrolled by whole rows.
// The window draws it and both the window and the scenario runner take taps on it.
inline constexpr int kPopupRows = 6;

struct PopupRow {
    int option;
    platform::Rect rect;
};

struct PopupLayout {
    platform::Rect area;
    std::vector<PopupRow> rows;
};

PopupLayout layoutPopup(const platform::Object& control, const platform::Dropdown& dropdown);
// The first row that may be shown at the top, given the option count.
int clampedScroll(const platform::Dropdown& dropdown, int scroll);
std::optional<int> optionAt(const PopupLayout& layout, platform::Vec2 canvasPoint);

// The open drop-down whose list is on screen, if any (the last one in drawing order).
platform::Object* openDropdown(Engine& engine);

}  // namespace engine
