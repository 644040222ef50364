// Every field type has one codec, and each codec refuses what its type cannot hold.
#include "engine/field_codecs.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using platform::FieldType;

// Feeds each codec a value it must accept and one it must refuse, then checks how accepted values
// are assigned. Codecs report through engine::FieldChecks, and the version here throws Refused on
// a refusal and writes down every other request. That lets the tests compare exactly what a codec
// asked for, with no scene or content loaded. Checking comes before assigning, since a check may
// rewrite the JSON value that the assignment then reads.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Records what a codec asks of the loader; refusals throw.
struct RecordingChecks : engine::FieldChecks {
    // Declared as never returning, so both refusals have to throw; a codec does not go on after
    // calling one.
    [[noreturn]] void wrongType() override { throw Refused("wrong type"); }
    [[noreturn]] void refuse(const std::string& what) override { throw Refused(what); }
    void objectPath(const std::string& p) override { asked.push_back("object " + p); }
    void picture(const std::string& n) override { asked.push_back("picture " + n); }
    void clip(const std::string& n) override { asked.push_back("clip " + n); }
    // Joins the two parts again, so the record shows that the codec had already split the text
    // into kind and handler.
    void handler(const platform::Binding& b) override {
        asked.push_back("handler " + b.kind + "." + b.handler);
    }
    std::vector<std::string> asked;
};

struct CodecCase {
    FieldType type;
    json good;
    json bad;
    std::vector<std::string> asked;  // what checking `good` asks of the loader
};

class FieldCodecTest : public ::testing::TestWithParam<CodecCase> {};

TEST_P(FieldCodecTest, ChecksItsTypeAndAsksTheLoaderForTheRest) {
    const auto& c = GetParam();
    const engine::FieldCodec& codec = engine::codecOf(c.type);
    EXPECT_STRNE(codec.typeName, "");
    EXPECT_STREQ(platform::fieldTypeName(c.type), codec.typeName);
    RecordingChecks checks;
    // Copies, because the parameter is const and check takes a value it can change.
    json good = c.good, bad = c.bad;
    EXPECT_NO_THROW(codec.check(good, checks));
    // Compared before the bad value is checked, as that goes to the same recorder and could add
    // requests.
    EXPECT_EQ(checks.asked, c.asked);
    EXPECT_THROW(codec.check(bad, checks), Refused);
    EXPECT_EQ(codec.refersToObjects,
              c.type == FieldType::Object || c.type == FieldType::ObjectList);
}

// Several bad values have the right JSON type but do not fit: 3000000000 is above the largest
// 32-bit int, 2147483647; 1e300 is beyond the range of a float; 0.5 is not whole; "Kh" lacks the
// dot between kind and handler; and a colour part of 2 lies outside the accepted range. An empty
// path in an object list is still passed to the loader, hence the "object " entry.
INSTANTIATE_TEST_SUITE_P(
    EveryType, FieldCodecTest,
    ::testing::Values(
        CodecCase{FieldType::Bool, true, 1, {}}, CodecCase{FieldType::Int, 7, 3000000000u, {}},
        CodecCase{FieldType::Float, 0.5, 1e300, {}}, CodecCase{FieldType::String, "x", 1, {}},
        CodecCase{FieldType::Object, "a/b", json::array(), {"object a/b"}},
        CodecCase{FieldType::Picture, "p", 2, {"picture p"}},
        CodecCase{FieldType::Clip, "s", false, {"clip s"}},
        CodecCase{FieldType::Binding, "K.h", "Kh", {"handler K.h"}},
        CodecCase{FieldType::IntList, json::array({1, 2}), json::array({1, 0.5}), {}},
        CodecCase{FieldType::FloatList, json::array({1, 0.5}), json::array({"1"}), {}},
        CodecCase{FieldType::StringList, json::array({"a"}), json::array({1}), {}},
        CodecCase{FieldType::ObjectList, json::array({"a", ""}), "a", {"object a", "object "}},
        CodecCase{FieldType::PictureList, json::array({"p"}), json::array({2}), {"picture p"}},
        CodecCase{FieldType::ClipList, json::array({"s"}), json::object(), {"clip s"}},
        CodecCase{FieldType::Color, json::array({0, 0.5, 1}), json::array({0, 2, 1}), {}}));

// A binding is split once, when checked; the assignment takes the parts.
TEST(FieldCodecs, ABindingIsParsedWhenChecked) {
    const auto& codec = engine::codecOf(FieldType::Binding);
    RecordingChecks checks;
    json written = "Moves.STAGE02", empty = "";
    codec.check(written, checks);
    codec.check(empty, checks);
    // One request for two checks: an empty binding is valid and names no handler to look for.
    EXPECT_EQ(checks.asked, std::vector<std::string>{"handler Moves.STAGE02"});
    platform::Binding b;
    // Uses the value as check left it. A binding refers to no objects, so no lookup is given.
    codec.assign(&b, written, nullptr);
    EXPECT_EQ(b.kind, "Moves");
    EXPECT_EQ(b.handler, "STAGE02");
    // b still holds Moves.STAGE02 here, so this also shows that an empty binding clears an earlier
    // one.
    codec.assign(&b, empty, nullptr);
    EXPECT_TRUE(b.empty());
}

TEST(FieldCodecs, ObjectReferencesResolveThroughTheBuiltObjects) {
    auto a = std::make_shared<platform::Object>("a");
    std::vector<std::string> looked;
    // Answers any path with the same object and notes the path, so looked tells which entries were
    // resolved.
    engine::ObjectByPath lookup = [&](const std::string& path) {
        looked.push_back(path);
        return a.get();
    };
    std::vector<platform::ObjectRef> refs;
    engine::codecOf(FieldType::ObjectList).assign(&refs, json::array({"x", ""}), lookup);
    ASSERT_EQ(refs.size(), 2u);
    // The empty path is never looked up, yet it keeps its place as a null reference, so positions
    // in the list still match the JSON.
    EXPECT_EQ(looked, std::vector<std::string>{"x"});
    EXPECT_EQ(refs[0].get(), a.get());
    EXPECT_FALSE(refs[1]);
}

}  // namespace
