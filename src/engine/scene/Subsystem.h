#pragma once

#include <memory>

#include "engine/core/Ref.h"

/// A part of the engine that takes its turn in the main loop, such as the physics world or the mixer. It is made
/// when `Subsystem::Get` first asks for it, and freed after the last scene object, in reverse order of making.
/// The turns are listed in the order of a frame.
class Subsystem : public Tracked {
public:
    /// After input has been read and a pending scene has loaded.
    virtual void BeginFrame() {}
    /// Before the physics-step hooks.
    virtual void BeforePhysicsStep() {}
    /// After them.
    virtual void StepPhysics() {}
    /// Once a frame, whether or not a step was due.
    virtual void AfterPhysics() {}
    virtual void ProcessUiEvents() {}
    /// After the frame hooks and routines.
    virtual void Animate() {}
    /// After the late-frame hooks; also in a frame that is not drawn.
    virtual void AfterLateFrame() {}
    virtual void Draw() {}
    /// After the deferred destroys and the end-of-frame routines.
    virtual void EndFrame() {}

    template <class T> static T& Get() {
        if (!_instance<T>) [[unlikely]] {
            auto made = std::make_unique<T>();
            _instance<T> = made.get();
            Adopt(std::move(made), [] { _instance<T> = nullptr; });
        }
        return *_instance<T>;
    }
    /// Null unless it is there already. For destructors, which may run after the runtime's end.
    template <class T> static T* Find() { return _instance<T>; }

private:
    static void Adopt(std::unique_ptr<Subsystem> subsystem, void (*forget)());

    template <class T> static inline T* _instance = nullptr;
};
