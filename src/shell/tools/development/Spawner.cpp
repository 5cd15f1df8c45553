/*
 * Adds up frame time and, once timeToSpawn is reached, places one copy of the template at a random
 * offset.
 */
#include "shell/tools/development/Spawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(Spawner) { FIELDS(Template, timeToSpawn, randomRange); }

void Spawner::OnFrame() {
    _sinceSpawn += Time::Delta();
    if (_sinceSpawn < timeToSpawn) return;
    // Drops any surplus time, so a long frame yields one copy, not several.
    _sinceSpawn = 0.f;
    const Transform& pose = GetTransform();
    Instantiate(*Template, pose.Position() + Random::InsideUnitSphere() * randomRange, pose.Rotation()).SetActive(true);
}
