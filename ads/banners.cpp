#include "ads/banners.h"

// No banner is ever requested yet, so there is nothing to hide.
void hideCurrentTopBanner() {}
void hideCurrentBottomBanner() {}
