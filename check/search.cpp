#include "check/search.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_states.h"
#include "platform/room_parts.h"
#include "platform/solvable.h"
#include "platform/widgets.h"

namespace check {

size_t StateKeyHash::operator()(const StateKey& k) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits also where size_t has 32
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (uint64_t f : k.flags) mix(f);
    mix(static_cast<uint64_t>(k.view) << 32 | static_cast<uint16_t>(k.cell));
    mix(static_cast<uint64_t>(k.frames) << 32 | k.removed);
    return static_cast<size_t>(h);
}

int Graph::exitIndex(const std::string& name) const {
    auto it = std::find(exits.begin(), exits.end(), name);
    return it == exits.end() ? -1 : static_cast<int>(it - exits.begin());
}

std::vector<std::string> Graph::pathTo(int state) const {
    std::vector<std::string> path;
    for (int s = state; s > 0; s = states[s].parent) path.push_back(labels[states[s].parentLabel]);
    std::reverse(path.begin(), path.end());
    return path;
}

namespace {

using engine::Engine;
using platform::Component;
using platform::Object;
using platform::Vec2;

constexpr float kFrame = 1.0f / 60;
constexpr float kWaitFrame = 0.5f;   // waiting out delayed calls and fades needs no finer step
constexpr double kSettleLimit = 60;  // seconds a move may keep the scene busy
constexpr double kSolveLimit = 20;   // simulated seconds a puzzle may take to solve itself
constexpr int kMaxSolveSteps = 100000;
constexpr int kMaxOpeningTaps = 8;     // the windows that a new game opens over the room
constexpr double kOpeningSeconds = 3;  // a loading cover that times itself, windows sliding in
// Where the room strip is put while the moves of a close-up that hides it are played: no view
// stands there, so a move that shows a view can be told from one that leaves the strip alone.
constexpr int16_t kAside = -999;

const platform::Binding* bindingOf(const Object& o) {
    auto* button = o.get<platform::Button>();
    return button && !button->onTap.empty() ? &button->onTap : nullptr;
}

bool sameBinding(const platform::Binding& a, const platform::Binding& b) {
    return a.kind == b.kind && a.handler == b.handler;
}

// A puzzle of the room and the controls its solving move taps (none: it is waited out).
struct Puzzle {
    Component* component;
    platform::Solvable* solvable;
    std::vector<platform::Solvable::Control> controls;
};

struct Outcome {
    enum class Kind { Reached, Left, Failed } kind = Kind::Reached;
    std::string detail;                    // the scene left for, or why the move failed
    std::vector<const Puzzle*> waitedFor;  // puzzles that play by themselves, waited out
    bool fault = true;  // a failed move that shows a fault of the room, not just no way on
};

Outcome failed(const std::string& why, bool fault = true) {
    Outcome o;
    o.kind = Outcome::Kind::Failed;
    o.detail = why;
    o.fault = fault;
    return o;
}

// A control found at a point, as an index into the scene's base: the same on every engine
// that plays the room.
struct Spot {
    int object;
    Vec2 point;
    bool operator==(const Spot&) const = default;
};

// Where a move arrived: a state of the room, or a scene it left for.
struct Arrival {
    int exit = -1;
    StateKey key;
    engine::SceneStates::State scene;
    bool covered = false;  // an open close-up hides the whole room view
};

// One move as an engine played it, told in terms no engine owns, so that moves played on
// any of the search's engines are entered into the graph in the order one engine would
// have played them.
struct MoveRecord {
    enum class Kind { Unchanged, Failed, Left, Reached } kind = Kind::Unchanged;
    bool labelled = false;  // the move counts as played (a tap that changed nothing does not)
    std::string label;
    std::string macro;  // the puzzle it plays or waits out, "" for a plain tap
    std::string detail;
    bool fault = true;
    std::string exit;
    Arrival arrival;
};

// The moves of one state (or one aside) and what playing them showed on the way.
struct PlayRecord {
    std::vector<Spot> spots;  // an aside's: the controls it could tap
    std::vector<MoveRecord> moves;
    std::set<int> viewsSeen;
    std::vector<int> controlsSeen;             // as indices into the scene's base
    std::vector<std::string> newControlsSeen;  // by path: controls made since the base
    long taps = 0;
    long frames = 0;
};

// The moves of one state, worked out from the tables as they stood when it was played.
struct Expansion {
    bool done = false;
    std::optional<PlayRecord> aside;  // the aside's moves, when it had none yet
    engine::SceneStates::State asideScene;
    std::vector<Spot> asideSpots;  // the aside's controls the choice below compared with
    bool shared = false;           // the controls off the strip are the aside's
    PlayRecord own;
};

// One engine playing the room: it opens the new game, then takes and puts back states and
// plays moves from them. Each thread of the search has one.
class Player {
  public:
    Player(Engine& engine, const SearchSettings& settings) : engine_(engine), settings_(settings) {}

