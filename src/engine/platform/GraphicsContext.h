#pragma once

/// The OpenGL ES 3.0 context, for engine/render. It outlives every subsystem.
namespace GraphicsContext {

/// Makes sure that there is a current context; a headless run gets one off screen. Throws when none can be had.
void Require();
/// Shows the window's framebuffer, which is single-sampled and has depth and stencil. A headless run has none to
/// speak of, and draws to framebuffers of its own.
void Present();

} // namespace GraphicsContext
