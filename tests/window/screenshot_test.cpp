// `escape --screenshot` in a real window on a virtual X display: the fixture room drawn,
// then drawn again after a view change.
#include <SDL_image.h>

#include <cstdlib>

#include "window_support.h"

namespace window_test {
namespace {

bool haveXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() { SDL_FreeSurface(surface); }
    SDL_Color at(int x, int y) const {
        auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int distinctColours() const {
        std::set<Uint32> seen;
        for (int y = 0; y < surface->h; y += 8)
            for (int x = 0; x < surface->w; x += 8) {
                SDL_Color c = at(x, y);
                seen.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        return static_cast<int>(seen.size());
    }
};

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!haveXvfbRun())
            GTEST_SKIP() << "xvfb-run is not installed; the screenshot test needs it";
    }
    // Runs the script's lines through `escape --screenshot` and loads the picture it wrote.
    void take(const std::string& name, const std::string& script, Shot& shot) {
        auto scriptFile = dir.path() / (name + ".script");
        auto png = dir.path() / (name + ".png");
        writeFile(scriptFile, script);
        // In a sanitizer build the X and GL client libraries hold memory to the end; leaks of
        // our own are the in-process tests' business.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string env = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' ";
        // The X authority file in the test's folder: xvfb-run's own temporary folder sometimes
        // cannot be removed as the server ends, and xvfb-run then exits with 5.
        std::string command = env + "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -f '" +
                              (dir.path() / "xauth").string() + "' -s '-screen 0 1280x1024x24' '" +
                              std::string(ESCAPE_BINARY) + "' --screenshot '" + png.string() +
                              "' --script '" + scriptFile.string() + "' --content '" +
                              FIXTURE_CONTENT_DIR + "' --data-dir '" + dir.path().string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot.surface->w, 1080);
        ASSERT_EQ(shot.surface->h, 1920);
    }
    TempDir dir;
};

TEST_F(ScreenshotTest, FixtureRoomIsDrawnAndAViewChangeMovesIt) {
    Shot first, second;
    take("view1", "scene testroom\nframes 1\n", first);
    take("view2", "scene testroom\nframes 1\ntap STAGE02\nframes 1\n", second);
    EXPECT_GE(first.distinctColours(), 3) << "letterbox, view and arrow at least";
    // The frame's centre: canvas (0, 160) is pixel (540, 800).
    SDL_Color before = first.at(540, 800), after = second.at(540, 800);
    EXPECT_GT(before.r, before.b) << "view 1 is the red one";
    EXPECT_GT(after.b, after.r) << "view 2, the blue one, has moved into the frame";
    // Above the frame nothing is drawn in either.
    EXPECT_EQ(first.at(540, 20).r + first.at(540, 20).g + first.at(540, 20).b, 0);
}

}  // namespace
}  // namespace window_test
