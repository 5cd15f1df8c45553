/*
 * Lists the enabled environments in the render world and picks the one whose settings apply.
 */
#include "engine/render/Environment.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderWorld.h"

DEFINE_TYPE(Environment) { FIELDS(Settings); }

void Environment::OnEnable() { RenderWorld::Get().Environments.push_back(this); }

void Environment::OnDisable() { std::erase(RenderWorld::Get().Environments, this); }

EnvironmentSettings Environment::Current() {
    const std::vector<Environment*>& enabled = RenderWorld::Get().Environments;
    // Disabling the last one brings back the one enabled before it.
    return enabled.empty() ? EnvironmentSettings{} : enabled.back()->Settings;
}
