#include "room/rule_table.h"

// The ways into places whose look depends on what has been done there. Each reads the flags
// at the moment of the tap and shows the matching view; none of them writes a flag.
namespace rules {

const std::vector<Rule>& navigationRules() {
    // clang-format off
    static const std::vector<Rule> table = {
        // One flag: outcome while it is true, outcome while it is false.
        byFlag("Idou1qz", 79, {cell(9, 4)}, {cell(9, 3)}),
        byFlag("Idou2qz", 86, {cell(10, 4)}, {cell(10, 3)}),
        byFlag("Idou3qz", 87, {view(7)}, {view(6)}),
        byFlag("Idou4qz", 93, {view(12)}, {view(11)}),
        byFlag("Idou5qz", 108, {view(9)}, {view(8)}),
        byFlag("Idou6qz", 84, {sound(10), view(20)}, {view(18)}),
        byFlag("Idou7qz", 83, {view(25)}, {view(24)}),
        byFlag("Idou8qz", 92, {view(31)}, {view(30)}),
        byFlag("Idou9qz", 81, {view(34)}, {view(33)}),
        byFlag("Idou10qz", 94, {view(42)}, {view(41)}),
        byFlag("Idou12qz", 111, {view(53)}, {view(52)}),
        byFlag("Idou13qz", 91, {view(64), sound(21)}, {view(62)}),
        byFlag("Idou14qz", 88, {view(68), sound(21)}, {view(66)}),
        byFlag("Idou15qz", 114, {view(79), sound(25)}, {view(75), sound(25)}),
        byFlag("Idou16qz", 114, {view(77), sound(26)}, {view(78), sound(26)}),
        byFlag("Idou17qz", 80, {view(88), sound(21)}, nothing),
        byFlag("Idou18qz", 95, {view(96), sound(21)}, nothing),
        byFlag("Idou19qz", 117, {view(89)}, {view(81)}),
        byFlag("Idou20qz", 114, {view(79)}, {view(75)}),
        byFlag("Idou21qz", 118, {view(105)}, {view(104)}),
        byFlag("Idou22qz", 119, {view(109)}, {view(108)}),
        byFlag("Idou24qz", 118, {view(105)}, {view(104)}),
        byFlag("Idou25qz", 86, {cell(10, 4), sound(33)}, {cell(10, 3), sound(33)}),

        // Two flags: the first row that holds decides.
        {"Idou11qz", {
            {{on(110), on(82)}, {view(49)}},
            {{on(110), off(82)}, {view(48)}},
            {{off(110)}, nothing},
        }},
        {"Idou23qz", {
            {{on(119), on(89)}, {view(112)}},
            {{on(119), off(89)}, {view(111)}},
            {{off(119), off(89)}, {view(110)}},
            {{off(119), on(89)}, nothing},
        }},

        // The star-button checks: pass in one state only, and move the room either way.
        {"StarBotton1qz", {
            {{off(80), on(116)}, {sound(11), view(87)}},
            {otherwise, {sound(12), view(81)}},
        }},
        {"StarBotton2qz", {
            {{off(95), on(117)}, {sound(11), view(95)}},
            {otherwise, {sound(12), view(89)}},
        }},
    };
    // clang-format on
    return table;
}

}  // namespace rules
