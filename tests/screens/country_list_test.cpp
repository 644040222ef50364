/*
 * Checks the country list from its JSON reader through to the consent decision that a player gets.
 * Some tests read the game's own list and compare it with the names that need consent; a fixture
 * writes small JSON files to a temporary folder to see what the reader refuses; others drive the
 * picker on the gdpr scene. Names link these parts: a pick shows a name in the device's language,
 * while the consent check compares the whole English name, leading blank included. Tests on the
 * scene load it and run one frame before they look at its objects, and make their picks and button
 * calls inside dispatch.
 */
#include "engine/country_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/screens/consent_countries.h"
#include "game/screens/country_picker.h"
#include "game/screens/gdpr_system.h"
#include "platform/countries.h"
#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

namespace fs = std::filesystem;

// A failed read is only recorded here, because gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller still gets the list, perhaps empty, so check its size before
// indexing into it.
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
    // The leading blank is part of the name; the reader refuses an entry without it.
    EXPECT_EQ(list[0].name, " Andorra");
    EXPECT_EQ(list[1].name, " United Arab Emirates");
    EXPECT_EQ(list[2].name, " Afghanistan");
    EXPECT_EQ(list.back().code, "ZW");
    // Strictly less, so a code listed twice fails here just as a misplaced one does.
    for (size_t i = 1; i < list.size(); i++) EXPECT_LT(list[i - 1].code, list[i].code);
}

// Every name the consent test compares with must be a name the picker can show.
TEST(GameCountryList, ShowsEveryConsentCountryByItsListedName) {
    auto list = gameCountries();
    for (const std::string& name : consentCountryNames()) {
        bool found = std::any_of(list.begin(), list.end(),
                                 [&](const platform::Country& c) { return c.name == name; });
        // The quotes make a missing or doubled leading blank visible in the message.
        EXPECT_TRUE(found) << "'" << name << "' is not shown by the picker";
    }
}

TEST(GameCountryList, NamesTheCountriesInJapaneseAndKorean) {
    auto list = gameCountries();
    struct Case {
        const char* code;
        const char* ja;
        const char* ko;
    };
    const Case cases[] = {
        {"DE", " ドイツ", " 독일"},
        {"JP", " 日本", " 일본"},
        {"KR", " 大韓民国 (韓国)", " 대한민국"},
        {"CZ", " チェコ共和国", " 체코"},
        {"GB", " 英国", " 영국"},
        {"TR", " トルコ", " 튀르키예"},
    };
    for (const Case& c : cases) {
        auto it = std::find_if(list.begin(), list.end(), [&](const platform::Country& country) {
            return country.code == c.code;
        });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(it, list.end()) << c.code;
        EXPECT_EQ(it->nameJa, c.ja) << c.code;
        EXPECT_EQ(it->nameKo, c.ko) << c.code;
    }
    // The reader fills a missing translation with the English name, so a translation equal to the
    // English name counts as missing. A country lacking both still adds only 1, as the two
    // comparisons are joined by ||.
    int untranslated = 0;
    for (const platform::Country& c : list)
        untranslated += c.nameJa == c.name || c.nameKo == c.name;
    EXPECT_EQ(untranslated, 0);
}

