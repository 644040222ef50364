// A short stretch of random play from the splash of a first run (`./build.sh soak` plays a
// long one): no runner error, no error in the log, no report of the save store.
#include <gtest/gtest.h>

#include <set>

#include "soak/soak_run.h"
#include "tests/engine/scratch.h"

namespace {

TEST(Soak, RandomPlayFromTheSplashOfAFirstRunHolds) {
    for (unsigned seed : {1u, 2u}) {
        scratch::TempDir data;
        soak::Result result = soak::play(GAME_CONTENT_DIR, data.path(), seed, 400);
        std::string tail;
        for (size_t i = result.lines.size() > 30 ? result.lines.size() - 30 : 0;
             i < result.lines.size(); i++)
            tail += result.lines[i] + "\n";
        EXPECT_EQ(result.problem, "") << "seed " << seed << ", last lines:\n" << tail;
        EXPECT_GE(result.launches, 1);
        EXPECT_TRUE(result.scenes.count("gdpr") && result.scenes.count("titel"))
            << "random taps get past the consent screen of a first run";
    }
}

TEST(Soak, LinesAreTheRunnersOwnAndFollowTheSeed) {
    std::mt19937 a(7), b(7);
    std::set<std::string> verbs;
    for (int i = 0; i < 2000; i++) {
        std::string line = soak::randomLine(a);
        EXPECT_EQ(line, soak::randomLine(b));
        verbs.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(verbs, (std::set<std::string>{"touch", "wait", "background", "foreground", "key",
                                            "network"}));
}

}  // namespace
