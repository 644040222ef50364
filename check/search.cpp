#include "check/search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "check/crew.h"
#include "check/player.h"

namespace check {

namespace {

using namespace play;

// The search proper: states numbered in the order a breadth-first walk meets them, their
// moves entered one state after another. The moves of a batch of states are played on every
// thread at once beforehand, each against the tables as they stood when the batch began;
// one whose tables have changed since (an aside another state of the batch made first) is
// played again, so the graph is the one a single engine makes.
class Search {
  public:
    Search(Engine& engine, const SearchSettings& settings, Graph& graph)
        : settings_(settings), graph_(graph), main_(engine, settings) {}

    bool run(std::string& error) {
        auto started = std::chrono::steady_clock::now();
        graph_.scene = settings_.scene;
        graph_.stateLimit = settings_.stateLimit;
        if (!main_.open(error)) return false;
        controlSeen_.assign(main_.table().objectCount(), false);
        long openingFrames = main_.engine().frameCount();
        main_.describe(graph_, [this](const std::string& kind) { return macroIndex(kind); });
        Arrival first = main_.arrivalNow();
        node(Arrival(first), -1, 0);
        std::unique_ptr<Crew> crew = startCrew(first);
        graph_.threads = 1 + (crew ? crew->ready() : 0);
        size_t batch = graph_.threads > 1 ? kBatch : 1;
        for (size_t id = 0; id < graph_.states.size() && !graph_.truncated;) {
            size_t count = std::min(batch, graph_.states.size() - id);
            playBatch(id, count, crew.get());
            for (size_t k = 0; k < count; k++, id++) {
                if (static_cast<long>(graph_.states.size()) >= settings_.stateLimit) {
                    graph_.truncated = true;
                    break;
                }
                int state = static_cast<int>(id);
                if (!results_[k].done || !fits(state, results_[k]))
                    results_[k] = expansion(main_, state);
                enter(state, results_[k]);
            }
        }
        crew.reset();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        graph_.seconds = took.count();
        graph_.played = played_;
        graph_.frames = openingFrames + frames_;
        graph_.taps = taps_;
        return true;
    }

  private:
    static constexpr size_t kBatch = 2048;

    struct Played {
        Arrival arrival;
        uint32_t label;
        uint8_t macro;
    };

    // A state with the room strip put aside. No handler reads where the strip stands, so
    // the moves of the controls off the strip are the same over every view: they are played
    // once, here, and each either leaves the strip where it is (the view stays) or shows a
    // view of its own. A close-up that hides the whole view has no other moves.
    struct Aside {
        StateKey key;  // view kAside
        engine::SceneStates::State scene;
        bool played = false;
        std::vector<Spot> spots;
        std::vector<Played> moves;
    };

    std::unique_ptr<Crew> startCrew(const Arrival& first) {
        int threads = settings_.threads > 0 ? settings_.threads : usableCores();
        if (threads <= 1 || !settings_.makeEngine) return nullptr;
        int rooms = main_.roomsIndex();
        auto fits = [first, rooms](Player& p) {
            Arrival a = p.arrivalNow();
            return p.roomsIndex() == rooms && a.key == first.key && a.scene == first.scene;
        };
        return std::make_unique<Crew>(threads - 1, settings_, fits);
    }

    void playBatch(size_t first, size_t count, Crew* crew) {
        results_.assign(count, Expansion{});
        std::atomic<size_t> next{0};
        Crew::Work work = [&](Player& player) {
            for (size_t k = next++; k < count; k = next++) {
                try {
                    results_[k] = expansion(player, static_cast<int>(first + k));
                } catch (const std::exception&) {
                    results_[k] = Expansion{};  // played again on the first engine
                }
            }
        };
        if (crew)
            crew->runAll(work, main_);
        else
            work(main_);
    }

    engine::SceneStates::State asideScene(const engine::SceneStates::State& scene) const {
        engine::SceneStates::State placed = scene;
        main_.table().place(placed, main_.roomsIndex(), main_.viewPosition(kAside));
        return placed;
    }

    static StateKey asideKey(StateKey key) {
        key.view = kAside;
        return key;
    }

