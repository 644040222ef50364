/*
 * Plays four combination boxes from one fixture scene through runner taps and compares the view
 * strip, the sound journal, the flags and the entered symbols with one table row per box. BoxRoom
 * turns a row into handler names and taps, and the parameterized suite repeats the same checks for
 * each row. Reading the journal through sounds() also empties it, so tests call it just before the
 * step they measure. Two single tests cover the wrap from the last symbol to the first and a scene
 * restart, and a last suite feeds unfit components to the scene parser and looks for the field's
 * name in the error.
 */
#include "game/puzzles/combination_box.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene_loader.h"
#include "platform/widgets.h"
#include "tests/puzzles/puzzle_room.h"

namespace {

// Sound numbers as the journal records them: one tap on a position, an accepted check and a
// refused check.
constexpr int kStep = 9, kRight = 11, kWrong = 12;

// The members as the fixture scene sets them up (its answers are content, chosen there).
struct BoxCase {
    // Serves as component kind, handler prefix, canvas path segment and test name, so it must be
    // unique and hold only characters gtest accepts in a name.
    const char* kind;
    int positions;
    int enablingFlag;
    // One symbol from 0 to 9 per position. Since a box starts at zeros, each number is also the
    // count of taps that enters it.
    std::vector<int> answer;
    float successX;  // PanelRooms x of the success view
};

// View n lies at -1500 * (n - 1), so view 27 gives -1500 * 26 = -39000.
const std::vector<BoxCase> kBoxes{
    {"EndBoxAnswer", 4, 86, {3, 1, 4, 1}, -39000},              // view 27
    {"KitchenBox1Answer", 6, 113, {2, 7, 1, 8, 2, 8}, -93000},  // view 63
    {"KitchenBox2Answer", 6, 114, {0, 0, 9, 9, 0, 5}, -99000},  // view 67
    {"TvBoxAnswer", 3, 107, {1, 2, 0}, -27000},                 // view 19
};

struct BoxRoom : PuzzleRoom {
    // Held by reference, so the row has to outlive the room; rows of kBoxes and GetParam() do.
    const BoxCase& box;
    explicit BoxRoom(const BoxCase& b) : PuzzleRoom("puzzle_boxes"), box(b) {
        engine.frame(1.0f / 60);
    }

