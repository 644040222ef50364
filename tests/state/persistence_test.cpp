// Saving and loading the flag stores through the real store file.
#include "game/state/persistence.h"

#include <gtest/gtest.h>

#include "engine/sqlite_store.h"
#include "game/state/flag_manager.h"
#include "tests/engine/scratch.h"
#include "tests/engine/store_file.h"

namespace {

namespace fs = std::filesystem;

const scratch::Scenes kScenes{
    {"stores", R"({"objects": [
        {"name": "Stores", "components": [{"kind": "FlagManager"}, {"kind": "GdManager"}]}]})"},
};

// Builds the expected key without calling flagKey, so a fault there cannot hide itself: 7 has one
// digit, gets two zeros and becomes "flag007".
std::string flagKeyText(int i) {
    std::string digits = std::to_string(i);
    return "flag" + std::string(3 - digits.size(), '0') + digits;
}

// Remembers the order of the writes, which the file cannot tell.
class RecordingStore : public engine::MemoryStore {
  public:
    // Keeps a reference, not a copy: the store is handed over to the engine, and the test reads
    // the keys from its own vector, which must outlive that engine.
    explicit RecordingStore(std::vector<std::string>& keys) : keys_(keys) {}
    void setInt(const std::string& key, int value) override {
        keys_.push_back(key);
        MemoryStore::setInt(key, value);
    }

  private:
    std::vector<std::string>& keys_;
};

// One run of the app on the store file in `dataDir`: the two flag stores are loaded.
struct AppRun {
    // Opening a second AppRun on the same file stands for starting the app again: the flag stores
    // are new, and only the file carries anything over.
    explicit AppRun(const scratch::Content& content, const fs::path& file)
        : game(content.dir(), std::make_unique<engine::SqliteStore>(
                                  file, [this](const std::string& l) { reports.push_back(l); })) {
        game.load("stores");
    }
    // Gives the live store's own vector, so writing through it changes the game's flags. Copy it
    // to keep a state for a later comparison.
    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    std::vector<bool>& consent() { return GdManager::Instance()->flags; }
    // The way the screens do it: within one handler call.
    void step(void (*fn)()) { game.engine.dispatch(fn); }

    // Declared before `game` on purpose: members are built in order and destroyed in reverse, so
    // the store's callback finds this vector alive while the store opens and closes.
    std::vector<std::string> reports;
    scratch::Engine game;
};

class Persistence : public ::testing::Test {
  protected:
    fs::path file() const { return data.path() / "save.db"; }
    scratch::Content content{kScenes};
    scratch::TempDir data;
};

TEST(FlagKeys, AreZeroPaddedToThreeDigits) {
    EXPECT_EQ(flagKey(0), "flag000");
    EXPECT_EQ(flagKey(7), "flag007");
    EXPECT_EQ(flagKey(147), "flag147");
    EXPECT_EQ(flagKey(255), "flag255");
    EXPECT_EQ(consentKey(0), "gd000");
    EXPECT_EQ(consentKey(1), "gd001");
}

TEST_F(Persistence, SaveWritesEveryFlagAsOneOrZeroUnderItsKey) {
    {
        // The inner block ends this run, closing the store, before the file is read back.
        AppRun run(content, file());
        run.flags()[7] = true;
        run.flags()[8] = false;
        run.flags()[200] = true;
        run.step(saveGameFlags);
    }
    std::map<std::string, int> rows = scratch::storedRows(file());
    // Checked before the loop because indexing the map with a missing key would add it and read as
    // 0, just like a saved false.
    ASSERT_EQ(rows.size(), 256u);
    for (int i = 0; i < 256; i++)
        EXPECT_EQ(rows[flagKeyText(i)], i == 7 || i == 200 ? 1 : 0) << flagKeyText(i);
}

TEST_F(Persistence, SaveWritesTheKeysInAscendingOrderEndingWithFlag255) {
    std::vector<std::string> keys;
    scratch::Engine game(content.dir(), std::make_unique<RecordingStore>(keys));
    game.load("stores");
    // Needs no handler call around it: the recording happens inside setInt, so nothing has to
    // reach a file first.
    saveGameFlags();
    ASSERT_EQ(keys.size(), 256u);
    for (int i = 0; i < 256; i++) EXPECT_EQ(keys[i], flagKeyText(i));
    EXPECT_EQ(keys.back(), "flag255");
    keys.clear();
    saveConsentFlags();
    EXPECT_EQ(keys, (std::vector<std::string>{"gd000", "gd001"}));
}

