// How the simulated ads look and where they take taps. Screen rectangles are in pixels with
// the origin at the top left, as in the GUI pass; taps arrive on the logical canvas and are
// brought to the screen through the backend's own letterbox, so the close control answers
// where it is drawn whatever the screen's shape.
#include <cmath>

#include "backends/ads_sim/simulated_ad_views.h"
#include "backends/ads_sim/simulated_ads.h"
#include "engine/engine.h"

namespace ads_sim {

using platform::Color;
using platform::Rect;
using platform::Vec2;

namespace {
// The full-width banner's height, fitted to the screen as phones fit theirs (about 50 of
// 640 units of height).
constexpr float kBannerShareOfHeight = 50.0f / 640.0f;
constexpr float kCloseShareOfWidth = 0.12f;
constexpr float kCloseMarginShareOfWidth = 0.03f;

void paintAll(platform::Texture& t, Color c) {
    for (int y = 0; y < t.height(); y++)
        for (int x = 0; x < t.width(); x++) t.setPixel(x, y, c);
}
}  // namespace

void SimulatedAds::paintTextures() {
    for (int x = 0; x < bannerTexture_.width(); x++)
        for (int y = 0; y < bannerTexture_.height(); y++)
            bannerTexture_.setPixel(
                x, y, (x + y) % 2 ? Color{1, 0.85f, 0.2f, 1} : Color{0.95f, 0.6f, 0.1f, 1});
    paintAll(interstitialTexture_, {0.15f, 0.3f, 0.7f, 1});
    paintAll(videoTexture_, {0.1f, 0.1f, 0.12f, 1});
    paintAll(closeTexture_, {0.9f, 0.9f, 0.9f, 1});
    // Draws both diagonals but leaves the outermost pixels plain: on the 8 by 8 texture i runs
    // from 1 to 6, marking (i, i) and (7 - i, i).
    for (int i = 1; i < closeTexture_.width() - 1; i++) {  // a cross
        closeTexture_.setPixel(i, i, {0.1f, 0.1f, 0.1f, 1});
        closeTexture_.setPixel(closeTexture_.width() - 1 - i, i, {0.1f, 0.1f, 0.1f, 1});
    }
    for (auto* t : {&bannerTexture_, &interstitialTexture_, &videoTexture_, &closeTexture_})
        t->apply();
}

// Centre and size in screen pixels, y down.
Rect SimulatedAds::closeRectOnScreen() const {
    // Worked out from the current screen width on each call, so it follows a resize. At 1000
    // pixels the side is 120 and the margin 30, which puts the centre at (910, 90).
    float width = static_cast<float>(engine_.backend().screenWidth());
    float side = std::round(width * kCloseShareOfWidth);
    float margin = std::round(width * kCloseMarginShareOfWidth);
    return {{width - margin - side / 2, margin + side / 2}, {side, side}};
}

std::optional<Vec2> SimulatedAds::closeControl() const {
    if (!shown_) return std::nullopt;
    return engine_.backend().screenToCanvas(closeRectOnScreen().center);
}

bool SimulatedAds::tap(Vec2 point) {
    if (!shown_) return false;
    if (closeRectOnScreen().contains(engine_.backend().canvasToScreen(point))) close();
    return true;
}

void SimulatedAds::draw() {
    auto& backend = engine_.backend();
    float width = static_cast<float>(backend.screenWidth());
    float height = static_cast<float>(backend.screenHeight());
    // On a screen 1280 pixels high this gives 100, so a bottom banner starts at y = 1180.
    float bannerHeight = std::round(height * kBannerShareOfHeight);
    engine_.guiColor() = Color{};
    for (auto& banner : banners_) {
        if (!banner->onScreen()) continue;
        float y = banner->position() == platform::AdPosition::Top ? 0 : height - bannerHeight;
        engine_.recordGui({Color{}, 0, y, width, bannerHeight, &bannerTexture_});
    }
    // Recorded from back to front: the banners, then the cover over the whole screen, then the
    // close square on top of it.
    if (!shown_) return;
    const auto& cover =
        shown_->kind == FullScreenAd::Interstitial ? interstitialTexture_ : videoTexture_;
    engine_.recordGui({Color{}, 0, 0, width, height, &cover});
    // The same rectangle that tap tests, so the drawn square and the one that reacts stay
    // together.
    Rect close = closeRectOnScreen();
    engine_.recordGui(
        {Color{}, close.left(), close.bottom(), close.size.x, close.size.y, &closeTexture_});
}

}  // namespace ads_sim
