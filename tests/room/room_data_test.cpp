// A damaged copy of room1's data is refused with its file, the row and the field, and why;
// the copy as it stands is taken.
#include "engine/room_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/engine/scratch.h"
#include "tests/room/game_room.h"

namespace {

using nlohmann::json;

// A content folder holding room1's data, changed by `damage`, and a scene of its name.
struct RoomCopy {
    // The damage is applied to the parsed JSON before anything is written, so one function can
    // change any value while the rest stays as in room1. The member dir is already constructed
    // when this body runs.
    explicit RoomCopy(const std::function<void(json&)>& damage) {
        json room = json::parse(scratch::readFile(GAME_ROOM_FILE));
        damage(room);
        scratch::writeFile(dir.path() / "settings.json", R"({"room": "room1"})");
        scratch::writeFile(file(), room.dump(1));
        // An empty scene is enough, because the room's data is only checked for a scene that
        // exists. The case TitleStartsNoScene names room9, which has no such file here.
        scratch::writeFile(dir.path() / "scenes/room1.json", R"({"objects": []})");
    }
    // Also the first part of the expected error text, so it must be the path the reader builds
    // from the content folder.
    std::filesystem::path file() const { return dir.path() / "rooms/room1/room.json"; }
    scratch::TempDir dir;
    // Joined from adjacent string literals, so GAME_CONTENT_DIR has to be defined as a quoted
    // literal.
    static constexpr const char* GAME_ROOM_FILE = GAME_CONTENT_DIR "/rooms/room1/room.json";
};

struct Damage {
    const char* name;
    std::function<void(json&)> damage;
    // Indexes count from zero, so items[1].rows[2].when[1] is the second test in the third row of
    // the second item rule.
    const char* where;  // the row and field
    // Only a part of the message, looked for anywhere in it, so a case need not repeat the full
    // wording.
    const char* why;
};

// Lets GoogleTest print a failing case by its name, as it has no readable form of its own for this
// struct.
std::ostream& operator<<(std::ostream& os, const Damage& d) {
    return os << d.name;
}

class RoomDataDamage : public testing::TestWithParam<Damage> {};

TEST_P(RoomDataDamage, IsRefusedWithFileRowAndField) {
    gameRoom();  // the kinds the data names are registered
    RoomCopy copy(GetParam().damage);
    try {
        engine::readRoom(engine::Content(copy.dir.path()));
        // Reached only if readRoom accepts the data. FAIL records the failure and returns from the
        // test.
        FAIL() << "the damaged room was taken";
    } catch (const std::runtime_error& error) {
        // The message has to begin with file, place and a colon after each, which pins the error
        // to the damaged field and not to a later one that fails as a consequence.
        std::string expected = copy.file().string() + ": " + GetParam().where + ": ";
        EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().why), std::string::npos)
            << error.what();
    }
}

// The control for the damage cases: since the unchanged copy is accepted, a refusal there comes
// from the damage and not from the way the copy is made.
TEST(RoomCopy, AsItStandsIsTaken) {
    gameRoom();
    RoomCopy copy([](json&) {});
    platform::Room room = engine::readRoom(engine::Content(copy.dir.path()));
    EXPECT_EQ(room.navigation.size(), gameRoom().navigation.size());
    EXPECT_EQ(room.items.size(), gameRoom().items.size());
}

// Returns a reference into the document, so assigning through it changes the room. The indexes
// must exist in room1's data: on a non-const json, operator[] adds a missing key or pads a short
// array with nulls, and the damage would then land somewhere else.
json& row(json& room, const char* table, int rule, int r) {
    return room[table][rule]["rows"][r];
}

