#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Layers.h"

class Camera;
class Renderer;
class CommandBuffer;
class RenderTexture;
class Texture2D;

struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Where a ray meets the faces that a renderer draws.
struct RendererHit {
    Ref<::Renderer> Renderer;
    Vec3 Point;
    float Distance = 0.f;
};

/// The frame as a whole.
namespace Graphics {

/// Raised in every drawn frame after the cameras, with an empty buffer whose space is the screen's pixels.
Event<CommandBuffer&>& Overlay();
/// Raised in every drawn frame before the cameras.
Event<>& BeforeFrame();
/// Raised just before any camera draws.
Event<Camera&>& BeforeCamera();

/// Draws the cameras and the overlay now, and gives what the screen would show. It works in a headless run, and
/// while frames are not drawn.
std::shared_ptr<Texture2D> CaptureScreen();
/// Runs a buffer now, in a space of the target's pixels.
void Execute(const CommandBuffer& buffer, const std::shared_ptr<RenderTexture>& target);
/// Covers the target with the source.
void Blit(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTexture>& target);
/// Has the next drawn frame compile the shaders of all that is in the scenes, shown or not, so that a lamp or a puff of
/// smoke does not stall a later one. It needs no graphics context until then.
void WarmUpShaders();

/// The properties that every shader sees.
PropertyBlock& Globals();
/// Swaps front and back faces, for mirrored projections.
bool InvertCulling();
void SetInvertCulling(bool invert);
/// Of the last frame that was drawn.
FrameStatistics Statistics();

/// What the ray meets within the distance of the faces that enabled renderers on the mask's layers draw (see
/// `Renderer::Raycast`): one hit for each renderer, nearest first. It sees what was moved at once.
std::vector<RendererHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask);
/// The nearest of those hits; the faces of what lies wholly beyond the nearest one found so far are not looked at.
std::optional<RendererHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);

} // namespace Graphics
