// The other content files read at run time: settings.json and countries.json. A bad one is
// named with what is wrong in it; the game's scenes still load and run on a bad country list.
#include <gtest/gtest.h>

#include "engine/content.h"
#include "platform/kinds.h"
#include "tests/harden/content_copy.h"

namespace {

namespace fs = std::filesystem;

// `saying` is a piece of the expected message, not the whole of it, so the wording around it may
// change.
struct BadSettings {
    const char* name;
    std::string text;
    std::string saying;
    friend void PrintTo(const BadSettings& b, std::ostream* os) { *os << b.name; }
};

class SettingsFile : public ::testing::TestWithParam<BadSettings> {};

// Reading happens in Content's constructor, so a bad file has to be refused there, before any
// engine exists. The message must hold both the full path of the file and the fault.
TEST_P(SettingsFile, IsRefusedWithItsNameAndTheFault) {
    harden::ContentCopy content(FIXTURE_CONTENT_DIR, {"settings.json"});
    content.write("settings.json", GetParam().text);
    try {
        engine::Content read(content.dir());
        // Ends the test when the constructor returns normally. An exception not derived from
        // std::runtime_error passes the catch and fails the test as well.
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find((content.dir() / "settings.json").string()), std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    }
}

// The text for Binary is given with its length, since its first byte is zero and would otherwise
// end it at once. The merge marker follows a complete object, so it is caught only if the reader
// insists that the input ends there. The names become parts of test names, which allow no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsFile,
    ::testing::Values(
        BadSettings{"Number", R"({"startScene": 3})", "'startScene' is not a string"},
        BadSettings{"Null", R"({"adsLoadDelay": null})", "'adsLoadDelay'"},
        BadSettings{"Object", R"({"link.forum": {"url": "x"}})", "'link.forum'"},
        BadSettings{"List", R"(["startScene", "splash"])", "not an object"},
        BadSettings{"CutShort", R"({"startScene": "spl)", "parse error"},
        BadSettings{"Empty", "", "parse error"},
        BadSettings{"Binary", std::string("\0\xff\x01", 3), "parse error"},
        BadSettings{"SettingTwice",
                    R"({"startScene": "splash", "link.forum": "a", "startScene": "titel"})",
                    "setting 'startScene': the key appears twice"},
        BadSettings{"MergeMarkerAfterTheSettings", "{\"startScene\": \"splash\"}\n>>>>>>> theirs\n",
                    "expected end of input"},
        BadSettings{"ByteOrderMark", "\xEF\xBB\xBF{\"startScene\": \"splash\"}",
                    "UTF-8 byte-order mark"},
        BadSettings{"EmptyStartScene", R"({"startScene": ""})", "setting 'startScene' is empty"},
        BadSettings{"LinkBeyondTheLimit", R"({"link.forum": ")" + std::string(9000, 'x') + R"("})",
                    "setting 'link.forum': a text of 9000 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Naming the file as the test's own without writing it leaves it out of the copy. That is no
// error: the settings are empty and a setting asked for reads as an empty text.
TEST(SettingsFileMissing, MeansNoSettings) {
    harden::ContentCopy content(FIXTURE_CONTENT_DIR, {"settings.json"});
    engine::Content read(content.dir());
    EXPECT_TRUE(read.settings().empty());
    EXPECT_EQ(read.setting("startScene"), "");
}

// Something is there under the name but cannot be read as a file, so unlike a missing file it is
// refused.
TEST(SettingsFileFolder, IsRefusedWithItsName) {
    harden::ContentCopy content(FIXTURE_CONTENT_DIR, {"settings.json"});
    fs::create_directories(content.dir() / "settings.json");
    try {
        engine::Content read(content.dir());
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
    }
}

// `count` countries with codes AA, AB, ... each with a flag of the game's content.
std::string countryList(int count) {
    // The index is split into two letters by 26: 0 gives AA, 27 gives BB and 299 gives LN. The
    // scheme holds up to 676 countries, beyond which the first letter would run past Z.
    std::string list;
    for (int i = 0; i < count; i++) {
        std::string code{char('A' + i / 26), char('A' + i % 26)};
        if (i) list += ",";
        list += R"({"code": ")" + code + R"(", "name": " Land )" + code +
                R"(", "flag": "flags/ad.png"})";
    }
    return R"({"countries": [)" + list + "]}";
}

// A marker compared with a case's text, not content to be written. It has to be defined above the
// list of cases, which copies it while the program starts.
const std::string kFolder = "a folder in the file's place";

struct BadCountries {
    const char* name;
    std::string text;    // empty: no countries.json at all
    std::string logged;  // empty: the list is usable
    friend void PrintTo(const BadCountries& b, std::ostream* os) { *os << b.name; }
};

