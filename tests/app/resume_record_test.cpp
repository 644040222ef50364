// The resume record: a port that keeps one writes the run's flags to it whenever the app
// goes to the background (and when told, as a desktop does on quitting), never into the
// save's keys, and the next start puts them back into memory for the title's Continue.
#include "game/state/resume_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/session.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/state/flag_manager.h"
#include "game/state/persistence.h"
#include "tests/engine/scratch.h"

namespace {

constexpr int kSomeItemTaken = 3;
constexpr int kMusicOff = 149;

class ResumeRecordTest : public ::testing::Test {
  protected:
    std::unique_ptr<session::Session> start(bool keeps) {
        session::Port port;
        port.options.contentDir = GAME_CONTENT_DIR;
        port.options.dataDir = data.path().string();
        port.backend = &backend;
        port.keepsResumeRecord = keeps;
        int status = -1;
        auto s = session::Session::start(port, status);
        EXPECT_NE(s, nullptr) << "status " << status;
        return s;
    }
    static void playSomething(engine::Engine& e) {
        e.frame(1.0f / 60);
        e.dispatch([] {
            setGameFlag(kSomeItemTaken, true);
            setGameFlag(kMusicOff, true);
        });
    }

    scratch::TempDir data;
    headless::HeadlessBackend backend;
};

TEST_F(ResumeRecordTest, GoingToTheBackgroundKeepsTheFlagsApartFromTheSave) {
    auto s = start(true);
    playSomething(s->engine());
    s->engine().setPaused(true);
    auto& store = s->engine().store();
    EXPECT_EQ(store.getInt(resumeKey(kSomeItemTaken)), 1);
    EXPECT_EQ(store.getInt(resumeKey(kMusicOff)), 1);
    EXPECT_EQ(store.getInt(kResumeKeptKey), 1);
    EXPECT_EQ(store.getInt(flagKey(kSomeItemTaken)), 0);  // the save's slot untouched
}

TEST_F(ResumeRecordTest, TheNextStartHasTheFlagsInMemoryAndLoadStillReadsTheSave) {
    {
        auto s = start(true);
        playSomething(s->engine());
        s->engine().setPaused(true);
    }
    auto s = start(true);
    EXPECT_TRUE(gameFlag(kSomeItemTaken));
    EXPECT_TRUE(gameFlag(kMusicOff));
    s->engine().dispatch([] { loadGameFlags(); });
    EXPECT_FALSE(gameFlag(kSomeItemTaken));  // nothing was saved
}

TEST_F(ResumeRecordTest, AToldKeepWritesWithoutAPause) {
    {
        auto s = start(true);
        playSomething(s->engine());
        session::keepResumeRecord(s->engine());
    }
    auto s = start(true);
    EXPECT_TRUE(gameFlag(kSomeItemTaken));
}

TEST_F(ResumeRecordTest, APortWithoutOneNeitherWritesNorRestores) {
    {
        auto s = start(true);
        playSomething(s->engine());
        s->engine().setPaused(true);
    }
    auto s = start(false);
    EXPECT_FALSE(gameFlag(kSomeItemTaken));
    playSomething(s->engine());
    s->engine().dispatch([] { setGameFlag(kMusicOff, false); });
    s->engine().setPaused(true);
    EXPECT_EQ(s->engine().store().getInt(resumeKey(kMusicOff)), 1);  // the older record stays
}

// A record that was never written leaves a new run's flags all false.
TEST_F(ResumeRecordTest, NoRecordMeansAFreshStart) {
    auto s = start(true);
    EXPECT_FALSE(gameFlag(kSomeItemTaken));
    EXPECT_FALSE(gameFlag(kMusicOff));
}

}  // namespace
