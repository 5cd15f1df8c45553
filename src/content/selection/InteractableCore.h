#pragma once

#include "content/popup/PropertiesPopup.h"
#include "engine/math/Quat.h"

class Outline;

/// Makes an object selectable by a tap. Selected, it shows its outline, its move handle and its properties.
class InteractableCore : public Component {
    DECLARE_TYPE(InteractableCore, Component)

public:
    Ref<Outline> _outline;
    float _targetDistance = 0.f;
    PropertiesPopup::PropertiesType _propertiesType = PropertiesPopup::PropertiesType::None;
    bool Selected = false;

    void OnCreate() override;
    virtual void Select();
    virtual void Deselect();
    virtual void Interact() {}
    virtual void ShowHandle();
    virtual void HideHandle();
    virtual bool IsDistanceOk() const { return true; }

protected:
    /// The flag and the outline.
    void MarkSelected(bool selected);

    Ref<Component> _myHandle; ///< The move handle on the same object; may be absent.

private:
    PropertiesPopup* Popup() const;
};

class InteractableCustomizableObject : public InteractableCore {
    DECLARE_TYPE(InteractableCustomizableObject, InteractableCore)
};

/// Never opens the popup.
class InteractableInventoryObject : public InteractableCore {
    DECLARE_TYPE(InteractableInventoryObject, InteractableCore)

public:
    void Select() override;
    void Deselect() override;
};

/// A loose thing is held still while its handle shows, so that gravity does not fight the drag. Whatever meets it
/// carries it away, so it remembers where it was last put: where it was placed or loaded, where the player let go of
/// its handle, or where it stood when a scenario began.
class InteractableLooseObject : public InteractableInventoryObject {
    DECLARE_TYPE(InteractableLooseObject, InteractableInventoryObject)

public:
    void ShowHandle() override;
    void HideHandle() override;

    /// Here, as it stands now.
    void KeepStandingPlace();
    /// Back where it was last put, at rest.
    void ReturnToStandingPlace();
    /// Nothing lies under it to stand on: it went through the ground or over the edge of the map.
    bool HasLeftTheWorld() const;

private:
    Vec3 _standingPosition;
    Quat _standingRotation;
};