    // A state's moves: those of the controls on the room strip, played from the state
    // itself, and those of every other control (the bar, an open close-up), played once
    // with the strip put aside for all the views the state can have, as long as the view
    // does not change which of those controls can be tapped. Reads the tables, never
    // changes them.
    Expansion expansion(Player& player, int id) const {
        Expansion e;
        e.done = true;
        const StateKey& key = graph_.states[id].key;
        if (int a = asideOf_[id]; a >= 0) {  // a close-up hides the view: nothing on the strip
            if (!asides_[a].played) e.aside = player.playAside(asides_[a].key, asides_[a].scene);
            return e;
        }
        const engine::SceneStates::State& scene = graph_.states[id].scene;
        std::vector<Engine::TapSpot> spots, onStrip;
        std::vector<Spot> offStrip;
        player.spotsOf(key, scene, spots, onStrip, offStrip);
        auto known = asideIndex_.find(asideKey(key));
        if (known != asideIndex_.end() && asides_[known->second].played) {
            e.asideSpots = asides_[known->second].spots;
        } else {
            e.asideScene =
                known != asideIndex_.end() ? asides_[known->second].scene : asideScene(scene);
            e.aside = player.playAside(asideKey(key), e.asideScene);
            e.asideSpots = e.aside->spots;
        }
        e.shared = offStrip == e.asideSpots;
        e.own = player.playOwn(key, scene, e.shared ? onStrip : spots);
        return e;
    }

    // Whether moves played against the tables of the batch's start are the ones the tables
    // of now would have played.
    bool fits(int id, const Expansion& e) const {
        if (int a = asideOf_[id]; a >= 0) return asides_[a].played || e.aside.has_value();
        auto known = asideIndex_.find(asideKey(graph_.states[id].key));
        if (known != asideIndex_.end() && asides_[known->second].played)
            return e.asideSpots == asides_[known->second].spots;
        if (!e.aside) return false;
        const engine::SceneStates::State& scene = known != asideIndex_.end()
                                                      ? asides_[known->second].scene
                                                      : asideScene(graph_.states[id].scene);
        return e.asideScene == scene;
    }

    // Enters a state's moves into the graph, in the order a single engine plays them. The
    // arrivals are moved out of the expansion.
    void enter(int id, Expansion& e) {
        const StateKey key = graph_.states[id].key;
        if (int aside = asideOf_[id]; aside >= 0) {
            if (!asides_[aside].played) enterAside(aside, *e.aside, id);
            attachAside(id, aside, key.view);
            return;
        }
        played_++;
        int aside = asideFor(key, graph_.states[id].scene);
        if (!asides_[aside].played) enterAside(aside, *e.aside, id);
        std::vector<Played> own = entered(e.own, id);
        for (const Played& p : own) attach(id, p, key.view);
        if (e.shared) attachAside(id, aside, key.view);
    }

    void enterAside(int aside, PlayRecord& record, int id) {
        played_++;
        asides_[aside].spots = record.spots;
        asides_[aside].moves = entered(record, id);
        asides_[aside].played = true;
    }

    // The moves of a record that change something, with what they showed on the way.
    std::vector<Played> entered(PlayRecord& record, int id) {
        graph_.viewsSeen.insert(record.viewsSeen.begin(), record.viewsSeen.end());
        for (int index : record.controlsSeen)
            if (!controlSeen_[index]) {
                controlSeen_[index] = true;
                graph_.controlsSeen.insert(main_.table().objectAt(index).path());
            }
        graph_.controlsSeen.insert(record.newControlsSeen.begin(), record.newControlsSeen.end());
        taps_ += record.taps;
        frames_ += record.frames;
        std::vector<Played> out;
        for (MoveRecord& m : record.moves)
            if (auto p = playedOf(m, id)) out.push_back(std::move(*p));
        return out;
    }

    std::optional<Played> playedOf(MoveRecord& m, int id) {
        if (!m.labelled) return std::nullopt;
        uint8_t macro = m.macro.empty() ? 0 : macroIndex(m.macro);
        Played p{{}, labelIndex(m.label), macro};
        switch (m.kind) {
            case MoveRecord::Kind::Unchanged:
                return std::nullopt;
            case MoveRecord::Kind::Failed:
                if (problemCount_[m.detail]++ == 0)
                    (m.fault ? graph_.problems : graph_.notes)
                        .push_back(m.detail + " (" + m.label + ", state " + std::to_string(id) +
                                   ")");
                return std::nullopt;
            case MoveRecord::Kind::Left: {
                int exit = graph_.exitIndex(m.exit);
                if (exit < 0) {
                    exit = static_cast<int>(graph_.exits.size());
                    graph_.exits.push_back(m.exit);
                }
                p.arrival.exit = exit;
                return p;
            }
            case MoveRecord::Kind::Reached:
                p.arrival = std::move(m.arrival);
                return p;
        }
        return std::nullopt;
    }

