// The service lookup and the creation-time rules of the services that outlive their scene.
#include <gtest/gtest.h>

#include "engine/hooks.h"
#include "game/screens/fade_manager.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Object;

// "flags_K": a store of kind K on its own object; "flags_again_K": a later copy of it sharing
// an object with another service.
std::string storeScene(const std::string& kind) {
    // The raw string stops right after the quote that opens the kind's value, and the next one
    // begins with the quote that closes it. "Room" carries no service, so a test can see that the
    // rest of the scene stays when the store's object goes.
    return R"({"objects": [
        {"name": "Flags", "components": [{"kind": ")" +
           kind + R"("}]},
        {"name": "Room"}]})";
}
std::string laterStoreScene(const std::string& kind) {
    return R"({"objects": [
        {"name": "Room"},
        {"name": "Services", "components": [{"kind": ")" +
           kind + R"("}, {"kind": "AudioManager"}]}]})";
}

// The part after "flags_" or "flags_again_" must be the exact kind name, because
// FlagStoreCreation::load builds the scene name from it.
const scratch::Scenes kScenes{
    {"empty", R"({"objects": [{"name": "Nothing"}]})"},
    {"flags_FlagManager", storeScene("FlagManager")},
    {"flags_GdManager", storeScene("GdManager")},
    {"flags_again_FlagManager", laterStoreScene("FlagManager")},
    {"flags_again_GdManager", laterStoreScene("GdManager")},
    {"fade", R"({"objects": [
        {"name": "Fader", "components": [{"kind": "FadeManager"}, {"kind": "AudioManager"}]}]})"},
    {"sound1", R"({"objects": [{"name": "Sound", "components": [{"kind": "AudioManager"}]}]})"},
    {"sound2", R"({"objects": [
        {"name": "Sound", "components": [{"kind": "AudioManager", "se": false}]}]})"},
};

class Lookup : public ::testing::Test {
  protected:
    Lookup() : game(content.dir()) {}
    long errorsSaying(const std::string& line) const {
        auto& errors = game.engine.errors();
        // Counts whole lines that match exactly. The expected text has no space between the class
        // name and "is nothing".
        return std::count(errors.begin(), errors.end(), line);
    }
    // Puts a service of `kind` on a new object that the lookup's search meets first.
    platform::Component* addEarlierService(const std::string& kind) {
        // Placed under the kept root, so it also stays when a scene is replaced.
        Object* o = game.engine.keptRoot().addChild(std::make_shared<Object>("Early"));
        const platform::KindInfo* info = platform::Registry::instance().find(kind);
        auto c = info->make();
        engine::Hooks::attach(*c, o, info);
        return o->addComponent(c);
    }

    // Must stay above `game`, whose construction already needs the folder this one provides.
    scratch::Content content{kScenes};
    scratch::Engine game;
};

TEST_F(Lookup, FindsTheLiveServiceAndKeepsReturningTheCachedOne) {
    game.load("sound1");
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->object(), game.engine.findObject("Sound"));
    // A fresh search would give this one. Getting `first` back therefore proves the cache is used,
    // and getting this one after the destroy proves the cache was dropped.
    platform::Component* early = addEarlierService("AudioManager");
    EXPECT_EQ(AudioManager::Instance(), first) << "a live cached copy is not looked up again";
    first->object().destroy();
    EXPECT_EQ(AudioManager::Instance(), early) << "looked up again once its object is gone";
    EXPECT_EQ(errorsSaying("AudioManageris nothing"), 0);
}

TEST_F(Lookup, AfterASceneLoadFindsTheNewScenesSoundService) {
    game.load("sound1");
    ASSERT_NE(AudioManager::Instance(), nullptr);
    // The two scenes differ in `se`, which tells their copies apart. Comparing pointers would not
    // be reliable, since a new object may reuse a freed address.
    EXPECT_TRUE(AudioManager::Instance()->se);
    game.load("sound2");
    AudioManager* now = AudioManager::Instance();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->se) << "the copy that sound2 carries";
    EXPECT_EQ(&now->object(), game.engine.sceneRoot().child("Sound"));
}

