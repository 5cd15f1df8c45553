/*
 * Splits a transform change into two one-way records: BeginRecordTransform stores the state for
 * undo, EndRecordTransform the state for redo, and the caller moves the transform in between. Each
 * record reports no change in the other direction. Without a group they form two steps, which
 * still act as one because Undo and Redo go on past a step that changes nothing.
 */
#include "editor/core/undo/RuntimeUndo.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

struct TransformState {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Ref<Transform> parent;
    int siblingIndex;
    bool applyOnRedo;

    // Without a sibling index, neither parent nor index is compared or written.
    bool HasPlace() const { return siblingIndex != IRuntimeUndo::NoSiblingIndex; }

    bool Describes(const Transform& transform) const {
        const bool samePose = Nearly(position, transform.Position()) && Nearly(rotation, transform.Rotation()) &&
                              Nearly(scale, transform.LocalScale());
        return samePose && (!HasPlace() || (parent == transform.Parent() && siblingIndex == transform.SiblingIndex()));
    }

    void WriteTo(Transform& transform) const {
        if (HasPlace()) {
            // The parent goes first, since the index counts among its children; the pose follows,
            // so that reparenting cannot disturb it.
            transform.SetParent(parent);
            transform.SetSiblingIndex(siblingIndex);
        }
        transform.SetPose(position, rotation);
        transform.SetLocalScale(scale);
    }
};

UndoRedoCallback Applier(bool isRedo, IRuntimeUndo::TransformAction after) {
    return [isRedo, after](Record& record) {
        Transform* transform = std::any_cast<Ref<Transform>>(record.Target);
        const auto& state = std::any_cast<const TransformState&>(record.NewState);
        // For a move from x 0 to x 5, undo passes over the record holding 5 and writes 0 from the
        // other; redo does the reverse.
        if (!transform || state.applyOnRedo != isRedo) return false;
        const bool changed = !state.Describes(*transform);
        if (changed) state.WriteTo(*transform);
        // Runs even when the transform already matched the state.
        if (after) after(*transform);
        return changed;
    };
}

// Never void, so a step with such a record survives Erase. Removal clears the target, after which
// the record does nothing; a replacement is not taken over.
bool EraseInTransformRecord(Record& record, Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    auto& target = std::any_cast<Ref<Transform>&>(record.Target);
    if (target == oldReference && !newReference) target = nullptr;
    return false;
}

void RecordTransform(IRuntimeUndo& history, Transform& transform, Transform* parent, int siblingIndex, bool applyOnRedo,
                     const IRuntimeUndo::TransformAction& after) {
    const TransformState state{transform.Position(), transform.Rotation(), transform.LocalScale(), parent,
                               siblingIndex,         applyOnRedo};
    history.CreateRecord(Ref(&transform), state, {}, Applier(true, after), Applier(false, after), {},
                         EraseInTransformRecord);
}

} // namespace

void RuntimeUndo::BeginRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                                       TransformAction afterUndo) {
    RecordTransform(*this, transform, parent, siblingIndex, false, afterUndo);
}

void RuntimeUndo::EndRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                                     TransformAction afterRedo) {
    RecordTransform(*this, transform, parent, siblingIndex, true, afterRedo);
}

} // namespace Quorvex::Vircom
