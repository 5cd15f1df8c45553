#pragma once

class SceneObject;

/// A sports bike with its rider.
void BuildMotorbike(SceneObject& root);
