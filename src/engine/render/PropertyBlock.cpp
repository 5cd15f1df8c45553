/*
 * Turns property names into small process-wide numbers and stores values under them. A block is a
 * plain list searched from the front, comparing numbers and not text. Setters go through Slot,
 * which adds a missing entry; getters go through Find, which adds nothing.
 */
#include "engine/render/PropertyBlock.h"

#include <deque>
#include <unordered_map>

namespace {

struct NameTable {
    std::deque<std::string> Names{std::string()}; ///< A deque, so that the keys below stay valid.
    std::unordered_map<std::string_view, int> Indices{{"", 0}};
};

NameTable& Table() {
    // Built on first use, so a PropertyId in another file's static can be made during start-up.
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    auto found = table.Indices.find(name);
    if (found == table.Indices.end()) {
        const int index = int(table.Names.size());
        // The key must view the string stored in the deque, as the caller's text may not outlive
        // this call.
        found = table.Indices.emplace(table.Names.emplace_back(name), index).first;
    }
    _index = found->second;
}

const std::string& PropertyId::Name() const { return Table().Names[size_t(_index)]; }

void PropertyBlock::SetVector(PropertyId id, Vec4 value) { Slot(id).Value = value; }

// A new matrix is allocated on each call, so copies of the block keep the old one. Blocks compare
// matrices by pointer, so equal values set separately count as different.
void PropertyBlock::SetMatrix(PropertyId id, const Mat4& matrix) { Slot(id).Matrix = std::make_shared<Mat4>(matrix); }

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Slot(id).Texture = std::move(texture);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Value : Vec4{};
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Texture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    for (const Entry& entry : _entries)
        if (entry.Id == id) return &entry;
    return nullptr;
}

PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    for (Entry& entry : _entries)
        if (entry.Id == id) return entry;
    // Growing the list can move it, so pointers from Find do not outlast the adding of a property.
    return _entries.emplace_back(Entry{id});
}
