// `click` and `touch` tap as a finger does in the window: a full-screen ad takes every tap
// and its close control closes it, an open drop-down list takes taps on its rows and closes
// on a tap elsewhere, and only `click` says when a point reaches nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.h"
#include "backends/ads_sim/simulated_ads.h"
#include "engine/dropdown_popup.h"
#include "game/state/flag_manager.h"
#include "platform/widgets.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Vec2;

// Feeds script lines to the runner one at a time, so a test can check the reason each line returns
// and look at the engine between taps.
class FingerTaps : public ::testing::Test {
  protected:
    explicit FingerTaps(const char* content = FIXTURE_CONTENT_DIR)
        : game(content), runner(game.engine, out) {
        addGameCommands(runner);
    }
    // "" when the line ran, else the runner's reason.
    std::string line(const std::string& text) { return runner.runLine(text); }
    // Writes a point as the two arguments of click and touch. Whole numbers print without a
    // decimal point, so {0, -955} gives "0 -955", the text that the runner's message is later
    // compared with.
    static std::string at(Vec2 p) {
        std::ostringstream s;
        s << p.x << " " << p.y;
        return s.str();
    }
    ads_sim::SimulatedAds& ads() {
        return *dynamic_cast<ads_sim::SimulatedAds*>(game.engine.adServices());
    }
    // The resume interstitial, as the ads_resume script brings it up.
    void showFullScreenAd() {
        // The trip to the background and back brings the ad up, so the lines below keep their
        // order. A failed ASSERT leaves this helper, not the test that called it.
        game.load("ads_room");
        for (const char* l : {"wait 1.5", "background", "frames 1", "foreground", "wait 0.15"})
            ASSERT_EQ(line(l), "") << l;
        ASSERT_NE(ads().fullScreen(), ads_sim::FullScreenAd::None);
    }
    scratch::Engine game;
    std::ostringstream out;
    // Built from game and out, so it stays declared after both: members are initialised in the
    // order of their declaration.
    ScenarioRunner runner;
};

TEST_F(FingerTaps, ClickOnAFullScreenAdsCloseControlClosesIt) {
    for (const char* verb : {"click", "touch"}) {
        SCOPED_TRACE(verb);
        // The tap of the previous round closed its ad, so each verb loads the room again and gets
        // a new one.
        showFullScreenAd();
        auto close = ads().closeControl();
        ASSERT_TRUE(close.has_value());
        EXPECT_EQ(line(std::string(verb) + " " + at(*close)), "");
        line("frames 1");
        EXPECT_EQ(ads().fullScreen(), ads_sim::FullScreenAd::None);
    }
}

TEST_F(FingerTaps, WhileAFullScreenAdIsUpATapReachesNothingBeneath) {
    showFullScreenAd();
    // A copy, so that a flag changed by a tap that slipped through shows in the comparison after
    // the grid.
    std::vector<bool> before = FlagManager::Instance()->flags;
    size_t links = game.backend.openedUrls().size();
    // A grid over the whole canvas: every point is the ad's, none a scene control's.
    for (float x = -500; x <= 500; x += 125)
        for (float y = -900; y <= 900; y += 150) {
            // Points less than 150 units from the close control on both axes are left out, as a
            // tap there may rightly close the ad. With the control at (400, 800), for example, the
            // grid points with x 375 or 500 and y 750 or 900 are skipped.
            auto close = ads().closeControl();
            if (close && std::abs(close->x - x) < 150 && std::abs(close->y - y) < 150) continue;
            EXPECT_EQ(line("click " + at({x, y})), "") << "the ad takes the tap";
        }
    // Gives a tap that acts a frame late the time to show before the checks.
    line("frames 2");
    EXPECT_NE(ads().fullScreen(), ads_sim::FullScreenAd::None)
        << "only its close control closes it";
    EXPECT_EQ(FlagManager::Instance()->flags, before);
    EXPECT_EQ(game.backend.openedUrls().size(), links);
}

TEST_F(FingerTaps, ClickOnNothingFailsAndTouchGoesOn) {
    game.load("testroom");
    Vec2 empty{0, -955};
    // Makes sure that the point really is empty, so the failure below is about the tap and not the
    // choice of point.
    ASSERT_EQ(game.engine.hitTest(empty), nullptr);
    EXPECT_EQ(line("click " + at(empty)), "nothing to tap at 0 -955");
    EXPECT_EQ(line("touch " + at(empty)), "");
    EXPECT_EQ(line("touch 1e30 -1e30"), "") << "off the canvas too";
    EXPECT_EQ(line("touch"), "usage: touch X Y (logical canvas units, origin at the centre, y up)");
    // A coordinate that is not a number gets the same usage text as missing ones, while the huge
    // but finite values above count as a point.
    EXPECT_EQ(line("touch 1 nan"),
              "usage: touch X Y (logical canvas units, origin at the centre, y up)");
}

class ListTaps : public FingerTaps {
  protected:
    ListTaps() : FingerTaps(GAME_CONTENT_DIR) {}
    // Opens the list with a tap of its own, so each test starts from an open list.
    void SetUp() override {
        game.load("gdpr");
        game.frames(2);
        control = game.engine.findObject("Canvas/Picker/CountryList");
        ASSERT_NE(control, nullptr);
        list = control->get<platform::Dropdown>();
        ASSERT_GT(list->options().size(), 10u);
        ASSERT_EQ(line("click " + at(control->worldRect().center)), "");
        ASSERT_TRUE(list->open);
    }
    // Both point into the loaded scene and hold only while gdpr stays loaded.
    platform::Object* control = nullptr;
    platform::Dropdown* list = nullptr;
};

TEST_F(ListTaps, ClickOnARowOfAnOpenListPicksThatRow) {
    for (int row : {1, 3, 5}) {
        SCOPED_TRACE(row);
        // Picking a row closes the list, so the rounds after the first open it again.
        if (!list->open) {
            ASSERT_EQ(line("click " + at(control->worldRect().center)), "");
        }
        auto layout = engine::layoutPopup(*control, *list);
        ASSERT_GT(layout.rows.size(), static_cast<size_t>(row));
        Vec2 p = layout.rows[row].rect.center;
        platform::Object* beneath = game.engine.hitTest(p);
        EXPECT_EQ(line("click " + at(p)), "");
        // A row's place in the popup and the option it shows are separate numbers; the value must
        // be the option.
        EXPECT_EQ(list->value, layout.rows[row].option);
        EXPECT_FALSE(list->open);
        EXPECT_EQ(game.engine.sceneName(), "gdpr")
            << "what lay beneath was not tapped: " << (beneath ? beneath->path() : "nothing");
    }
}

TEST_F(ListTaps, ATapOffTheListClosesItAndTapsNothingElse) {
    Vec2 off{0, 900};
    auto layout = engine::layoutPopup(*control, *list);
    // The point must lie outside the popup, or the tap would test a row instead.
    ASSERT_FALSE(layout.area.contains(off));
    int picked = list->value;
    EXPECT_EQ(line("touch " + at(off)), "");
    EXPECT_FALSE(list->open);
    EXPECT_EQ(list->value, picked);
    EXPECT_EQ(game.engine.sceneName(), "gdpr");
}

}  // namespace
