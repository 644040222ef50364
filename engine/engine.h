#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/content.h"
#include "engine/input_event.h"
#include "engine/pointer_router.h"
#include "engine/sqlite_store.h"
#include "platform/device.h"
#include "platform/gui.h"
#include "platform/object.h"

namespace platform {
class AdServices;
}

namespace engine {

struct DeviceState {
    bool network = true;
    platform::Language language = platform::Language::Other;
    platform::RunningPlatform platform = platform::RunningPlatform::Other;
    bool backPressed = false;  // this frame only
};

struct GuiDraw {
    platform::Color tint;
    float x, y, width, height;
    const platform::Texture* texture;
};

// Something outside the components that advances once per frame before the updates
// (the physics world, for instance).
using FrameSystem = std::function<void(float dt)>;

// Scene trees report their changes here: a frame walks a tree again only after something was
// added to it or moved in it, and purges only after something was destroyed.
void noteTreeGrew();
void noteTreeShrank();
long treeShrinkCount();  // on this thread: objects and components destroyed so far

// The runtime: the scene tree, the frame loop and its scheduling, scene loading, and the
// services that the platform functions reach. One engine is current at a time.
class Engine {
  public:
    Engine(Content content, std::unique_ptr<platform::Store> store, Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // One frame of `dt` seconds: events, starts, updates, delayed calls, routines, slides,
    // GUI pass, drawing, then a requested scene load and the removal of destroyed objects.
    void frame(float dt);

    // Loads a scene between frames. Returns false (and logs) when it is refused.
    bool loadSceneNow(const std::string& name, std::string* error = nullptr);
    void requestScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    platform::Object& sceneRoot() { return *sceneRoot_; }
    platform::Object& keptRoot() { return *keptRoot_; }
    // Finds an object of the loaded scene or a kept one by path ("a/b") or, failing that,
    // by name.
    platform::Object* findObject(const std::string& pathOrName) const;
    std::vector<platform::Component*> liveComponents() const;
    // The objects holding a drop-down, shown or not, in drawing order (the scene's before the
    // kept ones). Gathered again only after the trees grew: what looks for an open list every
    // frame need not walk a long strip of views to find none.
    const std::vector<platform::ObjectRef>& dropdownHolders();
    void keep(platform::Object& object);

    // Scheduling.
    void invokeLater(platform::Component& target, const std::string& handler, float delay);
    void destroyLater(platform::Object& object, float delay);
    void destroyLater(platform::Component& component, float delay);
    void startRoutine(platform::Component& owner, std::function<bool()> step);
    void slide(platform::Object& object, platform::Vec2 target, float duration);
    void stopSlides(platform::Object& object);
    // What a search over the states of a running scene needs: whether work is still under
    // way between frames, whose delayed calls are pending, and a way to forget all of it when
    // the scene is put back into an earlier state.
    bool busy() const { return !timers_.empty() || !routines_.empty() || !tweens_.empty(); }
    // Seconds of the game's clock until the next frame that has work to do whatever the
    // input: 0 while a routine, a slide or a scene load is under way, the time to the next
    // delayed call or requested wake-up otherwise, nothing when none is pending. A loop
    // whose screen is still may sleep that long.
    std::optional<double> secondsToNextWork() const;
    // Something that changes at a known time of the game's clock (a blink, a fetch that
    // arrives) asks for a frame then; requests that have passed are forgotten.
    void wakeAt(double time);
    // Brings back a component that removed itself (or was removed) since a state was taken,
    // on its own object, alive and started as it was.
    void revive(const std::shared_ptr<platform::Component>& component);
    std::vector<platform::Component*> pendingCallTargets() const;
    void dropScheduled();
    // While held, a requested scene is remembered instead of loaded.
    void holdSceneLoads(bool hold) { holdLoads_ = hold; }
    const std::optional<std::string>& heldScene() const { return heldScene_; }
    void clearHeldScene() { heldScene_.reset(); }
    void addFrameSystem(FrameSystem system) { systems_.push_back(std::move(system)); }
    // Drawn in the GUI pass after every component's onGui (platform overlays such as ads).
    void addOverlay(std::function<void()> overlay) { overlays_.push_back(std::move(overlay)); }
    // Something drawn over the whole scene (a full-screen ad) takes every tap while it is up,
    // before the scene sees it.
    struct TapLayer {
        std::function<bool()> up;
        std::function<void(platform::Vec2)> tap;  // its close control, or anywhere on it
    };
    void addTapLayer(TapLayer layer) { tapLayers_.push_back(std::move(layer)); }

    // Input as the backend reports it (or a test makes it up), acted on at once: pointer
    // events go through the one PointerRouter, the rest to the device state, the pause and
    // the quit request. takeInput reads the backend's, as every frame does first.
    void input(const InputEvent& event);
    void takeInput();
    // A finger's press and release at one point of the canvas, routed as every port routes
    // them: what it reached.
    TapOutcome tapLikeAFinger(platform::Vec2 point);

    // A tap at a point of the logical canvas (y up, origin at the centre) that no finger
    // made: a layer above the scene first, then the topmost control; no drop-down list.
    // Returns the control that took it, or nullptr.
    platform::Object* tap(platform::Vec2 point);
    // The two halves of a tap: whether a layer above the scene (a full-screen ad) is up or
    // takes it, and the scene's topmost control under the point acting on it.
    bool tapLayerUp() const;
    bool tapLayersTake(platform::Vec2 point);
    platform::Object* tapControl(platform::Vec2 point);
    // The topmost shown tap target under a point, clipped frames respected.
    platform::Object* hitTest(platform::Vec2 point) const;
    // Whether a point inside the object is visible: inside the canvas and every clipping
    // frame above it. Returns the visible part's centre.
    std::optional<platform::Vec2> visiblePoint(const platform::Object& object) const;
    void setPaused(bool paused);
    // Told after the components whenever the app goes to the background (true) or comes
    // back (false): what a port keeps for a system that may end the app while it is away.
    void addPauseListener(std::function<void(bool paused)> listener) {
        pauseListeners_.push_back(std::move(listener));
    }
    // Every tap target a player could tap now: shown, partly visible, and topmost at the
    // centre of its visible part, with that point (what `tap` there would reach).
    struct TapSpot {
        platform::Object* control;
        platform::Vec2 point;
    };
    std::vector<TapSpot> tapSpots() const;
    // A tap on a spot that tapSpots found in the scene as it stands now: the same tap as
    // `tap(spot.point)`, without looking for the control again.
    platform::Object* tapSpot(const TapSpot& spot);
    void callBinding(const platform::Binding& binding);
    void callBinding(const platform::Binding& binding, int argument);
    // The button whose handlers are running (platform::tappedControl), or nullptr.
    platform::Object* tappedControl() const { return tapped_.get(); }
    void beforeEachTap(platform::Component& owner, std::function<void()> call);

    // Services.
    platform::Store& store() { return *store_; }
    void commitStore();
    const Content& content() const { return content_; }
    Backend& backend() { return backend_; }
    DeviceState& device() { return device_; }
    // The ad services that platform/ads.h reaches; without any, no ad ever loads.
    void setAdServices(std::shared_ptr<platform::AdServices> ads) { ads_ = std::move(ads); }
    platform::AdServices* adServices() const { return ads_.get(); }
    float deltaTime() const { return dt_; }
    // The frame time that calls between frames read (a tap, a routine's first step) until
    // the next frame: a search that puts a state back sets it, so that a move does not
    // depend on how long the frame before it was.
    void setDeltaTime(float dt) { dt_ = dt; }
    double now() const { return now_; }
    void logError(const std::string& line);
    void logInfo(const std::string& line);
    const std::vector<std::string>& errors() const { return errors_; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void recordGui(GuiDraw draw) { guiDraws_.push_back(draw); }
    platform::Color& guiColor() { return guiColor_; }
    const std::vector<GuiDraw>& guiDraws() const { return guiDraws_; }
    long frameCount() const { return frames_; }

    // Runs a callback into game code: a failure is logged, never thrown further, and the
    // store writes it made are committed when it returns (or, inside a frame or another
    // call, when that returns).
    void dispatch(const std::function<void()>& call);

  private:
    // What a tap does to the control it reached: a button's binding, a slider's value, a
    // drop-down opened or closed.
    void operate(platform::Object& target, platform::Vec2 point);
    struct Timer;
    struct Routine;
    struct Tween;
    class Step;
    using ComponentList = std::vector<std::weak_ptr<platform::Component>>;

    template <class Call>
    void guarded(Call&& call);
    void startPending();
    void updateStarted();
    void runTimers();
    void stepRoutines();
    void stepTweens();
    void guiPass();
    void purge();
    void refreshLists();
    void rebuildLists();
    void forEachLive(const std::function<void(platform::Component&)>& fn);
    void forEachStarted(const ComponentList& list, void (platform::Component::*hook)());

    Content content_;
    std::unique_ptr<platform::Store> store_;
    Backend& backend_;
    std::shared_ptr<platform::Object> sceneRoot_;
    std::shared_ptr<platform::Object> keptRoot_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    std::optional<std::string> heldScene_;
    bool holdLoads_ = false;
    std::vector<Timer> timers_;
    std::vector<Routine> routines_;
    std::vector<Tween> tweens_;
    std::set<double> wakes_;
    std::vector<FrameSystem> systems_;
    std::vector<std::function<void()>> overlays_;
    std::vector<TapLayer> tapLayers_;
    PointerRouter pointer_{*this};
    platform::ObjectRef tapped_;
    struct TapWatch {
        std::weak_ptr<platform::Component> owner;
        std::function<void()> call;
    };
    std::vector<TapWatch> tapWatches_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    std::shared_ptr<platform::AdServices> ads_;
    DeviceState device_;
    std::vector<std::string> errors_;
    std::vector<GuiDraw> guiDraws_;
    platform::Color guiColor_;
    float dt_ = 0;
    double now_ = 0;
    long frames_ = 0;
    long timerSeq_ = 0;
    bool quit_ = false;
    int stepDepth_ = 0;  // calls into game code under way; the outermost one commits
    // What a frame calls, in tree order (kept objects first): the components not started
    // yet, those with an update and those with a GUI pass. Rebuilt when the trees grew,
    // thinned when something was destroyed.
    ComponentList unstarted_, updating_, drawingGui_;
    long listsGrowth_ = -1, listsShrink_ = -1, purgedShrink_ = -1;
    std::vector<platform::ObjectRef> dropdownHolders_;
    long dropdownsGrowth_ = -1;
};

}  // namespace engine
