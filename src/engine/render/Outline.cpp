/*
 * Lists the component by raw pointer while it is enabled, so OnDisable must run before it goes
 * away.
 */
#include "engine/render/Outline.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderWorld.h"

DEFINE_TYPE(Outline) { FIELDS(OutlineColor, OutlineWidth); }

void Outline::OnEnable() { RenderWorld::Get().Outlines.push_back(this); }

void Outline::OnDisable() { std::erase(RenderWorld::Get().Outlines, this); }
