// Scene files are checked in full when loaded; anything unusable is refused with a message
// that names the file, the object and the field, and the loaded scene stays.
#include "engine/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/scenes.h"
#include "platform/widgets.h"
#include "tests/engine/scratch.h"

namespace {

// Managers comes before Canvas in the list, yet its fields hold paths into Canvas, so a path may
// name an object that stands later in the file. A binding is written as kind, dot, handler.
const char* kGood = R"({"objects": [
    {"name": "Managers", "components": [
        {"kind": "Moves", "PanelRooms": "Canvas/PanelRooms", "PanelItems": "Canvas/PanelItems"}]},
    {"name": "Canvas", "children": [
        {"name": "PanelRooms", "children": [
            {"name": "Arrow", "components": [
                {"kind": "Image", "picture": "arrow.png"},
                {"kind": "Button", "onTap": "Moves.STAGE02"}]}]},
        {"name": "PanelItems"}]}]})";

// A scene like the good one with one more object, Canvas/Thing, written as `thing`.
std::string withThing(const std::string& thing) {
    // The text becomes Canvas's only child. Managers carries a Moves so that bindings like
    // "Moves.STAGE02" have something to call, which leaves the pasted object as the one cause of a
    // refusal.
    return R"({"objects": [
        {"name": "Managers", "components": [{"kind": "Moves"}]},
        {"name": "Canvas", "children": [)" +
           thing + "]}]}";
}

// The name doubles as the test's name, so it must be unique and made of letters and digits.
// PrintTo shows it in place of the whole scene text.
struct Refusal {
    const char* name;
    std::string scene;
    std::vector<std::string> saying;  // parts of the message besides the file's name
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

// Each scene has one thing wrong. 3000000000 does not fit an int, nor 1e39 a float, so both are
// refused instead of being cut down. The picture "../settings.json" does exist relative to the
// pictures folder, so finding a file is not enough to accept a name. The last two fail before any
// object is read, so their messages name none.
const std::vector<Refusal> kRefusals{
    {"UnknownKind",
     withThing(R"({"name": "Thing", "components": [{"kind": "Nope"}]})"),
     {"object 'Canvas/Thing'", "field 'kind'", "unknown component kind 'Nope'"}},
    {"UnknownField",
     withThing(R"({"name": "Thing", "components": [{"kind": "Image", "colour": [1, 0, 0]}]})"),
     {"object 'Canvas/Thing'", "field 'Image.colour'", "unknown field"}},
    {"UnknownHandlerInABinding",
     withThing(
         R"({"name": "Thing", "components": [{"kind": "Button", "onTap": "Moves.STAGE121"}]})"),
     {"object 'Canvas/Thing'", "field 'Button.onTap'", "Moves has no handler 'STAGE121'"}},
    {"UnknownHandlerAfterTheFirst",
     withThing(R"({"name": "Thing", "components": [
         {"kind": "Button", "onTap": "Moves.STAGE02", "thenTap": "Moves.STAGE121"}]})"),
     {"object 'Canvas/Thing'", "field 'Button.thenTap'", "Moves has no handler 'STAGE121'"}},
    {"SecondHandlerWithoutAFirst",
     withThing(
         R"({"name": "Thing", "components": [{"kind": "Button", "thenTap": "Moves.STAGE02"}]})"),
     {"object 'Canvas/Thing'", "field 'Button.thenTap'",
      "comes after an onTap, and there is none"}},
    {"WrongValueType",
     withThing(R"({"name": "Thing", "components": [{"kind": "Image", "drawn": "yes"}]})"),
     {"object 'Canvas/Thing'", "field 'Image.drawn'", "must be a boolean"}},
    {"NumberForAnInteger",
     withThing(R"({"name": "Thing", "components": [{"kind": "Label", "fontSize": 1.5}]})"),
     {"object 'Canvas/Thing'", "field 'Label.fontSize'", "must be an integer"}},
    {"BadObjectPath",
     withThing(
         R"({"name": "Thing", "components": [{"kind": "Moves", "PanelRooms": "Canvas/Nowhere"}]})"),
     {"object 'Canvas/Thing'", "field 'Moves.PanelRooms'", "no object at path 'Canvas/Nowhere'"}},
    {"IntegerTooLarge",
     withThing(R"({"name": "Thing", "components": [{"kind": "Label", "fontSize": 3000000000}]})"),
     {"object 'Canvas/Thing'", "field 'Label.fontSize'", "must be an integer"}},
    {"NumberTooLarge",
     withThing(R"({"name": "Thing", "pos": [1e39, 0]})"),
     {"object 'Canvas/Thing'", "field 'pos'", "must be [x, y]"}},
    {"MissingPicture",
     withThing(R"({"name": "Thing", "components": [{"kind": "Image", "picture": "nope.png"}]})"),
     {"object 'Canvas/Thing'", "field 'Image.picture'", "no picture 'nope.png'"}},
    {"PictureOutsideThePicturesFolder",
     withThing(
         R"({"name": "Thing", "components": [{"kind": "Image", "picture": "../settings.json"}]})"),
     {"object 'Canvas/Thing'", "field 'Image.picture'", "no picture '../settings.json'"}},
    {"MissingSound",
     withThing(R"({"name": "Thing", "components": [{"kind": "AudioSource", "clip": "none.wav"}]})"),
     {"object 'Canvas/Thing'", "field 'AudioSource.clip'", "no sound 'none.wav'"}},
    {"UnknownObjectKey",
     withThing(R"({"name": "Thing", "colour": "red"})"),
     {"object 'Canvas/Thing'", "field 'colour'", "unknown key"}},
    {"ValueOutOfRange",
     withThing(R"({"name": "Thing", "components": [{"kind": "Slider", "value": 2}]})"),
     {"object 'Canvas/Thing'", "field 'Slider.value'", "0..1"}},
    {"BadJson", R"({"objects": [{"name": "Thing",)", {"not valid JSON"}},
    {"NoObjectsList", R"({"things": []})", {"objects"}},
};

