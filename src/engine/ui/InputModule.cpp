/*
 * Polls the input once per Process and turns it into events for scene objects. Each finger and
 * mouse button has its own entry in _pointers, which carries the press, drag and hover state from
 * frame to frame. Track refreshes the entry and its raycast first, because Hover, Press, Drag and
 * Release all read them. Keys and axes go to the selected object instead. Entries are reset but
 * not erased, so references to them and loops over the map stay valid while events are sent.
 */
#include "engine/ui/InputModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/EventDelivery.h"
#include "engine/ui/EventSystem.h"

using EventDelivery::FindHandler;
using EventDelivery::Send;

DEFINE_TYPE(InputModule) {}

namespace {

constexpr int MouseButtons = 3;
constexpr float MoveDeadZone = 0.6f;
constexpr float MoveRepeatSeconds = 0.2f;

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

bool IsHeld(const PointerEventData& event) { return event.PointerPress.IsSet() || event.PointerDrag.IsSet(); }

} // namespace

void InputModule::Process() {
    // The selected object comes first: if it consumes the update, as a text field does with its
    // typing, the same keys neither navigate nor submit. The mouse is read only in frames without
    // a touch.
    const bool consumed = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents() && Input::MousePresent()) ProcessMouseEvent();
    if (GetEventSystem().SendNavigationEvents && !consumed && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();
}

bool InputModule::IsPointerOverObject(int pointerId) const {
    const Touch* touch = Input::FindTouch(pointerId);
    auto found = _pointers.find(pointerId);
    // Where there is a mouse, its own finger is not tracked as a touch, so the question is
    // answered from the mouse's entry.
    if (found == _pointers.end() && touch && touch->FromMouse) found = _pointers.find(PointerEventData::MouseId);
    return found != _pointers.end() && found->second.CurrentRaycast.Object;
}

void InputModule::OnDisable() {
    for (auto& [id, event] : _pointers) Forget(id);
}

EventSystem& InputModule::GetEventSystem() const { return *Ref(GetComponent<EventSystem>()); }

bool InputModule::SendUpdateEventToSelectedObject() {
    return Send(GetEventSystem().SelectedObject(), &IUpdateSelectedHandler::OnUpdateSelected);
}

bool InputModule::SendMoveEventToSelectedObject() {
    const Vec2 move{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    // The dead zone applies to the length, so (0.5, 0.5), at about 0.71, counts as a move; the tie
    // then goes to the vertical direction. While the axis is held, moves are at least
    // MoveRepeatSeconds apart.
    if (move.Length() < MoveDeadZone || Time::UnscaledNow() < _nextMoveTime) return false;
    _nextMoveTime = Time::UnscaledNow() + MoveRepeatSeconds;
    const MoveDirection sideways = move.x > 0.f ? MoveDirection::Right : MoveDirection::Left;
    const MoveDirection upright = move.y > 0.f ? MoveDirection::Up : MoveDirection::Down;
    return Send(GetEventSystem().SelectedObject(), &IMoveHandler::OnMove,
                std::abs(move.x) > std::abs(move.y) ? sideways : upright);
}

bool InputModule::SendSubmitEventToSelectedObject() {
    return Input::GetButtonDown("Submit") && Send(GetEventSystem().SelectedObject(), &ISubmitHandler::OnSubmit);
}

bool InputModule::ProcessTouchEvents() {
    ForgetLostFingers();
    bool touched = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsIndirect || (touch.FromMouse && Input::MousePresent())) continue;
        ProcessTouch(touch);
        touched = true;
    }
    return touched;
}

void InputModule::ProcessTouch(const Touch& touch) {
    PointerEventData& event = Track(touch.FingerId, touch.Position);
    Hover(event, event.CurrentRaycast.Object);
    if (touch.Phase == TouchPhase::Began) {
        // Track measured Delta from wherever this entry was last, perhaps under an earlier finger
        // with the same id. That jump is no movement.
        event.Delta = {};
        event.ClickCount = touch.TapCount;
        Press(event);
    }
    // Drag comes before the release, so the finger's last movement still reaches the dragged
    // object.
    Drag(event);
    if (!touch.IsOver()) return;
    if (touch.Phase == TouchPhase::Canceled) event.EligibleForClick = false;
    Release(event);
    Hover(event, nullptr);
}

void InputModule::ProcessMouseEvent() {
    for (int button = 0; button < MouseButtons; ++button) {
        const int id = PointerEventData::MouseId - button;
        const bool pressed = Input::GetMouseButtonDown(button);
        // The other buttons cost a raycast only when they go down or are held. The left one is
        // tracked every frame, because hovering and scrolling depend on its raycast.
        if (button > 0 && !pressed && !IsHeld(_pointers[id])) continue;
        PointerEventData& event = Track(id, Input::MousePosition());
        event.Button = PointerButton(button);
        if (button == 0) Hover(event, event.CurrentRaycast.Object);
        if (pressed) {
            event.ClickCount = 1;
            Press(event);
        }
        Drag(event);
        if (!Input::GetMouseButton(button)) Release(event);
    }
    PointerEventData& mouse = _pointers[PointerEventData::MouseId];
    mouse.ScrollDelta = Input::MouseScroll();
    if (mouse.ScrollDelta != Vec2::Zero)
        Send(FindHandler<IScrollHandler>(mouse.CurrentRaycast.Object), &IScrollHandler::OnScroll, mouse);
}

