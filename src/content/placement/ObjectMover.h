/*
 * Sets the position of whichever transform was handed over last, until Cleanup drops it.
 */
#pragma once

#include "engine/scene/Transform.h"

namespace Code::Logic {

class IObjectMover {
public:
    virtual ~IObjectMover() = default;
    virtual void Move(Vec3 position) = 0;
    virtual void SetObject(Transform& transform) = 0;
    virtual void Cleanup() = 0;
};

/// Moves the preview, if there is one.
class ObjectMover final : public IObjectMover {
public:
    void Move(Vec3 position) override {
        // Between Cleanup and the next SetObject a move is ignored, so callers need not check for
        // a preview first.
        if (_objectTransform) _objectTransform->SetPosition(position);
    }
    void SetObject(Transform& transform) override { _objectTransform = &transform; }
    void Cleanup() override { _objectTransform = nullptr; }

private:
    Ref<Transform> _objectTransform;
};

} // namespace Code::Logic