class SceneLoader : public ::testing::TestWithParam<Refusal> {
  protected:
    // Every case starts from a fresh folder holding the good scene; the test adds its bad one
    // beside it.
    SceneLoader() : content(scratch::Scenes{{"good", kGood}}) {}
    scratch::Content content;
};

TEST_P(SceneLoader, RefusesWithFileObjectAndFieldAndKeepsTheLoadedScene) {
    content.addScene("bad", GetParam().scene);
    scratch::Engine game(content.dir());
    game.load("good");
    // Kept to compare addresses after the refusal: a scene loaded anew would also have an Arrow,
    // so finding one by name would not show that the old scene stayed.
    platform::Object* arrow = game.engine.findObject("Arrow");
    std::string error;
    EXPECT_FALSE(game.engine.loadSceneNow("bad", &error));
    EXPECT_NE(error.find("scenes/bad.json"), std::string::npos) << error;
    // The parts are looked for one by one, so the wording between them may change without breaking
    // the test.
    for (const std::string& part : GetParam().saying)
        EXPECT_NE(error.find(part), std::string::npos) << "'" << part << "' missing in: " << error;
    ASSERT_FALSE(game.engine.errors().empty());
    EXPECT_EQ(game.engine.errors().back(), error) << "the refusal is logged";
    EXPECT_EQ(game.engine.sceneName(), "good");
    EXPECT_EQ(game.engine.findObject("Arrow"), arrow);
    // Nothing of the refused scene may have slipped into the tree, not even objects that were fine
    // in themselves.
    EXPECT_EQ(game.engine.findObject("Thing"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SceneLoader, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneLoaderFields, SetsEveryValueOfTheFile) {
    scratch::Content content(scratch::Scenes{{"good", kGood}});
    scratch::Engine game(content.dir());
    game.load("good");
    // A full path from the root works here as well as the bare name used in the other tests.
    platform::Object* arrow = game.engine.findObject("Canvas/PanelRooms/Arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get<platform::Image>()->picture.name, "arrow.png");
    // The one text "Moves.STAGE02" is split at the dot into the kind and its handler.
    EXPECT_EQ(arrow->get<platform::Button>()->onTap.kind, "Moves");
    EXPECT_EQ(arrow->get<platform::Button>()->onTap.handler, "STAGE02");
}

class SceneNames : public ::testing::TestWithParam<std::string> {};

// "../x" would reach a scene file lying just outside the scenes folder.
TEST_P(SceneNames, NamesOfNoSceneAreRefusedAndTheCurrentSceneStays) {
    scratch::Content content(scratch::Scenes{{"good", kGood}});
    scratch::writeFile(content.dir() / "x.json", kGood);
    // What "sub/good" would reach. Both stray files hold a valid scene, so it is the name that
    // gets them refused and not their content.
    scratch::writeFile(content.dir() / "scenes" / "sub" / "good.json", kGood);
    scratch::Engine game(content.dir());
    game.load("good");
    platform::Object* arrow = game.engine.findObject("Arrow");

    std::string error;
    EXPECT_FALSE(game.engine.loadSceneNow(GetParam(), &error));
    EXPECT_EQ(error, "no scene named '" + GetParam() + "'");
    // The way game code asks: at the end of the frame.
    game.engine.dispatch([&] { platform::loadScene(GetParam()); });
    // The request is handled at the end of the first frame; the second runs on the scene that was
    // kept.
    game.frames(2);
    EXPECT_EQ(game.engine.errors().back(), "no scene named '" + GetParam() + "'");
    EXPECT_EQ(game.engine.sceneName(), "good");
    EXPECT_EQ(game.engine.findObject("Arrow"), arrow);
}

// "GOOD" and "good " come close to a real name, and a file system that ignores case would even
// open the first, so names have to match exactly.
INSTANTIATE_TEST_SUITE_P(Unsafe, SceneNames,
                         ::testing::Values("../x", "nope", "", "sub/good", "good.json",
                                           "/etc/passwd", "GOOD", "good "),
                         [](const auto& info) {
                             std::string name;
                             // Test names take only letters, digits and underscores, so "sub/good"
                             // becomes "case3_sub_good". The index keeps names apart and gives the
                             // empty text a name too, "case2_".
                             for (char c : info.param) name += isalnum(c) ? c : '_';
                             return "case" + std::to_string(info.index) + "_" + name;
                         });

TEST(SceneNamesKnown, AKnownNameAskedByGameCodeLoadsAtTheEndOfTheFrame) {
    scratch::Content content(scratch::Scenes{{"good", kGood}, {"other", R"({"objects": []})"}});
    scratch::Engine game(content.dir());
    game.load("good");
    // Asking only notes the wish: the scene is still "good" after the dispatch, so the code that
    // asked can go on using its objects until the frame ends.
    game.engine.dispatch([] { platform::loadScene("other"); });
    EXPECT_EQ(game.engine.sceneName(), "good");
    game.frames(1);
    EXPECT_EQ(game.engine.sceneName(), "other");
    // The other scene has no objects, so an Arrow found here could only be left over from the old
    // one.
    EXPECT_EQ(game.engine.findObject("Arrow"), nullptr);
}

}  // namespace
