#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"

namespace Quorvex::Gripworks {

/// A part of a handle.
enum class RuntimeHandleAxis {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    XY = X | Y,
    XZ = X | Z,
    YZ = Y | Z,
    XYZ = X | Y | Z,
    Screen = 8,
    Free = 16,
    Snap = 32,
    Custom = 65536,
};
FLAGS_ENUM(RuntimeHandleAxis)
DESCRIBE_ENUM(RuntimeHandleAxis, None, X, Y, Z, XY, XZ, YZ, XYZ, Screen, Free, Snap, Custom)

// Axes are indexed like the components of a vector, and a plane by the axis that is normal to it.
inline constexpr int AxisCount = 3;

constexpr RuntimeHandleAxis AxisAt(int index) { return RuntimeHandleAxis(1 << index); }
constexpr RuntimeHandleAxis PlaneAcross(int index) { return RuntimeHandleAxis::XYZ & ~AxisAt(index); }
constexpr Vec3 UnitVector(int index) { return {float(index == 0), float(index == 1), float(index == 2)}; }

constexpr bool IsSingleAxis(RuntimeHandleAxis part) {
    return part == RuntimeHandleAxis::X || part == RuntimeHandleAxis::Y || part == RuntimeHandleAxis::Z;
}
constexpr bool IsPlane(RuntimeHandleAxis part) {
    return part == RuntimeHandleAxis::XY || part == RuntimeHandleAxis::XZ || part == RuntimeHandleAxis::YZ;
}
/// Of a single axis, or of a plane's normal.
constexpr int IndexOf(RuntimeHandleAxis part) { return int(IsPlane(part) ? RuntimeHandleAxis::XYZ & ~part : part) / 2; }
/// Zero for anything but a single axis.
constexpr Vec3 DirectionOf(RuntimeHandleAxis part) {
    return IsSingleAxis(part) ? UnitVector(IndexOf(part)) : Vec3::Zero;
}

} // namespace Quorvex::Gripworks
