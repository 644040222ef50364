// Presses, moves and releases as every port hands them to the engine: the press decides once
// what it landed on (an open drop-down list, a full-screen ad, the topmost control) and the
// release acts on that, as a phone's button does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backends/ads_sim/simulated_ads.h"
#include "engine/dropdown_popup.h"
#include "platform/ads.h"
#include "platform/kinds.h"
#include "platform/widgets.h"
#include "tests/engine/scratch.h"

namespace engine {
// Readable outcomes in test failures.
inline void PrintTo(TapOutcome outcome, std::ostream* os) {
    // The outcome's number is the index here, so the names must stand in the order in which
    // TapOutcome declares its values, and a new outcome needs its name added at the same place.
    const char* names[] = {"Nothing", "Control", "FullScreen", "List"};
    *os << names[static_cast<int>(outcome)];
}
}  // namespace engine

namespace {

using engine::InputEvent;
using engine::TapOutcome;
using platform::Vec2;

// The counts live outside the component, so a test reads them without looking for the probe in the
// scene. A name gets an entry when its handler first runs; comparing the whole map with the
// expected one therefore also shows that no other handler ran.
std::map<std::string, int>& calls() {
    static std::map<std::string, int> list;
    return list;
}

// The component that the scene's controls call. The drop-down hands over the index of the picked
// row, which becomes part of the key: row 1 is counted under "Picked1".
struct RouterProbe : platform::Component {
    void left() { calls()["Left"]++; }
    void right() { calls()["Right"]++; }
    void small() { calls()["Small"]++; }
    void picked(int option) { calls()["Picked" + std::to_string(option)]++; }
};

// Left spans x -400..-200 and y -100..100; Small is drawn over its upper right part. The
// drop-down's list opens below it: rows of 100 centred at y 500, 400, 300.
const char* kScene = R"({"objects": [
    {"name": "Probe", "components": [{"kind": "RouterProbe"}]},
    {"name": "Left", "pos": [-300, 0], "size": [200, 200],
     "components": [{"kind": "Button", "onTap": "RouterProbe.left"}]},
    {"name": "Small", "pos": [-250, 50], "size": [60, 60],
     "components": [{"kind": "Button", "onTap": "RouterProbe.small"}]},
    {"name": "Right", "pos": [300, 0], "size": [200, 200],
     "components": [{"kind": "Button", "onTap": "RouterProbe.right"}]},
    {"name": "List", "pos": [0, 600], "size": [400, 100],
     "components": [{"kind": "Dropdown", "onChange": "RouterProbe.picked"}]}]})";

// What lies over the scene before a case runs, or after it.
enum class Over { Nothing, ListOpen, AdUp };

// The place is a name and not a point, because the ad's close control has no position until an ad
// is up; at() turns the name into a point when the step is sent.
struct Step {
    InputEvent::Kind kind;
    const char* where;
};

