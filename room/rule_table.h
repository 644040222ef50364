#pragma once

#include <string>
#include <vector>

#include "room/view_strip.h"

// The room's rules written as data: each handler is a list of rows tested in order, and the
// first row whose flag tests all hold plays its effects, in the order written. No row holding
// means the tap does nothing. Rows read exactly like the design tables, flag numbers and all.
namespace rules {

struct FlagIs {
    int flag;
    bool value;
};

enum class Do { Set, Clear, Sound, View, Cell };

struct Effect {
    Do what;
    int number;  // flag, sound number, room view (1..120) or close-up cell index (0..35)
};

struct Row {
    std::vector<FlagIs> when;  // empty: always holds
    std::vector<Effect> then;  // empty: the tap does nothing
};

struct Rule {
    std::string handler;
    std::vector<Row> rows;
};

inline FlagIs on(int flag) {
    return {flag, true};
}
inline FlagIs off(int flag) {
    return {flag, false};
}

inline Effect set(int flag) {
    return {Do::Set, flag};
}
inline Effect clear(int flag) {
    return {Do::Clear, flag};
}
inline Effect sound(int number) {
    return {Do::Sound, number};
}
inline Effect view(int roomView) {
    return {Do::View, roomView};
}
// Close-up ITEM<group>_<j>.
inline Effect cell(int group, int j) {
    return {Do::Cell, views::cellIndex(group, j)};
}

inline const std::vector<FlagIs> always{};
inline const std::vector<FlagIs> otherwise{};
inline const std::vector<Effect> nothing{};

// A rule that reads one flag: one outcome while it is true, another while it is false.
inline Rule byFlag(std::string handler, int flag, std::vector<Effect> ifTrue,
                   std::vector<Effect> ifFalse) {
    return {std::move(handler),
            {{{on(flag)}, std::move(ifTrue)}, {{off(flag)}, std::move(ifFalse)}}};
}

// The rule tables of the room controller.
const std::vector<Rule>& navigationRules();  // the ways into places with several looks
const std::vector<Rule>& itemRules();        // item pick-ups and uses

}  // namespace rules
