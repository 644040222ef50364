// Something that is not a plain file where the store or its journal belongs: a FIFO would
// block the open until some other program wrote to it, so the game never started. Each is
// reported by name and set aside, and the game starts with its saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "engine/sqlite_store.h"
#include "tests/engine/scratch.h"
#include "tests/engine/store_file.h"

namespace {

namespace fs = std::filesystem;

// A listening socket file at `path`, closed with this object.
struct SocketFile {
    explicit SocketFile(const fs::path& path) {
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        made = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~SocketFile() {
        if (fd >= 0) close(fd);
    }
    int fd = -1;
    bool made = false;
};

class OddFile : public ::testing::TestWithParam<std::string> {
  protected:
    fs::path store() const { return data.path() / "save.db"; }
    fs::path odd() const { return data.path() / GetParam(); }

    // Opens the store on a thread of its own: a blocked open fails the test instead of
    // hanging it, and a writer opened on each FIFO lets the blocked thread go.
    std::unique_ptr<engine::SqliteStore> openWithin(std::chrono::seconds limit) {
        auto opening = std::async(std::launch::async, [this] {
            return std::make_unique<engine::SqliteStore>(
                store(), [this](const std::string& line) { reports.push_back(line); });
        });
        if (opening.wait_for(limit) == std::future_status::ready) return opening.get();
        for (const fs::path& fifo : {odd(), store()}) {
            int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        opening.wait();
        ADD_FAILURE() << "opening the store blocked on " << odd();
        return nullptr;
    }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (auto& entry : fs::directory_iterator(data.path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(entry.path());
        return out;
    }

    scratch::TempDir data;
    std::vector<std::string> reports;
};

TEST_P(OddFile, AFifoIsReportedByNameAndSetAsideWithoutBlocking) {
    if (GetParam() != "save.db") scratch::storeRows(store(), {{"flag007", 1}});
    ASSERT_EQ(mkfifo(odd().c_str(), 0600), 0);
    auto opened = openWithin(std::chrono::seconds(10));
    ASSERT_TRUE(opened);
    ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(reports);
    EXPECT_NE(reports[0].find(odd().string()), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("a FIFO"), std::string::npos) << reports[0];
    ASSERT_EQ(setAside().size(), 1u);
    EXPECT_TRUE(fs::is_fifo(setAside()[0])) << "kept as it was";
    // The saves beside the odd journal are read, and new ones kept.
    EXPECT_EQ(opened->getInt("flag007"), GetParam() == "save.db" ? 0 : 1);
    opened->setInt("flag010", 1);
    EXPECT_TRUE(opened->saveNow());
    opened.reset();
    EXPECT_EQ(scratch::storedRows(store()).at("flag010"), 1);
}

TEST_P(OddFile, ASocketIsSetAsideToo) {
    if (GetParam() != "save.db") scratch::storeRows(store(), {{"flag007", 1}});
    SocketFile socket(odd());
    ASSERT_TRUE(socket.made);
    auto opened = openWithin(std::chrono::seconds(10));
    ASSERT_TRUE(opened);
    ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(reports);
    EXPECT_NE(reports[0].find("a socket"), std::string::npos) << reports[0];
    EXPECT_TRUE(opened->saveNow());
}

INSTANTIATE_TEST_SUITE_P(Names, OddFile,
                         ::testing::Values("save.db", "save.db-journal", "save.db-wal"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.' || c == '-') c = '_';
                             return name;
                         });

}  // namespace
