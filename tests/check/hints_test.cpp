// The hint window follows the flags, and hint lists are checked when they are read.
#include <gtest/gtest.h>

#include "engine/hint_lists.h"
#include "platform/widgets.h"
#include "state/flag_manager.h"
#include "tests/engine/scratch.h"
#include "tests/headless_engine.h"

namespace {

// Checks hints at both ends: the text shown in a running room, and the reading of the list behind
// it. The window tests set flags directly, run a frame and then read the label through this
// helper, which needs a loaded scene with a Label at Canvas/Hint. The reading tests write broken
// lists to a temporary folder and expect an error that names the place of the mistake. The last
// test reads the list of a real room.
std::string hintText(engine::Engine& e) {
    return e.findObject("Canvas/Hint")->get<platform::Label>()->text;
}

TEST(HintWindow, ShowsTheFirstMilestoneNotReached) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_winnable"));
    h.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(h.engine), "The toy robot has a battery.");
    // Setting flags by hand stands in for playing the puzzles. The label is compared after a
    // further frame each time, since that is when the window takes up the change.
    auto& flags = FlagManager::Instance()->flags;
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
    HeadlessEngine ja(CHECK_CONTENT_DIR);
    // Set before the load, so this covers a window that starts in Japanese, not a change of
    // language while it is shown.
    ja.engine.device().language = platform::Language::Japanese;
    ASSERT_TRUE(ja.engine.loadSceneNow("check_winnable"));
    ja.engine.frame(1.0f / 60);
    EXPECT_EQ(hintText(ja.engine), "おもちゃのロボットに電池がある。");
}

struct BadList {
    const char* name;
    const char* json;
    const char* why;  // what the error names
};

// GoogleTest finds this overload through the namespace of BadList and prints the case's name in
// place of its raw bytes.
void PrintTo(const BadList& b, std::ostream* os) {
    *os << b.name;
}

class HintListRefused : public ::testing::TestWithParam<BadList> {};

TEST_P(HintListRefused, NamesTheMilestoneAndField) {
    scratch::TempDir dir;
    scratch::writeFile(dir.path() / "hints" / "room.json", GetParam().json);
    // The room has a scene of the same name, so a missing scene cannot be the reason for the
    // refusal.
    scratch::writeFile(dir.path() / "scenes" / "room.json", R"({"objects": []})");
    // Built outside the try block: an error from here fails the test and is not taken for the
    // expected refusal.
    engine::Content content(dir.path());
    try {
        engine::readHintList(content, "room");
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::runtime_error& e) {
        // The expected text is searched for as a part of the message, so the wording around it may
        // change, but the field and the file name must both stay in.
        EXPECT_NE(std::string(e.what()).find(GetParam().why), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("room.json"), std::string::npos) << e.what();
    }
}

// Each list has one mistake, so the message can be tied to it. 256 is the first number past the
// range 0..255. Many JSON readers quietly keep one of two equal keys, so KeyTwice makes sure that
// the repeat is reported. In SameNameTwice the error points to index 1, the later of the two
// milestones.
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
            "milestones[1].name: 'x' names an earlier milestone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintList, TheRoomsListReads) {
    engine::Content content(GAME_CONTENT_DIR);
    auto list = engine::readHintList(content, "room1");
    // Must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list.back().flags.empty()) << "the last milestone is the way out";
}

}  // namespace