TEST(ConsentCountries, MatchTheWholeNameExactly) {
    struct Case {
        const char* text;
        bool asks;
    };
    // One name is varied to show that nothing is trimmed or folded: " Germany" asks, but the same
    // word without the blank, in lower case, with a trailing blank or with two leading blanks does
    // not. " Czechia" fails because the listed name is " Czech Republic".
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

// The countries whose players were asked about ads when the screen showed English names only:
// whatever the language, the same players are asked.
const std::set<std::string> kAskedCountries = {
    "IS", "IE", "GB", "IT", "EE", "AT", "NL", "CY", "GR", "HR", "SE", "ES", "SK", "SI", "DO", "DK",
    "DE", "NO", "HU", "FI", "FR", "BG", "BE", "PL", "PT", "MT", "LV", "LT", "LI", "RO", "LU", "CZ",
};

// Makes 3 x 249 = 747 passes, each with its own engine and a newly loaded scene, so the panels of
// one pick cannot be mistaken for those of the next.
TEST(ConsentInEveryLanguage, AsksTheSamePlayersForEachOfTheCountries) {
    const struct {
        platform::Language language;
        const char* called;
    } languages[] = {{platform::Language::Other, "English"},
                     {platform::Language::Japanese, "Japanese"},
                     {platform::Language::Korean, "Korean"}};
    const auto list = gameCountries();
    ASSERT_EQ(list.size(), 249u);
    for (const auto& lang : languages) {
        int asked = 0;
        for (int i = 0; i < static_cast<int>(list.size()); i++) {
            const platform::Country& country = list[i];
            ScreenEngine s{GAME_CONTENT_DIR};
            // Set before the scene loads, so that whatever reads the language while the screen is
            // set up already finds the right one.
            s.engine.device().language = lang.language;
            s.load("gdpr");
            s.frames(1);
            auto* dropdown =
                s.engine.findObject("Canvas/Picker/CountryList")->get<platform::Dropdown>();
            // The list index doubles as the dropdown position, which holds only while the picker
            // keeps the list's order; the caption check below would catch a shift.
            s.engine.dispatch([&] { dropdown->pick(i); });
            const std::string shown = s.engine.findObject("Canvas/Picker/CountryList/Caption")
                                          ->get<platform::Label>()
                                          ->text;
            const std::string& expectedName =
                lang.language == platform::Language::Japanese ? country.nameJa
                : lang.language == platform::Language::Korean ? country.nameKo
                                                              : country.name;
            EXPECT_EQ(shown, expectedName) << lang.called << " " << country.code;
            s.engine.dispatch([&] { s.find<gdprSystem>()->Selectbutton(); });
            // One of the two panels must be shown, never both or neither: for DE the question
            // appears and Canvas/Tank stays hidden, for AD it is the other way round.
            bool asks = s.engine.findObject("Canvas/Gdad")->shown();
            bool left = s.engine.findObject("Canvas/Tank")->shown();
            bool shouldAsk = kAskedCountries.count(country.code) > 0;
            EXPECT_EQ(asks, shouldAsk) << lang.called << " " << country.code << shown;
            EXPECT_EQ(left, !shouldAsk) << lang.called << " " << country.code << shown;
            // Ties the screen to the plain name check: with " ドイツ" on show, the answer must still
            // be the one for " Germany".
            EXPECT_EQ(asks, needsAdConsent(country.name))
                << "the English name decides for " << country.code;
            asked += asks;
        }
        EXPECT_EQ(asked, 32) << lang.called;
    }
}

// A small content folder holding one countries.json for the reader's checks.
class CountryFile : public ::testing::Test {
  protected:
    // The process id and the test's name keep the folders of parallel runs and of different tests
    // apart.
    fs::path dir = fs::temp_directory_path() /
                   ("screens_countries_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        // An entry's "flags/ad.png" is looked up below pictures. Only the ad and ae files exist,
        // so an entry naming another flag is reported as having no picture. Their content is no
        // real image, which is enough for the reader to accept them.
        fs::create_directories(dir / "pictures" / "flags");
        std::ofstream(dir / "pictures" / "flags" / "ad.png") << "png";
        std::ofstream(dir / "pictures" / "flags" / "ae.png") << "png";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Wraps the entries into a whole file, reads it and returns the reader's message, empty when
    // the list is accepted. The temporary stream closes at the end of its statement, so the file
    // is complete before it is read, and each call overwrites the previous file.
    std::string read(const std::string& countries) {
        std::ofstream(dir / "countries.json") << "{\"countries\": [" << countries << "]}";
        std::vector<platform::Country> list;
        std::string problem = engine::readCountryList(engine::Content(dir), list);
        // A refusal must leave nothing behind: when AE is followed by AD, the fault shows only at
        // the second entry, yet the first may not stay in the list.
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
    // The second case repeats AD: equal neighbours count as out of order, which is how duplicate
    // codes are refused.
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
        // Only a fragment of the message is compared, so its other wording can change freely.
        EXPECT_NE(problem.find(c.why), std::string::npos) << c.entries << " -> " << problem;
    }
}

TEST_F(CountryFile, TranslatedNamesAreOptionalAndCheckedLikeTheEnglishOnes) {
    // Written directly instead of through read(), which returns only the message, because the
    // names in the list are checked too.
    std::ofstream(dir / "countries.json") << R"({"countries": [
        {"code": "AD", "name": " Andorra", "ja": " アンドラ", "flag": "flags/ad.png"}]})";
    std::vector<platform::Country> list;
    ASSERT_EQ(engine::readCountryList(engine::Content(dir), list), "");
    EXPECT_EQ(list[0].nameJa, " アンドラ");
    EXPECT_EQ(list[0].nameKo, " Andorra") << "no Korean name: the English one is shown";

    struct Case {
        const char* entries;
        const char* why;
    };
    // Optional means that a translation may be absent, not that it may have another type or lack
    // its blank. Names must also be unique within each language: the last case has two different
    // English names but the same Korean one, and is refused.
    const Case cases[] = {
        {R"({"code": "AD", "name": " Andorra", "ja": "アンドラ", "flag": "flags/ad.png"})",
         "one blank"},
        {R"({"code": "AD", "name": " Andorra", "ko": 7, "flag": "flags/ad.png"})",
         "must be a string"},
        {R"({"code": "AD", "name": " Andorra", "flag": "flags/ad.png"},
            {"code": "AE", "name": " Andorra", "flag": "flags/ae.png"})",
         "names both AD and AE"},
        {R"({"code": "AD", "name": " Andorra", "ko": " 안도라", "flag": "flags/ad.png"},
            {"code": "AE", "name": " Emirates", "ko": " 안도라", "flag": "flags/ae.png"})",
         "names both AD and AE"},
    };
    for (const Case& c : cases) {
        std::string problem = read(c.entries);
        EXPECT_NE(problem.find(c.why), std::string::npos) << c.entries << " -> " << problem;
    }
}

