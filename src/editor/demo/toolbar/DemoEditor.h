#pragma once

#include "editor/core/root/IVireState.h"
#include "editor/demo/toolbar/SimpleEditor.h"

namespace Quorvex::Vircom {
class IResourcePreviewUtility;
}

namespace Quorvex::Gripworks::Demo {

/// The toolbar with play, stop, focus and delete. It and its stop button lie outside the objects that play hides.
class DemoEditor : public SimpleEditor, public Vircom::IVireState {
    DECLARE_TYPE(DemoEditor, SimpleEditor)

public:
    Ref<Button> m_focusButton, m_deleteButton, m_play, m_stop;
    /// Active only outside play mode.
    Ref<SceneObject> m_components, m_ui, m_templateSpawnPoints, m_editorCamera;
    /// Active only in play mode.
    Ref<SceneObject> m_gameCamera;

    bool IsCreated() const override { return true; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    void SubscribeUIEvents() override;
    void UnsubscribeUIEvents() override;
    virtual void OnPlaymodeStateChanged();

private:
    void OnSelectionChanged();
    void OnPlayClick();
    Routine PlayAtEndOfFrame();
    void OnStopClick() { m_editor->SetIsPlaying(false); }
    void OnFocusClick();
    void DeleteSelected();

    Ref<Vircom::IResourcePreviewUtility> m_resourcePreview;
};

} // namespace Quorvex::Gripworks::Demo
