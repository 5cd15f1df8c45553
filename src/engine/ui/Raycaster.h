#pragma once

#include "engine/ui/PointerEvents.h"

/// Finds what lies under a pointer. The event system asks every enabled one.
class Raycaster : public Component {
    DECLARE_TYPE(Raycaster, Component)

public:
    /// Appends the hits at the event's position, front to back.
    virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of the canvas on or above its object. Nothing in the scene blocks it.
class GraphicRaycaster : public Raycaster {
    DECLARE_TYPE(GraphicRaycaster, Raycaster)

public:
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
};
