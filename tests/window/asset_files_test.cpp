// Content as packed assets: known by the index the build writes, read through SDL's streams.
#include "backends/sdl/asset_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_kinds.h"
#include "tests/engine/load_every_scene.h"
#include "window_support.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

// Holds a temporary folder for each test and builds the index that AssetFiles needs. The game's
// component kinds are registered before the first test, since loading the fixture scenes depends
// on them.
class AssetFilesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A static local is initialised once per process, so the kinds aren't registered again if
        // the suite is set up a second time.
        static bool registered = (registerGameKinds(), true);
        (void)registered;
    }
    // The index as the Android build writes it.
    std::string writeIndex(const fs::path& content) {
        // The index goes into the temporary folder, outside the content it lists.
        fs::path index = dir.path() / "content-index.txt";
        std::string command = std::string("'") + ESCAPE_CMAKE + "' -DCONTENT='" + content.string() +
                              "' -DOUT='" + index.string() + "' -P '" + ESCAPE_SOURCE_DIR +
                              "/tools/content_index.cmake'";
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return index.string();
    }
    TempDir dir;
};

TEST_F(AssetFilesTest, EveryFixtureSceneLoadsAsFromTheFolder) {
    auto files =
        std::make_shared<sdl::AssetFiles>(FIXTURE_CONTENT_DIR, writeIndex(FIXTURE_CONTENT_DIR));
    // Both read the same folder, one directly and one through the index, so a difference comes
    // from the way of reading.
    engine::Content onDisk(FIXTURE_CONTENT_DIR);
    engine::Content packed(FIXTURE_CONTENT_DIR, files);
    EXPECT_EQ(packed.sceneNames(), onDisk.sceneNames());
    EXPECT_EQ(packed.settings(), onDisk.settings());
    EXPECT_EQ(loadEveryScene(packed), loadEveryScene(onDisk));
}

TEST_F(AssetFilesTest, OnlyWhatTheIndexNamesIsThere) {
    fs::path content = dir.path() / "content";
    fs::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "a.json") << "{\"objects\": []}";
    std::string index = writeIndex(content);
    // It is on disk but was written after the index, so only the index can make the checks below
    // say it isn't there.
    std::ofstream(content / "scenes" / "later.json") << "{\"objects\": []}";  // not indexed
    sdl::AssetFiles files(content, index);
    EXPECT_TRUE(files.isFolder(content / "scenes"));
    EXPECT_TRUE(files.isFile(content / "scenes" / "a.json"));
    EXPECT_FALSE(files.isFile(content / "scenes" / "later.json"));
    EXPECT_FALSE(files.read(content / "scenes" / "later.json"));
    EXPECT_EQ(files.read(content / "scenes" / "a.json"), "{\"objects\": []}");
    EXPECT_EQ(files.filesIn(content / "scenes"), std::vector<std::string>{"a.json"});
    EXPECT_EQ(files.readAt(content / "scenes" / "a.json", 2, 7), "objects");
    // The text is 15 bytes long: from offset 12 only 3 are left, so asking for 100 gives those 3
    // and no error.
    EXPECT_EQ(files.readAt(content / "scenes" / "a.json", 12, 100), "[]}");
    EXPECT_FALSE(files.readAt(content / "scenes" / "later.json", 0, 1));
}

TEST_F(AssetFilesTest, AMissingIndexIsAnError) {
    // The constructor itself throws, so a missing index shows before a file is asked for.
    EXPECT_THROW(sdl::AssetFiles(dir.path(), (dir.path() / "none.txt").string()),
                 std::runtime_error);
}

}  // namespace
}  // namespace window_test
