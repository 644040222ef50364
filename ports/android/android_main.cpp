// The game on Android: SDL's activity starts this `main` (SDL_main) on the game thread.
#include <SDL.h>

#include <exception>
#include <memory>

#include "app/session.h"
#include "backends/android_ads/jni_ads.h"
#include "backends/android_device/network.h"
#include "backends/android_device/safe_area.h"
#include "backends/sdl/asset_files.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/log_output.h"
#include "ports/window/sdl_port.h"

namespace {

// The content is the package's assets: their root, and the index the build writes there.
constexpr const char* kContentRoot = "";
constexpr const char* kContentIndex = "content-index.txt";

JNIEnv* gameThreadEnv() {
#ifdef __ANDROID__
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
#else
    return nullptr;  // compiled on a desktop only to be checked
#endif
}

bool online() {
    return android_device::networkReachable(gameThreadEnv());
}

// The window's pixels are its points on Android.
sdl::Insets safeArea() {
    android_device::SafeInsets in = android_device::safeInsets(gameThreadEnv());
    return {static_cast<float>(in.left), static_cast<float>(in.top), static_cast<float>(in.right),
            static_cast<float>(in.bottom)};
}

// Android drops standard error: the engine's lines go to logcat.
void logToLogcat() {
    engine::setLogOutput({[](const std::string& line) {
                              SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "error: %s", line.c_str());
                          },
                          [](const std::string& line) { SDL_Log("%s", line.c_str()); }});
}

int run() {
    Options options;  // a phone has no command line
    options.contentDir = kContentRoot;
    auto files = std::make_shared<sdl::AssetFiles>(kContentRoot, kContentIndex);

    sdl::WindowConfig config;
    config.contentDir = kContentRoot;
    config.contentFiles = files;
    config.safeArea = safeArea;
    sdl::SdlBackend backend(config);

    session::Port port;
    port.options = options;
    port.dataDir = sdl::userDataFolder();  // the app's internal storage
    port.contentFiles = files;
    port.backend = &backend;
    port.readDevice = [](engine::DeviceState& device) {
        readSdlDevice(device);
        device.network = online();
    };
    port.installAds = [](engine::Engine& e) { android_ads::installJniAds(e, gameThreadEnv); };
    // The system may end the app while it is in the background: its flags wait in the record.
    port.keepsResumeRecord = true;
    port.frameLoop = [&](engine::Engine& engine) {
        return playFrames(options, engine, backend, online);
    };
    return session::run(port);
}

}  // namespace

int main(int, char**) {
    logToLogcat();
    try {
        return run();
    } catch (const std::exception& e) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "escape: %s", e.what());
        return 1;
    }
}