// clang-format off
const Damage kDamages[] = {
    {"HandlerNamedTwice", [](json& r) { r["items"][1]["handler"] = r["items"][0]["handler"]; },
     "items[1].handler", "'Item1get3qz' is named twice"},
    {"HandlerOfTheStrip", [](json& r) { r["navigation"][2]["handler"] = "STAGE07"; },
     "navigation[2].handler", "a handler of the strip's views"},
    {"EndingTakesARuleHandler", [](json& r) { r["endings"][0]["handler"] = "Idou1qz"; },
     "endings[0].handler", "'Idou1qz' is named twice"},
    {"ViewOffTheStrip", [](json& r) { row(r, "navigation", 2, 0)["then"][0] = "view 121"; },
     "navigation[2].rows[0].then[0]", "view 121 is off the strip (1..120)"},
    {"ViewZero", [](json& r) { row(r, "items", 0, 0)["then"][4] = "view 0"; },
     "items[0].rows[0].then[4]", "view 0 is off the strip"},
    {"CellOffTheStrip", [](json& r) { row(r, "navigation", 0, 0)["then"][0] = "cell 9 6"; },
     "navigation[0].rows[0].then[0]", "close-up 9 6 is not on the strip"},
    {"BoxOpensOffTheStrip", [](json& r) { r["boxes"][3]["successView"] = 500; },
     "boxes[3].successView", "view 500 is off the strip"},
    {"FlagOutsideTheStore", [](json& r) { row(r, "items", 1, 0)["when"][0] = "on 256"; },
     "items[1].rows[0].when[0]", "0..255, the store's size"},
    {"FlagMissingFromTheList", [](json& r) { row(r, "items", 1, 2)["when"][1] = "on 200"; },
     "items[1].rows[2].when[1]", "flag 200 is not in the room's flags"},
    {"SetsAFlagMissingFromTheList", [](json& r) { row(r, "items", 0, 0)["then"][0] = "set 77"; },
     "items[0].rows[0].then[0]", "flag 77 is not in the room's flags"},
    {"BoxEnabledByAFlagMissingFromTheList", [](json& r) { r["boxes"][0]["enablingFlag"] = 99; },
     "boxes[0].enablingFlag", "flag 99 is not in the room's flags"},
    {"UnknownEffect", [](json& r) { row(r, "navigation", 3, 1)["then"][0] = "jump 11"; },
     "navigation[3].rows[1].then[0]", "unknown effect 'jump'"},
    {"EffectWithoutItsNumber", [](json& r) { row(r, "navigation", 3, 1)["then"][0] = "view"; },
     "navigation[3].rows[1].then[0]", "'view' takes one number"},
    {"TestThatIsNoTest", [](json& r) { row(r, "navigation", 0, 0)["when"][0] = "79"; },
     "navigation[0].rows[0].when[0]", "a test is \"on FLAG\" or \"off FLAG\""},
    {"UnknownKindOfBox", [](json& r) { r["boxes"][1]["kind"] = "KitchenBox3Answer"; },
     "boxes[1].kind", "unknown kind 'KitchenBox3Answer'"},
    {"UnknownPictureToHide", [](json& r) { r["hides"]["ImageDel"][0]["hide"][0] = "Kesi9"; },
     "hides.ImageDel[0].hide[0]", "ImageDel has no picture field 'Kesi9'"},
    {"UnknownFieldOfARow", [](json& r) { row(r, "items", 0, 0)["else"] = json::array(); },
     "items[0].rows[0]", "unknown field 'else'"},
    {"FlagOfUnknownKind", [](json& r) { r["flags"][0]["kind"] = "held"; },
     "flags[0].kind", "unknown kind 'held'"},
    {"FlagListedTwice", [](json& r) { r["flags"][1]["flag"] = 1; },
     "flags[1].flag", "flag 1 is listed twice"},
    {"TitleStartsNoScene", [](json& r) { r["scene"] = "room9"; },
     "scene", "no scene 'room9'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Damages, RoomDataDamage, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, which limits what a new case may be called.
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

nlohmann::json roomFile(const std::string& path) {
    return nlohmann::json::parse(scratch::readFile(path));
}

// The fixtures' rooms are room1's own rows, written by their tools: a test that passes on a
// fixture passes on the game's rules.
TEST(RoomCopies, TheFixturesHoldRoom1sOwnRows) {
    nlohmann::json game = roomFile(GAME_CONTENT_DIR "/rooms/room1/room.json");
    nlohmann::json fixture = roomFile(FIXTURE_CONTENT_DIR "/rooms/roomlogic/room.json");
    EXPECT_EQ(fixture["scene"], "roomlogic");
    // The scene name is the one permitted difference. It is made equal here so that the whole
    // documents can be compared, and a field added to the room later is covered too.
    fixture["scene"] = game["scene"];
    EXPECT_EQ(fixture, game) << "run tools/make_room_fixture.py";

    nlohmann::json check = roomFile(CHECK_CONTENT_DIR "/rooms/checkrooms/room.json");
    for (const char* table : {"navigation", "items"})
        for (const nlohmann::json& rule : check[table]) {
            // The check fixture may hold fewer navigation and item rules than the game, so each of
            // its rules is searched for among the game's. The match is on the whole rule, so one
            // changed effect in a row is enough to fail.
            auto same = std::find(game[table].begin(), game[table].end(), rule);
            EXPECT_NE(same, game[table].end())
                << rule["handler"] << " differs from room1's: run tools/make_check_fixtures.py";
        }
    // These parts are not cut down in the check fixture and have to equal the game's completely.
    for (const char* key : {"strip", "flags", "endings", "boxes", "pump", "trees", "hides"})
        EXPECT_EQ(check[key], game[key]) << key;
}

}  // namespace