PointerEventData& InputModule::Track(int pointerId, Vec2 position) {
    PointerEventData& event = _pointers[pointerId];
    event.PointerId = pointerId;
    event.Delta = position - event.Position;
    event.Position = position;
    const std::vector<RaycastResult> hits = GetEventSystem().RaycastAll(position);
    event.CurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return event;
}

// Sends only the differences, exits before enters. Moving from a label in one button to a second
// button in the same panel exits the label and the first button, then enters the second; the panel
// hears nothing. Hovered is replaced before anything is sent, so a nested call compares with the
// new state.
void InputModule::Hover(PointerEventData& event, SceneObject* target) {
    std::vector<Ref<SceneObject>> now;
    for (Transform* at = target ? &target->GetTransform() : nullptr; at; at = at->Parent())
        now.push_back(&at->Object());
    const std::vector<Ref<SceneObject>> before = std::exchange(event.Hovered, now);
    for (const Ref<SceneObject>& object : before)
        if (!Contains(now, object)) Send(object, &IPointerExitHandler::OnPointerExit, event);
    for (const Ref<SceneObject>& object : now)
        if (!Contains(before, object)) Send(object, &IPointerEnterHandler::OnPointerEnter, event);
}

void InputModule::Press(PointerEventData& event) {
    const Ref<SceneObject> target = event.CurrentRaycast.Object;
    event.PressPosition = event.Position;
    event.PressRaycast = event.CurrentRaycast;
    event.EligibleForClick = event.UseDragThreshold = true;
    event.Dragging = false;
    EventSystem& system = GetEventSystem();
    // Clears the selection unless the press lands on the selected object or inside it. This
    // happens before OnPointerDown, so a handler that selects itself there keeps the selection.
    if (FindHandler<ISelectHandler>(target) != system.SelectedObject()) system.SetSelectedObject(nullptr);

    SceneObject* pressed = FindHandler<IPointerDownHandler>(target);
    // An object that handles only clicks is still remembered as pressed, since Release needs it to
    // recognise the click.
    event.PointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(target);
    event.PointerDrag = FindHandler<IDragHandler>(target);
    Send(pressed, &IPointerDownHandler::OnPointerDown, event);
    Send(event.PointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void InputModule::Drag(PointerEventData& event) {
    if (!event.PointerDrag || event.Delta == Vec2::Zero) return;
    if (!event.Dragging) {
        const float threshold = event.UseDragThreshold ? GetEventSystem().DragThreshold : 0.f;
        // With a threshold of 10 and a press at (100, 100), (106, 108) is exactly 10 away and does
        // not yet start a drag; (107, 108) does. Once begun, the drag goes on even if the pointer
        // comes back.
        if (Distance(event.Position, event.PressPosition) <= threshold) return;
        event.Dragging = true;
        Send(event.PointerDrag, &IBeginDragHandler::OnBeginDrag, event);
    }
    // A list that starts to scroll takes the finger away from the button that it landed on.
    if (event.PointerPress != event.PointerDrag) {
        event.EligibleForClick = false;
        Send(std::exchange(event.PointerPress, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    Send(event.PointerDrag, &IDragHandler::OnDrag, event);
}

void InputModule::Release(PointerEventData& event) {
    if (!IsHeld(event)) return;
    const Ref<SceneObject> target = event.CurrentRaycast.Object;
    // Both are taken out of the event before any handler runs, so a handler that disables this
    // module does not cause a second release.
    const Ref<SceneObject> pressed = std::exchange(event.PointerPress, nullptr);
    const Ref<SceneObject> dragged = std::exchange(event.PointerDrag, nullptr);
    Send(pressed, &IPointerUpHandler::OnPointerUp, event);
    // A click needs the pointer to be released over the same click handler that was pressed,
    // though it may be over another child of it.
    if (event.EligibleForClick && pressed && pressed == FindHandler<IPointerClickHandler>(target))
        Send(pressed, &IPointerClickHandler::OnPointerClick, event);
    else if (event.Dragging) Send(FindHandler<IDropHandler>(target), &IDropHandler::OnDrop, event);
    if (event.Dragging) Send(dragged, &IEndDragHandler::OnEndDrag, event);
    event.Dragging = event.EligibleForClick = false;
}

void InputModule::Forget(int pointerId) {
    PointerEventData& event = _pointers[pointerId];
    // With the raycast cleared, Release sees the pointer over nothing: the press and the drag get
    // their ending, but no click follows.
    event.CurrentRaycast = {};
    Release(event);
    Hover(event, nullptr);
}

void InputModule::ForgetLostFingers() {
    for (auto& [id, event] : _pointers)
        if (id >= 0 && !Input::FindTouch(id)) Forget(id);
}
