#pragma once

class btCollisionDispatcher;

/// Our additions to Bullet's narrow phase: whole contact patches from the first touch on, large boxes without
/// noise, terrain without seams, and a material for each collider. A contact's two indices are its fixtures' slots.
namespace ContactFinding {

void Install(btCollisionDispatcher& dispatcher);

} // namespace ContactFinding
