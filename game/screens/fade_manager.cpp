#include "game/screens/fade_manager.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/object.h"
#include "platform/scenes.h"

namespace {
constexpr int kTextureSize = 32;

float lerp(float from, float to, float ratio) {
    return from + (to - from) * ratio;
}
}  // namespace

float fadeRatio(float time, float interval) {
    if (!(interval > 0)) return 0;
    return std::clamp(time / interval, 0.0f, 1.0f);
}

void fadeTo(const std::string& scene, float interval) {
    if (FadeManager* fade = FadeManager::Instance()) fade->LoadLevel(scene, interval);
}

void FadeManager::awake() {
    // A later scene's copy removes only itself: whatever shares its object stays.
    keepFirstCopy(*this, Duplicate::OwnComponent);
    if (destroyed()) return;
    // Always drawn with a black tint, so only the one white pixel is set on purpose.
    blackTexture = std::make_unique<platform::Texture>(kTextureSize, kTextureSize);
    blackTexture->setPixel(0, 0, platform::Color{1, 1, 1, 1});
    blackTexture->apply();
}

void FadeManager::onGui() {
    if (!isFading || !blackTexture) return;
    platform::guiSetColor(platform::Color{0, 0, 0, fadeAlpha});
    platform::guiDrawTexture(0, 0, static_cast<float>(platform::screenWidth()),
                             static_cast<float>(platform::screenHeight()), *blackTexture);
}

void FadeManager::LoadLevel(const std::string& scene, float interval) {
    startRoutine(TransScene(scene, interval));
}

// One step per frame: darken while the phase time is within the interval, load the scene in
// the first frame past it (drawn fully black), then brighten the same way.
std::function<bool()> FadeManager::TransScene(const std::string& scene, float interval) {
    enum class Step { NotStarted, Darkening, Brightening };
    struct State {
        std::string scene;
        float interval;
        float time = 0;
        Step step = Step::NotStarted;
    };
    auto state = std::make_shared<State>(State{scene, interval});
    return [this, state]() {
        State& s = *state;
        // This frame of the phase, while its time is within the interval.
        auto phaseFrame = [&](float from, float to) {
            if (!(s.time <= s.interval)) return false;
            fadeAlpha = lerp(from, to, fadeRatio(s.time, s.interval));
            s.time += platform::deltaTime();
            return true;
        };
        if (s.step == Step::NotStarted) {
            underWay_++;
            isFading = true;
            s.time = 0;
            s.step = Step::Darkening;
        }
        if (s.step == Step::Darkening) {
            if (phaseFrame(0, 1)) return true;
            platform::loadScene(s.scene);
            s.time = 0;
            s.step = Step::Brightening;
        }
        if (phaseFrame(1, 0)) return true;
        isFading = false;
        underWay_--;
        return false;
    };
}
