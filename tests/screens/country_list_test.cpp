#include "engine/country_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/countries.h"
#include "platform/widgets.h"
#include "screens/consent_countries.h"
#include "screens/country_picker.h"
#include "tests/screens/screen_engine.h"

namespace {

namespace fs = std::filesystem;

std::vector<platform::Country> gameCountries() {
    std::vector<platform::Country> list;
    std::string problem = engine::readCountryList(engine::Content(GAME_CONTENT_DIR), list);
    EXPECT_EQ(problem, "");
    return list;
}

TEST(GameCountryList, HoldsAllCodesInOrderOfCode) {
    auto list = gameCountries();
    ASSERT_EQ(list.size(), 249u);
    EXPECT_EQ(list[0].code, "AD");
    EXPECT_EQ(list[0].name, " Andorra");
    EXPECT_EQ(list[1].name, " United Arab Emirates");
    EXPECT_EQ(list[2].name, " Afghanistan");
    EXPECT_EQ(list.back().code, "ZW");
    for (size_t i = 1; i < list.size(); i++) EXPECT_LT(list[i - 1].code, list[i].code);
}

// Every name the consent test compares with must be a name the picker can show.
TEST(GameCountryList, ShowsEveryConsentCountryByItsListedName) {
    auto list = gameCountries();
    for (const std::string& name : consentCountryNames()) {
        bool found = std::any_of(list.begin(), list.end(),
                                 [&](const platform::Country& c) { return c.name == name; });
        EXPECT_TRUE(found) << "'" << name << "' is not shown by the picker";
    }
}

TEST(ConsentCountries, MatchTheWholeNameExactly) {
    struct Case {
        const char* text;
        bool asks;
    };
    const Case cases[] = {
        {" Germany", true},
        {" Czech Republic", true},
        {" Dominican Republic", true},
        {" United Kingdom of Great Britain", true},
        {" Andorra", false},
        {"Germany", false},
        {" germany", false},
        {" Germany ", false},
        {"  Germany", false},
        {"", false},
        {" Czechia", false},
    };
    for (const Case& c : cases) EXPECT_EQ(needsAdConsent(c.text), c.asks) << "'" << c.text << "'";
    EXPECT_EQ(consentCountryNames().size(), 32u);
}

// A small content folder holding one countries.json for the reader's checks.
class CountryFile : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() /
                   ("screens_countries_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::create_directories(dir / "pictures" / "flags");
        std::ofstream(dir / "pictures" / "flags" / "ad.png") << "png";
        std::ofstream(dir / "pictures" / "flags" / "ae.png") << "png";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string read(const std::string& countries) {
        std::ofstream(dir / "countries.json") << "{\"countries\": [" << countries << "]}";
        std::vector<platform::Country> list;
        std::string problem = engine::readCountryList(engine::Content(dir), list);
        if (!problem.empty()) {
            EXPECT_TRUE(list.empty());
        }
        return problem;
    }
};

TEST_F(CountryFile, AcceptsAWellFormedList) {
    EXPECT_EQ(read(R"({"code": "AD", "name": " Andorra", "flag": "flags/ad.png"},
                    {"code": "AE", "name": " United Arab Emirates", "flag": "flags/ae.png"})"),
              "");
}

TEST_F(CountryFile, RefusesFaultyEntries) {
    struct Case {
        const char* entries;
        const char* why;
    };
    const Case cases[] = {
        {R"({"code": "AE", "name": " A", "flag": "flags/ae.png"},
            {"code": "AD", "name": " B", "flag": "flags/ad.png"})",
         "out of order"},
        {R"({"code": "AD", "name": " A", "flag": "flags/ad.png"},
            {"code": "AD", "name": " B", "flag": "flags/ad.png"})",
         "out of order"},
        {R"({"code": "ad", "name": " Andorra", "flag": "flags/ad.png"})", "two-letter"},
        {R"({"code": "AND", "name": " Andorra", "flag": "flags/ad.png"})", "two-letter"},
        {R"({"code": "AD", "name": "Andorra", "flag": "flags/ad.png"})", "one blank"},
        {R"({"code": "AD", "name": "  Andorra", "flag": "flags/ad.png"})", "one blank"},
        {R"({"code": "AD", "name": " Andorra", "flag": "flags/zz.png"})", "no picture"},
        {R"({"code": "AD", "name": " Andorra"})", "needs the strings"},
    };
    for (const Case& c : cases) {
        std::string problem = read(c.entries);
        EXPECT_NE(problem.find(c.why), std::string::npos) << c.entries << " -> " << problem;
    }
}

TEST_F(CountryFile, RefusesAFileThatIsNotJson) {
    std::ofstream(dir / "countries.json") << "{not json";
    std::vector<platform::Country> list;
    EXPECT_NE(engine::readCountryList(engine::Content(dir), list), "");
}

// The picker on the game's consent screen.
class PickerTest : public ::testing::Test {
  protected:
    ScreenEngine s{GAME_CONTENT_DIR};
    void SetUp() override {
        s.load("gdpr");
        s.frames(1);
    }
    std::string text(const char* path) {
        return s.engine.findObject(path)->get<platform::Label>()->text;
    }
    std::string flagPicture() {
        return s.engine.findObject("Canvas/Picker/Flag")->get<platform::Image>()->picture.name;
    }
    platform::Dropdown& list() {
        return *s.engine.findObject("Canvas/Picker/CountryList")->get<platform::Dropdown>();
    }
};

TEST_F(PickerTest, OpensWithTheFirstCountryPicked) {
    ASSERT_EQ(list().options().size(), 249u);
    EXPECT_EQ(list().options()[2].text, " Afghanistan");
    EXPECT_EQ(list().options()[2].picture.name, "flags/af.png");
    EXPECT_EQ(text("Canvas/Picker/CountryList/Caption"), " Andorra");
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Andorra, AD");
    EXPECT_EQ(flagPicture(), "flags/ad.png");
}

TEST_F(PickerTest, APickShowsThatCountrysFlagAndName) {
    int czech = 0;
    while (platform::countries()[czech].code != "CZ") czech++;
    s.engine.dispatch([&] { list().pick(czech); });
    EXPECT_EQ(text("Canvas/Picker/CountryList/Caption"), " Czech Republic");
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Czech Republic, CZ");
    EXPECT_EQ(flagPicture(), "flags/cz.png");
}

TEST_F(PickerTest, IgnoresAPositionOutsideTheList) {
    s.engine.dispatch([&] { s.find<Example>()->OnCountriesListChange(249); });
    s.engine.dispatch([&] { s.find<Example>()->OnCountriesListChange(-1); });
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Andorra, AD");
}

}  // namespace
