// The hint window follows the flags, and hint lists are checked when they are read.
#include <gtest/gtest.h>

#include "engine/hint_lists.h"
#include "game/room/moves.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/ui/hint_board.h"
#include "platform/kinds.h"
#include "platform/widgets.h"
#include "tests/engine/scratch.h"
#include "tests/headless_engine.h"

namespace {

// The flags the test rooms' ways out set, as their room data (rooms/checkrooms) says.
constexpr int kLeftForEnding1 = 123;
constexpr int kLeftForEnding2 = 124;

// Reads the label as the last frame left it, so a test runs a frame after changing flags and
// before calling this. The scene must be loaded, as the object found is used without a check.
std::string hintText(engine::Engine& e) {
    return e.findObject("Canvas/Hint")->get<platform::Label>()->text;
}

TEST(HintWindow, ShowsTheFirstMilestoneNotReached) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_winnable"));
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery.");
    auto& flags = FlagManager::Instance()->flags;
    // Order in the list decides, not the order of reaching: with 114 set and 87 not, the first
    // milestone is still the one lacking.
    flags[114] = true;  // a later milestone first: the window stays on the battery
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery.");
    flags[87] = true;  // both reached: on to the box
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The timer shows the digit box's code.");
    flags[88] = true;  // the last one, the way out, is never reached in the room
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The open box shows the way out.");
}

TEST(HintWindow, SpeaksTheDeviceLanguage) {
    // The scene and the step are those of the first text in the English test, so the language is
    // all that differs.
    HeadlessEngine ja(CHECK_CONTENT_DIR);
    ja.engine.device().language = platform::Language::Japanese;
    ASSERT_TRUE(ja.engine.loadSceneNow("check_winnable"));
    ja.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(ja.engine), "おもちゃのロボットに電池がある。");
}

// Ending 1 leaves by the lit timer, ending 2 by the emptied digit box (check_twochains).
TEST(HintWindow, FollowsTheFirstEndingWhileItIsOpenThenTheSecond) {
    struct Step {
        std::vector<int> set;
        const char* shown;
    };
    // Flags are never cleared between steps, so each row adds to those before it. After the second
    // row 87 and 114 are set; the third adds 123, the mark of having left for ending 1, and the
    // window turns to ending 2, which still lacks 88.
    const Step steps[] = {
        {{}, "The toy robot has a battery."},
        {{87, 114}, "The lit timer shows a way out."},  // both open: the first ending
        {{kLeftForEnding1}, "The timer shows the digit box's code."},  // seen: on
        {{88}, "The open box shows the way out."},
    };
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_twochains"));
    auto& flags = FlagManager::Instance()->flags;
    for (const Step& step : steps) {
        for (int f : step.set) flags[f] = true;
        h.engine.frame(1.0f / 60);
        EXPECT_EQ(hintText(h.engine), step.shown);
    }
}

TEST(HintWindow, AStepOnlyTheSecondEndingNeedsLeavesTheFirstBehind) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_twochains"));
    auto& flags = FlagManager::Instance()->flags;
    // With 87 and 114 alone the window would point to the lit timer, the way out to ending 1. Flag
    // 88 belongs to the second ending's chain only, so setting it moves the window there even
    // though 123 is unset.
    for (int f : {87, 114, 88}) flags[f] = true;  // never left for ending 1
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The open box shows the way out.");
}

// The label of the fixture stands on the canvas: it counts as one opening at the first frame.
// Parking it off the canvas and bringing it back is the window closed and opened again.
void reopen(engine::Engine& e) {
    platform::Object* label = e.findObject("Canvas/Hint");
    platform::Vec2 shown = label->localPosition();
    label->setLocalPosition({-9000, shown.y});
    // The window must see a frame in the parked position. With both moves made between two frames,
    // it would find the label where it was and count no new opening.
    e.frame(1.0f / 60);
    label->setLocalPosition(shown);
    e.frame(1.0f / 60);
}

TEST(HintWindow, OpenedAgainWithoutProgressItSaysMore) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_twochains"));
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery.");
    reopen(h.engine);
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery. Look closer.");
    reopen(h.engine);  // still stuck: the plainer line stays
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery. Look closer.");
    // The step changes without an opening, so the new step starts with its plain line. The next
    // reopening counts as its first and keeps that line; the one after it is the second and adds
    // the plainer words.
    FlagManager::Instance()->flags[87] = true;  // progress while the window is open
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The timer in the cupboard wants a battery.");
    reopen(h.engine);  // the first opening at this step
    EXPECT_EQ(hintText(h.engine), "The timer in the cupboard wants a battery.");
    reopen(h.engine);
    EXPECT_EQ(hintText(h.engine), "The timer in the cupboard wants a battery. Look closer.");
}

TEST(HintWindow, TheRoomRemembersWhichEndingItWasLeftFor) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_twochains"));
    h.engine.frame(1.0f / 60);
    auto& flags = FlagManager::Instance()->flags;
    // Loading the room and running a frame must not set the mark; it comes from taking the way out
    // below.
    EXPECT_FALSE(flags[kLeftForEnding1]);
    auto* moves = platform::findComponent<Moves>();
    ASSERT_NE(moves, nullptr);
    // Calls the ending handler by name, inside a dispatch on the engine. Each ending has its own
    // flag, so 123 is set and 124 stays false.
    h.engine.dispatch([&] { platform::callHandler(*moves, "GameEnding1"); });
    EXPECT_TRUE(flags[kLeftForEnding1]);
    EXPECT_FALSE(flags[kLeftForEnding2]);
}

struct BadList {
    const char* name;
    const char* json;
    const char* why;  // what the error names
};

// GoogleTest finds this by the type's namespace and uses it to print a parameter, so a failing
// case shows its name instead of raw bytes.
void PrintTo(const BadList& b, std::ostream* os) {
    *os << b.name;
}

