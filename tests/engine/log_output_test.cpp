// A port that has a log of its own (Android's logcat) gets every engine line there; without
// one they go to standard error as before.
#include "engine/log_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/scratch.h"

namespace {

TEST(LogOutput, APortsOutputGetsTheEnginesErrorAndInfoLines) {
    std::vector<std::string> errors, infos;
    engine::setLogOutput({[&](const std::string& l) { errors.push_back(l); },
                          [&](const std::string& l) { infos.push_back(l); }});
    scratch::Content content(scratch::Scenes{{"empty", R"({"objects": []})"}});
    headless::HeadlessBackend backend;
    engine::Engine e(engine::Content(content.dir().string()),
                     std::make_unique<engine::MemoryStore>(), backend);
    e.loadSceneNow("nowhere", nullptr);
    e.logInfo("started");
    engine::setLogOutput({});
    EXPECT_EQ(errors, (std::vector<std::string>{"no scene named 'nowhere'"}));
    EXPECT_EQ(infos, (std::vector<std::string>{"started"}));
    EXPECT_EQ(e.errors(), errors) << "the engine keeps its own list too";
}

TEST(LogOutput, WithoutOneTheLinesGoToStandardError) {
    engine::setLogOutput({});
    testing::internal::CaptureStderr();
    engine::writeErrorLine("a broken picture");
    engine::writeInfoLine("a note");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: a broken picture\na note\n");
}

}  // namespace