    bool open(std::string& error) {
        PlayRecord opening;
        out_ = &opening;
        if (!openNewGame(error)) return false;
        table_ = std::make_unique<engine::SceneStates>(engine_);
        if (!findRoomParts(error)) return false;
        roomsIndex_ = table_->objectIndex(*rooms_);
        asidePosition_ = strip_->viewPosition(kAside);
        physics_ = physics::PhysicsSystem::of(engine_);
        out_ = nullptr;
        openingViews_ = opening.viewsSeen;
        return true;
    }

    // What the room holds that the report names: the views its rules enter, its puzzles and
    // its controls.
    void describe(Graph& graph, const std::function<uint8_t(const std::string&)>& macroIndex) {
        graph.viewsSeen.insert(openingViews_.begin(), openingViews_.end());
        for (const Puzzle& p : puzzles_)
            for (int view : p.solvable->viewsShown()) graph.viewsTheRulesEnter.insert(view);
        graph.viewCount = strip_->viewCount();
        for (int c = 0; c < strip_->closeUpCount(); c++)
            graph.closeUpNames.push_back(strip_->closeUpName(c));
        for (const std::string& kind : puzzleKinds_) macroIndex(kind);
        listControls(engine_.sceneRoot(), graph);
    }

    Engine& engine() { return engine_; }
    const engine::SceneStates& table() const { return *table_; }
    int roomsIndex() const { return roomsIndex_; }
    platform::Vec2 viewPosition(int view) const {
        return view == kAside ? asidePosition_ : strip_->viewPosition(view);
    }

    Arrival arrivalNow() {
        Arrival a;
        a.key = keyNow();
        a.scene = table_->take();
        a.covered = a.key.cell != kClosed && closeUpCoversTheRoom();
        return a;
    }

    // The spots of a state, split into those on the room strip and the others.
    void spotsOf(const StateKey& key, const engine::SceneStates::State& scene,
                 std::vector<Engine::TapSpot>& all, std::vector<Engine::TapSpot>& onStrip,
                 std::vector<Spot>& offStrip) {
        putBack(key, scene);
        all = engine_.tapSpots();
        for (const Engine::TapSpot& spot : all)
            if (isOnStrip(*spot.control))
                onStrip.push_back(spot);
            else
                offStrip.push_back(portable(spot));
    }

    PlayRecord playAside(const StateKey& key, const engine::SceneStates::State& scene) {
        PlayRecord record;
        out_ = &record;
        long frames = engine_.frameCount();
        putBack(key, scene);
        std::vector<Engine::TapSpot> spots = engine_.tapSpots();
        for (const Engine::TapSpot& spot : spots) record.spots.push_back(portable(spot));
        playEach(key, scene, movesFrom(spots));
        record.frames = engine_.frameCount() - frames;
        out_ = nullptr;
        return record;
    }

    PlayRecord playOwn(const StateKey& key, const engine::SceneStates::State& scene,
                       const std::vector<Engine::TapSpot>& spots) {
        PlayRecord record;
        out_ = &record;
        long frames = engine_.frameCount();
        std::vector<Move> moves = movesFrom(spots);
        playEach(key, scene, moves);
        record.frames = engine_.frameCount() - frames;
        out_ = nullptr;
        return record;
    }

  private:
    Spot portable(const Engine::TapSpot& spot) {
        auto [it, fresh] = objectIndex_.try_emplace(spot.control, 0);
        if (fresh) it->second = table_->objectIndex(*spot.control);
        return {it->second, spot.point};
    }

    // ---- the new game ------------------------------------------------------------------

