#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

class EventSystem;

/// Turns touches, the mouse and keys into UI events. It lies beside the event system.
class InputModule : public Component {
    DECLARE_TYPE(InputModule, Component)

public:
    /// Each frame the event system calls these two, in this order.
    virtual void UpdateModule() {}
    virtual void Process();

    bool IsPointerOverObject(int pointerId) const;

    void OnDisable() override;

protected:
    EventSystem& GetEventSystem() const;

    /// Each of these tells whether the event was consumed.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    /// Every finger on the screen; true when there is one. The mouse's own finger counts only where there is no mouse.
    bool ProcessTouchEvents();
    /// Press or release; then move and drag, unless the finger has gone.
    void ProcessTouch(const Touch& touch);
    void ProcessMouseEvent();

private:
    PointerEventData& Track(int pointerId, Vec2 position);
    void Hover(PointerEventData& event, SceneObject* target);
    void Press(PointerEventData& event);
    void Drag(PointerEventData& event);
    void Release(PointerEventData& event);
    void Forget(int pointerId);
    void ForgetLostFingers();

    std::map<int, PointerEventData> _pointers;
    float _nextMoveTime = 0.f;
};
