#pragma once

#include "editor/handles/LockedParts.h"
#include "engine/render/PropertyBlock.h"

namespace Quorvex::Gripworks {

/// What a handle tells the appearance component before it is drawn or hit-tested.
struct HaftelDrawingSettings {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale = Vec3::One;
    RuntimeHandleAxis SelectedAxis = RuntimeHandleAxis::None;
    std::shared_ptr<Vircom::LockObject> LockObject; ///< Null locks nothing.
    bool DrawLocked = true;                         ///< Whether locked parts still show, greyed out.
    std::vector<PropertyBlock> PropertyBlocks;

    /// The first call fixes the number of blocks, so each kind of handle keeps a record of its own.
    void Init(int count) {
        if (PropertyBlocks.empty()) PropertyBlocks.resize(size_t(count));
    }
};

} // namespace Quorvex::Gripworks
