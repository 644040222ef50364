// Saves on storage that persists a copy later (a browser's): one copy at a time, each commit
// copied, and the state told honestly until the copy is done.
#include "engine/store_sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/sqlite_store.h"
#include "tests/engine/scratch.h"

namespace {

using platform::SaveState;

// Copies that the test finishes by hand, in the order they were started.
struct ManualCopies {
    // The oldest unfinished copy is at the front. StoreSync should never let this hold more than
    // one.
    std::vector<engine::StoreSync::Done> running;
    int started = 0;
    std::vector<std::string> reports;

    engine::StoreSync::Copy copy() {
        // `done` is kept and not called, so the copy counts as running until finish(). The
        // function points at this object, which is why each test declares its ManualCopies before
        // the sync that uses it.
        return [this](engine::StoreSync::Done done) {
            started++;
            running.push_back(std::move(done));
        };
    }
    engine::StoreSync::Logger log() {
        return [this](const std::string& line) { reports.push_back(line); };
    }
    void finish(bool ok) {
        ASSERT_FALSE(running.empty());
        // The callback is taken out of the list before it is called, because it may start the next
        // copy at once and so push onto `running` while it runs.
        auto done = std::move(running.front());
        running.erase(running.begin());
        done(ok);
    }
};

// Three commits make two copies: the first commit starts one, and the two made while it runs share
// the second.
TEST(StoreSync, CommitsMadeDuringACopyWaitForItAndShareOneMoreCopy) {
    ManualCopies copies;
    engine::StoreSync sync(copies.copy(), copies.log());
    EXPECT_EQ(sync.state(), SaveState::Saved) << "nothing committed yet";
    sync.committed();
    EXPECT_EQ(copies.started, 1);
    EXPECT_EQ(sync.state(), SaveState::Saving);
    sync.committed();
    sync.committed();
    EXPECT_EQ(copies.started, 1) << "never two copies at once";
    copies.finish(true);
    EXPECT_EQ(copies.started, 2) << "the later commits get a copy of their own";
    EXPECT_EQ(sync.state(), SaveState::Saving) << "the later commits are not copied yet";
    copies.finish(true);
    EXPECT_EQ(copies.started, 2);
    EXPECT_EQ(sync.state(), SaveState::Saved);
    EXPECT_TRUE(copies.reports.empty());
}

TEST(StoreSync, FailedCopyIsReportedOnceAndTheNextCommitTriesAgain) {
    ManualCopies copies;
    engine::StoreSync sync(copies.copy(), copies.log());
    sync.committed();
    copies.finish(false);
    EXPECT_EQ(sync.state(), SaveState::Failed);
    sync.committed();
    copies.finish(false);
    // Two failures in a row give one report. The success that follows gives the second, which must
    // say "again".
    EXPECT_EQ(copies.reports.size(), 1u);
    sync.committed();
    EXPECT_EQ(sync.state(), SaveState::Saving);
    copies.finish(true);
    EXPECT_EQ(sync.state(), SaveState::Saved);
    ASSERT_EQ(copies.reports.size(), 2u);
    EXPECT_NE(copies.reports[1].find("again"), std::string::npos) << copies.reports[1];
}

// A copy that finishes inside the call that starts it (a synchronous storage).
TEST(StoreSync, CopyFinishingAtOnceLeavesTheSaveDone) {
    // Here `done` runs before committed() returns, so no commit finds a copy still running and two
    // commits make two copies, not one shared.
    int copies = 0;
    engine::StoreSync sync(
        [&](engine::StoreSync::Done done) {
            copies++;
            done(true);
        },
        [](const std::string&) {});
    sync.committed();
    sync.committed();
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(sync.state(), SaveState::Saved);
}

TEST(StoreSync, OnlyCommitsThatWriteStartACopy) {
    scratch::TempDir data;
    ManualCopies copies;
    engine::SqliteStore store(data.path() / "save.db", [](const std::string&) {});
    // The store takes ownership of the sync and tells it of commits.
    store.syncWith(std::make_unique<engine::StoreSync>(copies.copy(), copies.log()));
    store.commit();
    EXPECT_EQ(copies.started, 0);
    EXPECT_EQ(store.getInt("flag000"), 0);
    store.commit();
    EXPECT_EQ(copies.started, 0) << "a step that only read";
    store.setInt("flag000", 1);
    // saveNow() returns true while the copy is still running; only saveState() tells that the copy
    // is not done.
    EXPECT_TRUE(store.saveNow());
    EXPECT_EQ(store.saveState(), SaveState::Saving);
    EXPECT_EQ(copies.started, 1);
    copies.finish(true);
    EXPECT_EQ(store.saveState(), SaveState::Saved);
}

}  // namespace
