#pragma once

#include <vector>

class SceneObject;

/// Registers what the demo editor's panel offers.
void RegisterSpawnTemplates();
/// In the panel's order.
std::vector<SceneObject*> SpawnTemplates();
