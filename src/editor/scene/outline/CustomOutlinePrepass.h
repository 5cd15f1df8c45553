#pragma once

#include "engine/scene/Component.h"

class Material;
class Renderer;

namespace Quorvex::Gripworks {

/// Lets an object draw its own shape for the selection outline.
class ICustomOutlinePrepass {
public:
    virtual ~ICustomOutlinePrepass() = default;
    virtual ::Renderer* GetRenderer() const = 0;
    /// It draws the same kind of image as the outline shader's first pass.
    virtual std::shared_ptr<Material> GetOutlinePrepassMaterial() const = 0;
};

class CustomOutlinePrepass : public Component, public ICustomOutlinePrepass {
    DECLARE_TYPE(CustomOutlinePrepass, Component)

public:
    Ref<::Renderer> Renderer;
    std::shared_ptr<Material> PrepassMaterial;

    ::Renderer* GetRenderer() const override { return Renderer; }
    std::shared_ptr<Material> GetOutlinePrepassMaterial() const override { return PrepassMaterial; }
};

} // namespace Quorvex::Gripworks
