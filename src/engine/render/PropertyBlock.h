#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

class Texture;

/// The name of a shader property, such as "_BaseColor". It is the same throughout the process, so it may be kept in
/// a static, which saves the look-up.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Index() const { return _index; }
    bool operator==(const PropertyId&) const = default;

private:
    int _index = 0;
};

/// Values of shader properties. A draw takes each from its block, else from its material, else from the globals.
class PropertyBlock {
public:
    struct Entry {
        PropertyId Id;
        Vec4 Value; ///< A float lies in x.
        std::shared_ptr<::Texture> Texture;
        std::shared_ptr<const Mat4> Matrix;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0.f, 0.f, 0.f}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, float(value)); }
    void SetColor(PropertyId id, Color c) { SetVector(id, {c.r, c.g, c.b, c.a}); }
    void SetVector(PropertyId id, Vec4 value);
    void SetMatrix(PropertyId id, const Mat4& matrix);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    /// What is not set reads as zero, the identity or null.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return int(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    bool operator==(const PropertyBlock&) const = default;

private:
    Entry& Slot(PropertyId id);

    std::vector<Entry> _entries;
};