    // What the title's new game leaves: every flag false and the room loaded; then the player
    // closes the windows that a first visit opens over the room.
    bool openNewGame(std::string& error) {
        engine_.holdSceneLoads(true);
        if (!engine_.loadSceneNow(settings_.scene, &error)) return false;
        for (Component* c : engine_.liveComponents())
            if (auto* p = dynamic_cast<platform::ProgressFlags*>(c); p && !progress_) progress_ = p;
        if (!progress_) {
            error = "the scene " + settings_.scene + " has no FlagManager to keep the game's flags";
            return false;
        }
        progress_->startNewGame();
        flags_ = &progress_->progressFlags();
        // At the game's own frame rate, so that what falls under the physics has landed.
        for (double t = 0; t < kOpeningSeconds; t += kFrame) engine_.frame(kFrame);
        // A loading cover that stays longer: wait until the room can be tapped.
        for (double t = kOpeningSeconds; t < kSettleLimit && !anyRoomControl(); t += kWaitFrame)
            engine_.frame(kWaitFrame);
        Outcome opened = settle();
        for (int i = 0; i < kMaxOpeningTaps && opened.kind == Outcome::Kind::Reached; i++) {
            auto close = openingWindowClose();
            if (!close) break;
            engine_.tap(*close);
            opened = settle();
        }
        if (opened.kind != Outcome::Kind::Reached) {
            error = "the new game does not settle: " + opened.detail;
            return false;
        }
        return true;
    }

    bool anyRoomControl() {
        for (const Engine::TapSpot& spot : engine_.tapSpots())
            if (const platform::Binding* b = bindingOf(*spot.control);
                b && (roomKinds().count(b->kind) || windowsOf(*b)))
                return true;
        return false;
    }

    // The kinds of the room's parts and of its opening windows, read from the scene as loaded.
    void readKinds() {
        if (kindsRead_) return;
        for (Component* c : engine_.liveComponents()) {
            if (dynamic_cast<platform::RoomPart*>(c)) roomKinds_.insert(c->kindName());
            if (auto* w = dynamic_cast<const platform::OpeningWindows*>(c))
                windowKinds_.try_emplace(c->kindName(), w);
        }
        kindsRead_ = true;
    }
    const std::set<std::string>& roomKinds() {
        readKinds();
        return roomKinds_;
    }
    const platform::OpeningWindows* windowsOf(const platform::Binding& b) {
        readKinds();
        auto it = windowKinds_.find(b.kind);
        return it == windowKinds_.end() ? nullptr : it->second;
    }

    std::optional<Vec2> openingWindowClose() {
        for (const Engine::TapSpot& spot : engine_.tapSpots()) {
            const platform::Binding* b = bindingOf(*spot.control);
            if (!b) continue;
            if (const platform::OpeningWindows* w = windowsOf(*b);
                w && w->closesAWindow(b->handler))
                return spot.point;
        }
        return std::nullopt;
    }

    // ---- the parts of the room the search reads -----------------------------------------

    bool findRoomParts(std::string& error) {
        for (Component* c : engine_.liveComponents())
            if (auto* strip = dynamic_cast<platform::RoomStrip*>(c); strip && !strip_)
                strip_ = strip;
        if (!strip_ || !strip_->roomPanel()) {
            error = "the scene " + settings_.scene + " has no Moves with a PanelRooms";
            return false;
        }
        rooms_ = strip_->roomPanel();
        items_ = strip_->closeUpPanel();
        for (Component* c : engine_.liveComponents()) {
            if (auto* part = dynamic_cast<platform::RoomPart*>(c)) {
                parts_.push_back(part);
                partOfKind_.try_emplace(c->kindName(), part);
                if (part->removesItself()) trackRemoval(c);
            }
            if (auto* solvable = dynamic_cast<platform::Solvable*>(c)) {
                puzzles_.push_back({c, solvable, solvable->solvingControls()});
                trackRemoval(c);
                puzzleKinds_.insert(c->kindName());
            }
        }
        return true;
    }

    void trackRemoval(Component* c) {
        if (removable_.size() < 32) removable_.push_back(c);
    }

    bool isRoomControl(const platform::Binding& b) {
        return roomKinds().count(b.kind) || puzzleKinds_.count(b.kind);
    }

    // Every control bound to the room, and the views that the rules bound in it can show.
    void listControls(const Object& o, Graph& graph) {
        if (o.destroyed()) return;
        if (const platform::Binding* b = bindingOf(o); b && isRoomControl(*b)) {
            graph.controls.push_back(o.path());
            if (auto part = partOfKind_.find(b->kind); part != partOfKind_.end())
                for (int view : part->second->viewsEnteredBy(b->handler))
                    graph.viewsTheRulesEnter.insert(view);
        }
        for (auto& child : o.children()) listControls(*child, graph);
    }

    // ---- states --------------------------------------------------------------------------

