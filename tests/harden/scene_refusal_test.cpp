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
             control(R"({"kind": "Dropdown", "onChange": "Example.OnCountriesListChange"})"),
             {}},
        Case{"PositionFarOffScreen",
             R"({"objects": [{"name": "Far", "pos": [3e38, 0]}]})",
             {"object 'Far'", "field 'pos'", "within -1000000..1000000"}},
        Case{"SizeBeyondAnyScreen",
             R"({"objects": [{"name": "Big", "size": [10, -2e6]}]})",
             {"object 'Big'", "field 'size'", "within -1000000..1000000"}},
        // The content's tools cannot read such a file, so the game does not either.
        Case{"ByteOrderMarkBeforeTheScene",
             "\xEF\xBB\xBF"
             R"({"objects": [{"name": "Marked"}]})",
             {"not valid JSON", "UTF-8 byte-order mark"}},
        Case{"PositionAtTheLimit", R"({"objects": [{"name": "Edge", "pos": [-1e6, 1e6]}]})", {}},
        Case{"NestedAtTheLimit", nested(64), {}},
        Case{"NestedTooDeep", nested(65), {"field 'children'", "nested more than 64 deep"}},
        Case{"NestedThousandsDeep", nested(20000), {"nested more than 64 deep"}},
        // A doubled key once turned a controller into a picture without a word.
        Case{"KindTwiceInAComponent",
             R"({"objects": [{"name": "Splash", "components": [
                 {"kind": "Example", "kind": "Image"}]}]})",
             {"object 'Splash'", "component 'Image'", "key 'kind'", "appears twice"}},
        Case{"FieldTwice",
             R"({"objects": [{"name": "Wall", "children": [{"name": "Note", "components": [
                 {"kind": "Label", "text": "a", "fontSize": 30, "text": "b"}]}]}]})",
             {"object 'Wall/Note'", "component 'Label'", "key 'text'", "appears twice"}},
        Case{"NameTwice",
             R"({"objects": [{"name": "A", "pos": [0, 0], "name": "B"}]})",
             {"object 'B'", "key 'name'", "appears twice"}},
        Case{"ObjectsTwice",
             R"({"objects": [], "objects": [{"name": "A"}]})",
             {"key 'objects'", "appears twice"}},
        Case{"SameKeysInSiblingObjects",
             R"({"objects": [{"name": "A", "pos": [1, 1]}, {"name": "B", "pos": [1, 1]}]})",
             {}},
        Case{"MergeMarkerAfterTheScene",
             "{\"objects\": []}\n<<<<<<< HEAD\n{\"objects\": []}\n",
             {"expected end of input"}},
        Case{"SecondValueAfterTheScene",
             R"({"objects": []} {"objects": []})",
             {"expected end of input"}},
        Case{"BlanksAfterTheScene", "{\"objects\": []}\n\n \t\n", {}},
        Case{"TextBeyondTheLimit",
             R"({"objects": [{"name": "Diary", "components": [{"kind": "Label", "text": ")" +
                 std::string(8193, 'a') + R"("}]}]})",
             {"object 'Diary'", "component 'Label'", "key 'text'", "8193 bytes", "at most 8192"}},
        Case{"TextAtTheLimit",
             R"({"objects": [{"name": "Diary", "components": [{"kind": "Label", "text": ")" +
                 std::string(8192, 'a') + R"("}]}]})",
             {}},
        Case{
            "TextBeyondTheLimitInAList",
            R"({"objects": [{"name": "Texts", "components": [{"kind": "Example", "texts": ["a", ")" +
                std::string(9000, 'b') + R"("]}]}]})",
            {"object 'Texts'", "component 'Example'", "key 'texts'", "9000 bytes"}},
        Case{"NameBeyondTheLimit",
             R"({"objects": [{"name": ")" + std::string(10000, 'n') + R"("}]})",
             {"key 'name'", "10000 bytes"}}),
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
