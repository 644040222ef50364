// `escape` as a web page: the same game, content and store as the window, with the browser
// driving the frames and the save folder kept in the browser's storage.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "ports/web/browser_storage.h"
#include "ports/web/scene_packs.h"

namespace {
constexpr const char* kContentDir = "/content";  // packed with the page
constexpr float kLongestFrame = 0.1f;            // a tab brought back steps on, it does not leap
constexpr double kNetworkRecheckMs = 5000;

struct Page {
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<session::Session> session;
    engine::Engine* engine = nullptr;
    std::ostringstream queryOut;
    std::unique_ptr<ScenarioRunner> queries;  // the page's read-only state for its test
    web::ScenePacks packs;
    double lastFrame = 0, lastNetworkCheck = 0;
    double frameWorkMs = 0;  // time spent in the game's frames, for the frame-time figure
    long frames = 0;
};
Page* page = nullptr;

bool browserOnline() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

// A phone's browser: the back key is Escape, and the app can be left only by closing the tab.
void readDevice(engine::DeviceState& device) {
    device.network = browserOnline();
    device.language = sdl::preferredLanguage();
    device.platform = platform::RunningPlatform::Android;
}

// The page's safe area (env(safe-area-inset-*), kept by the shell in Module.safeArea).
sdl::Insets pageSafeArea() {
    auto side = [](int index) {
        return static_cast<float>(EM_ASM_DOUBLE(
            { return Module.safeArea && isFinite(Module.safeArea[$0]) ? Module.safeArea[$0] : 0; },
            index));
    };
    return {side(0), side(1), side(2), side(3)};
}

void ended() {
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.gameEnded) Module.gameEnded();
    });
}

// The page opened with ?simulated-ads plays with the simulated ad services (for its tests);
// a player's page has no ad network.
bool simulatedAdsAsked() {
    return EM_ASM_INT(
               { return new URLSearchParams(location.search).has("simulated-ads") ? 1 : 0; }) != 0;
}

void frame() {
    double now = emscripten_get_now();
    float dt = std::min(kLongestFrame, static_cast<float>((now - page->lastFrame) / 1000));
    page->lastFrame = now;
    bool steps = false;
    try {
        steps = page->packs.letHeldSceneIn(*page->engine);
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << std::endl;
        ended();
        return;
    }
    if (!steps) return;
    if (now - page->lastNetworkCheck > kNetworkRecheckMs) {
        page->engine->device().network = browserOnline();
        page->lastNetworkCheck = now;
    }
    try {
        page->engine->frame(dt);
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << std::endl;
        ended();
        return;
    }
    page->frameWorkMs += emscripten_get_now() - now;
    page->frames++;
    if (page->engine->quitRequested()) ended();
}

void logError(const std::string& line) {
    std::cerr << "error: " << line << std::endl;
}

// The browser's port: the content packed with the page, the save folder copied to the
// browser's storage after each commit, no ad network, the browser's frames, and the resume
// record for a tab the browser discards.
session::Port browserPort(sdl::SdlBackend& backend) {
    session::Port port;
    port.options.contentDir = kContentDir;
    port.dataDir = web::kSaveFolder;
    port.backend = &backend;
    port.readDevice = readDevice;
    if (simulatedAdsAsked())
        port.installAds = [](engine::Engine& e) { ads_sim::installSimulatedAds(e); };
    port.keepsResumeRecord = true;
    port.prepareStore = [](engine::SqliteStore& store) {
        store.syncWith(std::make_unique<engine::StoreSync>(web::copySaveFolder, logError));
    };
    return port;
}

void start(bool restored) {
    if (!restored) logError("saves of earlier visits could not be read");
    sdl::WindowConfig config;
    config.contentDir = kContentDir;
    config.safeArea = pageSafeArea;
    config.firstFramePresented = [] {
        EM_ASM({
            console.log("first frame presented " + performance.now().toFixed(0) + " ms");
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    };
    try {
        page->backend = std::make_unique<sdl::SdlBackend>(config);
        int status = 0;
        page->session = session::Session::start(browserPort(*page->backend), status);
        if (!page->session) throw std::runtime_error("the game could not start");
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << std::endl;
        return;
    }
    page->engine = &page->session->engine();
    page->packs.readFromPage();
    page->engine->holdSceneLoads(true);
    page->queries = std::make_unique<ScenarioRunner>(*page->engine, page->queryOut);
    addGameCommands(*page->queries);
    page->lastFrame = page->lastNetworkCheck = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, false);
}
}  // namespace

extern "C" {
// The page's state as the headless runner prints it: only `print ...` lines, which change
// nothing, so the page's own test can follow the game while it sends real taps.
EMSCRIPTEN_KEEPALIVE const char* escape_query(const char* line) {
    static std::string answer;
    std::string command = line ? line : "";
    if (!page || !page->queries)
        answer = "error: the game has not started";
    else if (command.rfind("print ", 0) != 0)
        answer = "error: only print commands";
    else {
        page->queryOut.str("");
        std::string why = page->queries->runLine(command);
        answer = why.empty() ? page->queryOut.str() : "error: " + why;
    }
    return answer.c_str();
}

// The page has written a pack's files; the scenes that waited for it may load.
EMSCRIPTEN_KEEPALIVE void escape_pack_arrived(const char* pack) {
    if (page && pack) page->packs.arrived(pack);
}

// The page is being hidden, left or frozen: the browser may end it without another frame.
EMSCRIPTEN_KEEPALIVE void escape_page_hidden() {
    if (page && page->engine) session::keepResumeRecord(*page->engine);
}

// Mean time of the game's work per frame (ms) and the frames run so far.
EMSCRIPTEN_KEEPALIVE double escape_frame_work_ms() {
    return page && page->frames ? page->frameWorkMs / page->frames : 0;
}
EMSCRIPTEN_KEEPALIVE long escape_frames() {
    return page ? page->frames : 0;
}
}

int main() {
    page = new Page;  // lives as long as the page
    web::restoreSaveFolder(start);
    return 0;
}
