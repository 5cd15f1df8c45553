#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Material;
class Mesh;

/// A decoration: specks that drift, swell and fade on the inside of a small sphere.
class SoftBackdrop : public Component {
    DECLARE_TYPE(SoftBackdrop, Component)

public:
    static constexpr int ParticleCount = 32;
    static constexpr float Size = 10.f; ///< The radius of the hidden space that the specks drift in.

    std::shared_ptr<Mesh> speckMesh, sphereMesh;
    std::shared_ptr<Material> speckMaterial, sphereMaterial;
    float speckScale = 0.02f;
    float speckMaxSpeed = 1.f;

    void OnStart() override;
    void OnFrame() override;

private:
    struct Speck {
        Vec3 Position, Velocity;
        Ref<Transform> Shown;
    };

    Transform& AddPart(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::vector<Speck> _specks;
};
