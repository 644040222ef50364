/*
 * Turns JSON values from content into the typed members of components. Each codec pairs a
 * description of what it expects with a check that vets the JSON value and a setter that writes it
 * through an untyped pointer. The check has to run first, since the setters convert without
 * testing types or ranges again. Checks report through FieldChecks, and the code after a report
 * relies on that call not returning. Setters that need scene objects resolve paths through the
 * lookup they are given, and codecOf picks the codec for a field type.
 */
#include "engine/field_codecs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

using nlohmann::json;
using platform::FieldType;

namespace {

// Numbers that the fields can hold as they are: an int field takes no 3000000000 and a float
// field no 1e300 (the conversion would be undefined).
bool isInt(const json& v) {
    // Unsigned values are compared before any signed conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range test below.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    // A number written with a fraction part, even 3.0, is stored as floating point and so is
    // refused here.
    if (!v.is_number_integer()) return false;
    auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
bool isFloat(const json& v) {
    // Integers pass too, so a float field accepts 2 as well as 2.5. A NaN fails the comparison and
    // is refused.
    return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// The cast is unchecked: M has to be the exact type of the member behind the pointer, or the write
// is undefined behaviour.
template <class M>
M& as(void* member) {
    return *static_cast<M*>(member);
}

// Returns a reference into the JSON value, not a copy, so it is valid only until that value is
// changed or destroyed.
const std::string& text(const json& v, FieldChecks& checks) {
    if (!v.is_string()) checks.wrongType();
    return v.get_ref<const std::string&>();
}
// Each element of an array, checked by `element`.
template <class Element>
void eachOf(const json& v, FieldChecks& checks, Element element) {
    // An empty array passes, because no element is then left to refuse.
    if (!v.is_array()) checks.wrongType();
    for (auto& e : v) element(e);
}
template <class Element>
void eachString(const json& v, FieldChecks& checks, Element element) {
    eachOf(v, checks, [&](const json& e) { element(text(e, checks)); });
}

// An empty path means no object and gives null without asking the lookup.
platform::ObjectRef objectAt(const json& path, const ObjectByPath& objects) {
    auto& p = path.get_ref<const std::string&>();
    return p.empty() ? nullptr : objects(p);
}

// A value that converts to the member as it stands, once checked.
template <class M>
void plain(void* member, const json& v, const ObjectByPath&) {
    // For a list, get builds a whole new vector, so the assignment replaces the old contents
    // rather than adding to them.
    as<M>(member) = v.get<M>();
}
// A list of named content files.
template <class Named>
void names(void* member, const json& v, const ObjectByPath&) {
    auto& out = as<std::vector<Named>>(member);
    // Entries already in the member, such as defaults, are dropped so that the content's list
    // replaces them.
    out.clear();
    for (auto& e : v) out.push_back({e.get<std::string>()});
}

const FieldCodec kBool{"a boolean",
                       [](json& v, FieldChecks& c) {
                           if (!v.is_boolean()) c.wrongType();
                       },
                       plain<bool>};

const FieldCodec kInt{"an integer",
                      [](json& v, FieldChecks& c) {
                          if (!isInt(v)) c.wrongType();
                      },
                      plain<int>};

const FieldCodec kFloat{"a number",
                        [](json& v, FieldChecks& c) {
                            if (!isFloat(v)) c.wrongType();
                        },
                        plain<float>};

const FieldCodec kString{"a string", [](json& v, FieldChecks& c) { text(v, c); },
                         plain<std::string>};

// The closing true is set on the two codecs whose setters use the object lookup, this one and
// kObjectList.
const FieldCodec kObject{"an object path",
                         [](json& v, FieldChecks& c) { c.objectPath(text(v, c)); },
                         [](void* member, const json& v, const ObjectByPath& objects) {
                             as<platform::ObjectRef>(member) = objectAt(v, objects);
                         },
                         true};

const FieldCodec kPicture{"a picture name", [](json& v, FieldChecks& c) { c.picture(text(v, c)); },
                          [](void* member, const json& v, const ObjectByPath&) {
                              as<platform::Picture>(member) = {v.get<std::string>()};
                          }};

const FieldCodec kClip{"a sound name", [](json& v, FieldChecks& c) { c.clip(text(v, c)); },
                       [](void* member, const json& v, const ObjectByPath&) {
                           as<platform::Clip>(member) = {v.get<std::string>()};
                       }};

// The check rewrites the value it vets: "Door.Open" becomes ["Door", "Open"], the form the setter
// reads by index. It can therefore run only once per value, as a second run would find an array
// where it wants a string.
const FieldCodec kBinding{
    "a handler \"Kind.Handler\"",
    [](json& v, FieldChecks& c) {
        const std::string& written = text(v, c);
        auto binding = parseBinding(written);
        // The refusal must not return, since the lines below dereference the binding.
        if (!binding) c.refuse("must be \"Kind.Handler\"");
        // Empty text is a valid unset binding, so there is no handler to look for.
        if (!written.empty()) c.handler(*binding);
        // This assignment destroys the string that `written` refers to, so `written` must not be
        // used after it. The binding holds its own copies of both parts.
        v = json::array({binding->kind, binding->handler});
    },
    [](void* member, const json& v, const ObjectByPath&) {
        as<platform::Binding>(member) = {v[0].get<std::string>(), v[1].get<std::string>()};
    }};

const FieldCodec kIntList{"an array of integers",
                          [](json& v, FieldChecks& c) {
                              eachOf(v, c, [&](const json& e) {
                                  if (!isInt(e)) c.wrongType();
                              });
                          },
                          plain<std::vector<int>>};

const FieldCodec kFloatList{"an array of numbers",
                            [](json& v, FieldChecks& c) {
                                eachOf(v, c, [&](const json& e) {
                                    if (!isFloat(e)) c.wrongType();
                                });
                            },
                            plain<std::vector<float>>};

const FieldCodec kStringList{
    "an array of strings",
    [](json& v, FieldChecks& c) { eachString(v, c, [](const std::string&) {}); },
    plain<std::vector<std::string>>};

const FieldCodec kObjectList{"an array of object paths",
                             [](json& v, FieldChecks& c) {
                                 eachString(v, c, [&](const std::string& s) { c.objectPath(s); });
                             },
                             [](void* member, const json& v, const ObjectByPath& objects) {
                                 auto& list = as<std::vector<platform::ObjectRef>>(member);
                                 list.clear();
                                 // Empty paths keep their place as null entries: ["a", "", "b"]
                                 // gives three entries with null in the middle, so indexes still
                                 // match the content.
                                 for (auto& e : v) list.push_back(objectAt(e, objects));
                             },
                             true};

const FieldCodec kPictureList{
    "an array of picture names",
    [](json& v, FieldChecks& c) { eachString(v, c, [&](const std::string& s) { c.picture(s); }); },
    names<platform::Picture>};

const FieldCodec kClipList{
    "an array of sound names",
    [](json& v, FieldChecks& c) { eachString(v, c, [&](const std::string& s) { c.clip(s); }); },
    names<platform::Clip>};

const FieldCodec kColor{"a colour [r, g, b] or [r, g, b, a], each 0..1",
                        [](json& v, FieldChecks& c) {
                            // The size is tested here because the setter reads the first three
                            // entries without a bounds check.
                            if (!v.is_array() || v.size() < 3 || v.size() > 4) c.wrongType();
                            for (auto& e : v)
                                if (!e.is_number() || e.get<double>() < 0 || e.get<double>() > 1)
                                    c.wrongType();
                        },
                        [](void* member, const json& v, const ObjectByPath&) {
                            // Alpha defaults to opaque: [1, 0.5, 0] is stored as 1, 0.5, 0, 1.
                            as<platform::Color>(member) = {v[0].get<float>(), v[1].get<float>(),
                                                           v[2].get<float>(),
                                                           v.size() > 3 ? v[3].get<float>() : 1.0f};
                        }};

}  // namespace

// Splits at the first dot, so "A.B.C" gives kind "A" and handler "B.C". Empty text gives a default
// binding, while text without a dot gives nullopt, which lets callers tell unset from malformed.
// Either part may come out empty, as in ".Open".
std::optional<platform::Binding> parseBinding(const std::string& text) {
    if (text.empty()) return platform::Binding{};
    auto dot = text.find('.');
    if (dot == std::string::npos) return std::nullopt;
    return platform::Binding{text.substr(0, dot), text.substr(dot + 1)};
}

// The returned reference is to a constant of this file, so callers may keep it. The switch has no
// default, which lets a compiler warn when a new field type lacks a case.
const FieldCodec& codecOf(FieldType type) {
    switch (type) {
        case FieldType::Bool:
            return kBool;
        case FieldType::Int:
            return kInt;
        case FieldType::Float:
            return kFloat;
        case FieldType::String:
            return kString;
        case FieldType::Object:
            return kObject;
        case FieldType::Picture:
            return kPicture;
        case FieldType::Clip:
            return kClip;
        case FieldType::Binding:
            return kBinding;
        case FieldType::IntList:
            return kIntList;
        case FieldType::FloatList:
            return kFloatList;
        case FieldType::StringList:
            return kStringList;
        case FieldType::ObjectList:
            return kObjectList;
        case FieldType::PictureList:
            return kPictureList;
        case FieldType::ClipList:
            return kClipList;
        case FieldType::Color:
            return kColor;
    }
    return kString;  // not reached: every type has its codec above
}

}  // namespace engine