class DamagedCountryFile : public ::testing::TestWithParam<BadCountries> {};

// The consent screen over a damaged list: it loads, takes picks anywhere in and out of the
// list, and runs on, with the fault logged once by the file's name.
TEST_P(DamagedCountryFile, LeavesTheConsentScreenWorking) {
    // Taken from the game's own content and not from the fixtures, since the scene loaded below is
    // the real one.
    harden::ContentCopy content(GAME_CONTENT_DIR, {"countries.json"});
    if (GetParam().text == kFolder)
        fs::create_directories(content.dir() / "countries.json");
    else if (!GetParam().text.empty())
        content.write("countries.json", GetParam().text);
    scratch::Engine game(content.dir());
    game.load("gdpr");
    game.frames(60);
    // The picks include both ends of the longest list tried, 0 and 299 for 300 countries, then 300
    // just past it and -1 before it. For the shorter lists most of them lie outside.
    for (platform::Component* c : game.engine.liveComponents())
        if (c->kindName() == "Example")
            for (int pick : {0, 1, 5, 248, 249, 299, 300, -1})
                game.engine.dispatch(
                    [&] { platform::callHandler(*c, "OnCountriesListChange", pick); });
    // A further second of game time, so that trouble which shows up some frames after a pick is
    // still met inside the test.
    game.frames(60);
    // Counts the lines that begin with the file's name: rfind from position 0 matches at the start
    // alone, and each match adds 1.
    int named = 0;
    for (const std::string& line : game.engine.errors())
        named += line.rfind("countries.json: ", 0) == 0;
    if (GetParam().logged.empty()) {
        EXPECT_EQ(named, 0);
        return;
    }
    // Exactly one, in spite of the many picks and frames: the fault is reported once and not at
    // each use of the list.
    EXPECT_EQ(named, 1);
    bool found = false;
    for (const std::string& line : game.engine.errors())
        found = found || line.find(GetParam().logged) != std::string::npos;
    EXPECT_TRUE(found) << "no error says " << GetParam().logged;
}

// The space at the start of a name counts towards its length, so 300 letters make 301 bytes and
// 50000 make 50001. The two long names meet different limits: the first is refused as a country's
// name, the second as a text too long for the file, with its place in the JSON instead of the
// country's code. The lists with one and with 300 countries are usable and must log nothing, and
// so must the empty one.
INSTANTIATE_TEST_SUITE_P(
    Countries, DamagedCountryFile,
    ::testing::Values(
        BadCountries{"Missing", "", "countries.json: cannot be read"},
        BadCountries{"Folder", kFolder, "countries.json: cannot be read"},
        BadCountries{"NotJson", "{\"countries\": [", "countries.json: "},
        BadCountries{"NoList", R"({"countries": 5})", "needs a \"countries\" list"},
        BadCountries{"EmptyList", countryList(0), ""},
        BadCountries{"OneCountry", countryList(1), ""},
        BadCountries{"MoreThanTheGameKnows", countryList(300), ""},
        BadCountries{"BadCode",
                     R"({"countries": [{"code": "A1", "name": " X", "flag": "flags/ad.png"}]})",
                     "'A1' is not a two-letter code"},
        BadCountries{
            "MissingFlag",
            R"({"countries": [{"code": "AD", "name": " Andorra", "flag": "flags/none.png"}]})",
            "no picture 'flags/none.png'"},
        BadCountries{
            "KeyTwice",
            R"({"countries": [{"code": "AD", "name": " Andorra", "flag": "flags/ad.png", "name": " X"}]})",
            "/countries/0, key 'name': the key appears twice"},
        BadCountries{"ByteOrderMark", "\xEF\xBB\xBF" + countryList(2), "UTF-8 byte-order mark"},
        BadCountries{"MergeMarkerAfterTheList", countryList(2) + "\n=======\n",
                     "expected end of input"},
        BadCountries{"NameBeyondTheLimit",
                     R"({"countries": [{"code": "AD", "name": " )" + std::string(300, 'A') +
                         R"(", "flag": "flags/ad.png"}]})",
                     "AD: the name is 301 bytes long; at most 256"},
        BadCountries{"NameBeyondTheTextLimit",
                     R"({"countries": [{"code": "AD", "name": " )" + std::string(50000, 'A') +
                         R"(", "flag": "flags/ad.png"}]})",
                     "/countries/0, key 'name': a text of 50001 bytes"},
        BadCountries{
            "FlagOutsideTheContent",
            R"({"countries": [{"code": "AD", "name": " Andorra", "flag": "../settings.json"}]})",
            "no picture '../settings.json'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