TEST_F(Lookup, NoLiveServiceLogsIsNothingOnEveryLookupAndCreatesNone) {
    game.load("empty");
    EXPECT_EQ(GdManager::Instance(), nullptr);
    // The second failed lookup must log again, so a miss is not remembered: two lookups, two
    // lines.
    EXPECT_EQ(GdManager::Instance(), nullptr);
    EXPECT_EQ(errorsSaying("GdManageris nothing"), 2);
    for (platform::Component* c : game.engine.liveComponents())
        EXPECT_EQ(dynamic_cast<GdManager*>(c), nullptr) << "the lookup made one";
    // One more frame, in case something was only queued for creation.
    game.frames(1);
    EXPECT_EQ(GdManager::Instance(), nullptr);
}

TEST_F(Lookup, ServiceOfAReplacedSceneReadsAsNothing) {
    game.load("sound1");
    // Fills the cache first, so that the lookup after the load has an old pointer to reject.
    ASSERT_NE(AudioManager::Instance(), nullptr);
    game.load("empty");
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(errorsSaying("AudioManageris nothing"), 1);
}

// Each typed test below runs once for each store class. The base depends on the template
// parameter, so inherited members need `this->`.
template <class Store>
class FlagStoreCreation : public Lookup {
  protected:
    void load(const std::string& scene) {
        // "flags" with GdManager becomes "flags_GdManager"; "empty" holds no store and is shared
        // by both classes.
        game.load(scene == "empty" ? scene : scene + "_" + platform::kindNameOf<Store>());
    }
};
using FlagStores = ::testing::Types<FlagManager, GdManager>;
TYPED_TEST_SUITE(FlagStoreCreation, FlagStores);

TYPED_TEST(FlagStoreCreation, FirstCopyOutlivesItsScene) {
    this->load("flags");
    TypeParam* first = TypeParam::Instance();
    ASSERT_NE(first, nullptr);
    // Marks this copy, so that a fresh store in its place would show.
    first->flags[1] = true;
    this->load("empty");
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_TRUE(first->flags[1]);
    EXPECT_EQ(this->game.engine.findObject("Flags"), &first->object());
}

TYPED_TEST(FlagStoreCreation, LaterCopyGoesWithItsWholeObjectAndTheFirstKeepsItsFlags) {
    this->load("flags");
    TypeParam* first = TypeParam::Instance();
    std::vector<bool> before(first->flags.size());
    // Sets every second flag in the store and in the expected copy alike, which works for any
    // number of flags.
    for (size_t i = 0; i < before.size(); i += 2) before[i] = first->flags[i] = true;
    this->load("flags_again");
    EXPECT_EQ(this->game.engine.findObject("Services"), nullptr)
        << "the object that carried the later copy, with everything on it";
    // This service sat on the same object as the later store, so finding none shows that the whole
    // object went, not just the store.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_EQ(first->flags, before);
    // The first frames after the load must not bring the later copy back or replace the first.
    this->game.frames(2);
    EXPECT_EQ(TypeParam::Instance(), first);
}

TYPED_TEST(FlagStoreCreation, SceneEnteredASecondTimeLeavesTheFirstStore) {
    this->load("flags");
    TypeParam* first = TypeParam::Instance();
    first->flags[0] = true;
    this->load("empty");
    this->load("flags");
    // Looks only below the scene root: the kept object has the same name but no longer belongs to
    // the scene.
    EXPECT_EQ(this->game.engine.sceneRoot().child("Flags"), nullptr);
    EXPECT_NE(this->game.engine.sceneRoot().child("Room"), nullptr);
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_TRUE(first->flags[0]);
    // Counts the stores directly, since Instance() alone would not reveal a second live copy.
    std::vector<TypeParam*> stores;
    for (platform::Component* c : this->game.engine.liveComponents())
        if (auto* s = dynamic_cast<TypeParam*>(c)) stores.push_back(s);
    EXPECT_EQ(stores, std::vector<TypeParam*>{first});
}

// Unlike the flag stores, a later FadeManager takes only itself away and leaves its object and
// neighbours in place.
TEST_F(Lookup, LaterFadeLosesOnlyItsOwnComponent) {
    game.load("fade");
    FadeManager* first = FadeManager::Instance();
    ASSERT_NE(first, nullptr);
    game.load("fade");
    // Searched below the scene root, because the first fader's kept object is also called "Fader".
    Object* later = game.engine.sceneRoot().child("Fader");
    ASSERT_NE(later, nullptr) << "the later copy's object stays";
    EXPECT_EQ(later->get<FadeManager>(), nullptr);
    EXPECT_NE(later->get<AudioManager>(), nullptr) << "and what else it carries";
    EXPECT_EQ(FadeManager::Instance(), first);
    EXPECT_TRUE(first->object().keptAcrossLoads());
}

}  // namespace
