#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/saving/SavedMapData.h"

namespace {

/// With the widest floats, an absurd coordinate costs its object and not the whole file.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, long double>;

constexpr int MaxDepth = 64;

void CheckDepth(const Json& value, int depth = 0) {
    if (!value.is_structured()) return;
    if (depth == MaxDepth) throw std::runtime_error("it is nested too deeply");
    for (const Json& child : value) CheckDepth(child, depth + 1);
}

void Expect(bool holds, std::string_view what, std::string_view kind) {
    if (!holds) throw std::runtime_error(fmt::format("{} must be {}", what, kind));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Null when the member is missing or null.
const Json* Member(const Json& object, std::string_view name) {
    for (auto member = object.begin(); member != object.end(); ++member)
        if (SameIgnoringCase(member.key(), name) && !member->is_null()) return &*member;
    return nullptr;
}

std::optional<std::string> ReadText(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return std::nullopt;
    Expect(value->is_string(), name, "a text");
    return value->get<std::string>();
}

template <class Enum> Enum ReadEnum(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return Enum::None;
    Expect(value->is_number_integer() && std::abs(value->get<long double>()) <= INT32_MAX, name, "a whole number");
    return Enum(value->get<int>());
}

float ReadFloat(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return 0.f;
    Expect(value->is_number(), name, "a number");
    return float(value->get<long double>());
}

Code::Data::Vector3Data ReadVector(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (!value) return {};
    Expect(value->is_object(), name, "an object");
    return {ReadFloat(*value, "X"), ReadFloat(*value, "Y"), ReadFloat(*value, "Z")};
}

template <class T> std::vector<T> ReadList(const Json& object, std::string_view name, T (*readEntry)(const Json&)) {
    std::vector<T> entries;
    const Json* list = Member(object, name);
    if (!list) return entries;
    Expect(list->is_array(), name, "a list");
    for (const Json& entry : *list) {
        if (entry.is_null()) continue;
        Expect(entry.is_object(), name, "a list of objects");
        entries.push_back(readEntry(entry));
    }
    return entries;
}

ObjectPropertyData ReadProperty(const Json& entry) {
    return {ReadEnum<ObjectPropertyType>(entry, "ObjectPropertyType"), ReadText(entry, "Value").value_or("")};
}

PersistentObjectData ReadObject(const Json& entry) {
    PersistentObjectData object;
    object.Id = ReadText(entry, "Id").value_or("");
    object.Position = ReadVector(entry, "Position");
    object.Rotation = ReadVector(entry, "Rotation");
    object.Properties = ReadList(entry, "Properties", ReadProperty);
    return object;
}

} // namespace

std::optional<SavedMapData> SavedMapData::FromJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == text.npos) return std::nullopt;
    const Json root = Json::parse(text);
    if (root.is_null()) return std::nullopt;
    CheckDepth(root);
    Expect(root.is_object(), "a map", "an object");

    SavedMapData map;
    map.Name = ReadText(root, "Name");
    map.MapType = ReadEnum<::MapType>(root, "MapType");
    map.PreviewImage = ReadText(root, "PreviewImage");
    map.PersistentObjects = ReadList(root, "PersistentObjects", ReadObject);
    return map;
}
