/*
 * Writes a map as JSON on a single line, under the member names that FromJson looks up. The Write
 * overloads build the values from the inside out, and ToJson joins them. Enums go out as whole
 * numbers, and a missing text as null, which reads back as missing.
 */
#include <nlohmann/json.hpp>

#include "shell/saving/SavedMapData.h"

namespace {

/// Keeps the members' order, and writes floats in the shortest form that reads back the same.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

Json Write(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json Write(Code::Data::Vector3Data vector) { return {{"X", vector.X}, {"Y", vector.Y}, {"Z", vector.Z}}; }

Json Write(const PersistentObjectData& object) {
    // Starting from an array makes an object without properties write [] and not null.
    Json properties = Json::array();
    for (const ObjectPropertyData& property : object.Properties)
        properties.push_back({{"ObjectPropertyType", int(property.ObjectPropertyType)}, {"Value", property.Value}});
    return {{"Id", object.Id},
            {"Position", Write(object.Position)},
            {"Rotation", Write(object.Rotation)},
            {"Properties", std::move(properties)}};
}

} // namespace

std::string SavedMapData::ToJson() const {
    Json objects = Json::array();
    for (const PersistentObjectData& object : PersistentObjects) objects.push_back(Write(object));
    // dump throws if a text is not valid UTF-8.
    return Json{{"Name", Write(Name)},
                {"MapType", int(MapType)},
                {"PreviewImage", Write(PreviewImage)},
                {"PersistentObjects", std::move(objects)}}
        .dump();
}