// One game serves all cases of a test. A case goes through prepare, then its input, then its
// checks, and the test body must put the list and the ad away again before the next one.
class PointerRouting : public ::testing::Test {
  protected:
    // The kind is registered before the scene is loaded, since the scene names it and its handlers
    // as text, as in "RouterProbe.left".
    void SetUp() override {
        platform::registerKind(platform::Kind<RouterProbe>("RouterProbe")
                                   .handler("left", &RouterProbe::left)
                                   .handler("right", &RouterProbe::right)
                                   .handler("small", &RouterProbe::small)
                                   .intHandler("picked", &RouterProbe::picked));
        game.load("router");
        // Three options, since the tests tap the rows with index 1 and 2.
        list().addOptions({{"zero", {}}, {"one", {}}, {"two", {}}});
        ads().setPausesApp(false);
        game.frames(1);
    }
    platform::Dropdown& list() {
        return *game.engine.findObject("List")->get<platform::Dropdown>();
    }
    // The tests need the simulated type for fullScreen and closeControl, so the cast relies on the
    // headless backend offering simulated ads.
    ads_sim::SimulatedAds& ads() {
        return *dynamic_cast<ads_sim::SimulatedAds*>(game.engine.adServices());
    }
    // Brings the game into the state a case starts from. An ASSERT in here leaves this method but
    // not the test, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void prepare(Over before) {
        if (before == Over::ListOpen) {
            // The centre of the drop-down itself; its list opens below it.
            game.engine.tapControl({0, 600});
            ASSERT_TRUE(list().open);
        } else if (before == Over::AdUp) {
            interstitial = platform::bannerAds().createInterstitial("router-test");
            interstitial->loadAd({});
            // 70 frames of 1/60 second are about 1.17 seconds of game time, in which the simulated
            // load has to finish before show is called.
            game.frames(70);
            interstitial->show();
            game.frames(1);
            ASSERT_NE(ads().fullScreen(), ads_sim::FullScreenAd::None);
        }
        // Comes last, so that nothing set off by the preparation is counted for the case.
        calls().clear();
    }
    // Turns a name of the tables into a point. "LeftCorner" lies inside Left but outside Small,
    // which spans x -280..-220 and y 20..80, so a press there finds Left. A misspelt name makes
    // the map's at throw.
    Vec2 at(const std::string& where) {
        static const std::map<std::string, Vec2> fixed = {
            {"Left", {-300, 0}}, {"LeftCorner", {-380, -80}}, {"Small", {-250, 50}},
            {"Right", {300, 0}}, {"Empty", {0, -700}},        {"List", {0, 600}},
            {"Row1", {0, 400}},  {"Row2", {0, 300}},
        };
        // Asked for anew at each use, as it depends on the ad being shown; with no close control
        // the result is the zero point.
        if (where == "Close") return ads().closeControl().value_or(Vec2{});
        return fixed.at(where);
    }
    // The whole gesture is sent between two frames, and one frame then runs before the caller
    // checks anything.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) game.engine.input({s.kind, at(s.where)});
        game.frames(1);
    }

    // Must be declared before game, which is built from its folder; members are destroyed in
    // reverse order, so the folder also outlasts the engine.
    scratch::Content content{scratch::Scenes{{"router", kScene}}};
    scratch::Engine game{content.dir()};
    // Kept here so that the test body can destroy the ad prepare made; empty for the cases without
    // one.
    std::shared_ptr<platform::InterstitialAd> interstitial;
};

constexpr auto kPress = InputEvent::Kind::Press;
constexpr auto kMove = InputEvent::Kind::Move;
constexpr auto kRelease = InputEvent::Kind::Release;

// `fired` is the complete map of calls expected, so an empty one means that no handler may run.
// `after` stands for both the list and the ad.
struct RouteCase {
    const char* what;
    Over before;
    std::vector<Step> steps;
    std::map<std::string, int> fired;
    Over after;
};

