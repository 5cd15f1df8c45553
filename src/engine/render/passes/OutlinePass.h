#pragma once

#include "engine/render/passes/CommandPlayer.h"

class Outline;

/// Draws an outline: its meshes go into a mask, whose rim is then laid over the view.
class OutlinePass {
public:
    void Draw(const Outline& outline, const RenderView& view, CommandPlayer& player);

private:
    std::shared_ptr<Material> _material = Material::Create("Engine/Outline");
};
