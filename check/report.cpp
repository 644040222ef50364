/*
 * Turns the graph of a finished search into a printed verdict. `report` builds a `Judge` for one
 * run, which prints the search's figures and then works out, for each ending, the states that can
 * still reach it. Coverage, losses, taken-away puzzles and hints are judged after that, partly
 * from those sets, so the endings must be worked out first. Each judgement prints its facts as it
 * goes and adds what is wrong to one shared list of faults. The result is PASS only when that list
 * is empty at the end.
 */
#include "check/report.h"

#include <algorithm>
#include <bit>
#include <iomanip>
#include <ostream>
#include <unordered_map>

namespace check {

namespace {

constexpr int kExamples = 3;  // states shown for each kind of fault

// Unpacks the flags into one bool each, the form that `CheckRules::accepts` and the hint callback
// take. The result has kFlagCount entries whatever is set, so a flag number below that can index
// it directly.
std::vector<bool> flagsOf(const StateKey& k) {
    std::vector<bool> flags(kFlagCount);
    for (int n = 0; n < kFlagCount; n++) flags[n] = k.flag(n);
    return flags;
}

// A set of states, 64 to a word: the hint judgements compare sets of all the states a
// milestone is reached in, pair by pair.
using StateSet = std::vector<uint64_t>;

StateSet stateSetOf(const std::vector<bool>& states) {
    // Rounds up to whole words: 65 states give (65 + 63) / 64 = 2 words, 64 give 1 and none give
    // 0.
    StateSet set((states.size() + 63) / 64);
    for (size_t s = 0; s < states.size(); s++)
        if (states[s]) set[s / 64] |= uint64_t{1} << (s % 64);
    return set;
}

// Only the length of `a` is looked at, so both sets must be made for the same number of states.
bool meet(const StateSet& a, const StateSet& b) {
    for (size_t w = 0; w < a.size(); w++)
        if (a[w] & b[w]) return true;
    return false;
}

// The first state in `a` and not in `b`, or -1.
long firstOnlyIn(const StateSet& a, const StateSet& b) {
    // Words are taken in rising order and countr_zero finds the lowest bit, so the answer is the
    // lowest state number: bit 6 of word 1 is state 64 + 6 = 70.
    for (size_t w = 0; w < a.size(); w++)
        if (uint64_t only = a[w] & ~b[w]) return static_cast<long>(w * 64) + std::countr_zero(only);
    return -1;
}

// As platform::milestoneReached over the flags of a state.
bool reachedIn(const platform::Milestone& milestone, const StateKey& k) {
    // all_of is true for an empty list, so without this line a milestone with no flags would count
    // as reached in every state.
    if (milestone.flags.empty()) return false;
    // A flag number out of range makes the milestone unreached, and the range is tested before
    // `k.flag` is asked.
    return std::all_of(milestone.flags.begin(), milestone.flags.end(),
                       [&](int f) { return f >= 0 && f < kFlagCount && k.flag(f); });
}

// Lets a map be keyed by the flags alone: they are put into a fresh StateKey so that the hash of
// whole keys can be used again.
struct FlagsHash {
    size_t operator()(const std::array<uint64_t, kFlagCount / 64>& flags) const {
        StateKey k;
        k.flags = flags;
        return StateKeyHash{}(k);
    }
};

// For each state, whether some sequence of moves leaves the room for `exit`.
// The states each state is reached from, in one array: those of state s stand at
// from[start[s]] .. from[start[s + 1] - 1].
struct Predecessors {
    // One entry longer than the number of states, so that `start[s + 1]` also exists for the last
    // one.
    std::vector<size_t> start;
    // Holds one entry for each move, so a state with two moves to the same target stands there
    // twice.
    std::vector<int> from;
};

// A counting sort over the moves: count those into each state, add the counts up into start
// positions, then put each source state in its place. Moves that leave the room have a negative
// target and are passed over in both passes, which must agree or the places would not fit.
Predecessors predecessorsOf(const Graph& g) {
    size_t n = g.states.size();
    Predecessors p;
    p.start.assign(n + 1, 0);
    for (const State& s : g.states)
        for (const Edge& e : s.edges)
            if (e.to >= 0) p.start[e.to + 1]++;
    // Counts were stored one place up, so a running sum makes them starts. With 2, 0 and 1 moves
    // into states 0, 1 and 2, {0, 2, 0, 1} becomes {0, 2, 2, 3}: state 1 gets an empty range.
    for (size_t s = 0; s < n; s++) p.start[s + 1] += p.start[s];
    p.from.resize(p.start[n]);
    // The next free place for each state. It is a copy, because filling moves these positions on
    // while `start` must keep the beginnings.
    std::vector<size_t> next(p.start.begin(), p.start.end() - 1);
    for (size_t s = 0; s < n; s++)
        for (const Edge& e : g.states[s].edges)
            if (e.to >= 0) p.from[next[e.to]++] = static_cast<int>(s);
    return p;
}

// Searches backwards from the exit: first the states with a move straight out to it, then whatever
// leads to those. One walk thus answers for all states at once. A state is marked when it is
// queued, so it enters the queue once and loops in the graph come to an end.
std::vector<bool> canReachExit(const Graph& g, const Predecessors& before, int exit) {
    size_t n = g.states.size();
    std::vector<bool> reach(n, false);
    std::vector<int> queue;
    // An exit is stored as a negative target, -1 minus its index: exit 0 is -1 and exit 2 is -3,
    // and the same sum turns it back.
    for (size_t s = 0; s < n; s++)
        for (const Edge& e : g.states[s].edges)
            if (e.to < 0 && -1 - e.to == exit && !reach[s]) {
                reach[s] = true;
                queue.push_back(static_cast<int>(s));
            }
    // Goes by index because the queue grows inside the loop, and push_back may move the elements
    // and break an iterator.
    for (size_t head = 0; head < queue.size(); head++) {
        int s = queue[head];
        for (size_t k = before.start[s]; k < before.start[s + 1]; k++)
            if (int p = before.from[k]; !reach[p]) {
                reach[p] = true;
                queue.push_back(p);
            }
    }
    return reach;
}

// The exits reachable from the new game when the moves of the puzzles in `without` are
// taken away.
std::vector<bool> exitsWithout(const Graph& g, const std::vector<uint8_t>& without) {
    // Searches forwards from state 0, the new game, so the graph must hold at least that state.
    std::vector<bool> seen(g.states.size(), false), exits(g.exits.size(), false);
    std::vector<int> queue{0};
    seen[0] = true;
    for (size_t head = 0; head < queue.size(); head++) {
        int s = queue[head];
        for (const Edge& e : g.states[s].edges) {
            // Only the move is dropped, not the state it leads to, which may still be reached by
            // another move.
            if (std::find(without.begin(), without.end(), e.macro) != without.end()) continue;
            if (e.to < 0)
                exits[-1 - e.to] = true;
            else if (!seen[e.to]) {
                seen[e.to] = true;
                queue.push_back(e.to);
            }
        }
    }
    return exits;
}

// `last` is for a move that is not part of the path to the state, such as the one that leaves the
// room from it.
void printPath(const Graph& g, int state, std::ostream& out, const std::string& last = "") {
    for (const std::string& move : g.pathTo(state)) out << "    " << move << "\n";
    if (!last.empty()) out << "    " << last << "\n";
}

// The states (at most kExamples, nearest the new game first) that `pick` selects, with the
// moves to the first of them.
std::string cellName(const Graph& g, int cell) {
    // A cell number outside the list of names is printed as the number itself.
    return cell >= 0 && cell < static_cast<int>(g.closeUpNames.size()) ? g.closeUpNames[cell]
                                                                       : std::to_string(cell);
}

// The count covers the whole list, though only the first kExamples states are shown, each with its
// own path. The order is the caller's: `losses` lists states by rising number, and as they are
// numbered breadth first, the nearest come first.
void printStates(const Graph& g, const std::string& title, const std::vector<int>& states,
                 std::ostream& out) {
    out << title << ": " << states.size() << "\n";
    for (size_t i = 0; i < states.size() && i < kExamples; i++) {
        const StateKey& k = g.states[states[i]].key;
        out << "  state " << states[i] << " (view " << k.view;
        if (k.cell != kClosed) out << ", close-up " << cellName(g, k.cell);
        out << "), reached by:\n";
        printPath(g, states[i], out);
    }
}

// `exit` is negative when the room has no exit of this name. `reach` then still has an entry for
// each state, all false, so the judgements can index it without asking first.
struct Ending {
    std::string name;
    int exit;
    std::vector<bool> reach;
};

// Keeps references to all it is given, which must therefore outlive it. It serves one `run`, since
// the endings and faults gathered there are not cleared.
class Judge {
  public:
    Judge(const Graph& g, const CheckRules& rules, const HintShown& hintShown, std::ostream& out)
        : g_(g), rules_(rules), hintShown_(hintShown), out_(out) {}

