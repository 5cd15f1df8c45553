#pragma once

namespace Quorvex::Gripworks {

/// What the game's own input needs to know of the transform handles.
struct RuntimeTransformEditorInfo {
    /// True while a handle is being dragged, so that the camera and the joystick leave the pointer to it.
    /// Only the handles write it.
    static inline bool DraggingHandle = false;
};

} // namespace Quorvex::Gripworks