    StateKey keyNow() const {
        StateKey k;
        const std::vector<bool>& flags = *flags_;
        for (int n = 0; n < kFlagCount && n < static_cast<int>(flags.size()); n++)
            if (flags[n]) k.flags[n / 64] |= uint64_t{1} << (n % 64);
        k.view = static_cast<int16_t>(strip_->viewAt(rooms_->localPosition()));
        k.cell =
            items_ ? static_cast<int16_t>(strip_->closeUpAt(items_->localPosition())) : kClosed;
        for (const platform::RoomPart* part : parts_)
            k.frames |= static_cast<uint16_t>(part->choicesShown());
        for (size_t i = 0; i < removable_.size(); i++)
            if (removable_[i]->destroyed()) k.removed |= 1u << i;
        return k;
    }

    // The open cell is a tap target over the whole frame that clips the room strip, drawn
    // after it: no control of the view under it can be seen or tapped.
    bool closeUpCoversTheRoom() const {
        Object* frame = rooms_->parent();
        if (!items_ || !frame || items_->parent() != frame || !frame->clipsChildren()) return false;
        const auto& siblings = frame->children();
        auto order = [&](const Object* o) {
            return std::find_if(siblings.begin(), siblings.end(),
                                [&](auto& c) { return c.get() == o; }) -
                   siblings.begin();
        };
        if (order(items_) < order(rooms_) || !items_->shownInHierarchy()) return false;
        platform::Rect f = frame->worldRect();
        for (auto& cell : items_->children()) {
            if (cell->destroyed() || !cell->shown()) continue;
            auto* image = cell->get<platform::Image>();
            bool blocks =
                (image && image->drawn && image->blocksTaps) || cell->get<platform::Button>();
            platform::Rect r = cell->worldRect();
            if (blocks && r.left() <= f.left() && r.right() >= f.right() &&
                r.bottom() <= f.bottom() && r.top() >= f.top())
                return true;
        }
        return false;
    }

    void putBack(const StateKey& key, const engine::SceneStates::State& scene) {
        table_->restore(scene);
        // A move plays the same whatever was played before it: taps read the game's own
        // frame time, and the solver remembers nothing of earlier plays.
        engine_.setDeltaTime(kFrame);
        if (physics_) physics_->startAfresh();
        std::vector<bool>& flags = *flags_;
        for (int n = 0; n < static_cast<int>(flags.size()) && n < kFlagCount; n++)
            flags[n] = key.flag(n);
    }

    void noteViewShown() {
        if (rooms_ && (!items_ || strip_->closeUpAt(items_->localPosition()) == kClosed))
            out_->viewsSeen.insert(strip_->viewAt(rooms_->localPosition()));
    }

    bool isOnStrip(const Object& o) const {
        for (const Object* p = &o; p; p = p->parent())
            if (p == rooms_) return true;
        return false;
    }

    // ---- moves ---------------------------------------------------------------------------

    struct Move {
        enum class Kind { Tap, Solve } kind;
        Vec2 point;
        Object* control = nullptr;  // a plain tap's
        std::string label;
        const Puzzle* puzzle = nullptr;
        std::vector<std::optional<Engine::TapSpot>> controls;  // by the puzzle's controls
    };

    static Move move(Move::Kind kind, Vec2 point, std::string label) {
        Move m;
        m.kind = kind;
        m.point = point;
        m.label = std::move(label);
        return m;
    }

    std::vector<Move> movesFrom(const std::vector<Engine::TapSpot>& spots) {
        std::vector<Move> moves;
        for (const Engine::TapSpot& spot : spots) {
            const platform::Binding* b = bindingOf(*spot.control);
            if (!b || !isRoomControl(*b)) continue;
            const std::string& path = pathOf(*spot.control);
            if (int index = portable(spot).object; index >= 0)
                out_->controlsSeen.push_back(index);
            else
                out_->newControlsSeen.push_back(path);
            if (roomKinds().count(b->kind)) {
                moves.push_back(move(Move::Kind::Tap, spot.point, "tap " + path));
                moves.back().control = spot.control;
            }
        }
        for (const Puzzle& p : puzzles_)
            if (auto m = solvingMove(p, spots)) moves.push_back(std::move(*m));
        return moves;
    }

    // An object's path, worked out once: no object of the base moves to another parent.
    const std::string& pathOf(const Object& o) {
        auto [it, fresh] = paths_.try_emplace(&o);
        if (fresh) it->second = o.path();
        return it->second;
    }