TEST_F(CountryFile, RefusesAFileThatIsNotJson) {
    std::ofstream(dir / "countries.json") << "{not json";
    std::vector<platform::Country> list;
    // Broken JSON must come back as a message like the other faults; an exception leaving the
    // reader would fail the test.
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
    // This label joins the name and the code: " Andorra" and "AD" give " Andorra, AD", while the
    // caption above shows the name alone.
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Andorra, AD");
    EXPECT_EQ(flagPicture(), "flags/ad.png");
}

TEST_F(PickerTest, APickShowsThatCountrysFlagAndName) {
    // The dropdown takes a position, so it is looked up by code; countries added earlier in the
    // list then do not break the test.
    int czech = 0;
    while (platform::countries()[czech].code != "CZ") czech++;
    s.engine.dispatch([&] { list().pick(czech); });
    EXPECT_EQ(text("Canvas/Picker/CountryList/Caption"), " Czech Republic");
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Czech Republic, CZ");
    EXPECT_EQ(flagPicture(), "flags/cz.png");
}

TEST_F(PickerTest, IgnoresAPositionOutsideTheList) {
    // Valid positions run from 0 to 248, so 249 is the first one past the end and -1 the last one
    // before the start. The handler is called directly, without going through the dropdown, and
    // the first country must stay on show.
    s.engine.dispatch([&] { s.find<Example>()->OnCountriesListChange(249); });
    s.engine.dispatch([&] { s.find<Example>()->OnCountriesListChange(-1); });
    EXPECT_EQ(text("Canvas/Picker/CountryName"), " Andorra, AD");
}

}  // namespace