    // Adds to the asides only, never to the states: `scene` may be a state's own.
    int asideFor(const StateKey& key, const engine::SceneStates::State& scene) {
        auto [it, fresh] = asideIndex_.try_emplace(asideKey(key), static_cast<int>(asides_.size()));
        if (fresh) {
            Aside c;
            c.key = asideKey(key);
            c.scene = asideScene(scene);
            asides_.push_back(std::move(c));
        }
        return it->second;
    }

    // The state an arrival names, made when it is new.
    int node(Arrival&& a, int parent, uint32_t label) {
        auto [it, fresh] = index_.try_emplace(a.key, static_cast<int>(graph_.states.size()));
        if (!fresh) return it->second;
        State s;
        s.key = a.key;
        s.parent = parent;
        s.parentLabel = label;
        int aside = a.covered ? asideFor(a.key, a.scene) : -1;
        if (aside < 0) s.scene = std::move(a.scene);
        graph_.states.push_back(std::move(s));
        asideOf_.push_back(aside);
        if (a.key.cell == kClosed)
            graph_.viewsSeen.insert(a.key.view);
        else
            graph_.cellsSeen.insert(a.key.cell);
        return it->second;
    }

    void attachAside(int id, int aside, int16_t view) {
        // By index: a new state may add an aside, which moves them.
        for (size_t i = 0; i < asides_[aside].moves.size(); i++)
            attach(id, asides_[aside].moves[i], view);
    }

    // The edge of a move from state `from`, whose room view (hidden under a close-up, perhaps)
    // is `view`.
    // A state met before needs nothing of the arrival but its key: the scene is copied only
    // for a new one, before anything (a new aside) can move `p`.
    void attach(int from, const Played& p, int16_t view) {
        uint32_t label = p.label;
        uint8_t macro = p.macro;
        if (p.arrival.exit >= 0) {
            addEdge(from, -1 - p.arrival.exit, label, macro);
            return;
        }
        StateKey key = p.arrival.key;
        if (key.view == kAside) key.view = view;
        if (key == graph_.states[from].key) return;
        if (auto known = index_.find(key); known != index_.end()) {
            addEdge(from, known->second, label, macro);
            return;
        }
        Arrival a = p.arrival;
        if (a.key.view == kAside) {
            a.key.view = view;
            main_.table().place(a.scene, main_.roomsIndex(), main_.viewPosition(view));
        }
        addEdge(from, node(std::move(a), from, label), label, macro);
    }

    void addEdge(int from, int to, uint32_t label, uint8_t macro) {
        graph_.states[from].edges.push_back({to, label, macro});
    }

    uint32_t labelIndex(const std::string& label) {
        auto [it, fresh] = labels_.try_emplace(label, static_cast<uint32_t>(graph_.labels.size()));
        if (fresh) graph_.labels.push_back(label);
        return it->second;
    }

    uint8_t macroIndex(const std::string& kind) {
        auto it = std::find(graph_.macros.begin(), graph_.macros.end(), kind);
        if (it != graph_.macros.end()) return static_cast<uint8_t>(it - graph_.macros.begin());
        graph_.macros.push_back(kind);
        return static_cast<uint8_t>(graph_.macros.size() - 1);
    }

    const SearchSettings& settings_;
    Graph& graph_;
    Player main_;
    std::vector<Expansion> results_;
    std::unordered_map<StateKey, int, StateKeyHash> index_;
    std::vector<int> asideOf_;  // per state hidden under a close-up: its aside, else -1
    std::vector<Aside> asides_;
    std::unordered_map<StateKey, int, StateKeyHash> asideIndex_;
    long played_ = 0;
    long taps_ = 0;
    long frames_ = 0;
    std::unordered_map<std::string, uint32_t> labels_;
    std::map<std::string, int> problemCount_;
    std::vector<bool> controlSeen_;  // by index into the scene's base
};

}  // namespace

bool search(Engine& engine, const SearchSettings& settings, Graph& graph, std::string& error) {
    Search s(engine, settings, graph);
    return s.run(error);
}

}  // namespace check
