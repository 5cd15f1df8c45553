#pragma once

namespace Code::UI::Elements {
class Crosshair;
}
class Component;
class DynamicJoystick;
class SceneObject;

// What the edit view is steered and aimed with.

/// A canvas that takes camera drags anywhere on the screen. It is not on the UI layer, so taps reach the scene.
SceneObject& AddCameraControlArea();
/// The joystick in the bottom left corner, on a canvas of its own.
DynamicJoystick& AddFlightJoystick();
Code::UI::Elements::Crosshair& AddCrosshair(Component& parent);
void RegisterCrosshair();
