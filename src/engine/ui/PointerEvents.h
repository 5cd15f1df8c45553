#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Camera;
class Raycaster;

struct RaycastResult {
    Ref<SceneObject> Object;
    Ref<Raycaster> Module;
    Vec2 ScreenPosition;
    float Distance = 0.f; ///< From the camera; 0 on an overlay.
    int SortingOrder = 0;
    bool IsOverlay = false;
};

enum class PointerButton { Left, Right, Middle };

/// The state of one finger or mouse button. Positions are in pixels from the bottom left.
struct PointerEventData {
    static constexpr int MouseId = -1;

    int PointerId = MouseId; ///< A finger's id; -1, -2 and -3 for the mouse buttons.
    PointerButton Button = PointerButton::Left;
    Vec2 Position, Delta, PressPosition, ScrollDelta;
    int ClickCount = 0;
    bool Dragging = false;
    bool EligibleForClick = false;
    bool UseDragThreshold = true;
    RaycastResult CurrentRaycast, PressRaycast;
    Ref<SceneObject> PointerPress, PointerDrag;
    std::vector<Ref<SceneObject>> Hovered; ///< The object under the pointer, then its ancestors.

    /// The camera of the canvas that was pressed; null for an overlay.
    Camera* PressEventCamera() const;
};

enum class MoveDirection { Left, Up, Right, Down };

// A component gets UI events by deriving from these as well. Enter and exit go to the object under the pointer and to
// all above it; the other pointer events go to the nearest object upwards that has an enabled handler. Drag and up go
// to what was pressed.

#define UI_HANDLER(Interface, method) \
    struct Interface { \
        virtual ~Interface() = default; \
        virtual void method = 0; \
    };

UI_HANDLER(IPointerEnterHandler, OnPointerEnter(PointerEventData& event))
UI_HANDLER(IPointerExitHandler, OnPointerExit(PointerEventData& event))
UI_HANDLER(IPointerDownHandler, OnPointerDown(PointerEventData& event))
UI_HANDLER(IPointerUpHandler, OnPointerUp(PointerEventData& event))
UI_HANDLER(IPointerClickHandler, OnPointerClick(PointerEventData& event))
UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag(PointerEventData& event))
/// Begin and end go only to an object that also handles the drag.
UI_HANDLER(IBeginDragHandler, OnBeginDrag(PointerEventData& event))
UI_HANDLER(IDragHandler, OnDrag(PointerEventData& event))
UI_HANDLER(IEndDragHandler, OnEndDrag(PointerEventData& event))
UI_HANDLER(IDropHandler, OnDrop(PointerEventData& event))
UI_HANDLER(IScrollHandler, OnScroll(PointerEventData& event))
// These go to the event system's selected object.
UI_HANDLER(ISelectHandler, OnSelect())
UI_HANDLER(IDeselectHandler, OnDeselect())
UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected())
UI_HANDLER(IMoveHandler, OnMove(MoveDirection direction))
UI_HANDLER(ISubmitHandler, OnSubmit())

#undef UI_HANDLER