    // Null `hints` means the room has no list to judge, and the hint part is left out without a
    // fault.
    std::vector<std::string> run(const std::vector<platform::Milestone>* hints,
                                 const std::vector<std::string>& roomErrors) {
        out_ << "check " << g_.scene << "\n";
        out_ << "states " << g_.states.size() << (g_.truncated ? " (search stopped)" : "") << "\n";
        out_ << "played " << g_.played << " (" << g_.taps << " taps, " << g_.frames << " frames)\n";
        out_ << "time " << std::fixed << std::setprecision(2) << g_.seconds << " s on "
             << g_.threads << (g_.threads == 1 ? " thread\n" : " threads\n");
        out_.unsetf(std::ios::fixed);
        // A search that was cut short is a fault in itself, so such a room cannot pass however
        // good the part that was seen looks.
        if (g_.truncated)
            fault("the search stopped at its limit of " + std::to_string(g_.stateLimit) +
                  " states");
        // Keeps the order of kEndings, on which later code relies: `losses` reads ending1 at index
        // 0 and ending2 at index 1, and `endingNamed` falls back on index 1.
        for (const char* name : kEndings) endings_.push_back(ending(name));
        for (size_t x = 0; x < g_.exits.size(); x++)
            if (std::find(std::begin(kEndings), std::end(kEndings), g_.exits[x]) ==
                std::end(kEndings))
                out_ << "also leaves for " << g_.exits[x] << "\n";
        coverage();
        losses();
        puzzlesTakenAway();
        if (hints) judgeHints(*hints);
        // Notes are only printed, while the problems below are faults as well.
        for (const std::string& p : g_.notes) out_ << "move led nowhere: " << p << "\n";
        for (const std::string& p : g_.problems) {
            out_ << "move failed: " << p << "\n";
            fault("a move failed: " + p);
        }
        // A component that finds its scene fields wrong says so and plays on as best it can:
        // the room the check plays is then not the room as meant.
        for (const std::string& e : roomErrors) {
            out_ << "room logged: " << e << "\n";
            fault("the room logged an error: " + e);
        }
        out_ << "faults: " << faults_.size() << "\n";
        for (const std::string& f : faults_) out_ << "  " << f << "\n";
        out_ << "result " << (faults_.empty() ? "PASS" : "FAIL") << "\n";
        return faults_;
    }

