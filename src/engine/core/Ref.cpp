#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Tracking {
namespace {

// Slot 0 is never handed out, and its generation is never the empty id's.
constinit Slot reservedSlot{1, 0, nullptr, nullptr};
constinit uint32_t firstFree = 0;

TrackedId Occupy(Tracked* target) {
    // Never freed, since static objects may test their references while the process ends.
    static auto& table = *new std::vector<Slot>{reservedSlot};
    if (firstFree == 0) {
        firstFree = uint32_t(table.size());
        table.push_back(reservedSlot);
        slots = table.data();
    }
    const uint32_t index = firstFree;
    firstFree = slots[index].NextFree;
    slots[index].Target = target;
    return {index, slots[index].Generation};
}

} // namespace

constinit Slot* slots = &reservedSlot;
constinit bool remapping = false;

void Remap(void*& pointer, TrackedId& id) {
    const Slot& slot = slots[id.Index];
    if (!id.IsAlive() || !slot.Twin) return;
    // Twins are of one class, so a base or an interface lies at the same offset in both.
    pointer = reinterpret_cast<char*>(slot.Twin) + (static_cast<char*>(pointer) - reinterpret_cast<char*>(slot.Target));
    id = slot.Twin->Identity();
}

void ThrowUnusable(TrackedId id) {
    throw std::logic_error(id.Index == 0 ? "an empty reference was used"
                                         : "a reference to a destroyed object was used");
}

void ThrowUntracked() {
    throw std::logic_error("only what derives from Tracked can be referred to or listen to events");
}

} // namespace Tracking

Tracked::Tracked() : _identity(Tracking::Occupy(this)) {}

Tracked::~Tracked() { Retire(); }

std::string Tracked::DebugName() const { return ShortTypeName(typeid(*this)); }

void Tracked::Retire() {
    if (!IsAlive()) return;
    Tracking::slots[_identity.Index] = {_identity.Generation + 1, Tracking::firstFree, nullptr, nullptr};
    Tracking::firstFree = _identity.Index;
}
