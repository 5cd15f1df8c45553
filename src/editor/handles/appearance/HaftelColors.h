#pragma once

#include "engine/math/Color.h"

namespace Quorvex::Gripworks {

/// The colours of the handles, the orientation gizmo and the grid.
struct HaftelColors {
    Color32 DisabledColor{128, 128, 128, 128};
    Color32 XColor{187, 70, 45, 255};
    Color32 YColor{139, 206, 74, 255};
    Color32 ZColor{55, 115, 244, 255};
    Color32 AltColor{192, 192, 192, 224};
    Color32 AltColor2{56, 56, 56, 224};
    Color32 SelectionColor{239, 238, 64, 255};
    Color32 SelectionAltColor{0, 0, 0, 26};
    Color32 BoundsColor{0, 255, 0, 255};
    Color32 GridColor{255, 255, 255, 26};

    /// By the axis's index. A plane has the colour of its normal.
    Color32 AxisColor(int axis) const { return axis == 0 ? XColor : axis == 1 ? YColor : ZColor; }
};

} // namespace Quorvex::Gripworks