  private:
    void fault(const std::string& why) { faults_.push_back(why); }

    // Finds where the ending can be reached from and prints the shortest way to it. The
    // predecessors are built for the first ending that the room has and kept for the next; once
    // built, `start` has at least one entry, so its being empty means not built yet.
    Ending ending(const std::string& name) {
        Ending e{name, g_.exitIndex(name), {}};
        if (e.exit >= 0 && before_.start.empty()) before_ = predecessorsOf(g_);
        e.reach =
            e.exit >= 0 ? canReachExit(g_, before_, e.exit) : std::vector<bool>(g_.states.size());
        // The nearest state with a move out to it: states are numbered breadth first.
        for (size_t s = 0; s < g_.states.size() && e.exit >= 0; s++)
            for (const Edge& edge : g_.states[s].edges)
                if (edge.to == -1 - e.exit) {
                    auto path = g_.pathTo(static_cast<int>(s));
                    // The path ends in the state, and the move out of the room is one more: a path
                    // of 4 moves is reported as 5.
                    out_ << name << " reachable in " << path.size() + 1 << " moves:\n";
                    printPath(g_, static_cast<int>(s), out_, g_.labels[edge.label]);
                    return e;
                }
        out_ << name << " not reachable\n";
        return e;
    }

    // Most of this is for reading only. The one fault is a view that the rules enter and the
    // search never saw; cells and controls left unseen are listed and do not fail the room.
    void coverage() {
        std::vector<int> views, rulesViews;
        for (int v = 1; v <= g_.viewCount; v++)
            if (!g_.viewsSeen.count(v)) {
                views.push_back(v);
                if (g_.viewsTheRulesEnter.count(v)) rulesViews.push_back(v);
            }
        out_ << "views never reached:";
        for (int v : views) out_ << " " << v;
        out_ << "\ncells never reached:";
        for (int c = 0; c < static_cast<int>(g_.closeUpNames.size()); c++)
            if (!g_.cellsSeen.count(c)) out_ << " " << cellName(g_, c);
        out_ << "\n";
        std::vector<std::string> unusable;
        for (const std::string& c : g_.controls)
            if (!g_.controlsSeen.count(c)) unusable.push_back(c);
        out_ << "controls never usable: " << unusable.size() << "\n";
        for (const std::string& c : unusable) out_ << "  " << c << "\n";
        for (int v : rulesViews)
            fault("view " + std::to_string(v) + " is entered by the rules but never reached");
    }

