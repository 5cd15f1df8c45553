#pragma once

#include "editor/core/tools/LockObject.h"
#include "editor/core/windows/VireComponent.h"
#include "editor/handles/RuntimeHandleAxis.h"
#include "editor/handles/appearance/HaftelColors.h"
#include "engine/math/Geometry.h"

class Camera;
class Collider;
class Material;
class Renderer;

namespace Quorvex::Vircom {
class IRenderersCache;
class IVireCamera;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class RuntimeHandlesComponent;

/// Shows a handle by meshes and picks it by colliders, in place of its plain drawing. The handle keeps the model at
/// its pose and at one size on the screen. One unit of the model is 90 pixels.
class BaseHandleModel : public Vircom::VireComponent {
    DECLARE_TYPE(BaseHandleModel, Vircom::VireComponent)

public:
    Ref<RuntimeHandlesComponent> Appearance;

    /// Its own, else the appearance's, else the default ones.
    std::shared_ptr<HaftelColors> Colors() const;
    void SetColors(std::shared_ptr<HaftelColors> colors) { m_colorsOverride = std::move(colors); }
    float ModelScale() const { return m_modelScale; }
    void SetModelScale(float scale) { SetSize(m_modelScale, scale); }
    float SelectionMargin() const { return m_selectionMargin; }
    void SetSelectionMargin(float margin) { SetSize(m_selectionMargin, margin); }

    /// Builds the model to its present sizes.
    virtual void UpdateModel() { PushUpdatesToGraphicLayer(); }
    /// Null locks nothing.
    virtual void SetLock(std::shared_ptr<Vircom::LockObject> lock);
    virtual void Select(RuntimeHandleAxis axis) { m_selectedAxis = axis; }
    virtual void SetScale(Vec3 /*scale*/) {}
    /// The distance is along the ray, and infinite for a miss.
    virtual RuntimeHandleAxis HitTest(const Ray& ray, float& distance);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A collider, and the part that it stands for.
    struct PickShape {
        Ref<::Collider> Collider;
        RuntimeHandleAxis Part;
        float DistanceFactor = 1.f; ///< Below 1, it wins over shapes in front of it.
    };

    virtual std::vector<Renderer*> GetRenderers() const;
    Vircom::IVireCamera* GetVireCamera() const;
    /// Hands the renderers to the editor camera, which draws them in place of the scene's cameras.
    void PushUpdatesToGraphicLayer();
    /// Null without a window.
    Camera* WindowCamera() const;
    /// A new, inactive child named "Colliders".
    SceneObject& CreateCollidersObject();
    /// The first of the nearest shapes that the ray meets.
    RuntimeHandleAxis Pick(const std::vector<PickShape>& shapes, const Ray& ray, float& distance) const;
    /// Puts a bone at a point of the model's own space.
    void PlaceBone(Transform& bone, Vec3 point) const;
    /// The scale that stretches a bone along the model's axis of that index. Bones rest with their z pointing up.
    static Vec3 BoneScale(int axis, float length, float width);
    /// In the disabled colour when locked, and then without hiding anything when that colour is clear.
    void Paint(Material& material, Color32 color, bool locked) const;

    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    std::shared_ptr<Vircom::LockObject> m_lockObj = std::make_shared<Vircom::LockObject>();

private:
    void SetSize(float& size, float value);

    Ref<Vircom::IRenderersCache> m_cache; ///< The one that holds its renderers.
    std::shared_ptr<HaftelColors> m_colorsOverride;
    float m_modelScale = 1.f;
    float m_selectionMargin = 1.f;
};

} // namespace Quorvex::Gripworks