TEST_F(Persistence, LoadInALaterRunRestoresExactlyWhatWasSaved) {
    std::vector<bool> saved(256);
    // An uneven mix, so flags that came back shifted by one would not match: flags 0, 5 and 7 are
    // true, while 1 to 4 and 6 are false.
    for (int i = 0; i < 256; i++) saved[i] = (i * 7 + i / 3) % 5 < 2;
    {
        AppRun run(content, file());
        run.flags() = saved;
        run.step(saveGameFlags);
    }
    AppRun later(content, file());
    EXPECT_EQ(later.flags(), std::vector<bool>(256, false)) << "nothing is read by itself";
    later.step(loadGameFlags);
    EXPECT_EQ(later.flags(), saved);
}

TEST_F(Persistence, AnyNonZeroStoredValueReadsTrue) {
    // The -1 shows that the test is for non-zero, not for above zero. The 253 keys without a row
    // must read as false.
    scratch::storeRows(file(), {{"flag010", 5}, {"flag011", -1}, {"flag012", 0}});
    AppRun run(content, file());
    run.step(loadGameFlags);
    for (int i = 0; i < 256; i++) EXPECT_EQ(run.flags()[i], i == 10 || i == 11) << i;
}

TEST_F(Persistence, LoadWithNoSaveClearsEveryFlag) {
    AppRun run(content, file());
    // Starts with every flag true, so the false values afterwards can only come from the load. A
    // missing save is also no error: nothing is reported.
    run.flags() = std::vector<bool>(256, true);
    run.step(loadGameFlags);
    EXPECT_EQ(run.flags(), std::vector<bool>(256, false));
    EXPECT_TRUE(run.reports.empty());
}

TEST_F(Persistence, FlagSaveAndResetLeaveTheConsentKeysAndFlags) {
    scratch::storeRows(file(), {{"gd000", 1}, {"gd001", 1}});
    AppRun run(content, file());
    run.step(loadConsentFlags);
    ASSERT_EQ(run.consent(), (std::vector<bool>{true, true}));
    run.flags()[0] = true;
    run.step(saveGameFlags);
    // The first save stored flag 0 as 1. After this reset the second save must overwrite it with
    // 0, while both consent rows keep their 1.
    run.game.engine.dispatch([] { FlagManager::Instance()->ResetFlags(); });
    run.step(saveGameFlags);
    EXPECT_EQ(run.consent(), (std::vector<bool>{true, true}));
    std::map<std::string, int> rows = scratch::storedRows(file());
    EXPECT_EQ(rows["gd000"], 1);
    EXPECT_EQ(rows["gd001"], 1);
    EXPECT_EQ(rows["flag000"], 0);
}

TEST_F(Persistence, ConsentSaveLeavesTheFlagKeys) {
    scratch::storeRows(file(), {{"flag003", 1}});
    AppRun run(content, file());
    run.consent()[0] = true;
    run.step(saveConsentFlags);
    std::map<std::string, int> rows = scratch::storedRows(file());
    // Comparing the whole map also catches extra rows. Flag 3 was never loaded here and is false
    // in memory, so its stored 1 survives only if the consent save writes no flag keys.
    EXPECT_EQ(rows, (std::map<std::string, int>{{"flag003", 1}, {"gd000", 1}, {"gd001", 0}}));
    AppRun later(content, file());
    later.step(loadConsentFlags);
    EXPECT_EQ(later.consent(), (std::vector<bool>{true, false}));
}

TEST_F(Persistence, LoadAfterAnUnsavedNewGameRestoresTheOlderSave) {
    AppRun run(content, file());
    run.flags()[3] = run.flags()[147] = true;
    run.step(saveGameFlags);
    // A copy, so the reset and the new game's changes below do not alter it.
    std::vector<bool> saved = run.flags();
    // New game, played without saving.
    run.game.engine.dispatch([] { FlagManager::Instance()->ResetFlags(); });
    // These two are not in the save, so they must be gone after the load, while 3 and 147 come
    // back.
    run.flags()[5] = run.flags()[148] = true;
    // The title's load: reset, then read.
    run.game.engine.dispatch([] {
        FlagManager::Instance()->ResetFlags();
        loadGameFlags();
    });
    EXPECT_EQ(run.flags(), saved);
}

TEST_F(Persistence, PlayAfterTheLastSaveIsNotKeptWhenTheAppEnds) {
    {
        AppRun run(content, file());
        run.flags()[1] = true;
        run.step(saveGameFlags);
        run.flags()[2] = true;  // up to an ending, then the app ends unsaved
        // Frames passing must not save by themselves, or flag 2 would turn up in the later run.
        run.game.frames(3);
    }
    AppRun later(content, file());
    later.step(loadGameFlags);
    EXPECT_TRUE(later.flags()[1]);
    EXPECT_FALSE(later.flags()[2]);
}

}  // namespace
