// The window frontend's device services and its view of the app going to the background.
#include "backends/sdl/background_state.h"
#include "backends/sdl/device_services.h"
#include "window_support.h"

namespace window_test {
namespace {

TEST(BackgroundStateTest, FocusAndMinimiseSendTheAppAwayAndBackOnce) {
    // One state is fed the whole table, so each row's result depends on the rows before it.
    sdl::BackgroundState state;
    const struct {
        Uint8 event;
        // True when the app goes away, false when it comes back, empty when the event changes
        // nothing.
        std::optional<bool> change;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},  // already in front
        {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_MINIMIZED, std::nullopt},  // still away
        {SDL_WINDOWEVENT_MOVED, std::nullopt},
        {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},
        {SDL_WINDOWEVENT_MINIMIZED, true},
    };
    int step = 0;
    for (const auto& s : steps)
        EXPECT_EQ(state.onWindowEvent(s.event), s.change) << "step " << step++;
    EXPECT_TRUE(state.minimised());
    // The last row left the window minimised, yet the app event alone brings the app back. An
    // empty optional does not equal false, so this demands a reported return.
    EXPECT_EQ(state.onAppEvent(SDL_APP_DIDENTERFOREGROUND), false);
    EXPECT_EQ(state.onAppEvent(SDL_APP_WILLENTERBACKGROUND), true);
}

TEST(BackgroundStateTest, AMinimisedMaximisedWindowComesBackAsMaximised) {
    sdl::BackgroundState state;
    EXPECT_EQ(state.onWindowEvent(SDL_WINDOWEVENT_MAXIMIZED), std::nullopt);
    EXPECT_EQ(state.onWindowEvent(SDL_WINDOWEVENT_MINIMIZED), true);
    // No RESTORED comes here: after a minimise, MAXIMIZED itself is the return. Before one, the
    // same event changes nothing, so its meaning hangs on the state.
    EXPECT_EQ(state.onWindowEvent(SDL_WINDOWEVENT_MAXIMIZED), false);
    EXPECT_FALSE(state.minimised());
    EXPECT_EQ(state.onWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt);
}

// A phone: the shade or a system dialog takes the focus from a game still on screen; only the
// pause Android announces (with its minimise and restore) sends it away and back.
TEST(BackgroundStateTest, OnAPhoneFocusAloneDoesNotSendTheAppAway) {
    // The argument false takes focus out of the decision; the tests above use the default, where
    // losing focus is enough.
    sdl::BackgroundState state(false);
    const struct {
        Uint8 event;
        std::optional<bool> change;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},  // the shade pulled down
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},
        {SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},  // Home: focus first, then the pause
        {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},
    };
    int step = 0;
    for (const auto& s : steps)
        EXPECT_EQ(state.onWindowEvent(s.event), s.change) << "step " << step++;
    EXPECT_EQ(state.onAppEvent(SDL_APP_WILLENTERBACKGROUND), true);
    // The same pause can be announced twice, by the app event and by the window. The second finds
    // the app already away and reports nothing.
    EXPECT_EQ(state.onWindowEvent(SDL_WINDOWEVENT_MINIMIZED), std::nullopt);
    EXPECT_EQ(state.onAppEvent(SDL_APP_DIDENTERFOREGROUND), false);
}

TEST(DeviceServicesTest, LanguagesTheGameTellsApart) {
    EXPECT_EQ(sdl::languageOfLocale("ja"), platform::Language::Japanese);
    EXPECT_EQ(sdl::languageOfLocale("ko"), platform::Language::Korean);
    EXPECT_EQ(sdl::languageOfLocale("en"), platform::Language::Other);
    // Begins with ja, but the whole code must match, not just its start.
    EXPECT_EQ(sdl::languageOfLocale("jav"), platform::Language::Other);
}

TEST(DeviceServicesTest, ReachableOnlyWithADefaultRouteOffLoopback) {
    TempDir dir;
    // The path in none is never written, so it stands for a table that can't be opened.
    auto v4 = dir.path() / "route", v6 = dir.path() / "ipv6_route", none = dir.path() / "none";
    const std::string header = "Iface\tDestination\tGateway\tFlags\n";
    const std::string zeros(32, '0');
    // Laid out as Linux lists IPv6 routes: no header line, the device last, and a default route
    // shown by an all-zero destination with prefix length 00.
    const std::string v6Default = zeros + " 00 " + zeros +
                                  " 00 fe800000000000000000000000000001 "
                                  "00000400 00000001 00000000 00000003 eth0\n";
    const struct {
        const char* what;
        std::string v4, v6;
        bool reachable;
    } cases[] = {
        {"IPv4 default route", header + "eth0\t00000000\t0101A8C0\t0003\n", "", true},
        {"only a local network", header + "eth0\t0001A8C0\t00000000\t0001\n", "", false},
        {"default route on loopback", header + "lo\t00000000\t00000000\t0001\n", "", false},
        {"IPv6 default route", header, v6Default, true},
        {"no routes at all", "", "", false},
    };
    for (const auto& c : cases) {
        // Both tables are rewritten for each case, so that no route is left over from the one
        // before.
        writeFile(v4, c.v4);
        writeFile(v6, c.v6);
        EXPECT_EQ(sdl::hasDefaultRoute(v4.string(), v6.string()), c.reachable) << c.what;
    }
    EXPECT_FALSE(sdl::hasDefaultRoute(none.string(), none.string())) << "unreadable tables";
}

}  // namespace
}  // namespace window_test
