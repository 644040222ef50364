// A room whose files are refused leaves the screen that asked for it usable: its buttons work
// again, it says once that the game's files are damaged, and the log names the file.
#include <gmock/gmock.h>

#include <sstream>

#include "app/runner.h"
#include "game/screens/fade_manager.h"
#include "tests/engine/scratch.h"
#include "tests/harden/content_copy.h"

namespace {

using ::testing::HasSubstr;

struct Damage {
    std::string what;
    std::string hints;  // hints/room1.json
    std::string fault;  // in the log line
};
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

class DamagedRoom : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override { copy.write("hints/room1.json", GetParam().hints); }
    std::string run(scratch::Engine& game, const std::string& text) {
        ScenarioRunner runner(game.engine, out);
        addGameCommands(runner);
        std::istringstream script(text);
        std::ostringstream errors;
        runner.run(script, errors);
        return errors.str();
    }
    harden::ContentCopy copy{GAME_CONTENT_DIR, {"hints"}};
    std::ostringstream out;
};

TEST_P(DamagedRoom, TheTitleKeepsItsButtonsAndSaysTheFilesAreDamaged) {
    scratch::Engine game(copy.dir());
    ASSERT_EQ(run(game,
                  "ads fail\nscene titel\nwait 9.1\nprint shown DamagedNotice\n"
                  "tap NewScene\nwait 5\nprint scene\nprint shown DamagedNotice\n"
                  "tap NewScene\nwait 5\nprint scene\n"
                  "tap LoadScene\nwait 5\nprint scene\n"
                  "tap StartScene\nwait 5\nprint scene\nprint shown DamagedNotice\n"),
              "");
    EXPECT_EQ(out.str(),
              "shown DamagedNotice 0\n"
              "scene titel\nshown DamagedNotice 1\n"
              "scene titel\nscene titel\nscene titel\nshown DamagedNotice 1\n");
    // The list's own fault once, then one refusal of the room per way in that was taken, each
    // naming the file and the fault.
    std::vector<std::string> refusals;
    for (const std::string& line : game.engine.errors())
        if (line.find("room1.json") != std::string::npos) refusals.push_back(line);
    ASSERT_EQ(refusals.size(), 5u) << ::testing::PrintToString(game.engine.errors());
    for (const std::string& line : refusals) {
        EXPECT_THAT(line, HasSubstr("hints/room1.json"));
        EXPECT_THAT(line, HasSubstr(GetParam().fault));
    }
}

// The fade of another change may still brighten when the title is tapped: its end is not the
// end of the title's own change, which alone gives the buttons back.
TEST_P(DamagedRoom, AnEarlierFadeEndingIsNotTheTitlesOwn) {
    scratch::Engine game(copy.dir());
    ASSERT_EQ(run(game, "ads fail\nscene titel\nwait 9.1\n"), "");
    game.engine.dispatch([] { fadeTo("no_such_scene", 1); });
    ASSERT_EQ(run(game,
                  "wait 1.5\ncall MovesTitle.NewScene\nwait 1\nprint shown DamagedNotice\n"
                  "wait 4\nprint shown DamagedNotice\nprint scene\n"),
              "");
    EXPECT_EQ(out.str(), "shown DamagedNotice 0\nshown DamagedNotice 1\nscene titel\n");
}

const Damage kDamages[] = {
    {"broken JSON", "{\"milestones\": [", "parse error"},
    {"a hint over the length limit",
     "{\"milestones\": [{\"name\": \"out\", \"flags\": [], \"en\": \"" + std::string(9000, 'a') +
         "\", \"ja\": \"a\", \"ko\": \"a\"}]}",
     "a text of 9000 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Hints, DamagedRoom, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::to_string(info.index); });

// The room's own data refused: the title has no room to start, keeps its buttons and says at
// once that the files are damaged; the log names the room's file.
TEST(DamagedRoomData, TheTitleKeepsItsButtonsAndSaysTheFilesAreDamaged) {
    harden::ContentCopy copy{GAME_CONTENT_DIR, {"rooms"}};
    copy.write("rooms/room1/room.json", "{\"controller\": \"Moves\", ");
    scratch::Engine game(copy.dir());
    std::ostringstream out, errors;
    ScenarioRunner runner(game.engine, out);
    addGameCommands(runner);
    std::istringstream script(
        "ads fail\nscene titel\nwait 9.1\nprint shown DamagedNotice\n"
        "tap NewScene\nwait 5\nprint scene\nprint shown DamagedNotice\n");
    runner.run(script, errors);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(out.str(), "shown DamagedNotice 0\nscene titel\nshown DamagedNotice 1\n");
    bool named = false;
    for (const std::string& line : game.engine.errors())
        named = named || line.find("rooms/room1/room.json") != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(game.engine.errors());
}

}  // namespace