    std::string handler(const std::string& name) { return std::string(box.kind) + "." + name; }
    // Positions count from 0 but handlers from 1: push(2, 3) taps PushBotton3 three times.
    void push(int position, int times) {
        tap(handler("PushBotton" + std::to_string(position + 1)), times);
    }
    // Right only from a fresh box, because it taps relative to what is shown. A second call on {3,
    // 1, 4, 1} would leave {6, 2, 8, 2}.
    void enterAnswer() {
        for (int k = 0; k < box.positions; k++) push(k, box.answer[k]);
    }
    void check() { tap(handler("AnswerButton")); }
    // The scene must carry this kind as a CombinationBox, since the cast is dereferenced directly.
    // Each call looks it up again, which keeps it usable after a scene reload.
    CombinationBox& component() {
        return *dynamic_cast<CombinationBox*>(object("Boxes").getByKind(box.kind));
    }
    std::string picture(int position) {
        std::string path =
            std::string("Canvas/Controls/") + box.kind + "/Button" + std::to_string(position + 1);
        return object(path).get<platform::Image>()->picture.name;
    }
};

class EveryBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(EveryBox, RightAnswerWithItsFlagShowsTheSuccessView) {
    BoxRoom room(GetParam());
    room.flags()[GetParam().enablingFlag] = true;
    room.enterAnswer();
    EXPECT_EQ(room.panelX(), 0) << "stepping alone opens nothing";
    // auto makes a copy here; a reference would compare the live flags with themselves.
    auto before = room.flags();
    room.check();
    EXPECT_EQ(room.panelX(), GetParam().successX);
    EXPECT_EQ(room.object("Canvas/Frame/PanelRooms").localPosition().y, 0);
    // One step sound per tap, then the acceptance: {3, 1, 4, 1} gives nine times 9 followed by 11.
    // The journal is not emptied earlier, so the taps must be counted in.
    std::vector<int> expected(
        std::accumulate(GetParam().answer.begin(), GetParam().answer.end(), 0), kStep);
    expected.push_back(kRight);
    EXPECT_EQ(room.sounds(), expected);
    EXPECT_EQ(room.flags(), before) << "solving a box records nothing";
    EXPECT_EQ(room.component().symbols(), GetParam().answer);
}

TEST_P(EveryBox, RightAnswerWithoutItsFlagIsRefusedUntilTheFlagIsSet) {
    BoxRoom room(GetParam());
    room.enterAnswer();
    // Drops the step sounds so that the next reading holds the check alone.
    room.sounds();
    room.check();
    EXPECT_EQ(room.sounds(), std::vector<int>{kWrong});
    EXPECT_EQ(room.panelX(), 0);
    // Nothing has to be entered again once the item use has set the flag.
    room.flags()[GetParam().enablingFlag] = true;
    room.check();
    EXPECT_EQ(room.sounds(), std::vector<int>{kRight});
    EXPECT_EQ(room.panelX(), GetParam().successX);
}

TEST_P(EveryBox, OtherBoxesFlagsDoNotOpenIt) {
    BoxRoom room(GetParam());
    // With the box's own flag left out, a right answer must still be refused even though the three
    // other flags are set.
    for (const BoxCase& other : kBoxes)
        if (other.enablingFlag != GetParam().enablingFlag) room.flags()[other.enablingFlag] = true;
    room.enterAnswer();
    room.sounds();
    room.check();
    EXPECT_EQ(room.sounds(), std::vector<int>{kWrong});
    EXPECT_EQ(room.panelX(), 0);
}

TEST_P(EveryBox, WrongAnswerPlaysTheRefusalAndKeepsTheSymbols) {
    BoxRoom room(GetParam());
    room.flags()[GetParam().enablingFlag] = true;
    room.enterAnswer();
    // Changing just one position shows that a nearly right answer is refused too, for example {1,
    // 2, 1} instead of {1, 2, 0}.
    room.push(GetParam().positions - 1, 1);  // last position one past its answer
    auto entered = room.component().symbols();
    room.sounds();
    room.check();
    EXPECT_EQ(room.sounds(), std::vector<int>{kWrong});
    EXPECT_EQ(room.panelX(), 0);
    EXPECT_EQ(room.component().symbols(), entered);
}

TEST_P(EveryBox, ASecondRightCheckOpensAgain) {
    BoxRoom room(GetParam());
    room.flags()[GetParam().enablingFlag] = true;
    room.enterAnswer();
    room.check();
    // Moves the strip off the success view; otherwise the final position could be left over from
    // the first check.
    room.object("Canvas/Frame/PanelRooms").setLocalPosition({0, 0});
    room.sounds();
    room.check();
    EXPECT_EQ(room.sounds(), std::vector<int>{kRight});
    EXPECT_EQ(room.panelX(), GetParam().successX);
}

TEST_P(EveryBox, HasOnePushHandlerPerPosition) {
    BoxRoom room(GetParam());
    const platform::KindInfo* kind = room.component().kind();
    // Six is the largest position count in the table, so a box with three positions must have
    // handlers 1 to 3 and lack 4 to 6.
    for (int k = 1; k <= 6; k++)
        EXPECT_EQ(kind->hasHandler("PushBotton" + std::to_string(k)), k <= GetParam().positions)
            << k;
    EXPECT_TRUE(kind->hasHandler("AnswerButton"));
}

INSTANTIATE_TEST_SUITE_P(Members, EveryBox, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(CombinationBox, TenTapsBringASymbolBackWithItsPicture) {
    BoxRoom room(kBoxes[1]);
    room.push(2, 3);
    EXPECT_EQ(room.component().symbols()[2], 3);
    EXPECT_EQ(room.picture(2), "puzzles/symbol3.png");
    EXPECT_EQ(room.picture(1), "puzzles/symbol0.png") << "the other positions keep theirs";
    // 3 + 6 taps reach 9, the last symbol; the tenth tap below wraps to 0 and sounds like the
    // others.
    room.push(2, 6);
    EXPECT_EQ(room.picture(2), "puzzles/symbol9.png");
    room.push(2, 1);
    EXPECT_EQ(room.component().symbols()[2], 0);
    EXPECT_EQ(room.picture(2), "puzzles/symbol0.png");
    EXPECT_EQ(room.sounds(), std::vector<int>(10, kStep));
}

TEST(CombinationBox, EverySceneStartBeginsAtSymbolZero) {
    BoxRoom room(kBoxes[3]);
    // Leaves the first position at 4, so the zeros after the reload cannot be leftovers.
    room.push(0, 4);
    ASSERT_TRUE(room.engine.loadSceneNow("puzzle_boxes"));
    room.engine.frame(1.0f / 60);
    EXPECT_EQ(room.component().symbols(), (std::vector<int>{0, 0, 0}));
}

// A box whose answer does not fit it is a content fault the loader reports.
struct BadBox {
    const char* name;
    const char* component;
    // Text that must occur in the loader's message.
    const char* field;
};

class BadBoxContent : public ::testing::TestWithParam<BadBox> {};

TEST_P(BadBoxContent, IsRefusedByTheLoader) {
    FixtureEngine fixture("puzzle_boxes");
    // Wraps the component in the smallest scene. Rows must be valid JSON, because a syntax error
    // would throw from the JSON parser instead of reaching the loader.
    std::string text = R"({"objects": [{"name": "Box", "components": [)" +
                       std::string(GetParam().component) + "]}]}";
    try {
        engine::parseScene(fixture.engine.content(), "scenes/bad.json",
                           nlohmann::json::parse(text));
        FAIL() << "accepted " << text;
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().field), std::string::npos) << e.what();
    }
}

// The rows sit just outside the limits: one answer symbol too few or too many, symbols 10 and -1
// around the range 0 to 9, and nine pictures for ten symbols.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBoxContent,
    ::testing::Values(
        BadBox{"TooShort", R"({"kind": "TvBoxAnswer", "answer": [1, 2]})", "TvBoxAnswer.answer"},
        BadBox{"TooLong", R"({"kind": "EndBoxAnswer", "answer": [1, 2, 3, 4, 5]})",
               "EndBoxAnswer.answer"},
        BadBox{"Missing", R"({"kind": "KitchenBox1Answer"})", "KitchenBox1Answer.answer"},
        BadBox{"SymbolTen", R"({"kind": "KitchenBox2Answer", "answer": [0, 0, 0, 0, 0, 10]})",
               "answer"},
        BadBox{"Negative", R"({"kind": "TvBoxAnswer", "answer": [0, -1, 0]})", "answer"},
        BadBox{
            "NinePictures",
            R"({"kind": "TvBoxAnswer", "answer": [0, 0, 0], "boxPicture": ["puzzles/symbol0.png", "puzzles/symbol1.png", "puzzles/symbol2.png", "puzzles/symbol3.png", "puzzles/symbol4.png", "puzzles/symbol5.png", "puzzles/symbol6.png", "puzzles/symbol7.png", "puzzles/symbol8.png"]})",
            "boxPicture"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
