// The engine's calls into components: their order within a frame, what a destroyed
// component still gets, delayed calls by name, delayed destruction and references.
#include <gtest/gtest.h>

#include "platform/kinds.h"
#include "platform/tween.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Component;
using platform::Object;
using platform::ObjectRef;

// A function-local static: the probes of both objects write to one list, and it outlives each
// test, so SetUp has to clear it.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Notes every call it gets. In its first update it destroys the probe on the object named
// by `victim` (the whole object when `victimObject` is set).
class Probe : public Component {
  public:
    std::string label;
    bool routine = false;
    std::string victim;
    bool victimObject = false;

    void awake() override { note("awake"); }
    void start() override {
        note("start");
        // The comma notes the step and then returns true, which keeps the routine going; the order
        // test sees its second step in the second frame.
        if (routine) startRoutine([this] { return note("routine"), true; });
    }
    void update() override {
        note("update");
        if (victim.empty()) return;
        if (Object* o = platform::findObject(victim)) {
            if (victimObject)
                o->destroy();
            else
                o->get<Probe>()->destroy();
        }
        // Cleared so that only the first update destroys. With only the component gone, the object
        // would still be found in the next frame, and get would give null to call destroy on.
        victim.clear();
    }
    void onGui() override { note("gui"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void m1() { note("m1"); }

  private:
    // Gives lines such as "A update", the form all the expected lists are written in.
    void note(const std::string& what) { journal().push_back(label + " " + what); }
};

// Has to run before a scene is loaded, since the scenes name the kind "TestProbe" and its fields.
void registerProbe() {
    platform::registerKind(platform::Kind<Probe>("TestProbe")
                               .field("label", &Probe::label)
                               .field("routine", &Probe::routine)
                               .field("victim", &Probe::victim)
                               .field("victimObject", &Probe::victimObject)
                               .handler("m1", &Probe::m1));
}

// Both texts are pasted in right after the label's value, so each must be empty or begin with a
// comma, as in `, "routine": true`.
std::string probeScene(const std::string& a, const std::string& b) {
    return R"({"objects": [
        {"name": "A", "components": [{"kind": "TestProbe", "label": "A")" +
           a + R"(}]},
        {"name": "B", "components": [{"kind": "TestProbe", "label": "B")" +
           b + R"(}]}]})";
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbe();
        journal().clear();
    }
    // Loading already calls awake, so the journal holds "A awake" and "B awake" on return; a test
    // that compares whole lists takes them out first.
    void run(const std::string& a, const std::string& b) {
        content = std::make_unique<scratch::Content>(scratch::Scenes{{"probes", probeScene(a, b)}});
        game = std::make_unique<scratch::Engine>(content->dir());
        game->load("probes");
    }
    Probe& probe(const std::string& object) {
        return *game->engine.findObject(object)->get<Probe>();
    }
    // Hands over the lines so far and leaves the journal empty, so each expectation covers just
    // what happened since the last take.
    std::vector<std::string> take() { return std::exchange(journal(), {}); }

    // Declared before the engine, so at the end of a test the engine goes first and its content
    // folder after it.
    std::unique_ptr<scratch::Content> content;
    std::unique_ptr<scratch::Engine> game;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, CallsComeInTheFrameOrder) {
    run(R"(, "routine": true)", "");
    EXPECT_EQ(take(), (Lines{"A awake", "B awake"}));
    game->frames(1);
    // Every start comes before the first update; a routine's first step runs at its start and
    // its next one in the next frame, after that frame's updates; the GUI pass comes last.
    EXPECT_EQ(take(),
              (Lines{"A start", "A routine", "B start", "A update", "B update", "A gui", "B gui"}));
    game->frames(1);
    EXPECT_EQ(take(), (Lines{"A update", "B update", "A routine", "A gui", "B gui"}));
    game->engine.setPaused(true);
    game->engine.setPaused(false);
    EXPECT_EQ(take(), (Lines{"A pause", "B pause", "A resume", "B resume"}));
}

TEST_F(Lifecycle, AComponentDestroyedInAFrameGetsNoFurtherCallsInIt) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        run(std::string(R"(, "victim": "B", "victimObject": )") + (wholeObject ? "true" : "false"),
            R"(, "routine": true)");
        // Due at once, but the calls by name come after the updates, and A's first update has
        // destroyed B by then. B's start and first routine step still show, because all starts
        // precede the updates; its update, m1, next routine step and GUI pass do not.
        probe("B").invoke("m1", 0);
        take();
        game->frames(1);
        EXPECT_EQ(take(), (Lines{"A start", "B start", "B routine", "A update", "A gui"}));
        game->frames(1);
        game->engine.setPaused(true);
        EXPECT_EQ(take(), (Lines{"A update", "A gui", "A pause"}));
        // Destroying the component leaves object B in the scene; destroying the object takes it
        // out.
        EXPECT_EQ(game->engine.findObject("B") != nullptr, !wholeObject);
    }
}

TEST_F(Lifecycle, DelayedCallReachesTheHandlerByNameWhenDue) {
    run("", "");
    // Gets the starts out of the way, so the frames below hold updates and GUI passes only.
    game->frames(1, 0.5f);
    take();
    probe("A").invoke("m1", 2);
    // The call is due after 2 s and a frame is 0.5 s: three frames make 1.5 s and must not bring
    // it, the fourth reaches 2 s. It then comes between the updates and the GUI pass.
    for (int frame = 1; frame <= 3; frame++) {
        game->frames(1, 0.5f);
        EXPECT_EQ(take(), (Lines{"A update", "B update", "A gui", "B gui"})) << "frame " << frame;
    }
    game->frames(1, 0.5f);
    EXPECT_EQ(take(), (Lines{"A update", "B update", "A m1", "A gui", "B gui"}));
    game->frames(4, 0.5f);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A m1"), 0) << "called once only";
}

TEST_F(Lifecycle, DelayedCallOfAnUnknownHandlerIsLoggedAndDropped) {
    run("", "");
    // The name is looked up when the call is asked for, not when it is due: the error is there
    // before any frame has run.
    probe("A").invoke("m9", 0);
    ASSERT_FALSE(game->engine.errors().empty());
    EXPECT_EQ(game->engine.errors().back(), "TestProbe has no handler 'm9'");
    take();
    game->frames(1);
    EXPECT_EQ(take(), (Lines{"A start", "B start", "A update", "B update", "A gui", "B gui"}));
}

TEST_F(Lifecycle, PendingCallsDieWithTheirComponent) {
    run("", "");
    probe("A").invoke("m1", 1);
    probe("A").destroy();
    // Four frames make 2 s, well past the 1 s at which the call would have come.
    game->frames(4, 0.5f);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A m1"), 0);
}

TEST_F(Lifecycle, ObjectDestroyedAfterSecondsGoesWhenDue) {
    run("", "");
    // The reference is compared instead of a plain pointer because it can be asked after the
    // object is gone.
    ObjectRef a = game->engine.findObject("A");
    a->destroy(1.0f);
    game->frames(1, 0.5f);
    EXPECT_TRUE(a) << "still there after 0.5 s";
    game->frames(1, 0.5f);
    EXPECT_FALSE(a) << "gone after 1 s";
    EXPECT_EQ(game->engine.findObject("A"), nullptr);
}

TEST_F(Lifecycle, ComponentDestroyedAfterSecondsLeavesItsObject) {
    run("", "");
    Object* b = game->engine.findObject("B");
    platform::ComponentRef<Probe> probeB = b->get<Probe>();
    probeB->destroy(1.0f);
    game->frames(1, 0.5f);
    EXPECT_TRUE(probeB);
    game->frames(1, 0.5f);
    EXPECT_FALSE(probeB);
    // Only the component goes: B can still be found by name, but no longer has a Probe.
    ASSERT_NE(game->engine.findObject("B"), nullptr);
    EXPECT_EQ(game->engine.findObject("B")->get<Probe>(), nullptr);
}

TEST_F(Lifecycle, ReferencesReadEmptyOnceTheirObjectIsDestroyed) {
    run("", "");
    ObjectRef a = game->engine.findObject("A");
    platform::ComponentRef<Probe> probeA = a->get<Probe>();
    ASSERT_TRUE(a);
    // The references turn empty on the mark itself, before a frame has removed anything.
    a->destroy();
    EXPECT_FALSE(a) << "empty at once";
    EXPECT_FALSE(probeA) << "its components too";
    game->frames(1);  // the object is freed now; the references must not dangle
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(probeA.get(), nullptr);
}

TEST_F(Lifecycle, ReferencesReadEmptyAfterTheirSceneIsReplaced) {
    run("", "");
    ObjectRef a = game->engine.findObject("A");
    // The same scene again: the old A is gone although a new object of that name takes its place,
    // so a reference follows the object and not the name.
    game->load("probes");
    EXPECT_FALSE(a);
    EXPECT_NE(game->engine.findObject("A"), nullptr) << "the new scene's A";
}

struct SlideCase {
    float duration;
    int frames;
    platform::Vec2 expected;
    // Found by the test library through the argument's type; it prints a failing case in words
    // instead of raw bytes.
    friend void PrintTo(const SlideCase& c, std::ostream* os) {
        *os << c.duration << " s, " << c.frames << " frames";
    }
};

class Slide : public ::testing::TestWithParam<SlideCase> {};

// From (0, 0) to (100, -200), frames of 0.25 s; out-quad: 1 - (1 - t)^2.
TEST_P(Slide, EasesOutQuadAndStopsAtTheTarget) {
    scratch::Content content(
        scratch::Scenes{{"one", R"({"objects": [{"name": "Window", "size": [10, 10]}]})"}});
    scratch::Engine game(content.dir());
    game.load("one");
    Object* window = game.engine.findObject("Window");
    platform::slide(*window, {100, -200}, GetParam().duration);
    game.frames(GetParam().frames, 0.25f);
    EXPECT_FLOAT_EQ(window->localPosition().x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(window->localPosition().y, GetParam().expected.y);
}

// With a duration of 1 s one frame gives t = 0.25, and 1 - 0.75^2 = 0.4375 of the way is (43.75,
// -87.5). Four frames of a 2 s slide give t = 0.5, so 0.75 of the way. Eight frames of a 1 s slide
// run past the end and must stay at the target; a duration of 0 is there before any frame.
INSTANTIATE_TEST_SUITE_P(
    Tween, Slide,
    ::testing::Values(SlideCase{1, 1, {43.75f, -87.5f}}, SlideCase{1, 2, {75, -150}},
                      SlideCase{1, 3, {93.75f, -187.5f}}, SlideCase{1, 4, {100, -200}},
                      SlideCase{1, 8, {100, -200}}, SlideCase{2, 4, {75, -150}},
                      SlideCase{0, 0, {100, -200}}),
    [](const auto& info) {
        // Test names must be unique and the duration is cut to an integer, so two cases may not
        // differ only in a fraction of a second.
        return "duration" + std::to_string(int(info.param.duration)) + "_frames" +
               std::to_string(info.param.frames);
    });

}  // namespace
