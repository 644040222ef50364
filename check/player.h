#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/graph.h"
#include "check/search.h"
#include "engine/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_states.h"
#include "platform/room_parts.h"
#include "platform/solvable.h"
#include "platform/widgets.h"

// One engine playing the room for the search, and the terms its moves are told in.
namespace check::play {

using engine::Engine;
using platform::Component;
using platform::Object;
using platform::Vec2;

inline constexpr float kFrame = 1.0f / 60;
// Waiting out delayed calls and fades needs no finer step.
inline constexpr float kWaitFrame = 0.5f;
inline constexpr double kSettleLimit = 60;  // seconds a move may keep the scene busy
inline constexpr double kSolveLimit = 20;   // simulated seconds a puzzle may take to solve itself
inline constexpr int kMaxSolveSteps = 100000;
inline constexpr int kMaxOpeningTaps = 8;  // the windows that a new game opens over the room
// A loading cover that times itself, windows sliding in.
inline constexpr double kOpeningSeconds = 3;
// Where the room strip is put while the moves of a close-up that hides it are played: no view
// stands there, so a move that shows a view can be told from one that leaves the strip alone.
inline constexpr int16_t kAside = -999;

inline const platform::Binding* bindingOf(const Object& o) {
    auto* button = o.get<platform::Button>();
    return button && !button->onTap.empty() ? &button->onTap : nullptr;
}

inline bool sameBinding(const platform::Binding& a, const platform::Binding& b) {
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

inline Outcome failed(const std::string& why, bool fault = true) {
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
            if (auto* strip = dynamic_cast<platform::StripPanels*>(c); strip && !strip_)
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
    platform::StripPanels* strip_ = nullptr;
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

}  // namespace check::play
