#pragma once

class Canvas;
class SceneObject;

namespace Zelvan {
class GameController;
struct ResourcesSettings;
} // namespace Zelvan

/// Registers the desktop and mobile player templates, the car camera, and the game pad's named bindings.
void RegisterPlayer();
/// Names those templates in the settings.
void AssignPlayerTemplates(Zelvan::ResourcesSettings& settings);
/// Adds the manager of the player's car, with its time-scale label, below `parent`.
Zelvan::GameController& AddGameController(SceneObject& parent);
