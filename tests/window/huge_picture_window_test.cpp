// The game in a real window on a virtual X display, given scenes that name tiny pictures
// with huge headers: each is refused at load by its file's name, and nothing is decoded.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/harden/huge_pictures.h"
#include "window_support.h"

namespace window_test {
namespace {

// Each picture gets its own run of the real program in a child process, judged by its exit status
// and what it wrote to stderr.
TEST(HugePictureWindow, SceneNamingAHugePictureIsRefusedByNameWithoutDecoding) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    writeFile(dir.path() / "content" / "settings.json", "{}");
    for (const auto& picture : harden::hugePictures()) {
        SCOPED_TRACE(picture.name);
        // The picture and the scene naming it must both be in place before the program starts; the
        // scene and script are overwritten on each round.
        writeFile(dir.path() / "content" / "pictures" / picture.name, picture.bytes);
        writeFile(dir.path() / "content" / "scenes" / "wall.json",
                  R"({"objects": [{"name": "Wall", "size": [1080, 1920], "components": [
                      {"kind": "Image", "picture": ")" +
                      picture.name + R"("}]}]})");
        writeFile(dir.path() / "show.script", "scene wall\nframes 2\n");
        // getenv gives null when the variable is unset, and a std::string must not be built from
        // null. Options already set are kept, with leak detection turned off after them.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // xvfb-run -a picks a free display number, and the dummy audio driver needs no sound card.
        // Stderr goes to a file that each run truncates, so the checks below see only this
        // picture's messages.
        std::string command =
            "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' " +
            "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" +
            std::string(ESCAPE_BINARY) + "' --screenshot '" + (dir.path() / "shot.png").string() +
            "' --script '" + (dir.path() / "show.script").string() + "' --content '" +
            (dir.path() / "content").string() + "' --data-dir '" + (dir.path() / "data").string() +
            "' 2>'" + (dir.path() / "err").string() + "'";
        int status = std::system(command.c_str());
        // The exit status means something only after a normal exit, so this has to be asserted
        // first.
        ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream err(dir.path() / "err");
        // The extra parentheses keep this from being parsed as a function declaration.
        std::string errors((std::istreambuf_iterator<char>(err)), {});
        // The name and the size limit are both required, so failing for another reason, such as a
        // missing file, doesn't pass.
        EXPECT_NE(errors.find("picture '" + picture.name + "'"), std::string::npos) << errors;
        EXPECT_NE(errors.find("at most 4096"), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace window_test
