// Damaged scene files, made by the hundred from every real and fixture scene: each one is
// refused with a message naming the file while the loaded scene stays, or it loads and runs
// two seconds of frames without a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/widgets.h"
#include "tests/engine/scratch.h"
#include "tests/harden/content_copy.h"
#include "tests/harden/scene_mutator.h"

namespace {

namespace fs = std::filesystem;

struct SceneCase {
    std::string folder;  // "game" or "fixtures"
    fs::path content;
    std::string scene;
};

std::vector<SceneCase> allScenes() {
    std::vector<SceneCase> out;
    for (auto [folder, dir] :
         {std::pair{"game", GAME_CONTENT_DIR}, std::pair{"fixtures", FIXTURE_CONTENT_DIR}}) {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(fs::path(dir) / "scenes"))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
        std::sort(names.begin(), names.end());
        for (auto& name : names) out.push_back({folder, dir, name});
    }
    return out;
}

// The engine reports every refusal on stderr; thousands of them would bury the test output.
class QuietErrors {
  public:
    QuietErrors() : saved_(std::cerr.rdbuf(sink_.rdbuf())) {}
    ~QuietErrors() { std::cerr.rdbuf(saved_); }

  private:
    std::ostringstream sink_;
    std::streambuf* saved_;
};

// Every handler a button of the scene is bound to, as a player tapping each in turn.
std::vector<platform::Binding> taps(const platform::Object& o) {
    std::vector<platform::Binding> out;
    if (auto* button = o.get<platform::Button>()) out.push_back(button->onTap);
    for (auto& child : o.children())
        for (auto& b : taps(*child)) out.push_back(b);
    return out;
}

// Rounds in proportion to the values a scene holds, from 40 to 60, so that the whole suite
// stays within seconds in the sanitizer build; the one big room gets few, as each round reads
// and checks its whole file. ESCAPE_MUTANTS=N asks for N rounds of every scene instead, for a
// longer hunt.
int roundsFor(const fs::path& file, size_t places) {
    if (const char* asked = std::getenv("ESCAPE_MUTANTS"); asked && std::atoi(asked) > 0)
        return std::atoi(asked);
    if (fs::file_size(file) > 100000) return 24;
    return static_cast<int>(std::clamp<size_t>(places, 40, 60));
}

// ESCAPE_MUTANT_SEED=N makes other mutants than the usual run's.
unsigned seed() {
    const char* asked = std::getenv("ESCAPE_MUTANT_SEED");
    return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : 20261222u;
}

class SceneMutation : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneMutation, EachMutantIsRefusedByNameOrLoadsAndRuns) {
    const SceneCase& c = GetParam();
    fs::path source = c.content / "scenes" / (c.scene + ".json");
    std::ifstream in(source);
    harden::SceneMutator mutator(nlohmann::json::parse(in), seed());
    // The mutants' file and an empty base are scenes of the folder from the start: the
    // engine reads the scene names once.
    harden::ContentCopy content(c.content);
    content.write("scenes/mutant.json", R"({"objects": []})");
    content.write("scenes/mutant_base.json", R"({"objects": []})");
    QuietErrors quiet;
    scratch::Engine game(content.dir());
    // Some fixture scenes are refused on purpose; their mutants start from the empty base.
    std::string base = game.engine.loadSceneNow(c.scene) ? c.scene : "mutant_base";
    game.load(base);
    int rounds = roundsFor(source, mutator.places()), refused = 0;
    for (int round = 0; round < rounds; round++) {
        harden::Mutant m = mutator.next();
        content.write("scenes/mutant.json", m.text);
        platform::Object* before = &game.engine.sceneRoot();
        std::string beforeName = game.engine.sceneName(), error;
        bool loaded = false;
        try {
            loaded = game.engine.loadSceneNow("mutant", &error);
        } catch (const std::exception& e) {
            ADD_FAILURE() << m.what << ": the load threw " << e.what();
            continue;
        }
        if (!loaded) {
            refused++;
            EXPECT_NE(m.expect, harden::Expect::Loads) << m.what << ": " << error;
            EXPECT_EQ(error.rfind("scenes/mutant.json", 0), 0u) << m.what << ": " << error;
            // A scene refused as it stands may be refused for that first.
            if (base == c.scene) {
                EXPECT_NE(error.find(m.saying), std::string::npos) << m.what << ": " << error;
            }
            EXPECT_EQ(&game.engine.sceneRoot(), before) << m.what << ": the loaded scene stays";
            EXPECT_EQ(game.engine.sceneName(), beforeName) << m.what;
            continue;
        }
        EXPECT_NE(m.expect, harden::Expect::Refused) << m.what << " loaded";
        try {
            game.frames(120);
            for (const platform::Binding& b : taps(game.engine.sceneRoot()))
                game.engine.callBinding(b);
            game.frames(1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << m.what << ": a frame threw " << e.what();
        }
    }
    EXPECT_GT(refused, 0) << "the mutants must include refused ones";
    EXPECT_LT(refused, rounds) << "the mutants must include loadable ones";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMutation, ::testing::ValuesIn(allScenes()),
                         [](const auto& info) {
                             return info.param.folder + "_" + info.param.scene;
                         });

}  // namespace
