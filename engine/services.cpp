// The platform functions that game code calls, served by the current engine.
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/gui.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/tween.h"

namespace platform {

using engine::Engine;

float deltaTime() {
    return Engine::current().deltaTime();
}
float timeSinceStart() {
    return static_cast<float>(Engine::current().now());
}

void wakeAt(float time) {
    Engine::current().wakeAt(time);
}

void loadScene(const std::string& name) {
    Engine::current().requestScene(name);
}
// Hands out a reference, so a caller that needs the name beyond a scene change should copy it.
const std::string& currentSceneName() {
    return Engine::current().sceneName();
}

Store& store() {
    return Engine::current().store();
}

void logError(const std::string& line) {
    Engine::current().logError(line);
}
void logInfo(const std::string& line) {
    Engine::current().logInfo(line);
}

bool networkReachable() {
    return Engine::current().device().network;
}
Language deviceLanguage() {
    return Engine::current().device().language;
}
RunningPlatform runningPlatform() {
    return Engine::current().device().platform;
}
bool backKeyPressed() {
    return Engine::current().device().backPressed;
}
void openUrl(const std::string& url) {
    // An empty address never reaches the backend: the call leaves an error line in the log and
    // does nothing else.
    if (url.empty()) {
        logError("a link setting is empty");
        return;
    }
    Engine::current().backend().openUrl(url);
}
void quitApp() {
    Engine::current().requestQuit();
}

std::string setting(const std::string& key) {
    return Engine::current().content().setting(key);
}

void slide(Object& object, Vec2 target, float duration) {
    Engine::current().slide(object, target, duration);
}
void stopSlides(Object& object) {
    Engine::current().stopSlides(object);
}

// guiColor() gives the engine's own tint by reference, and guiDrawTexture reads it from there, so
// the colour must be set before the draw it is meant for.
void guiSetColor(Color tint) {
    Engine::current().guiColor() = tint;
}
void guiDrawTexture(float x, float y, float width, float height, const Texture& texture) {
    Engine& e = Engine::current();
    // The entry takes the texture's address, not its pixels, so the texture must live as long as
    // the engine uses the entry.
    e.recordGui({e.guiColor(), x, y, width, height, &texture});
}
int screenWidth() {
    return Engine::current().backend().screenWidth();
}
int screenHeight() {
    return Engine::current().backend().screenHeight();
}

void Texture::setPixel(int x, int y, Color c) {
    // Pixels lie row by row: at width 4, (1, 2) is index 2 * 4 + 1 = 9. Without the test on x, (4,
    // 0) would land on the first pixel of row 1. A write outside is dropped.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = c;
}
Color Texture::pixel(int x, int y) const {
    // Same bounds as setPixel; a read outside gives a default Color.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) return pixels_[y * width_ + x];
    return {};
}

}  // namespace platform
