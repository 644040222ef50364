/*
 * Runs a tree of objects frame by frame and turns taps into calls on their components. The scene
 * root is replaced by a load, while what hangs under the kept root stays. Updates, handlers and
 * routines run through guarded, which logs their exceptions, inside a Step whose outermost end
 * commits the store. Changes to the trees raise two counters, and the cached lists compare the
 * values they last saw with these to decide whether to rebuild or thin themselves. Destruction
 * first only marks; purge does the removal at the end of a frame or load.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/hooks.h"
#include "engine/log_output.h"
#include "engine/scene_loader.h"
#include "platform/kinds.h"
#include "platform/widgets.h"

namespace engine {

using platform::Component;
using platform::ComponentRef;
using platform::Object;
using platform::ObjectRef;
using platform::Vec2;

namespace {
// Engines in the order they were made; the last one alive is current. An engine may end
// before a later one (a test replacing its engine), so this is not a plain chain. Each
// thread has engines of its own (the room check plays on one per core). The list lives
// while an engine does: one kept in a static (a test's) may end after the thread's own
// variables are gone.
thread_local std::vector<Engine*>* alive = nullptr;
std::vector<Engine*>& engines() {
    if (!alive) alive = new std::vector<Engine*>();
    return *alive;
}
// Erases by value, since an engine may end out of order. engines() makes the list when there is
// none, so alive can be dereferenced afterwards.
void forget(Engine* engine) {
    std::erase(engines(), engine);
    if (alive->empty()) {
        delete alive;
        alive = nullptr;
    }
}

// Counted per thread, not per engine: a change in one engine's tree also makes the others on the
// thread refresh their lists, which costs them a walk but misses nothing.
thread_local long treeGrowth = 0;
thread_local long treeShrink = 0;
}  // namespace

void noteTreeGrew() {
    treeGrowth++;
    platform::noteLayoutChanged();
}
void noteTreeShrank() {
    treeShrink++;
    platform::noteLayoutChanged();
}
long treeShrinkCount() {
    return treeShrink;
}

// A call into game code under way. The store commits once, when the outermost step ends, so
// that everything one handler or frame wrote lands together.
class Engine::Step {
  public:
    explicit Step(Engine& engine) : engine_(engine) { engine_.stepDepth_++; }
    ~Step() {
        // A frame takes the depth to 1 and a dispatch inside it to 2; the dispatch ends at 1 and
        // commits nothing, and the frame's own end reaches 0 and commits.
        if (--engine_.stepDepth_ == 0) engine_.commitStore();
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

  private:
    Engine& engine_;
};

struct Engine::Timer {
    double due;
    // Rises with each scheduling and breaks ties, so timers due at the same time run in the order
    // they were asked for.
    long order;
    ComponentRef<Component> target;  // a delayed call, or a delayed component destruction
    ObjectRef object;                // a delayed object destruction
    std::string handler;
    bool destroyComponent = false;
};

struct Engine::Routine {
    // A reference that gives null marks the routine as over; stepRoutines clears it for a finished
    // routine and then sweeps such entries out.
    ComponentRef<Component> owner;
    std::function<bool()> step;
    long startedInFrame;  // its first step ran in that frame; the next one waits a frame
};

struct Engine::Tween {
    ObjectRef object;
    Vec2 from, to;
    // The duration is above zero, because slide applies shorter ones at once, so stepTweens can
    // divide by it.
    float duration, elapsed;
};

Engine::Engine(Content content, std::unique_ptr<platform::Store> store, Backend& backend)
    : content_(std::move(content)),
      store_(std::move(store)),
      backend_(backend),
      sceneRoot_(std::make_shared<Object>("")),
      keptRoot_(std::make_shared<Object>("")) {
    engines().push_back(this);
}

Engine::~Engine() {
    // Picks up writes made outside a Step, which no step's end has committed.
    commitStore();
    Hooks::markDestroyed(*sceneRoot_);
    Hooks::markDestroyed(*keptRoot_);
    // Free the components while this engine is still the current one: their destructors may
    // reach its services (a playing audio source stops its sound).
    sceneRoot_.reset();
    keptRoot_.reset();
    forget(this);
}

Engine& Engine::current() {
    if (!alive || alive->empty()) throw std::logic_error("no engine is running");
    return *alive->back();
}

bool Engine::hasCurrent() {
    return alive && !alive->empty();
}

template <class Call>
void Engine::guarded(Call&& call) {
    // One failing callback must not keep the remaining components and phases of the frame from
    // running.
    try {
        call();
    } catch (const std::exception& e) {
        logError(std::string("error in a game callback: ") + e.what());
    }
}

void Engine::dispatch(const std::function<void()>& call) {
    // The step encloses the guarded call, so what a handler wrote before it threw is still
    // committed.
    Step step(*this);
    guarded(call);
}

void Engine::commitStore() {
    store_->commit();
}

void Engine::logError(const std::string& line) {
    errors_.push_back(line);
    writeErrorLine(line);
}

void Engine::logInfo(const std::string& line) {
    writeInfoLine(line);
}

// ---- scene tree -------------------------------------------------------------------------

namespace {
void collect(const Object& o, std::vector<Component*>& out) {
    // A destroyed object hides its whole subtree, even children that are not marked themselves.
    if (o.destroyed()) return;
    for (auto& c : o.components())
        if (!c->destroyed()) out.push_back(c.get());
    for (auto& child : o.children()) collect(*child, out);
}

Object* findByName(const Object& o, const std::string& name) {
    for (auto& child : o.children()) {
        if (child->destroyed()) continue;
        // Depth first: a match deep under the first child is found before a second child of that
        // name. The object the search starts from is not compared.
        if (child->name() == name) return child.get();
        if (Object* found = findByName(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// The pointers are plain ones, good only while the trees stand still. forEachLive and rebuildLists
// turn them into weak ones before game code runs.
std::vector<Component*> Engine::liveComponents() const {
    std::vector<Component*> out;
    collect(*keptRoot_, out);
    collect(*sceneRoot_, out);
    return out;
}

namespace {
void collectDropdownHolders(Object& o, std::vector<ObjectRef>& out) {
    if (o.destroyed()) return;
    if (o.get<platform::Dropdown>()) out.emplace_back(&o);
    for (auto& child : o.children()) collectDropdownHolders(*child, out);
}
}  // namespace

const std::vector<ObjectRef>& Engine::dropdownHolders() {
    // The stored mark starts at -1 and the counter at 0, so the first call gathers. Destruction
    // alone does not regather, so callers must check each reference for null, as openDropdown
    // does.
    if (dropdownsGrowth_ != treeGrowth) {
        dropdownHolders_.clear();
        collectDropdownHolders(*sceneRoot_, dropdownHolders_);
        collectDropdownHolders(*keptRoot_, dropdownHolders_);
        dropdownsGrowth_ = treeGrowth;
    }
    return dropdownHolders_;
}

Object* Engine::findObject(const std::string& pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    if (Object* o = sceneRoot_->find(pathOrName)) return o;
    // Paths are tried in both trees before names in either, so a kept object matched by path wins
    // over a scene object matched only by name.
    if (Object* o = keptRoot_->find(pathOrName)) return o;
    if (Object* o = findByName(*sceneRoot_, pathOrName)) return o;
    return findByName(*keptRoot_, pathOrName);
}

void Engine::keep(Object& object) {
    // The whole top-level branch holding the object moves, not the object alone, so its parents
    // and siblings are kept too.
    Object* root = &object;
    while (root->parent() && root->parent() != sceneRoot_.get() &&
           root->parent() != keptRoot_.get())
        root = root->parent();
    // The branch is kept already, or hangs under neither root; there is nothing to move.
    if (root->parent() != sceneRoot_.get()) return;
    auto& siblings = const_cast<std::vector<std::shared_ptr<Object>>&>(sceneRoot_->children());
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == root; });
    if (it == siblings.end()) return;
    // Owns the branch between its removal from one root and its addition to the other; without it
    // the erase could free it.
    std::shared_ptr<Object> moved = *it;
    siblings.erase(it);
    keptRoot_->addChild(moved);
}

// ---- scenes -----------------------------------------------------------------------------

bool Engine::loadSceneNow(const std::string& name, std::string* error) {
    auto refuse = [&](const std::string& why) {
        logError(why);
        if (error) *error = why;
        return false;
    };
    if (!Content::safeSceneName(name) || !content_.hasScene(name))
        return refuse("no scene named '" + name + "'");
    // Covers the awake calls below, so their store writes are committed together.
    Step step(*this);
    std::shared_ptr<Object> fresh;
    std::vector<std::shared_ptr<Component>> created;
    try {
        SceneDesc desc = parseSceneFile(content_, name);
        // The new tree is built aside, so a LoadError leaves the running scene as it was.
        fresh = std::make_shared<Object>("");
        created = instantiate(desc, *fresh);
    } catch (const LoadError& e) {
        return refuse(e.what());
    }
    Hooks::markDestroyed(*sceneRoot_);
    sceneRoot_ = fresh;
    // The cached lists still describe the old tree and have to be rebuilt at the next refresh.
    noteTreeGrew();
    sceneName_ = name;
    // Routines of the old scene end here. Delayed calls stay queued, and runTimers passes over
    // those whose reference has become null.
    std::erase_if(routines_, [](auto& r) { return !r.owner.get(); });
    // The created list keeps the components allocated during this loop, but one awake may destroy
    // a component whose turn is still to come, hence the check.
    for (auto& c : created)
        if (!c->destroyed()) guarded([&] { c->awake(); });
    purge();
    return true;
}

void Engine::requestScene(const std::string& name) {
    if (!Content::safeSceneName(name) || !content_.hasScene(name)) {
        logError("no scene named '" + name + "'");
        return;
    }
    // A later request replaces an earlier one that has not been served. The load itself waits for
    // the end of the frame, so the scene is not swapped while its components are being called.
    requestedScene_ = name;
}

// ---- frame loop -------------------------------------------------------------------------

void Engine::forEachLive(const std::function<void(Component&)>& fn) {
    // The callback may add or destroy components. A snapshot keeps the loop valid, and its weak
    // pointers let it skip what has gone meanwhile.
    std::vector<std::weak_ptr<Component>> snapshot;
    for (Component* c : liveComponents()) snapshot.push_back(c->weak_from_this());
    for (auto& weak : snapshot) {
        auto c = weak.lock();
        if (c && !c->destroyed()) guarded([&] { fn(*c); });
    }
}

void Engine::rebuildLists() {
    unstarted_.clear();
    updating_.clear();
    drawingGui_.clear();
    for (Component* c : liveComponents()) {
        auto weak = c->weak_from_this();
        const platform::KindInfo* kind = c->kind();
        if (!c->started()) unstarted_.push_back(weak);
        // With no kind information nothing rules a hook out, so the component is listed for both
        // phases.
        if (!kind || kind->updates) updating_.push_back(weak);
        if (!kind || kind->drawsGui) drawingGui_.push_back(weak);
    }
}

// Each phase of a frame sees the trees as they are when it begins, as a walk of them would:
// what is added during a phase waits for the next one.
void Engine::refreshLists() {
    // A rebuild leaves out destroyed components as well, so both marks are brought up to date.
    // When things were only destroyed, thinning is enough and needs no walk of the trees.
    if (listsGrowth_ != treeGrowth) {
        rebuildLists();
        listsGrowth_ = treeGrowth;
        listsShrink_ = treeShrink;
    } else if (listsShrink_ != treeShrink) {
        auto gone = [](const std::weak_ptr<Component>& weak) {
            auto c = weak.lock();
            return !c || c->destroyed();
        };
        std::erase_if(unstarted_, gone);
        std::erase_if(updating_, gone);
        std::erase_if(drawingGui_, gone);
        listsShrink_ = treeShrink;
    }
}

// The list is not changed while it is walked: refreshLists runs only between phases.
void Engine::forEachStarted(const ComponentList& list, void (Component::*hook)()) {
    for (const auto& weak : list) {
        auto c = weak.lock();
        // The lists also hold components that have not started. One added during the updates is in
        // the GUI list by the GUI pass of that frame, but is skipped until startPending reaches it
        // in the next frame.
        if (c && !c->destroyed() && c->started()) guarded([&] { ((*c).*hook)(); });
    }
}

void Engine::frame(float dt) {
    Step step(*this);
    dt_ = dt;
    now_ += dt;
    frames_++;
    // This frame serves the wake-ups that are due. The slack, used by runTimers too, absorbs
    // rounding in the summed clock: at 0.9999999995 a request for 1.0 counts as reached.
    wakes_.erase(wakes_.begin(), wakes_.upper_bound(now_ + 1e-9));
    guiDraws_.clear();
    takeInput();
    // Starts come before the updates, so a component present when the frame begins has had its
    // start before its first update.
    startPending();
    for (auto& system : systems_) guarded([&] { system(dt); });
    updateStarted();
    runTimers();
    stepRoutines();
    stepTweens();
    guiPass();
    backend_.present(*this);
    // Cleared only after the phases above have had their chance to read it.
    device_.backPressed = false;
    if (requestedScene_) {
        // Copied and reset before the load, so a scene requested by an awake of the new scene
        // survives and is loaded at the end of the next frame.
        std::string next = *requestedScene_;
        requestedScene_.reset();
        if (holdLoads_)
            heldScene_ = next;
        else
            loadSceneNow(next);
    }
    purge();
}

std::optional<double> Engine::secondsToNextWork() const {
    if (!routines_.empty() || !tweens_.empty() || requestedScene_) return 0.0;
    std::optional<double> next;
    auto consider = [&](double due) {
        // An overdue timer counts as 0. With the clock at 10, a timer due at 10.5 and a wake-up at
        // 10.2, the result is 0.2.
        double in = std::max(0.0, due - now_);
        if (!next || in < *next) next = in;
    };
    for (const Timer& t : timers_) consider(t.due);
    // The set is sorted, so its first entry is the earliest.
    if (!wakes_.empty()) consider(*wakes_.begin());
    return next;
}

void Engine::wakeAt(double time) {
    // A time already reached is ignored, and the set merges equal requests.
    if (time > now_) wakes_.insert(time);
}

void Engine::startPending() {
    refreshLists();
    for (const auto& weak : unstarted_) {
        auto c = weak.lock();
        if (!c || c->destroyed() || c->started()) continue;
        guarded([&] {
            // Marked before the call, so a start that throws is not tried again in the next frame.
            Hooks::markStarted(*c);
            c->start();
        });
    }
    // Otherwise the started components would be walked again in later frames until the next
    // rebuild.
    std::erase_if(unstarted_, [](const std::weak_ptr<Component>& weak) {
        auto c = weak.lock();
        return !c || c->destroyed() || c->started();
    });
}

void Engine::updateStarted() {
    refreshLists();
    forEachStarted(updating_, &Component::update);
}

void Engine::runTimers() {
    std::vector<Timer> due;
    // Due timers are moved out before the first one runs, because a handler may schedule more and
    // grow the vector. A call scheduled from here with no delay therefore waits for the next
    // frame.
    auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                       [&](const Timer& t) { return t.due > now_ + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
    timers_.erase(split, timers_.end());
    // One frame may catch several timers: at 1.25, those due at 1.2 and 1.1 run with the one for
    // 1.1 first.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due) {
        if (Object* o = t.object.get()) {
            Hooks::markDestroyed(*o);
        } else if (Component* c = t.target.get()) {
            if (t.destroyComponent) {
                Hooks::markDestroyed(*c);
                noteTreeShrank();
            } else {
                guarded([&] {
                    if (!platform::callHandler(*c, t.handler))
                        logError(c->kindName() + " has no handler '" + t.handler + "'");
                });
            }
        }
    }
}

void Engine::invokeLater(Component& target, const std::string& handler, float delay) {
    // Checked when the call is scheduled, so an unknown handler is logged right away and not after
    // the delay.
    if (!target.kind() || !target.kind()->handlers.count(handler)) {
        logError(target.kindName() + " has no handler '" + handler + "'");
        return;
    }
    timers_.push_back({now_ + delay, timerSeq_++, &target, {}, handler});
}

void Engine::destroyLater(Object& object, float delay) {
    timers_.push_back({now_ + delay, timerSeq_++, {}, &object, {}});
}

void Engine::destroyLater(Component& component, float delay) {
    timers_.push_back({now_ + delay, timerSeq_++, &component, {}, {}, true});
}

void Engine::startRoutine(Component& owner, std::function<bool()> step) {
    bool more = true;
    // The first step runs at once, and a routine that finishes in it is not queued. If the step
    // throws, the flag stays true and the routine is queued.
    dispatch([&] { more = step(); });
    if (more) routines_.push_back({&owner, std::move(step), frames_});
}

void Engine::stepRoutines() {
    // A routine started in this frame (by a tap, an update, a delayed call or another
    // routine) has had this frame's step already: a fade begun in a frame draws it clear.
    size_t count = routines_.size();  // the vector may grow while routines run
    for (size_t i = 0; i < count; i++) {
        if (!routines_[i].owner.get() || routines_[i].startedInFrame == frames_) continue;
        bool more = true;
        auto step = routines_[i].step;  // the vector may grow while it runs
        guarded([&] { more = step(); });
        // Only marked here: erasing now would shift the entries that the running loop reaches by
        // index.
        if (!more) routines_[i].owner = {};
    }
    std::erase_if(routines_, [](auto& r) { return !r.owner.get(); });
}

std::vector<Component*> Engine::pendingCallTargets() const {
    std::vector<Component*> out;
    for (const Timer& t : timers_)
        if (Component* c = t.target.get(); c && !t.destroyComponent) out.push_back(c);
    return out;
}

void Engine::revive(const std::shared_ptr<Component>& component) {
    if (!component->destroyed()) return;
    Hooks::markAlive(*component);
    // The end of the frame in which it went has detached it from its object.
    Object& owner = component->object();
    const auto& list = owner.components();
    // Until that purge has run, the component is still in its object's list and must not be added
    // a second time.
    if (std::none_of(list.begin(), list.end(), [&](auto& c) { return c == component; }))
        owner.addComponent(component);
    // Back in the frame lists, which dropped it when it went.
    noteTreeGrew();
}

// A scene remembered while loads are held is not touched; clearHeldScene forgets that one.
void Engine::dropScheduled() {
    timers_.clear();
    routines_.clear();
    tweens_.clear();
    wakes_.clear();
    requestedScene_.reset();
}

void Engine::slide(Object& object, Vec2 target, float duration) {
    if (duration <= 0) {
        object.setLocalPosition(target);
        return;
    }
    // Starts from where the object is now. It does not replace a slide under way: both are
    // stepped, and the one added later sets the position last. Callers that want a single slide
    // call stopSlides first.
    tweens_.push_back({&object, object.localPosition(), target, duration, 0});
}

void Engine::stopSlides(Object& object) {
    std::erase_if(tweens_, [&](auto& t) { return t.object.get() == &object; });
}

void Engine::stepTweens() {
    for (auto& t : tweens_) {
        Object* o = t.object.get();
        if (!o) continue;
        t.elapsed += dt_;
        // Capped at 1, so a long last frame lands exactly on the target and not beyond it.
        float r = std::min(1.0f, t.elapsed / t.duration);
        // Fast at first, slowing towards the end: at half the time r is 0.5 and the object has
        // covered 1 - 0.25 = 0.75 of the way.
        float eased = 1 - (1 - r) * (1 - r);
        o->setLocalPosition(t.from + (t.to - t.from) * eased);
    }
    std::erase_if(tweens_, [](auto& t) { return !t.object.get() || t.elapsed >= t.duration; });
}

void Engine::guiPass() {
    // A tint left over from the last frame's pass must not colour this one.
    guiColor_ = {};
    refreshLists();
    forEachStarted(drawingGui_, &Component::onGui);
    for (auto& overlay : overlays_) guarded(overlay);
}

void Engine::purge() {
    if (purgedShrink_ == treeShrink) return;
    // Taken before the purge, so that destruction noted while it runs leads to another purge
    // later.
    purgedShrink_ = treeShrink;
    Hooks::purge(*sceneRoot_);
    Hooks::purge(*keptRoot_);
}

void Engine::setPaused(bool paused) {
    backend_.appPaused(paused);
    // Components and listeners share one step, so the commit comes after the listeners too.
    Step step(*this);
    forEachLive([paused](Component& c) { c.onPause(paused); });
    for (auto& listener : pauseListeners_) guarded([&] { listener(paused); });
}

// ---- input ------------------------------------------------------------------------------

namespace {
bool isTapTarget(const Object& o) {
    if (o.get<platform::Button>() || o.get<platform::Slider>() || o.get<platform::Dropdown>())
        return true;
    auto* image = o.get<platform::Image>();
    // Such an image has no action in operate, but as a target it shields the controls drawn
    // beneath it.
    return image && image->drawn && image->blocksTaps;
}

const platform::Rect kCanvas{{0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}};

// Visits shown objects in drawing order with the clip rectangle in force.
void visit(const Object& o, platform::Rect clip,
           const std::function<void(const Object&, const platform::Rect&)>& fn) {
    if (o.destroyed() || !o.shown()) return;
    // Called before the clip is narrowed: an object's own frame limits its children, not itself.
    fn(o, clip);
    if (o.clipsChildren()) {
        platform::Rect r = o.worldRect();
        float l = std::max(clip.left(), r.left()), rt = std::min(clip.right(), r.right());
        float b = std::max(clip.bottom(), r.bottom()), t = std::min(clip.top(), r.top());
        clip = {{(l + rt) / 2, (b + t) / 2}, {std::max(0.f, rt - l), std::max(0.f, t - b)}};
    }
    for (auto& child : o.children()) visit(*child, clip, fn);
}

platform::Rect intersect(const platform::Rect& a, const platform::Rect& b) {
    float l = std::max(a.left(), b.left()), r = std::min(a.right(), b.right());
    float bo = std::max(a.bottom(), b.bottom()), t = std::min(a.top(), b.top());
    // The size is left negative when the two do not overlap, and callers test for that: spans 0 to
    // 100 and 150 to 250 give a width of 100 - 150 = -50.
    return {{(l + r) / 2, (bo + t) / 2}, {r - l, t - bo}};
}
}  // namespace

Object* Engine::hitTest(Vec2 point) const {
    const Object* hit = nullptr;
    auto check = [&](const Object& o, const platform::Rect& clip) {
        // Later matches overwrite earlier ones, so the last one drawn wins, and kept objects win
        // over those of the scene.
        if (isTapTarget(o) && clip.contains(point) && o.worldRect().contains(point)) hit = &o;
    };
    visit(*sceneRoot_, kCanvas, check);
    visit(*keptRoot_, kCanvas, check);
    return const_cast<Object*>(hit);
}

std::optional<Vec2> Engine::visiblePoint(const Object& object) const {
    std::optional<Vec2> result;
    auto check = [&](const Object& o, const platform::Rect& clip) {
        if (&o != &object) return;
        platform::Rect r = intersect(clip, o.worldRect());
        // Stays empty for an object that is hidden or under a hidden parent, since visit does not
        // reach it.
        if (r.size.x > 0 && r.size.y > 0) result = r.center;
    };
    visit(*sceneRoot_, kCanvas, check);
    visit(*keptRoot_, kCanvas, check);
    return result;
}

std::vector<Engine::TapSpot> Engine::tapSpots() const {
    struct Seen {
        const Object* object;
        platform::Rect clip;
    };
    std::vector<Seen> targets;
    auto collectTargets = [&](const Object& o, const platform::Rect& clip) {
        if (isTapTarget(o)) targets.push_back({&o, clip});
    };
    visit(*sceneRoot_, kCanvas, collectTargets);
    visit(*keptRoot_, kCanvas, collectTargets);
    // Only a target that overlaps its clip can be hit anywhere; the last one drawn at a point
    // is the one hitTest finds there.
    auto hits = [](const Seen& s, Vec2 p) {
        return s.clip.contains(p) && s.object->worldRect().contains(p);
    };
    std::vector<const Seen*> reachable;
    for (const Seen& s : targets) {
        platform::Rect r = intersect(s.clip, s.object->worldRect());
        // A target of zero width or height stays in as a possible cover, though the loop below
        // gives it no spot.
        if (r.size.x >= 0 && r.size.y >= 0) reachable.push_back(&s);
    }
    std::vector<TapSpot> out;
    for (size_t i = 0; i < reachable.size(); i++) {
        platform::Rect r = intersect(reachable[i]->clip, reachable[i]->object->worldRect());
        if (!(r.size.x > 0 && r.size.y > 0)) continue;
        bool covered = false;
        // The list is in drawing order, so only later entries can cover this one. Just the centre
        // is tested: a button whose centre lies under a later image gets no spot, even if its edge
        // still shows.
        for (size_t j = i + 1; j < reachable.size() && !covered; j++)
            covered = hits(*reachable[j], r.center);
        if (!covered) out.push_back({const_cast<Object*>(reachable[i]->object), r.center});
    }
    return out;
}

Object* Engine::tap(Vec2 point) {
    if (tapLayersTake(point)) return nullptr;
    return tapControl(point);
}

bool Engine::tapLayerUp() const {
    for (const TapLayer& layer : tapLayers_)
        if (layer.up()) return true;
    return false;
}

bool Engine::tapLayersTake(Vec2 point) {
    for (TapLayer& layer : tapLayers_) {
        // The first layer that is up takes the tap alone, in the order the layers were added.
        if (!layer.up()) continue;
        dispatch([&] { layer.tap(point); });
        return true;
    }
    return false;
}

Object* Engine::tapControl(Vec2 point) {
    Object* target = hitTest(point);
    if (target) operate(*target, point);
    return target;
}

void Engine::operate(Object& target, Vec2 point) {
    if (auto* button = target.get<platform::Button>()) {
        // Copied first: the first handler may destroy the control.
        platform::Binding then = button->thenTap;
        std::erase_if(tapWatches_, [](const TapWatch& w) {
            auto owner = w.owner.lock();
            return !owner || owner->destroyed();
        });
        // Walks a copy, since a watch may call beforeEachTap and change the vector.
        for (const TapWatch& w : std::vector<TapWatch>(tapWatches_)) dispatch(w.call);
        // Set after the watches have run and cleared after both bindings, so only the button's own
        // handlers see it as the tapped control.
        tapped_ = &target;
        callBinding(button->onTap);
        callBinding(then);
        tapped_ = {};
    } else if (auto* slider = target.get<platform::Slider>()) {
        platform::Rect r = target.worldRect();
        // The tap's share of the width: on a slider 200 wide whose left edge is at 100, a tap at
        // 150 gives 0.25. A slider without width gives 0.
        float v = r.size.x > 0 ? (point.x - r.left()) / r.size.x : 0;
        dispatch([&] { slider->setValue(v); });
    } else if (auto* dropdown = target.get<platform::Dropdown>()) {
        // The scroll set on opening is not limited here; layoutPopup clamps it. With option 9 of
        // 10 picked, the list starts at row 4.
        dropdown->open = !dropdown->open;
        // A list opens at the picked option, not wherever it was last scrolled to.
        if (dropdown->open) dropdown->scroll = dropdown->value;
    }
}

void Engine::beforeEachTap(platform::Component& owner, std::function<void()> call) {
    // Runs only for taps that operate a button, not for sliders or drop-downs. It stays registered
    // while its owner lives, and the next button tap after that sweeps it out.
    tapWatches_.push_back({owner.weak_from_this(), std::move(call)});
}

// The tap of `tap(point)` on a control already found at that point, for a caller that taps
// many spots of one state and has them all from one walk of the scene.
Object* Engine::tapSpot(const TapSpot& spot) {
    if (tapLayersTake(spot.point)) return nullptr;
    // The control is a plain pointer used without a check, so spots must be gathered again once a
    // tap or a frame may have destroyed something.
    operate(*spot.control, spot.point);
    return spot.control;
}

namespace {
// The first live component of a kind, in the order of liveComponents, without listing them all.
Component* firstLive(const Object& o, const std::string& kind) {
    if (o.destroyed()) return nullptr;
    for (auto& c : o.components())
        if (!c->destroyed() && c->kindName() == kind) return c.get();
    for (auto& child : o.children())
        if (Component* found = firstLive(*child, kind)) return found;
    return nullptr;
}
}  // namespace

void Engine::callBinding(const platform::Binding& binding) {
    if (binding.empty()) return;
    // Kept components take precedence over the scene's. When neither tree has a live one of that
    // kind, the binding does nothing.
    Component* c = firstLive(*keptRoot_, binding.kind);
    if (!c) c = firstLive(*sceneRoot_, binding.kind);
    if (c) dispatch([&] { platform::callHandler(*c, binding.handler); });
}

void Engine::callBinding(const platform::Binding& binding, int argument) {
    if (binding.empty()) return;
    Component* c = firstLive(*keptRoot_, binding.kind);
    if (!c) c = firstLive(*sceneRoot_, binding.kind);
    if (!c) return;
    dispatch([&] {
        // A handler that does not accept the argument is called without it.
        if (!platform::callHandler(*c, binding.handler, argument))
            platform::callHandler(*c, binding.handler);
    });
}

}  // namespace engine
