#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "check/graph.h"
#include "check/rules.h"
#include "platform/hints.h"

namespace check {

// The milestone the room's hint window points at for a state of the flags.
using HintShown =
    std::function<size_t(const std::vector<platform::Milestone>&, const std::vector<bool>&)>;

// Judges what the search found and prints it in a fixed order, one fact a line (only the
// `time` line differs between runs). Returns the faults, the reasons for a failing check;
// they are printed too. Each error the room logged while it was played is a fault.
std::vector<std::string> report(const Graph& graph, const CheckRules& rules,
                                const std::vector<platform::Milestone>* hints,
                                const HintShown& hintShown,
                                const std::vector<std::string>& roomErrors, std::ostream& out);

}  // namespace check
