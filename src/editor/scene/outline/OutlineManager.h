#pragma once

#include "editor/core/selection/IRuntimeSelection.h"
#include "engine/scene/Component.h"

class Camera;
class Renderer;

namespace Quorvex::Vircom {
class IVire;
class RuntimeWindow;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class OutlineEffect;

class IOutlineManager {
public:
    virtual ~IOutlineManager() = default;

    /// The selection that is outlined; null or the editor's own ends an override.
    virtual Vircom::IRuntimeSelection* Selection() const = 0;
    virtual void SetSelection(Vircom::IRuntimeSelection* selection) = 0;
    virtual bool ContainsRenderer(Renderer* renderer) const = 0;
    virtual void AddRenderers(const std::vector<Renderer*>& renderers) = 0;
    virtual void RemoveRenderers(const std::vector<Renderer*>& renderers) = 0;
    virtual void RecreateCommandBuffer() = 0;
};

/// Keeps a camera's outline in step with the selection. Under a scriptable pipeline it removes itself.
class OutlineManager : public Component, public IOutlineManager {
    DECLARE_TYPE(OutlineManager, Component)

public:
    Ref<::Camera> Camera; ///< Left empty, the one beside it, else the main camera.

    Vircom::IRuntimeSelection* Selection() const override;
    void SetSelection(Vircom::IRuntimeSelection* selection) override;
    bool ContainsRenderer(Renderer* renderer) const override;
    void AddRenderers(const std::vector<Renderer*>& renderers) override;
    void RemoveRenderers(const std::vector<Renderer*>& renderers) override;
    void RecreateCommandBuffer() override;

    void OnEnable() override { ScheduleResync(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnScenewrightSelectionChanged(const Vircom::Entities& unselected);
    void OnSelectionChanged(const Vircom::Entities& unselected);
    void TryToAddRenderers(const Vircom::IRuntimeSelection& selection);
    void TryToRemoveRenderers(const Vircom::Entities& objects);
    void ScheduleResync();
    Routine Resync();

    Ref<Vircom::IVire> m_editor;
    Ref<Vircom::RuntimeWindow> m_sceneWindow;
    Ref<OutlineEffect> m_outlineEffect;
    RoutineHandle m_coUpdate;
    Ref<Vircom::IRuntimeSelection> m_selectionOverride;
};

} // namespace Quorvex::Gripworks
