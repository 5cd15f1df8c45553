#pragma once

// What the main loop needs of the registered scenes and resources.

namespace Scenes {
void LoadPending();
void ForgetAll();
} // namespace Scenes

namespace Resources {
void ForgetAll();
} // namespace Resources
