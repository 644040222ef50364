#pragma once

#include "engine/dropdown_popup.h"

namespace sdl {

// The open list's layout is the engine's, so the runner's taps land where the window draws.
using engine::clampedScroll;
using engine::kPopupRows;
using engine::layoutPopup;
using engine::openDropdown;
using engine::optionAt;
using engine::PopupLayout;
using engine::PopupRow;

}  // namespace sdl