    void losses() {
        if (g_.truncated) {
            // States left unplayed have no moves yet: they would all read as dead ends.
            out_ << "dead ends: not judged, the search stopped\n";
            return;
        }
        // A state can be in more than one list: one with no ending in reach is dead, has lost
        // ending2, and has lost ending1 either accepted or not.
        std::vector<int> dead, lost2, lost1, accepted1;
        for (size_t s = 0; s < g_.states.size(); s++) {
            bool any = false;
            for (const Ending& e : endings_) any = any || e.reach[s];
            if (!any) dead.push_back(static_cast<int>(s));
            if (!endings_[1].reach[s]) lost2.push_back(static_cast<int>(s));
            // Acceptance only keeps a state off the list of ending1 faults. If ending2 is out of
            // reach there too, the state still counts in `dead` and `lost2`.
            if (!endings_[0].reach[s]) {
                if (rules_.accepts(endings_[0].name, flagsOf(g_.states[s].key)))
                    accepted1.push_back(static_cast<int>(s));
                else
                    lost1.push_back(static_cast<int>(s));
            }
        }
        printStates(g_, "dead ends", dead, out_);
        printStates(g_, "ending2 lost", lost2, out_);
        printStates(g_, "ending1 lost", lost1, out_);
        out_ << "ending1 lost as accepted: " << accepted1.size() << "\n";
        if (!dead.empty())
            fault(std::to_string(dead.size()) +
                  " dead ends: states from which no ending can be reached");
        if (!lost2.empty())
            fault("ending2 can be lost: " + std::to_string(lost2.size()) +
                  " states from which it cannot be reached");
        if (!lost1.empty())
            fault("ending1 can be lost in a way not accepted by the content: " +
                  std::to_string(lost1.size()) + " states");
    }

