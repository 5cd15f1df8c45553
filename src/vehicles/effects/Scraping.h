#pragma once

struct Collision;

// What the effects and the sounds both ask of a collision.
namespace Zelvan {

class VehicleController;

inline constexpr float MinScrapingSpeed = 1.f; ///< m/s.

/// Whether the vehicle slides along what it touches, rather than resting on it or pushing it along.
bool IsScraping(const VehicleController& vehicle, const Collision& collision);
int OtherObjectLayer(const Collision& collision);
int OtherColliderLayer(const Collision& collision);

} // namespace Zelvan
