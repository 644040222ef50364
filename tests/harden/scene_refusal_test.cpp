// Scene faults that the hand-made mutants found or that need a message of their own: a
// handler that takes a number bound where no number is given, and trees nested too deep.
#include <gtest/gtest.h>

#include "tests/engine/scratch.h"

namespace {

std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; i++) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; i++) text += "]}";
    return R"({"objects": [)" + text + "]}";
}

std::string control(const std::string& component) {
    return R"({"objects": [
        {"name": "Picker", "components": [{"kind": "Example"}]},
        {"name": "Control", "components": [)" +
           component + "]}]}";
}

struct Case {
    const char* name;
    std::string scene;
    std::vector<std::string> saying;  // empty: the scene loads
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class SceneChecks : public ::testing::TestWithParam<Case> {};

TEST_P(SceneChecks, RefuseWithFileObjectAndFieldOrLoad) {
    scratch::Content content(scratch::Scenes{{"good", R"({"objects": [{"name": "Stays"}]})"},
                                             {"tried", GetParam().scene}});
    scratch::Engine game(content.dir());
    game.load("good");
    std::string error;
    bool loaded = game.engine.loadSceneNow("tried", &error);
    if (GetParam().saying.empty()) {
        EXPECT_TRUE(loaded) << error;
        game.frames(10);
        return;
    }
    ASSERT_FALSE(loaded);
    EXPECT_EQ(error.rfind("scenes/tried.json: ", 0), 0u) << error;
    for (const std::string& part : GetParam().saying)
        EXPECT_NE(error.find(part), std::string::npos) << "'" << part << "' missing in: " << error;
    EXPECT_EQ(game.engine.sceneName(), "good");
    EXPECT_NE(game.engine.findObject("Stays"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneChecks,
    ::testing::Values(
        Case{"TapBoundToANumberHandler",
             control(R"({"kind": "Button", "onTap": "Example.OnCountriesListChange"})"),
             {"object 'Control'", "field 'Button.onTap'", "takes a number"}},
        Case{"SliderBoundToANumberHandler",
             control(R"({"kind": "Slider", "onChange": "Example.OnCountriesListChange"})"),
             {"object 'Control'", "field 'Slider.onChange'", "takes a number"}},
        Case{"DropdownBoundToANumberHandler",
             control(R"({"kind": "Dropdown", "onChange": "Example.OnCountriesListChange"})"), {}},
        Case{"PositionFarOffScreen", R"({"objects": [{"name": "Far", "pos": [3e38, 0]}]})",
             {"object 'Far'", "field 'pos'", "within -1000000..1000000"}},
        Case{"SizeBeyondAnyScreen", R"({"objects": [{"name": "Big", "size": [10, -2e6]}]})",
             {"object 'Big'", "field 'size'", "within -1000000..1000000"}},
        Case{"PositionAtTheLimit", R"({"objects": [{"name": "Edge", "pos": [-1e6, 1e6]}]})", {}},
        Case{"NestedAtTheLimit", nested(64), {}},
        Case{"NestedTooDeep", nested(65), {"field 'children'", "nested more than 64 deep"}},
        Case{"NestedThousandsDeep", nested(20000), {"nested more than 64 deep"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder named like a scene is listed with the scenes, but loading it is refused.
TEST(SceneFileFolder, IsRefusedByItsNameAndTheSceneStays) {
    scratch::Content content(scratch::Scenes{{"good", R"({"objects": [{"name": "Stays"}]})"}});
    std::filesystem::create_directories(content.dir() / "scenes" / "folder.json");
    scratch::Engine game(content.dir());
    game.load("good");
    std::string error;
    EXPECT_FALSE(game.engine.loadSceneNow("folder", &error));
    EXPECT_EQ(error, "scenes/folder.json: not a file");
    EXPECT_EQ(game.engine.sceneName(), "good");
}

}  // namespace
