// The window's picture cache reads a picture's size from its header before decoding: a
// small file claiming a huge picture is refused by name, once, and drawn as nothing, while
// pictures of a drawable size decode as before in each format.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "backends/sdl/picture_cache.h"
#include "tests/harden/huge_pictures.h"
#include "window_support.h"

namespace window_test {
namespace {

using ::testing::HasSubstr;

class PictureLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(dir.path() / "settings.json", "{}");
        for (const auto& picture : harden::hugePictures())
            writeFile(dir.path() / "pictures" / picture.name, picture.bytes);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
        SDL_SaveBMP(s, (dir.path() / "pictures" / "small.bmp").c_str());
        IMG_SaveJPG(s, (dir.path() / "pictures" / "small.jpg").c_str(), 90);
        SDL_FreeSurface(s);
        writePng(dir.path() / "pictures" / "small.png", 40, 30, {10, 200, 10, 255});
        // A small picture under a name of another format: the header decides the decoder.
        writePng(dir.path() / "pictures" / "named_wrong.bmp", 8, 8, {1, 2, 3, 255});
    }
    sdl::LogSink sink() {
        return [this](const std::string& line) { logged.push_back(line); };
    }
    TempDir dir;
    std::vector<std::string> logged;
};

TEST_F(PictureLimits, HugeHeadersAreRefusedByNameOnceAndNeverDecoded) {
    engine::Content content(dir.path());
    MemoryCanvas canvas(64, 64);
    sdl::PictureCache pictures(canvas.renderer(), content, sink());
    for (const auto& picture : harden::hugePictures()) {
        SCOPED_TRACE(picture.name);
        logged.clear();
        EXPECT_EQ(pictures.texture(picture.name), nullptr);
        EXPECT_EQ(pictures.texture(picture.name), nullptr);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr(picture.name));
        EXPECT_THAT(logged[0], HasSubstr("at most 4096"));
    }
    EXPECT_EQ(pictures.decodeCount(), 0);
}

TEST_F(PictureLimits, DrawableSizesDecodeInEachFormat) {
    engine::Content content(dir.path());
    MemoryCanvas canvas(64, 64);
    sdl::PictureCache pictures(canvas.renderer(), content, sink());
    for (const char* name : {"small.png", "small.bmp", "small.jpg", "named_wrong.bmp"}) {
        SCOPED_TRACE(name);
        SDL_Texture* texture = pictures.texture(name);
        ASSERT_NE(texture, nullptr) << (logged.empty() ? "" : logged.back());
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
}  // namespace window_test