class HintListRefused : public ::testing::TestWithParam<BadList> {};

TEST_P(HintListRefused, NamesTheMilestoneAndField) {
    scratch::TempDir dir;
    // The list is looked up by room name, so hints/room.json is what reading "room" opens. The
    // scene beside it is a valid one with no objects, which leaves the list as the file at fault.
    scratch::writeFile(dir.path() / "hints" / "room.json", GetParam().json);
    scratch::writeFile(dir.path() / "scenes" / "room.json", R"({"objects": []})");
    engine::Content content(dir.path());
    try {
        engine::readHintList(content, "room");
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::runtime_error& e) {
        // The message has to give both the place inside the list and the file name, so that
        // whoever writes a list can find the mistake. An exception of another type is not caught
        // here and fails the test.
        EXPECT_NE(std::string(e.what()).find(GetParam().why), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("room.json"), std::string::npos) << e.what();
    }
}

// Milestones are counted from 0 in the messages, so milestones[1] is the second. The first field
// of each row becomes part of the test's name and so must be unique and made of letters, digits or
// underscores. The flag case uses 256, one past the highest allowed. The later rows hold the rules
// for endings: once a milestone names an ending, each way out must name one too, no step may
// follow a way out that closes its chain, and an ending with steps needs a way out.
INSTANTIATE_TEST_SUITE_P(
    Lists, HintListRefused,
    ::testing::Values(
        BadList{"NotJson", "{", "file"},
        BadList{"TextAfterTheValue", R"({"milestones": []} {"milestones": []})", "file"},
        BadList{
            "KeyTwice",
            R"({"milestones": [{"name": "x", "name": "y", "flags": [1], "en": "a", "ja": "b", "ko": "c"}]})",
            "key 'name'"},
        BadList{"NoMilestones", R"({"milestones": []})", "milestones: must be a list"},
        BadList{
            "UnknownField",
            R"({"milestones": [{"name": "x", "flags": [], "en": "a", "ja": "b", "ko": "c", "when": 1}]})",
            "milestones[0]: unknown field 'when'"},
        BadList{
            "FlagOutOfRange",
            R"({"milestones": [{"name": "x", "flags": [256], "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[0].flags: flags are whole numbers 0..255"},
        BadList{"NoKorean",
                R"({"milestones": [{"name": "x", "flags": [1], "en": "a", "ja": "b"}]})",
                "milestones[0].ko: must be a text"},
        BadList{
            "SameNameTwice",
            R"({"milestones": [{"name": "x", "flags": [1], "en": "a", "ja": "b", "ko": "c"}, {"name": "x", "flags": [2], "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[1].name: 'x' names an earlier milestone"},
        BadList{
            "AgainWithoutKorean",
            R"({"milestones": [{"name": "x", "flags": [1], "en": "a", "ja": "b", "ko": "c", "again": {"en": "a2", "ja": "b2"}}]})",
            "milestones[0].again.ko: must be a text"},
        BadList{
            "AgainUnknownField",
            R"({"milestones": [{"name": "x", "flags": [1], "en": "a", "ja": "b", "ko": "c", "again": {"en": "a2", "ja": "b2", "ko": "c2", "fr": "d"}}]})",
            "milestones[0].again: unknown field 'fr'"},
        BadList{
            "EndingNotAText",
            R"({"milestones": [{"name": "x", "flags": [], "ending": 1, "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[0].ending: must be a text"},
        BadList{
            "SharedWayOut",
            R"({"milestones": [{"name": "x", "flags": [1], "ending": "ending1", "en": "a", "ja": "b", "ko": "c"}, {"name": "y", "flags": [], "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[1].ending: a way out (no flags) names the ending"},
        BadList{
            "StepAfterItsWayOut",
            R"({"milestones": [{"name": "x", "flags": [], "ending": "ending1", "en": "a", "ja": "b", "ko": "c"}, {"name": "y", "flags": [2], "ending": "ending1", "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[1]: comes after the way out to ending1 (milestones[0])"},
        BadList{
            "SharedStepAfterAWayOut",
            R"({"milestones": [{"name": "x", "flags": [], "ending": "ending1", "en": "a", "ja": "b", "ko": "c"}, {"name": "y", "flags": [2], "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones[1]: comes after the way out to ending1 (milestones[0])"},
        BadList{
            "EndingWithoutWayOut",
            R"({"milestones": [{"name": "x", "flags": [1], "ending": "ending2", "en": "a", "ja": "b", "ko": "c"}, {"name": "y", "flags": [], "ending": "ending1", "en": "a", "ja": "b", "ko": "c"}]})",
            "milestones: ending ending2 has no way out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintList, TheRoomsListReads) {
    engine::Content content(GAME_CONTENT_DIR);
    auto list = engine::readHintList(content, "room1");
    // Stops here on an empty list, since back() below needs at least one milestone.
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list.back().flags.empty()) << "the last milestone is the way out";
    for (const auto& m : list)
        EXPECT_FALSE(m.againEnglish.empty()) << m.name << ": no plainer line";
}

// A list of the older form (no endings, no plainer lines) reads as one chain.
TEST(HintList, TheOlderFormIsOneChain) {
    HeadlessEngine h(CHECK_CONTENT_DIR);  // the device's language
    auto list = engine::readHintList(h.engine.content(), "check_winnable");
    // A list that names no ending gives a single chain with an empty name, not an empty set of
    // chains.
    EXPECT_EQ(endingsOf(list), std::vector<std::string>{""});
    // The second argument asks for the plainer line. A milestone without one falls back to its
    // usual text, so both calls agree.
    EXPECT_EQ(hintLine(list[0], true), hintLine(list[0], false));
}

}  // namespace
