// Content that is not a folder (an Android package's assets): the engine reads the scenes,
// settings and file names through the port's ContentFiles alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/game_kinds.h"
#include "tests/engine/load_every_scene.h"

namespace {

namespace fs = std::filesystem;

// The fixture content copied into memory, its paths relative to an empty root, as assets
// are; every path asked for is remembered.
class MemoryFiles : public engine::ContentFiles {
  public:
    explicit MemoryFiles(const fs::path& from) {
        for (auto& e : fs::recursive_directory_iterator(from)) {
            fs::path rel = fs::relative(e.path(), from);
            if (e.is_directory()) {
                folders_.insert(rel);
                continue;
            }
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files_[rel] = text.str();
        }
        folders_.insert("");
    }
    bool isFolder(const fs::path& p) const override { return folders_.count(p) > 0; }
    bool isFile(const fs::path& p) const override { return files_.count(p) > 0; }
    std::optional<std::string> read(const fs::path& p) const override {
        read_.insert(p);
        auto it = files_.find(p);
        return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::vector<std::string> filesIn(const fs::path& folder) const override {
        std::vector<std::string> out;
        for (auto& [p, text] : files_)
            if (p.parent_path() == folder) out.push_back(p.filename().string());
        return out;
    }
    const std::set<fs::path>& readPaths() const { return read_; }

  private:
    std::map<fs::path, std::string> files_;
    std::set<fs::path> folders_;
    mutable std::set<fs::path> read_;
};

class ContentFilesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static bool registered = (registerGameKinds(), true);
        (void)registered;
    }
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>(FIXTURE_CONTENT_DIR);
};

// Each fixture scene loads, or is refused with the same reason, as from the folder.
TEST_F(ContentFilesTest, EveryFixtureSceneLoadsAsFromTheFolder) {
    engine::Content onDisk(FIXTURE_CONTENT_DIR);
    engine::Content content("", files);
    EXPECT_EQ(content.settings(), onDisk.settings());
    auto fromFolder = loadEveryScene(onDisk);
    EXPECT_EQ(loadEveryScene(content), fromFolder);
    EXPECT_GT(std::count_if(fromFolder.begin(), fromFolder.end(),
                            [](auto& s) { return s.second == "loads"; }),
              10);
    for (auto& [scene, outcome] : fromFolder)
        EXPECT_TRUE(files->readPaths().count(fs::path("scenes") / (scene + ".json"))) << scene;
}

TEST_F(ContentFilesTest, NamesAreLookedUpInTheFilesNotOnDisk) {
    engine::Content content("", files);
    ASSERT_FALSE(files->filesIn("pictures").empty());
    std::string picture = files->filesIn("pictures").front();
    EXPECT_EQ(content.picturePath(picture), fs::path("pictures") / picture);
    EXPECT_FALSE(content.picturePath("no-such.png"));
    // The picture's header is checked through the files too.
    EXPECT_EQ(content.pictureProblem(picture), "");
    EXPECT_TRUE(files->readPaths().count(fs::path("pictures") / picture));
    EXPECT_FALSE(content.readFile("no-such.json"));
}

}  // namespace
