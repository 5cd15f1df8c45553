#pragma once

namespace Quorvex::Vircom {

class IVireCamera;

/// A window's overlay layer, drawn on top of what the window's camera shows.
class IVireGraphicsLayer {
public:
    virtual ~IVireGraphicsLayer() = default;
    virtual IVireCamera* Camera() const = 0;
};

} // namespace Quorvex::Vircom
