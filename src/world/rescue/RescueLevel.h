#pragma once

class SceneObject;

/// Builds the rescue game as editable top-level objects: islands over a void, a ferry with a button on each bank, the
/// goal, three characters, and the game with its screen. It adds neither light nor camera.
void BuildRescueLevel();

/// The camera that follows the steered character. Its object is inactive.
SceneObject& AddRescueCamera();
