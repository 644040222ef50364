// What a frame calls when the scene changes under it: components added or moved while the
// game runs, kinds whose hooks come from a base class, components freed when destroyed, and
// the store writes of one step landing together.
#include <gtest/gtest.h>

#include <map>

#include "engine/hooks.h"
#include "platform/kinds.h"
#include "platform/store.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Component;
using platform::Object;
using Lines = std::vector<std::string>;

Lines& journal() {
    static Lines lines;
    return lines;
}

class Noting : public Component {
  public:
    std::string label;

  protected:
    void note(const std::string& what) { journal().push_back(label + " " + what); }
};

// Its update and GUI pass are its base's: the kind must still be called for them.
class Ticking : public Noting {
  public:
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onGui() override { note("gui"); }
};
class Inherited : public Ticking {};

// Only a start: no update and no GUI pass to call.
class StartOnly : public Noting {
  public:
    void start() override { note("start"); }
};

class GuiOnly : public Noting {
  public:
    void onGui() override { note("gui"); }
};

// Lets the test know when it is freed.
class Mortal : public Component {
  public:
    ~Mortal() override { freed()++; }
    static int& freed() {
        static int count = 0;
        return count;
    }
};

// Writes its key in every update.
class Writer : public Component {
  public:
    std::string key;
    void update() override { platform::store().setInt(key, 1); }
    void write() { platform::store().setInt(key + ".handler", 1); }
};

template <class T>
void registerNoting(const std::string& name) {
    std::string T::*label = &T::label;
    platform::registerKind(platform::Kind<T>(name).field("label", label));
}

void registerKinds() {
    registerNoting<Ticking>("ListTicking");
    registerNoting<Inherited>("ListInherited");
    registerNoting<StartOnly>("ListStartOnly");
    registerNoting<GuiOnly>("ListGuiOnly");
    platform::registerKind(platform::Kind<Mortal>("ListMortal"));
    platform::registerKind(platform::Kind<Writer>("ListWriter")
                               .field("key", &Writer::key)
                               .handler("write", &Writer::write));
}

// A store that remembers the order of writes and commits.
class RecordingStore : public platform::Store {
  public:
    explicit RecordingStore(Lines& log) : log_(log) {}
    int getInt(const std::string& key) override { return values_[key]; }
    void setInt(const std::string& key, int value) override {
        values_[key] = value;
        log_.push_back("set " + key);
    }
    void commit() override {
        if (!log_.empty() && log_.back() != "commit") log_.push_back("commit");
    }

  private:
    Lines& log_;
    std::map<std::string, int> values_;
};

class FrameLists : public ::testing::Test {
  protected:
    void SetUp() override {
        registerKinds();
        journal().clear();
    }
    void run(const std::string& scene, std::unique_ptr<platform::Store> store = nullptr) {
        content = std::make_unique<scratch::Content>(scratch::Scenes{{"s", scene}});
        game = std::make_unique<scratch::Engine>(content->dir(), std::move(store));
        game->load("s");
    }
    // Adds a component of `kind` to `object` as code does while the game runs.
    Component* add(Object& object, const std::string& kind, const std::string& label) {
        const platform::KindInfo* info = platform::Registry::instance().find(kind);
        auto c = info->make();
        engine::Hooks::attach(*c, &object, info);
        if (auto* noting = dynamic_cast<Noting*>(c.get())) noting->label = label;
        return object.addComponent(c);
    }
    Lines take() { return std::exchange(journal(), {}); }

    Lines storeLog;  // outlives the engine, whose end commits once more
    std::unique_ptr<scratch::Content> content;
    std::unique_ptr<scratch::Engine> game;
};

const char* kThree = R"({"objects": [
    {"name": "A", "components": [{"kind": "ListInherited", "label": "A"}]},
    {"name": "B", "components": [{"kind": "ListStartOnly", "label": "B"}]},
    {"name": "C", "components": [{"kind": "ListGuiOnly", "label": "C"}]}]})";

TEST_F(FrameLists, EachKindGetsTheHooksItHasIncludingABaseClasssOnes) {
    run(kThree);
    game->frames(2);
    EXPECT_EQ(take(), (Lines{"A start", "B start", "A update", "A gui", "C gui", "A update",
                             "A gui", "C gui"}));
}

TEST_F(FrameLists, WhatIsAddedWhileTheGameRunsStartsInTheNextFrameInTreeOrder) {
    run(kThree);
    game->frames(1);
    take();
    Object& b = *game->engine.findObject("B");
    add(b, "ListTicking", "B2");
    Object* d = game->engine.sceneRoot().addChild(std::make_shared<Object>("D"));
    add(*d, "ListTicking", "D");
    Object* early = game->engine.findObject("A")->addChild(std::make_shared<Object>("A1"));
    add(*early, "ListTicking", "A1");
    game->frames(1);
    EXPECT_EQ(take(),
              (Lines{"A1 start", "B2 start", "D start", "A update", "A1 update", "B2 update",
                     "D update", "A gui", "A1 gui", "B2 gui", "C gui", "D gui"}));
}

TEST_F(FrameLists, AnObjectKeptAcrossLoadsComesFirstFromTheNextFrame) {
    run(kThree);
    game->frames(1);
    take();
    game->engine.findObject("C")->keepAcrossLoads();
    game->frames(1);
    EXPECT_EQ(take(), (Lines{"A update", "C gui", "A gui"}));
    game->load("s");
    game->frames(1);
    EXPECT_EQ(take(), (Lines{"A start", "B start", "A update", "C gui", "A gui", "C gui"}))
        << "the kept C and the new scene's own C";
}

// A component is freed in the frame that destroys it (its destructor may stop a sound), in
// each of the ways it can go.
TEST_F(FrameLists, ADestroyedComponentIsFreedByTheEndOfItsFrame) {
    struct Case {
        const char* name;
        void (*destroy)(Object&);
        int framesUntilGone;
    };
    const Case cases[] = {
        {"component now", [](Object& o) { o.get<Mortal>()->destroy(); }, 1},
        {"object now", [](Object& o) { o.destroy(); }, 1},
        {"component later", [](Object& o) { o.get<Mortal>()->destroy(0.5f); }, 30},
        {"object later", [](Object& o) { o.destroy(0.5f); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(R"({"objects": [{"name": "M", "components": [{"kind": "ListMortal"}]}]})");
        game->frames(1);
        Mortal::freed() = 0;
        c.destroy(*game->engine.findObject("M"));
        game->frames(c.framesUntilGone - 1);
        EXPECT_EQ(Mortal::freed(), 0) << "not before it is due";
        game->frames(1);
        EXPECT_EQ(Mortal::freed(), 1);
    }
}

TEST_F(FrameLists, TheWritesOfOneStepLandInOneCommit) {
    Lines& log = storeLog;
    run(R"({"objects": [
        {"name": "W1", "components": [{"kind": "ListWriter", "key": "a"}]},
        {"name": "W2", "components": [{"kind": "ListWriter", "key": "b"}]}]})",
        std::make_unique<RecordingStore>(log));
    game->frames(1);
    EXPECT_EQ(log, (Lines{"set a", "set b", "commit"})) << "a frame is one step";
    log.clear();
    Component* writer = game->engine.findObject("W1")->getByKind("ListWriter");
    game->engine.dispatch([&] {
        platform::callHandler(*writer, "write");
        game->engine.dispatch([&] { platform::store().setInt("nested", 1); });
        platform::store().setInt("after", 1);
    });
    EXPECT_EQ(log, (Lines{"set a.handler", "set nested", "set after", "commit"}))
        << "a call made inside another is part of its step";
}

}  // namespace
