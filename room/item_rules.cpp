#include "room/rule_table.h"

// Picking items up, turning them into later variants and using them at spots of the rooms.
// Item n's flags: taken n, selected 10 + n, used up 20 + n; its variant flags are in
// state/flags.h (item 3's do not ascend: variant 2 is 107, variant 3 is 84).
//
// A pick-up tests nothing and always acts, so a second tap repeats it. A use tests its rows
// in order; most fall through to doing nothing, a few answer with a refusal sound or a view.
namespace rules {

const std::vector<Rule>& itemRules() {
    // clang-format off
    static const std::vector<Rule> table = {
        // Item 1: out of the inventory at three spots, back twice in a later variant. After
        // two of those uses the selection stays set while the item is away; once a spot is
        // done, its change flag alone decides and every tap opens the changed view.
        {"Item1get3qz", {{always, {set(78), set(1), sound(1), cell(1, 1), view(101)}}}},
        {"Item1use4qz", {
            {{on(115), on(85)}, {view(71), sound(22)}},
            {{on(115), off(85)}, {view(70), sound(22)}},
            {{on(11), on(78)}, {set(115), set(21), sound(11)}},
            {otherwise, nothing},
        }},
        {"Item1get1qz", {{always, {set(79), clear(21), sound(1), cell(1, 2)}}}},
        {"Item1use2qz", {
            {{on(109)}, {view(38), sound(14)}},
            {{on(11), on(79)}, {set(109), set(21), clear(11), sound(11)}},
            {otherwise, {sound(16)}},
        }},
        {"Item1get2qz", {{always, {set(80), clear(21), sound(1), cell(1, 3), view(88)}}}},
        {"Item1use3qz", {
            {{on(112), on(90)}, {view(58), sound(20)}},
            {{on(112), off(90)}, {view(57), sound(20)}},
            {{on(11), on(80)}, {set(112), set(21), sound(11)}},
            {otherwise, nothing},
        }},
        {"Item1use1qz", {
            {{on(11), on(80)}, {sound(11), view(36)}},
            {otherwise, {sound(16)}},
        }},

        // Item 2: never spent; its use requests a tree animation, again on every tap.
        {"Item2get1qz", {{always, {set(81), set(2), sound(1), cell(2, 1), view(34)}}}},
        {"Item2use1qz", {
            {{on(12), on(81), off(82)}, {set(82), set(12), sound(1), cell(2, 2), view(49)}},
            {otherwise, nothing},
        }},
        {"Item2use2qz", {
            {{on(12), on(82), off(106)}, {set(120), sound(8), view(102)}},
            {{on(12), on(82), on(106)}, {set(121), sound(8), view(103)}},
            {otherwise, nothing},
        }},

        // Item 3: never spent.
        {"Item3get2qz", {{always, {set(83), set(3), sound(1), cell(3, 1), view(25)}}}},
        {"Item3get1qz", {{always, {set(84), clear(23), sound(1), cell(3, 3), view(20)}}}},
        {"Item3use1qz", {
            {{on(13), on(84)}, {sound(4), cell(10, 5)}},
            {otherwise, nothing},
        }},
        {"Item3use2qz", {
            {{on(13), on(84), on(78)}, {sound(28), view(101)}},
            {{on(13), on(84), off(78)}, {sound(28), view(100)}},
            {otherwise, nothing},
        }},

        // Item 4.
        {"Item4get2qz", {{always, {set(85), set(4), sound(1), cell(4, 1), view(71)}}}},
        {"Item4use1qz", {
            {{on(14), on(85), on(118)}, {set(119), set(24), clear(14), sound(27), view(111)}},
            {{on(14), on(85), off(118)}, {set(119), set(24), clear(14), sound(27), view(109)}},
            {otherwise, nothing},
        }},
        {"Item4get1qz", {{always, {set(86), clear(24), sound(1), cell(4, 2)}}}},

        // Item 5.
        {"Item5get1qz", {{always, {set(5), set(87), clear(25), sound(1), cell(5, 1)}}}},
        {"Item5use1qz", {
            {{on(15), on(87)}, {set(114), set(25), clear(15), sound(27), view(77)}},
            {otherwise, nothing},
        }},
        {"Item5get2qz", {{always, {set(88), clear(25), sound(1), cell(5, 2), view(68)}}}},
        {"Item5use2qz", {
            {{on(15), on(88)}, {set(118), set(25), clear(15), sound(27), sound(29), view(107)}},
            {otherwise, nothing},
        }},

        // Item 6: used twice in variant 1 without being spent, then spent on item 2.
        {"Item6get2qz", {{always, {set(89), set(6), sound(1), cell(6, 1), view(114)}}}},
        {"Item6use2qz", {
            {{on(16), on(89), off(90)}, {sound(8), set(113), view(16)}},
            {otherwise, {view(15), sound(8)}},
        }},
        {"Item6use3qz", {
            {{on(16), on(89), off(90)}, {set(110), sound(8), view(46)}},
            {otherwise, nothing},
        }},
        {"Item6get1qz", {{always, {set(90), clear(26), sound(1), cell(6, 2), view(58)}}}},
        {"Item6use1qz", {
            {{on(16), on(90)}, {set(106), set(26), clear(16), sound(1), cell(2, 3)}},
            {otherwise, nothing},
        }},

        // Item 7; its spot of Item7use2qz also turns item 3 into variant 2, and that row
        // comes first.
        {"Item7get1qz", {{always, {set(91), set(7), sound(1), cell(7, 1), view(64)}}}},
        {"Item7use2qz", {
            {{on(13), off(84), off(107)}, {set(107), set(13), sound(1), cell(3, 2)}},
            {{on(17), on(91), off(104)}, {set(104), set(17), sound(1), cell(7, 2)}},
            {otherwise, {view(73), sound(24)}},
        }},
        {"Item7use1qz", {
            {{on(17), on(91), on(104)}, {set(108), set(27), clear(17), sound(6), view(9)}},
            {otherwise, nothing},
        }},

        // Item 8: never spent; it turns item 9 into variant 2.
        {"Item8get1qz", {{always, {set(8), set(92), sound(1), cell(8, 1), view(31)}}}},
        {"Item8use1qz", {
            {{on(18), on(92)}, {set(105), sound(3), cell(9, 2)}},
            {otherwise, nothing},
        }},

        // Item 9 has no use of its own.
        {"Item9get1qz", {{always, {set(9), set(93), clear(29), sound(1), cell(9, 1), view(12)}}}},

        // Item 10: its use keeps the selection.
        {"Item10get1qz", {{always, {set(10), set(94), sound(1), cell(10, 1), view(42)}}}},
        {"Item10use1qz", {
            {{on(20), on(94)}, {set(111), set(30), sound(34), view(55)}},
            {otherwise, nothing},
        }},
        {"Item10get2qz", {{always, {clear(30), set(95), sound(1), cell(10, 2), view(96)}}}},
    };
    // clang-format on
    return table;
}

}  // namespace rules
