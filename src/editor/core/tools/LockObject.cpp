/*
 * Combines two sets of axis locks flag by flag; a set flag stays set, and a new flag must join the
 * list to be merged.
 */
#include "editor/core/tools/LockObject.h"

namespace Quorvex::Vircom {

AxisLocks& AxisLocks::operator|=(const AxisLocks& other) {
    using L = AxisLocks;
    for (auto flag :
         {&L::PositionX, &L::PositionY, &L::PositionZ, &L::RotationX, &L::RotationY, &L::RotationZ, &L::RotationFree,
          &L::RotationScreen, &L::ScaleX, &L::ScaleY, &L::ScaleZ, &L::RectXY, &L::RectYZ, &L::RectXZ})
        this->*flag |= other.*flag;
    return *this;
}

} // namespace Quorvex::Vircom
