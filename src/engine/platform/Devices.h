#pragma once

/// Turns the events of the window, keyboard, mouse, touch screen, game pads and accelerometer into engine input.
namespace Devices {

void Open();
void Poll();

} // namespace Devices