    // A puzzle's move, when it has controls and each it needs can be tapped: the first spot
    // bound to each.
    std::optional<Move> solvingMove(const Puzzle& p, const std::vector<Engine::TapSpot>& spots) {
        if (p.component->destroyed() || p.controls.empty()) return std::nullopt;
        Move m = move(Move::Kind::Solve, {}, p.solvable->solvingMove());
        m.puzzle = &p;
        for (const platform::Solvable::Control& control : p.controls) {
            std::optional<Engine::TapSpot> found;
            for (const Engine::TapSpot& spot : spots)
                if (const platform::Binding* b = bindingOf(*spot.control);
                    b && sameBinding(*b, control.binding)) {
                    found = spot;
                    break;
                }
            if (!found && control.needed) return std::nullopt;
            m.controls.push_back(found);
        }
        return m;
    }

    // Each move from the state itself.
    void playEach(const StateKey& key, const engine::SceneStates::State& scene,
                  const std::vector<Move>& moves) {
        for (size_t i = 0; i < moves.size(); i++) {
            putBack(key, scene);
            out_->moves.push_back(play(key, moves[i]));
        }
    }

    MoveRecord play(const StateKey& fromKey, const Move& m) {
        switch (m.kind) {
            case Move::Kind::Tap: {
                out_->taps++;
                // The state is as it was when the spot was found: no need to look again.
                engine_.tapSpot(Engine::TapSpot{m.control, m.point});
                // The components that follow a move poll the flags: after a tap that wrote
                // none and set nothing going, a frame would change nothing they show.
                StateKey after = keyNow();
                if (!engine_.busy() && after.flags == fromKey.flags)
                    return after == fromKey ? MoveRecord{}
                                            : arrive(fromKey, Outcome{}, m.label, "");
                Outcome o = settle();
                std::string label = m.label, macro;
                if (!o.waitedFor.empty()) {
                    label += ", then " + o.waitedFor.front()->solvable->solvingMove();
                    macro = o.waitedFor.front()->component->kindName();
                }
                return arrive(fromKey, o, label, macro);
            }
            case Move::Kind::Solve:
                return arrive(fromKey, solve(m), m.label, m.puzzle->component->kindName());
        }
        return {};
    }

    // The puzzle plays itself through, tapping its controls where a real tap finds them
    // (they stay put while it is played: the view changes only when it is solved).
    Outcome solve(const Move& m) {
        platform::Solvable& p = *m.puzzle->solvable;
        p.startSolving();
        double t = 0;
        for (int step = 0; step < kMaxSolveSteps && t < kSolveLimit && !p.isSolved(); step++) {
            platform::Solvable::Step s = p.driveOneStep();
            if (s.tap >= 0 && s.tap < static_cast<int>(m.controls.size()) && m.controls[s.tap])
                engine_.tapSpot(*m.controls[s.tap]);
            if (s.seconds > 0) {
                engine_.frame(s.seconds);
                t += s.seconds;
            }
            if (engine_.heldScene()) break;
        }
        if (!p.isSolved() && !engine_.heldScene())
            return failed(
                p.unsolved() + " within " + std::to_string(std::lround(kSolveLimit)) + " s", false);
        return settle();
    }

    // A puzzle set going that plays by itself, when `c` is one.
    const Puzzle* waitedOut(const Component* c) const {
        for (const Puzzle& p : puzzles_)
            if (p.component == c && p.controls.empty()) return &p;
        return nullptr;
    }

    // One frame for the components that poll the flags, then whatever the move set going
    // (a tree animation, a fade to an ending) is waited out.
    Outcome settle() {
        engine_.frame(kFrame);
        // A view the move shows before something else takes the room on (the canopy while a
        // tree animation plays) is seen by the player, though no state rests in it.
        noteViewShown();
        Outcome o;
        for (Component* c : engine_.pendingCallTargets())
            if (const Puzzle* p = waitedOut(c);
                p && std::find(o.waitedFor.begin(), o.waitedFor.end(), p) == o.waitedFor.end())
                o.waitedFor.push_back(p);
        // A view shown only while something is waited out (a tree animation's) is reached
        // all the same.
        for (double t = 0; engine_.busy() && !engine_.heldScene() && t < kSettleLimit;
             t += kWaitFrame) {
            noteViewShown();
            engine_.frame(kWaitFrame);
        }
        if (engine_.heldScene()) {
            o.kind = Outcome::Kind::Left;
            o.detail = *engine_.heldScene();
        } else if (engine_.busy()) {
            o.kind = Outcome::Kind::Failed;
            o.detail = "the scene is still busy 60 s after the move";
        } else if (table_ && !table_->destroyedObject().empty()) {
            o.kind = Outcome::Kind::Failed;
            o.detail = "the move destroyed " + table_->destroyedObject() +
                       ", which the check cannot bring back";
        }
        return o;
    }

