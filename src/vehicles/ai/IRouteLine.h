#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Zelvan {

struct RouteLinePoint {
    Vec3 Position; ///< In the `AIPath`'s local space.
    float Width = 0.2f;
    ::Color Color = ::Color::Green;
    bool Rounded = true;
};

/// What an `AIPath` draws its route into: the bot's editable path, somewhere above it.
class IRouteLine {
public:
    virtual ~IRouteLine() = default;

    /// Where the line begins, in world space.
    virtual Vec3 CarPosition() const = 0;
    /// Replaces the line's points; there may be none.
    virtual void ShowRoute(const std::vector<RouteLinePoint>& points) = 0;
};

} // namespace Zelvan
