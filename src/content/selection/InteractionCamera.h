#pragma once

#include <unordered_map>

#include "content/selection/Singleton.h"
#include "shell/input/PointerLocation.h"

class Camera;
class InteractableCore;

/// Turns short taps on the scene into the selection of one object.
class InteractionCamera : public Singleton<InteractionCamera> {
    DECLARE_TYPE(InteractionCamera, Component)

public:
    LayerMask _interactionLayers = Layers::All;
    Ref<Camera> _camera;
    bool Locked = false; ///< Nothing can be selected.
    Ref<InteractableCore> LastInteractionObject;

    void CheckInteraction();
    void Select(InteractableCore& interactable);
    void DeselectAll();
    bool IsPointerOverUI() const;
    void DisableInteractions();
    void EnableInteractions() { SetEnabled(true); }
    static bool LayerIsOk(int layer);

    void OnCreate() override;
    void OnFrame() override;

private:
    std::optional<Code::Helpers::PointerLocation> _pointerLocation;
    std::unordered_map<Ref<Collider>, Ref<InteractableCore>> _interactionObjectsCache;
    double _lastClickTime = 0.0;
    /// A tap that begins on a button belongs to it, even when the button goes away before the finger is lifted.
    bool _pressedOnUI = false;
};
