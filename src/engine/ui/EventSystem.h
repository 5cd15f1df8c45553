#pragma once

#include "engine/ui/PointerEvents.h"

class InputModule;

/// Runs the input module beside it once a frame, and keeps the selected object. A scene with controls needs one.
class EventSystem : public Component {
    DECLARE_TYPE(EventSystem, Component)

public:
    /// The first enabled one; null when there is none.
    static EventSystem* Current();

    bool SendNavigationEvents = true; ///< Whether the axes and "Submit" reach the selected object.
    float DragThreshold = 10.f;       ///< Pixels.

    /// The hits of all raycasters, front to back.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPosition) const;
    /// Whether that finger, or the mouse, was over an element when this frame's events were sent.
    bool IsPointerOverObject(int pointerId = PointerEventData::MouseId) const;

    SceneObject* SelectedObject() const { return _selected; }
    void SetSelectedObject(SceneObject* object);
    InputModule* CurrentInputModule() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _selected;
};
