#include "world/editor/MapEditor.h"

#include "editor/core/objects/RuntimeObjects.h"
#include "editor/core/root/Vire.h"
#include "editor/core/windows/VireSceneWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/VireGraphics.h"
#include "editor/rendering/VireGraphicsLayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Quorvex::Vircom;

namespace {

/// Screen pixels of height for each unit of handle scale: an arrow then spans about a fifth of the screen.
constexpr float PixelsPerHandleScale = 420.f;
constexpr float FingerMarginPixels = 13.f;

void AddFingerSizedHandles(SceneObject& editor) {
    auto& handles = editor.CreateChild("Handles").AddComponent<Quorvex::Gripworks::RuntimeHandlesComponent>();
    handles.SetHandleScale(Screen::Size().y / PixelsPerHandleScale);
    handles.SetSelectionMarginPixels(FingerMarginPixels);
}

} // namespace

Vire& AddMapEditor(Camera& editCamera) {
    SceneObject& root = SceneObject::Create("Vire");
    // It gets no hierarchy root, because that tag also marks where cars start.
    auto& editor = root.AddComponent<Vire>();
    editor.m_camera = &editCamera;
    root.AddComponent<VireGraphics>();
    root.AddComponent<RuntimeObjects>();
    AddFingerSizedHandles(root);

    SceneObject& window = RectTransform::Create("Scene", &root.GetTransform()).Object();
    window.AddComponent<Canvas>();
    window.AddComponent<VireSceneWindow>().m_camera = &editCamera;
    // Without a layer of their own, handles would clear the depth that glass and smoke still need.
    window.AddComponent<VireGraphicsLayer>();
    return editor;
}