    MoveRecord arrive(const StateKey& fromKey, const Outcome& o, const std::string& label,
                      const std::string& macro) {
        MoveRecord r;
        r.labelled = true;
        r.label = label;
        r.macro = macro;
        switch (o.kind) {
            case Outcome::Kind::Failed:
                r.kind = MoveRecord::Kind::Failed;
                r.detail = o.detail;
                r.fault = o.fault;
                break;
            case Outcome::Kind::Left:
                r.kind = MoveRecord::Kind::Left;
                r.exit = o.detail;
                break;
            case Outcome::Kind::Reached:
                if (keyNow() == fromKey) break;
                r.kind = MoveRecord::Kind::Reached;
                r.arrival = arrivalNow();
                break;
        }
        return r;
    }

    Engine& engine_;
    const SearchSettings& settings_;
    std::unique_ptr<engine::SceneStates> table_;
    std::unordered_map<const Object*, int> objectIndex_;
    std::unordered_map<const Object*, std::string> paths_;
    std::set<int> openingViews_;
    PlayRecord* out_ = nullptr;  // where the moves under way are written
    physics::PhysicsSystem* physics_ = nullptr;
    int roomsIndex_ = -1;
    platform::Vec2 asidePosition_;
    platform::ProgressFlags* progress_ = nullptr;
    std::vector<bool>* flags_ = nullptr;
    platform::RoomStrip* strip_ = nullptr;
    Object* rooms_ = nullptr;
    Object* items_ = nullptr;
    std::vector<platform::RoomPart*> parts_;
    std::unordered_map<std::string, platform::RoomPart*> partOfKind_;
    std::vector<Puzzle> puzzles_;
    std::vector<Component*> removable_;
    std::set<std::string> puzzleKinds_;
    bool kindsRead_ = false;
    std::set<std::string> roomKinds_;
    std::unordered_map<std::string, const platform::OpeningWindows*> windowKinds_;
};

// How many threads the search may use: the cores this process may run on.
int usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Threads with an engine each, playing the states of one batch at a time: each thread takes
// the next state not taken yet, so a slow state holds no other up.
class Crew {
  public:
    using Work = std::function<void(Player&)>;
    // Each thread opens the room on an engine of its own and keeps it if `fits` agrees that
    // it plays the room as the first engine does.
    Crew(int threads, const SearchSettings& settings, const std::function<bool(Player&)>& fits) {
        for (int i = 0; i < threads; i++)
            members_.push_back(std::thread([this, &settings, fits] { serve(settings, fits); }));
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return opened_ == static_cast<int>(members_.size()); });
    }
    ~Crew() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (auto& t : members_) t.join();
    }
    int ready() const { return ready_; }

    // Runs `work` on every thread and on the caller's player, until each returns.
    void runAll(const Work& work, Player& own) {
        {
            std::lock_guard lock(mutex_);
            work_ = &work;
            busy_ = static_cast<int>(members_.size());
            round_++;
        }
        changed_.notify_all();
        work(own);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return busy_ == 0; });
        work_ = nullptr;
    }

  private:
    void serve(const SearchSettings& settings, const std::function<bool(Player&)>& fits) {
        std::shared_ptr<Engine> engine;
        std::unique_ptr<Player> player;
        bool usable = false;
        try {
            engine = settings.makeEngine();
            player = std::make_unique<Player>(*engine, settings);
            std::string error;
            usable = player->open(error) && fits(*player);
        } catch (const std::exception&) {
            usable = false;
        }
        long seen = 0;
        {
            std::lock_guard lock(mutex_);
            opened_++;
            if (usable) ready_++;
        }
        changed_.notify_all();
        for (;;) {
            const Work* work;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || round_ != seen; });
                if (stopping_) break;
                seen = round_;
                work = work_;
            }
            if (usable) (*work)(*player);
            {
                std::lock_guard lock(mutex_);
                busy_--;
            }
            changed_.notify_all();
        }
        if (engine && settings.engineLogged) settings.engineLogged(engine->errors());
        // The engine ends on the thread it was made on, where it is current.
        player.reset();
        engine.reset();
    }

    std::vector<std::thread> members_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int opened_ = 0, ready_ = 0, busy_ = 0;
    long round_ = 0;
    bool stopping_ = false;
    const Work* work_ = nullptr;
};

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
