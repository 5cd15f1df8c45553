#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

class CommandBuffer;
class RenderTexture;

enum class CameraClear { Sky = 1, SolidColor, Depth, Nothing };

/// The points in a camera's frame at which command buffers run, in order.
enum class CameraEvent {
    BeforeOpaque = 10,
    AfterOpaque = 11,
    AfterOpaqueAndSky = 13,
    BeforeTransparent = 16,
    AfterTransparent = 17,
    BeforeImageEffects = 18,
    AfterImageEffects = 19,
    AfterEverything = 20,
};

/// Draws the scene along its transform's forward axis, every frame while it is enabled.
class Camera : public Component {
    DECLARE_TYPE(Camera, Component)

public:
    /// The first enabled camera with the tag "MainCamera"; null when there is none.
    static Camera* Main();
    /// The enabled cameras, by rising depth.
    static std::vector<Camera*> All();
    /// The one that is being drawn.
    static Camera* Current();

    float FieldOfView = 60.f; ///< Vertical, in degrees.
    float NearClip = 0.3f;    ///< Metres.
    float FarClip = 1000.f;
    bool Orthographic = false;
    float OrthographicSize = 5.f;      ///< Half the height, in metres.
    float Depth = 0.f;                 ///< Higher ones draw later.
    Rect Viewport{0.f, 0.f, 1.f, 1.f}; ///< As shares of the target.
    LayerMask CullingMask = Layers::All;
    CameraClear Clear = CameraClear::Sky;
    Color BackgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    std::shared_ptr<RenderTexture> TargetTexture; ///< Null for the screen.
    bool AllowMsaa = true;
    bool AllowHdr = false; ///< Only recorded.
    bool DrawsShadows = true;
    float ShadowReach = 1.f; ///< Times the quality level's shadow distance; more for a camera that looks from afar.
    bool DrawsFog = true;
    bool DrawsOutlines = true;  ///< Those of enabled `Outline` components.
    bool StereoEnabled = false; ///< Whether it draws for both eyes of a headset. Only recorded.

    /// Raised just before this camera draws.
    Event<> BeforeRender;

    /// Takes the other's settings, pose and layer, but not its command buffers.
    void CopyFrom(const Camera& other);
    /// Draws now, also while disabled.
    void Render();

    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    int PixelWidth() const;
    int PixelHeight() const;
    /// That of the pixel rectangle, until one is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& projection) { _projection = projection; }
    /// Camera space looks down -z.
    Mat4 WorldToCameraMatrix() const;
    Mat4 CameraToWorldMatrix() const;
    Frustum ViewFrustum() const;

    // The z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers() { _buffers.clear(); }
    std::vector<std::shared_ptr<CommandBuffer>> CommandBuffers(CameraEvent event) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 TargetSize() const;

    std::optional<float> _aspect;
    std::optional<Mat4> _projection;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> _buffers;
};
