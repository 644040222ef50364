// Where a rule both moves a panel and plays a sound, the order of the two within the tap, as
// the design tables write it: "sound 10, then view 20" versus "view 64, then sound 21".
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/room/rule_runner.h"
#include "tests/room/game_room.h"

namespace {

// Finds a rule by handler name, searching the navigation table before the item table and taking
// the first match. gameRoom() runs before the tables are read and its result is dropped, so it is
// called for its side effect. The reference points into the table itself, and an unknown name
// throws, so a misspelt row fails its case instead of comparing nothing.
const rules::Rule& ruleNamed(const std::string& handler) {
    gameRoom();
    for (const auto* table : {&rules::navigationRules(), &rules::itemRules()})
        for (const rules::Rule& rule : *table)
            if (rule.handler == handler) return rule;
    throw std::runtime_error("no rule " + handler);
}

// What the player sees and hears, in order; flag writes are left out.
std::string seenAndHeard(const std::vector<rules::Effect>& effects) {
    std::string out;
    for (const rules::Effect& e : effects) {
        // Stays empty for kinds of effect other than the three below, which are then skipped
        // before a separator is added. A sound 10, a flag write and a view 20 thus give "sound 10,
        // view 20".
        std::string part;
        if (e.what == rules::Do::Sound) part = "sound " + std::to_string(e.number);
        if (e.what == rules::Do::View) part = "view " + std::to_string(e.number);
        if (e.what == rules::Do::Cell) part = "cell " + std::to_string(e.number);
        if (part.empty()) continue;
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

// One handler may have several rows, because the flags decide which effects it yields.
struct OrderCase {
    const char* handler;
    // Indices of the flags that are set before the tap; they must be below 256, and the remaining
    // flags stay false.
    std::vector<int> given;
    const char* expected;  // cells by their strip index: ITEM1_1 is 0, ITEM10_5 is 33
};

// Lets gtest print a failing case by its handler. It has to be in the namespace of OrderCase,
// where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
    return os << c.handler;
}

// Each row is a test of its own, so one wrong order does not hide the others.
class EffectOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(EffectOrder, MovesAndSoundsComeInTheOrderWritten) {
    const OrderCase& c = GetParam();
    // Starts from cleared flags for each row, so no row depends on another. For Item2use2qz, flags
    // 12 and 82 lead to view 102, and adding 106 leads to view 103.
    std::vector<bool> flags(256, false);
    for (int f : c.given) flags[f] = true;
    // The rule is evaluated directly on these flags, without a tap through the runner. Comparing
    // the joined text checks order, numbers and completeness at once: a swapped pair, an extra
    // sound or a missing move each changes the string.
    EXPECT_EQ(seenAndHeard(rules::outcome(ruleNamed(c.handler), flags)), c.expected);
}

// clang-format off
const OrderCase kOrderCases[] = {
    // Sound first.
    {"Idou6qz", {84}, "sound 10, view 20"},
    {"StarBotton1qz", {116}, "sound 11, view 87"},
    {"StarBotton1qz", {}, "sound 12, view 81"},
    {"StarBotton2qz", {117}, "sound 11, view 95"},
    {"StarBotton2qz", {}, "sound 12, view 89"},
    {"Item1get3qz", {}, "sound 1, cell 0, view 101"},
    {"Item1get2qz", {}, "sound 1, cell 2, view 88"},
    {"Item1use1qz", {11, 80}, "sound 11, view 36"},
    {"Item2use1qz", {12, 81}, "sound 1, cell 4, view 49"},
    {"Item2use2qz", {12, 82}, "sound 8, view 102"},
    {"Item2use2qz", {12, 82, 106}, "sound 8, view 103"},
    {"Item3use1qz", {13, 84}, "sound 4, cell 33"},
    {"Item3use2qz", {13, 84, 78}, "sound 28, view 101"},
    {"Item4use1qz", {14, 85}, "sound 27, view 109"},
    {"Item5use1qz", {15, 87}, "sound 27, view 77"},
    {"Item5use2qz", {15, 88}, "sound 27, sound 29, view 107"},
    {"Item6use2qz", {16, 89}, "sound 8, view 16"},
    {"Item6use3qz", {16, 89}, "sound 8, view 46"},
    {"Item6use1qz", {16, 90}, "sound 1, cell 5"},
    {"Item7use2qz", {13}, "sound 1, cell 7"},
    {"Item7use1qz", {17, 91, 104}, "sound 6, view 9"},
    {"Item8use1qz", {18, 92}, "sound 3, cell 25"},
    {"Item10use1qz", {20, 94}, "sound 34, view 55"},
    {"Item10get2qz", {}, "sound 1, cell 30, view 96"},
    // Move first.
    {"Idou13qz", {91}, "view 64, sound 21"},
    {"Idou14qz", {88}, "view 68, sound 21"},
    {"Idou15qz", {}, "view 75, sound 25"},
    {"Idou16qz", {114}, "view 77, sound 26"},
    {"Idou17qz", {80}, "view 88, sound 21"},
    {"Idou18qz", {95}, "view 96, sound 21"},
    {"Idou25qz", {86}, "cell 32, sound 33"},
    {"Item1use4qz", {115}, "view 70, sound 22"},
    {"Item1use2qz", {109}, "view 38, sound 14"},
    {"Item1use3qz", {112, 90}, "view 58, sound 20"},
    {"Item6use2qz", {}, "view 15, sound 8"},
    {"Item7use2qz", {}, "view 73, sound 24"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Room, EffectOrder, testing::ValuesIn(kOrderCases));

}  // namespace