    // Plays the graph again without each puzzle in turn, then without all of them, to see that the
    // endings really depend on their puzzles. Puzzles start at index 1 of `macros`, so moves
    // marked 0 are never taken away, and the list must have its entry 0 even in a room without
    // puzzles.
    void puzzlesTakenAway() {
        std::vector<uint8_t> all;
        for (size_t m = 1; m < g_.macros.size(); m++) all.push_back(static_cast<uint8_t>(m));
        std::vector<std::string> puzzles(g_.macros.begin() + 1, g_.macros.end());
        out_ << "puzzles taken away:\n";
        for (size_t m = 1; m < g_.macros.size(); m++) {
            auto exits = exitsWithout(g_, {static_cast<uint8_t>(m)});
            out_ << "  without " << g_.macros[m] << ":";
            printEndings(exits);
            for (const Ending& e : endings_) {
                // With no chain given in the rules, this is the list of all the room's puzzles,
                // and skipping any one of them is a fault. With a chain of a and b, reaching the
                // ending without c is fine, but without a it is not.
                auto chain = rules_.chainOf(e.name, puzzles);
                if (e.exit >= 0 && exits[e.exit] &&
                    std::find(chain.begin(), chain.end(), g_.macros[m]) != chain.end())
                    fault(e.name + " is reachable without " + g_.macros[m] +
                          ", a puzzle of its chain");
            }
        }
        auto exits = exitsWithout(g_, all);
        out_ << "  without any puzzle:";
        printEndings(exits);
        // An empty chain says that the ending needs no puzzle, so reaching it this way is then no
        // fault.
        for (const Ending& e : endings_)
            if (e.exit >= 0 && exits[e.exit] && !rules_.chainOf(e.name, puzzles).empty())
                fault(e.name + " is reachable without solving any puzzle");
    }

    void printEndings(const std::vector<bool>& exits) {
        bool none = true;
        for (const Ending& e : endings_)
            if (e.exit >= 0 && exits[e.exit]) {
                out_ << " " << e.name;
                none = false;
            }
        out_ << (none ? " no ending\n" : "\n");
    }

    // First notes, for each state, which milestones are reached and which one the window points
    // at. Each ending's chain is then judged from the first, and the whole list from the second.
    void judgeHints(const std::vector<platform::Milestone>& hints) {
        out_ << "hints: " << hints.size() << " milestones\n";
        size_t n = g_.states.size();
        std::vector<StateSet> reached(hints.size(), StateSet((n + 63) / 64));
        std::vector<size_t> current(n);
        // Many states differ only in what the room shows: the window reads the flags alone.
        std::unordered_map<std::array<uint64_t, kFlagCount / 64>, size_t, FlagsHash> shown;
        for (size_t s = 0; s < n; s++) {
            const StateKey& key = g_.states[s].key;
            for (size_t i = 0; i < hints.size(); i++)
                if (reachedIn(hints[i], key)) reached[i][s / 64] |= uint64_t{1} << (s % 64);
            // The 0 is a placeholder that is overwritten at once when the flags are new, so the
            // window is asked once for each distinct set of flags.
            auto [it, fresh] = shown.try_emplace(key.flags, 0);
            if (fresh) it->second = hintShown_(hints, flagsOf(key));
            current[s] = it->second;
        }
        for (const std::string& name : endingsOf(hints)) {
            std::vector<size_t> chain;
            for (size_t i = 0; i < hints.size(); i++)
                if (onChain(hints[i], name)) chain.push_back(i);
            // An empty name is let through, as `endingNamed` resolves it. Any other must be an
            // exit of the room, or there would be nothing to judge the chain against.
            if (!name.empty() && g_.exitIndex(name) < 0) {
                fault("the hints name " + name + ", an ending the room never leaves for");
                continue;
            }
            const Ending& to = endingNamed(name);
            out_ << "hints to " << to.name << ": " << chain.size() << " milestones\n";
            judgeChain(hints, chain, reached, to);
            judgeTexts(hints, chain);
        }
        judgePointingBack(hints, current);
    }

    // A list that names no ending leads to the second one.
    const Ending& endingNamed(const std::string& name) const {
        for (const Ending& e : endings_)
            if (e.name == name) return e;
        return endings_[1];
    }

