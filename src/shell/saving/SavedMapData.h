#pragma once

#include <optional>
#include <vector>

#include "content/properties/ObjectPropertyData.h"
#include "engine/math/Vector.h"
#include "shell/config/MapType.h"

namespace Code::Data {

struct Vector3Data {
    float X = 0.f, Y = 0.f, Z = 0.f;

    static Vector3Data Of(Vec3 value) { return {value.x, value.y, value.z}; }
    Vec3 ToVec3() const { return {X, Y, Z}; }
    bool operator==(const Vector3Data&) const = default;
};

} // namespace Code::Data

/// One placed object of a saved map.
struct PersistentObjectData {
    std::string Id;
    Code::Data::Vector3Data Position;
    Code::Data::Vector3Data Rotation; ///< Euler angles in degrees.
    std::vector<ObjectPropertyData> Properties;

    bool operator==(const PersistentObjectData&) const = default;
};

/// One custom map. docs/map-format.md describes its file.
struct SavedMapData {
    /// A save under a new name writes a file of that name; a copy of the file keeps the name under another file name.
    std::optional<std::string> Name;
    ::MapType MapType = ::MapType::None;
    std::optional<std::string> PreviewImage; ///< A PNG file in Base64.
    std::vector<PersistentObjectData> PersistentObjects;

    /// Throws for a text that is not UTF-8.
    std::string ToJson() const;
    /// Nothing for an empty text or a lone null; throws for one that is malformed.
    static std::optional<SavedMapData> FromJson(std::string_view text);

    bool operator==(const SavedMapData&) const = default;
};

namespace PersistentDataPath {

/// Below the data folder.
inline std::string MapDataPath() { return "/CustomMaps"; }

} // namespace PersistentDataPath
