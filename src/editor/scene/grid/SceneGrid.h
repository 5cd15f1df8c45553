#pragma once

#include <array>

#include "editor/core/windows/VireComponent.h"
#include "engine/math/Vector.h"

class Material;
class Mesh;

namespace Quorvex::Vircom {
class IVireCamera;
class VireCamera;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class RuntimeHandlesComponent;

/// The ground grid, in its object's xz plane: two grids ten times apart that follow the camera and cross-fade with
/// its height, so that the lines look equally dense from everywhere.
class SceneGrid : public Vircom::VireComponent {
    DECLARE_TYPE(SceneGrid, Vircom::VireComponent)

public:
    Ref<RuntimeHandlesComponent> Appearance;
    Vec3 m_gridOffset{0.f, 0.01f, 0.f};

    float SizeOfGrid() const { return m_gridSize; }
    void SetSizeOfGrid(float size);
    /// Whether the scene hides it.
    bool ZTest() const { return m_zTest; }
    void SetZTest(bool zTest);
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Math::Clamp01(alpha); }

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    void AwakeOverride() override;

private:
    void Init();
    void Rebuild();
    void OnCommandBufferRefresh(Vircom::IVireCamera& camera);

    std::shared_ptr<Mesh> m_mesh;
    std::array<std::shared_ptr<Material>, 2> m_materials; ///< Fine, coarse.
    Ref<Vircom::VireCamera> m_vireCamera;
    float m_gridSize = 0.5f;
    bool m_zTest = true;
    float m_alpha = 1.f;
};

} // namespace Quorvex::Gripworks
