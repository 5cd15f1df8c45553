#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Image;
class Text;
class Texture2D;

namespace Quorvex::Vircom {
class ExposeToEditor;
class IVire;
class Pointer;
class RuntimeWindow;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

/// A cell of a panel that shows a template. Dragging from it makes an instance, which follows the pointer over the
/// scene and is selected when it is let go, as one undo step.
class TemplateSpawnPoint : public Component,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    DECLARE_TYPE(TemplateSpawnPoint, Component)

public:
    Ref<SceneObject> m_template;
    Ref<Image> m_preview;     ///< May be empty.
    Ref<Text> m_templateName; ///< May be empty.
    Vec3 m_templateScale = Vec3::One;
    /// The one that is being dragged.
    Ref<SceneObject> TemplateInstance;

    Vec3 TemplateScale() const { return m_templateScale; }
    Vircom::RuntimeWindow* Scene() const { return m_scene; }

    void OnStart() override;
    void OnDisable() override { CancelDrag(); }
    void OnDestroy() override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.UseDragThreshold = false; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    /// Level, unless the camera looks along that; then upright.
    virtual Plane GetDragPlane(const Camera& camera, const Vircom::Pointer& pointer, Vec3 scenePivot) const;
    virtual bool GetPointOnDragPlane(const Camera& camera, const Vircom::Pointer& pointer, Vec3& point,
                                     Quat& rotation) const;
    virtual SceneObject& InstantiateTemplate(const SceneObject& original, Vec3 point, Quat rotation) const;
    virtual Vircom::ExposeToEditor& ExposeToEditor(SceneObject& instance) const;

private:
    std::optional<Vec3> SurfaceUnderPointer() const;
    void CancelDrag();

    Ref<Vircom::IVire> m_editor;
    Ref<Vircom::RuntimeWindow> m_scene;
    std::shared_ptr<Texture2D> m_texture;
    Plane m_dragPlane;
};

} // namespace Quorvex::Gripworks
