#pragma once

#include "engine/math/Geometry.h"
#include "world/kit/MeshBuilder.h"
#include "world/vehicles/Chassis.h"
#include "world/vehicles/VehicleRig.h"

/// What the tractor unit and its trailer have in common.
namespace TruckParts {

inline constexpr float Width = 2.45f, Track = 2.08f; ///< Metres.
inline constexpr float CouplingHeight = 1.3f;
inline constexpr WheelStyle Wheels{0.52f, 0.38f, 0.58f, 10};
inline constexpr Color Livery = Color::Hex(0x17936B), Frame = Color::Hex(0x34383F);

AxleSetup Axle(float z, float load);

/// A level cross-section with cut corners, in enough pieces to dent anywhere.
MeshBuilder::Ring Outline(float y, float halfWidth, float rear, float front, float corner);
/// Sheet metal between two cross-sections of the same length and width, with neither top nor bottom.
void AddWalls(MeshBuilder& mesh, const MeshBuilder::Ring& foot, const MeshBuilder::Ring& head);
void AddMudguards(MeshBuilder& mesh, float rear, float front);
void AddBoxHull(SceneObject& root, std::string name, Vec3 min, Vec3 max);

/// A lamp on the right and its twin on the left; an indicator is given as `TurnRight`.
void AddLamps(VehicleRig& rig, LampRole role, Vec3 center, Vec3 size);
void AddTailLamps(VehicleRig& rig, float y, float z);
/// The point that the joint holds, with a trigger by which the two halves find each other.
Transform& AddCoupling(SceneObject& root, float z);

} // namespace TruckParts
