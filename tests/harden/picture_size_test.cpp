// Pictures whose header claims more than can be drawn: the size is read from the header of
// each format the game reads, and a scene or country list naming such a picture is refused
// by the picture's name before anything decodes it.
#include <gtest/gtest.h>

#include "engine/country_list.h"
#include "engine/picture_header.h"
#include "tests/engine/scratch.h"
#include "tests/harden/huge_pictures.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureHeader, StatesTheSizeEachFormatClaims) {
    scratch::TempDir dir;
    for (const auto& picture : harden::hugePictures()) {
        SCOPED_TRACE(picture.name);
        scratch::writeFile(dir.path() / picture.name, picture.bytes);
        auto header = engine::readPictureHeader(dir.path() / picture.name);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, picture.width);
        EXPECT_EQ(header->height, picture.height);
        std::string problem = engine::pictureProblem(dir.path() / picture.name);
        // The height is looked for because it is over the limit in every picture of the list;
        // tall.png is only 16 wide.
        EXPECT_NE(problem.find(std::to_string(picture.height)), std::string::npos) << problem;
        EXPECT_NE(problem.find("at most 4096"), std::string::npos) << problem;
    }
}

// Walks both sides of the limit for width and height apart. A side of 0 is refused too, and
// 0xFFFFFFFF would be -1 in a signed 32-bit integer, which a check against the upper limit alone
// would let through.
TEST(PictureHeader, TheLimitItselfIsDrawnAndOneMoreIsNot) {
    scratch::TempDir dir;
    const struct {
        unsigned width, height;
        bool drawn;
    } cases[] = {{4096, 4096, true}, {1, 1, true},   {4097, 16, false},
                 {16, 4097, false},  {0, 16, false}, {0xFFFFFFFF, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        scratch::writeFile(dir.path() / "p.png", harden::pngHeader(c.width, c.height));
        // An empty problem text means the picture can be drawn.
        EXPECT_EQ(engine::pictureProblem(dir.path() / "p.png").empty(), c.drawn);
    }
}

TEST(PictureHeader, FilesOfNoKnownFormatOrCutShortHaveNone) {
    scratch::TempDir dir;
    const std::string png = harden::pngHeader(10, 10);
    // Each header breaks off before its size is complete: the first 20 bytes of the PNG end right
    // after the width, the RIFF file stops before its first chunk, and the JPEG stops after the
    // length of its first segment.
    for (const std::string& bytes :
         {std::string(), std::string("plain text"), png.substr(0, 20), std::string("GIF89a\x01"),
          std::string("RIFF\0\0\0\0WEBP", 12), std::string("\xFF\xD8\xFF\xE0\x00\x10", 6)}) {
        scratch::writeFile(dir.path() / "p", bytes);
        EXPECT_FALSE(engine::readPictureHeader(dir.path() / "p").has_value()) << bytes.size();
    }
}

TEST(PictureHeader, ScenesNamingAHugePictureAreRefusedByTheirName) {
    scratch::Scenes scenes{{"good", R"({"objects": [{"name": "Stays"}]})"}};
    // One scene for each picture, named after the file with the dot turned into an underscore:
    // huge.png gives the scene huge_png.
    for (const auto& picture : harden::hugePictures())
        scenes[picture.name.substr(0, picture.name.find('.')) + "_" +
               picture.name.substr(picture.name.find('.') + 1)] =
            R"({"objects": [{"name": "Wall", "components": [
                {"kind": "Image", "picture": "big/)" +
            picture.name + R"("}]}]})";
    scratch::Content content(scenes);
    for (const auto& picture : harden::hugePictures())
        scratch::writeFile(content.dir() / "pictures" / "big" / picture.name, picture.bytes);
    scratch::Engine game(content.dir());
    // A good scene is loaded first, so that there is one to keep when the others are refused.
    game.load("good");
    for (const auto& [scene, text] : scenes) {
        if (scene == "good") continue;
        SCOPED_TRACE(scene);
        // Turns the scene name back into the file name. It must split at the last underscore, as
        // upside_down_bmp stands for upside_down.bmp.
        std::string picture =
            "big/" + scene.substr(0, scene.rfind('_')) + "." + scene.substr(scene.rfind('_') + 1);
        std::string error;
        ASSERT_FALSE(game.engine.loadSceneNow(scene, &error));
        // The message has to lead to the fault: scene file, object, field and picture.
        for (const std::string& part : {"scenes/" + scene + ".json", std::string("'Wall'"),
                                        std::string("Image.picture"), picture})
            EXPECT_NE(error.find(part), std::string::npos) << part << " missing in: " << error;
        // Checked after each refusal, so a failed load that dropped the scene shows at the picture
        // that caused it.
        EXPECT_EQ(game.engine.sceneName(), "good");
    }
}

// The list is read directly, without an engine. A refusal must leave it empty and name both the
// country's code and the flag's file.
TEST(PictureHeader, CountryListWithAHugeFlagIsRefusedNamingTheCountry) {
    scratch::Content content(scratch::Scenes{});
    const auto& huge = harden::hugePictures().front();
    scratch::writeFile(content.dir() / "pictures" / "flags" / "xx.png", huge.bytes);
    scratch::writeFile(
        content.dir() / "countries.json",
        R"({"countries": [{"code": "XX", "name": " Big", "flag": "flags/xx.png"}]})");
    engine::Content read(content.dir());
    std::vector<platform::Country> list;
    std::string problem = engine::readCountryList(read, list);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(problem.find("XX"), std::string::npos) << problem;
    EXPECT_NE(problem.find("flags/xx.png"), std::string::npos) << problem;
}

}  // namespace