    // A milestone is on the path if at least one state where it is reached can still get to the
    // ending. Its order is right if each earlier milestone of the chain is reached wherever it is.
    void judgeChain(const std::vector<platform::Milestone>& hints, const std::vector<size_t>& chain,
                    const std::vector<StateSet>& reached, const Ending& to) {
        StateSet toReach = stateSetOf(to.reach);
        for (size_t k = 0; k < chain.size(); k++) {
            size_t i = chain[k];
            if (hints[i].flags.empty()) continue;  // the way out: on the path if the ending is
            if (!meet(reached[i], toReach))
                fault("hint " + hints[i].name + " is not on a path to " + to.name);
            for (size_t e = 0; e < k; e++) {
                size_t j = chain[e];
                // A milestone without flags is reached in no state, so comparing with it would
                // report each later milestone as passed before it.
                if (hints[j].flags.empty()) continue;
                // With the later milestone reached in states 5 and 9 and the earlier one in 5 and
                // 7, state 9 is left over and is named in the fault.
                if (long s = firstOnlyIn(reached[i], reached[j]); s >= 0)
                    fault("hint " + hints[i].name + " can be passed before " + hints[j].name +
                          " (state " + std::to_string(s) + ")");
            }
        }
    }

    // A step's line that says again what the step before it said, in any language, tells the
    // player nothing new; so does a plainer line that repeats the first.
    void judgeTexts(const std::vector<platform::Milestone>& hints,
                    const std::vector<size_t>& chain) {
        auto lines = [](const platform::Milestone& m) {
            return std::vector<std::string>{m.english, m.japanese, m.korean};
        };
        auto again = [](const platform::Milestone& m) {
            return std::vector<std::string>{m.againEnglish, m.againJapanese, m.againKorean};
        };
        for (size_t k = 0; k < chain.size(); k++) {
            const platform::Milestone& m = hints[chain[k]];
            bool repeatsBefore = false, plainerRepeats = false;
            for (int lang = 0; lang < 3; lang++) {
                // The step before is the neighbour in this chain, which need not be the neighbour
                // in the whole list. Each language is compared with itself, and one match is
                // enough.
                repeatsBefore =
                    repeatsBefore || (k > 0 && lines(m)[lang] == lines(hints[chain[k - 1]])[lang]);
                plainerRepeats = plainerRepeats || lines(m)[lang] == again(m)[lang];
            }
            if (repeatsBefore)
                fault("hint " + m.name + " repeats the text of " + hints[chain[k - 1]].name);
            if (plainerRepeats) fault("hint " + m.name + ": its plainer line repeats its first");
        }
    }

    void judgePointingBack(const std::vector<platform::Milestone>& hints,
                           const std::vector<size_t>& current) {
        // Compares positions in the whole list across each move that stays in the room: from a
        // state showing milestone 4 to one showing 3 is a step back. The first case found ends the
        // search, so this gives at most one fault.
        for (size_t s = 0; s < g_.states.size(); s++)
            for (const Edge& e : g_.states[s].edges)
                if (e.to >= 0 && current[e.to] < current[s]) {
                    fault("the hint points back from " + hints[current[s]].name + " to " +
                          hints[current[e.to]].name + " after " + g_.labels[e.label] + " (state " +
                          std::to_string(s) + ")");
                    return;
                }
    }

    const Graph& g_;
    const CheckRules& rules_;
    const HintShown& hintShown_;
    std::ostream& out_;
    std::vector<Ending> endings_;
    // Empty until `ending` meets an ending the room has, then shared by the rest.
    Predecessors before_;
    std::vector<std::string> faults_;
};

}  // namespace

// The Judge lives only for this call, so the references it holds need to last no longer than that.
std::vector<std::string> report(const Graph& graph, const CheckRules& rules,
                                const std::vector<platform::Milestone>* hints,
                                const HintShown& hintShown,
                                const std::vector<std::string>& roomErrors, std::ostream& out) {
    return Judge(graph, rules, hintShown, out).run(hints, roomErrors);
}

}  // namespace check