TEST_F(PointerRouting, TheReleaseActsOnWhatThePressFound) {
    // The rows of the open list are where the table says.
    auto rows = engine::layoutPopup(*game.engine.findObject("List"), list()).rows;
    // If the layout moved the rows, the taps below would miss them and look like a routing fault;
    // these checks stop the test first. Rows 100 high under a drop-down at y 600 put index 1 at
    // 400 and index 2 at 300.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_FLOAT_EQ(rows[1].rect.center.y, at("Row1").y);
    ASSERT_FLOAT_EQ(rows[2].rect.center.y, at("Row2").y);

    // clang-format off
    const RouteCase cases[] = {
        {"a tap on a control fires it",
         Over::Nothing, {{kPress, "Left"}, {kRelease, "Left"}},
         {{"Left", 1}}, Over::Nothing},
        {"pressed on one control and released on another, neither fires",
         Over::Nothing, {{kPress, "Left"}, {kMove, "Right"}, {kRelease, "Right"}},
         {}, Over::Nothing},
        {"slid off and back before the release, the control fires",
         Over::Nothing, {{kPress, "Left"}, {kMove, "Right"}, {kMove, "Left"}, {kRelease, "Left"}},
         {{"Left", 1}}, Over::Nothing},
        {"released where a control drawn above the pressed one lies, nothing fires",
         Over::Nothing, {{kPress, "LeftCorner"}, {kRelease, "Small"}},
         {}, Over::Nothing},
        {"pressed on nothing and released on a control, nothing fires",
         Over::Nothing, {{kPress, "Empty"}, {kRelease, "Left"}},
         {}, Over::Nothing},
        {"a release with no press before it does nothing",
         Over::Nothing, {{kRelease, "Left"}},
         {}, Over::Nothing},
        {"a row of the open list tapped is picked and the list closes",
         Over::ListOpen, {{kPress, "Row1"}, {kRelease, "Row1"}},
         {{"Picked1", 1}}, Over::Nothing},
        {"a row pressed and the list dragged picks nothing and the list stays",
         Over::ListOpen, {{kPress, "Row1"}, {kMove, "Row2"}, {kRelease, "Row2"}},
         {}, Over::ListOpen},
        {"a press off the open list closes it and reaches nothing below",
         Over::ListOpen, {{kPress, "Left"}, {kRelease, "Left"}},
         {}, Over::Nothing},
        {"a tap on the drop-down itself closes its list",
         Over::ListOpen, {{kPress, "List"}, {kRelease, "List"}},
         {}, Over::Nothing},
        {"under a full-screen ad a tap on a control reaches nothing",
         Over::AdUp, {{kPress, "Left"}, {kRelease, "Left"}},
         {}, Over::AdUp},
        {"a tap on the ad's close control closes it",
         Over::AdUp, {{kPress, "Close"}, {kRelease, "Close"}},
         {}, Over::Nothing},
        {"pressed on the close control and slid away, the ad stays",
         Over::AdUp, {{kPress, "Close"}, {kMove, "Empty"}, {kRelease, "Empty"}},
         {}, Over::AdUp},
    };
    // clang-format on
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Carries a failed ASSERT of prepare on to this test, which would otherwise run the case
        // from the wrong state.
        ASSERT_NO_FATAL_FAILURE(prepare(c.before));
        run(c.steps);
        EXPECT_EQ(calls(), c.fired);
        // The list and the ad are both checked whatever the case is about, so a case that ends
        // with Nothing shows that neither is left.
        EXPECT_EQ(list().open, c.after == Over::ListOpen);
        EXPECT_EQ(ads().fullScreen() != ads_sim::FullScreenAd::None, c.after == Over::AdUp);
        // The next case uses the same game. The drag case, for one, ends with the list open, and
        // the case after it would then tap the drop-down to open a list that is open already.
        list().open = false;
        if (interstitial) interstitial->destroy();
        interstitial.reset();
        game.frames(1);
    }
}

// The runner's `click` fails only where a finger's tap reaches nothing.
TEST_F(PointerRouting, AFingersTapSaysWhatItReached) {
    // With the list open, a tap on empty ground still counts as reaching the List, because it
    // closes it, while a tap on the drop-down counts as a Control. Under an ad the outcome is
    // FullScreen even where nothing lies below.
    const struct {
        Over before;
        const char* where;
        TapOutcome outcome;
    } cases[] = {
        {Over::Nothing, "Left", TapOutcome::Control},
        {Over::Nothing, "Empty", TapOutcome::Nothing},
        {Over::ListOpen, "Row1", TapOutcome::List},
        {Over::ListOpen, "Empty", TapOutcome::List},
        {Over::ListOpen, "List", TapOutcome::Control},
        {Over::AdUp, "Left", TapOutcome::FullScreen},
        {Over::AdUp, "Empty", TapOutcome::FullScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " with " +
                     (c.before == Over::ListOpen ? "the list open"
                      : c.before == Over::AdUp   ? "an ad up"
                                                 : "nothing over the scene"));
        ASSERT_NO_FATAL_FAILURE(prepare(c.before));
        // The return value alone is checked here; which handlers run is the matter of the test
        // above.
        EXPECT_EQ(game.engine.tapLikeAFinger(at(c.where)), c.outcome);
        list().open = false;
        if (interstitial) interstitial->destroy();
        interstitial.reset();
        game.frames(1);
    }
}

}  // namespace
