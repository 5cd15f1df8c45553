/*
 * Keeps the enabled lights listed in the render world, in the order they were enabled.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderWorld.h"

DEFINE_TYPE(Light) { FIELDS(Type, Color, Intensity, Range, SpotAngle, CastShadows, CullingMask); }

void Light::OnEnable() { RenderWorld::Get().Lights.push_back(this); }

void Light::OnDisable() { std::erase(RenderWorld::Get().Lights, this); }
