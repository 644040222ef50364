#pragma once

// The current top and bottom banners, shared across scenes. Showing or hiding a position
// that has no live banner does nothing.
void hideCurrentTopBanner();
void hideCurrentBottomBanner();
void showCurrentBottomBanner();
// Both at once: the ways out of the room and of the ending hide them together.
void hideCurrentBanners();
