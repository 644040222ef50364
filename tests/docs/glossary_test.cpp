// docs/glossary.md is the one place that says what each kind content binds to is for: a kind
// registered without a line there, or a line left for a kind that is gone, misleads the next
// person who writes a scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_kinds.h"
#include "platform/kinds.h"

namespace {

const std::filesystem::path kSourceDir = ESCAPE_SOURCE_DIR;

struct Entry {
    std::string kind;
    std::vector<std::string> files;  // where its code is, as the line names it
};

// An entry is a row of the "Kinds" section's table whose first cell is the kind in backticks;
// the files are the backticked paths of its last cell. Other sections name fields and
// handlers, which are no kinds.
std::vector<Entry> readGlossary() {
    std::ifstream in(kSourceDir / "docs/glossary.md");
    EXPECT_TRUE(in) << "docs/glossary.md cannot be read";
    const std::regex row(R"(^\| `([A-Za-z0-9_]+)` \|.*\|([^|]*)\|\s*$)");
    const std::regex path("`([^` ]+/[^` ]+)`");
    std::vector<Entry> entries;
    std::string line;
    std::smatch m;
    bool inKinds = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inKinds = line == "## Kinds";
        if (!inKinds || !std::regex_match(line, m, row)) continue;
        Entry e{m[1], {}};
        const std::string where = m[2];
        for (std::sregex_iterator p(where.begin(), where.end(), path), end; p != end; ++p)
            e.files.push_back((*p)[1]);
        entries.push_back(e);
    }
    return entries;
}

std::set<std::string> glossaryKinds() {
    std::set<std::string> kinds;
    for (const Entry& e : readGlossary()) kinds.insert(e.kind);
    return kinds;
}

// Run in a fresh process (see below): there the registry holds the game's kinds alone.
[[noreturn]] void exitWithKindsMissingFromGlossary() {
    registerGameKinds();
    const std::set<std::string> listed = glossaryKinds();
    int missing = 0;
    for (const std::string& kind : platform::Registry::instance().names()) {
        if (listed.count(kind)) continue;
        std::cerr << "docs/glossary.md has no line for kind " << kind << "\n";
        missing++;
    }
    std::exit(missing == 0 ? 0 : 1);
}

}  // namespace

// Other tests register kinds of their own in the same process; the threadsafe style starts
// the check in a process of its own, whose registry holds only what registerGameKinds adds.
TEST(Glossary, HasALineForEveryKindContentMayName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithKindsMissingFromGlossary(), testing::ExitedWithCode(0), "");
}

TEST(Glossary, NamesOnlyKindsThatAreRegistered) {
    registerGameKinds();
    const platform::Registry& registry = platform::Registry::instance();
    for (const std::string& kind : glossaryKinds())
        EXPECT_NE(registry.find(kind), nullptr)
            << "docs/glossary.md names kind " << kind << ", which is not registered";
}

TEST(Glossary, EveryLineSaysWhereItsCodeIs) {
    const std::vector<Entry> entries = readGlossary();
    ASSERT_FALSE(entries.empty()) << "docs/glossary.md holds no kind lines";
    for (const Entry& e : entries) {
        EXPECT_FALSE(e.files.empty()) << e.kind << ": the line names no file";
        for (const std::string& file : e.files)
            EXPECT_TRUE(std::filesystem::exists(kSourceDir / file))
                << e.kind << ": " << file << " does not exist";
    }
}
