/*
 * Holds the settings, the built shapes and the drawing and picking entry points of the handles in
 * one component. Setters only store their value; the built shapes follow in OnFrame for the handle
 * scale and the Z direction, or on ApplySettings. Drawing and hit-testing take the same
 * HaftelDrawingSettings record, so a handle can be picked with the very position, rotation and
 * locks it is drawn with. InitializeIfRequired is the way to the shared instance.
 */
#pragma once

#include <span>

#include "editor/handles/appearance/HaftelDrawingSettings.h"
#include "editor/handles/appearance/IRuntimeHandlesComponent.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// Declared only, since references and shared pointers to these types need no definition here.
class Asset;
class Camera;
class CommandBuffer;
class Material;
class Mesh;

namespace Quorvex::Vircom {
class IVireCommandBuffer;
}

namespace Quorvex::Gripworks {

/// The one appearance of all handles: their settings, meshes and materials, how they are drawn and how they are hit.
/// A handle unit is the world length of 90 pixels at the handle, times `HandleScale`.
class RuntimeHandlesComponent : public Component, public IRuntimeHandlesComponent {
    DECLARE_TYPE(RuntimeHandlesComponent, Component)

public:
    using Buffer = Vircom::IVireCommandBuffer;
    using EngineBuffer = std::shared_ptr<CommandBuffer>;

    // WireCircle is built with this radius as well.
    static constexpr float innerRadius = 1.f;  ///< Of the free-rotation disc, in handle units.
    // Larger than the radius of 1.1 of WireCircle11, so that circle lies within the sphere.
    static constexpr float outerRadius = 1.2f; ///< Of the rotate handle's pick sphere.

    /// Fills an empty or dead reference with the scene's instance, which is made under the editor when there is none.
    static void InitializeIfRequired(Ref<RuntimeHandlesComponent>& appearance);
    static float GetScreenScale(Vec3 position, const Camera& camera);

    const std::shared_ptr<HaftelColors>& Colors() const override { return m_colors; }
    // Must not be null, because building the meshes reads the colours without a check.
    void SetColors(std::shared_ptr<HaftelColors> colors) override { m_colors = std::move(colors); }
    float HandleScale() const override { return m_handleScale; }
    // The meshes follow in the next OnFrame, which sees the difference from m_oldHandleScale.
    void SetHandleScale(float scale) override { m_handleScale = scale; }
    float SelectionMargin() const override { return m_selectionMargin * m_handleScale; }
    void SetSelectionMargin(float margin) override { m_selectionMargin = margin; }
    float SelectionMarginPixels() const override { return m_selectionMarginPixels; }
    void SetSelectionMarginPixels(float pixels) override { m_selectionMarginPixels = pixels; }
    bool InvertZAxis() const override { return m_invertZAxis; }
    // Turns AxisDirection(2) around at once, but the built arrows only with the rebuild in the
    // next OnFrame.
    void SetInvertZAxis(bool invert) override { m_invertZAxis = invert; }
    bool PositionHandleArrowOnly() const override { return m_positionHandleArrowOnly; }
    void SetPositionHandleArrowOnly(bool arrowOnly) override { m_positionHandleArrowOnly = arrowOnly; }
    float SceneGizmoScale() const override { return m_sceneGizmoScale; }
    void SetSceneGizmoScale(float scale) override { m_sceneGizmoScale = scale; }
    void ApplySettings() override;

    /// Where the handles' Z axis points.
    Vec3 Forward() const { return m_invertZAxis ? Vec3::Back : Vec3::Forward; }
    /// The scale that mirrors a handle's frame to match.
    Vec3 Mirror() const { return Vec3::One.WithZ(Forward().z); }
    // Turns handle units into world length at a position: a screen scale of 0.5 with a handle
    // scale of 2 makes one unit 1 long. It changes with the camera, so it has to be computed anew
    // for each view.
    float HandleUnit(Vec3 position, const Camera& camera) const {
        return GetScreenScale(position, camera) * m_handleScale;
    }

    void DoPositionHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings, bool snapMode = false);
    void DoRotationHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                          bool cameraFacingBillboardMode = true);
    void DoScaleHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings, bool isUniform = false);
    /// Takes six property blocks. `selection` is an axis direction, (1, 1, 1) for the cube, or zero.
    void DoSceneGizmo(Buffer& buffer, std::span<PropertyBlock> propertyBlocks, const Camera& camera, Vec3 position,
                      Quat rotation, Vec3 selection, float gizmoScale, Color textColor, float xAlpha = 1.f,
                      float yAlpha = 1.f, float zAlpha = 1.f);
    // The same into an engine buffer.
    void DoPositionHandle(const EngineBuffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                          bool snapMode = false);
    void DoRotationHandle(const EngineBuffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                          bool cameraFacingBillboardMode = true);
    void DoScaleHandle(const EngineBuffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                       bool isUniform = false);
    void DoSceneGizmo(const EngineBuffer& buffer, std::span<PropertyBlock> propertyBlocks, const Camera& camera,
                      Vec3 position, Quat rotation, Vec3 selection, float gizmoScale, Color textColor,
                      float xAlpha = 1.f, float yAlpha = 1.f, float zAlpha = 1.f);

    // The mesh is not recorded in m_built, so neither ApplySettings nor OnDestroy destroys it, and
    // its lifetime is up to the caller.
    static std::shared_ptr<Mesh> CreateGridMesh(Color color, float spacing, int linesCount = 150);
    static std::shared_ptr<Mesh> CreateRawImageMesh();

    // The part under the ray. Its distance is in pixels; that of a plane quad is along the ray.
    RuntimeHandleAxis HitTestPositionHandle(const Camera& camera, const Ray& ray, const HaftelDrawingSettings& settings,
                                            float& distance) const;
    RuntimeHandleAxis HitTestRotationHandle(const Camera& camera, const Ray& ray, const HaftelDrawingSettings& settings,
                                            float& distance) const;
    RuntimeHandleAxis HitTestScaleHandle(const Camera& camera, const Ray& ray, const HaftelDrawingSettings& settings,
                                         float& distance) const;
    virtual bool HitCenter(const Camera& camera, const Ray& ray, Vec3 position, float& distance) const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using MeshPtr = std::shared_ptr<Mesh>;
    using MaterialPtr = std::shared_ptr<Material>;

    /// One shape in the colours that it can have.
    struct ShapeLooks {
        // Filled by position in braces when the meshes are built, so a change of this order would
        // swap the colours.
        MeshPtr Plain, Selected, Disabled;
    };

    // Only the third axis depends on the inversion; the first two are the plain unit vectors.
    Vec3 AxisDirection(int axis) const { return axis == 2 ? Forward() : UnitVector(axis); }

    void Initialize();
    void Cleanup();
    void BuildMaterials();
    void BuildMoveMeshes();
    void BuildRotateAndScaleMeshes();
    void BuildSceneGizmoMeshes();
    // A mesh that is built without passing through here is not destroyed by Cleanup.
    MeshPtr Own(MeshPtr mesh);
    MaterialPtr OwnMaterial(std::string_view shader);
    Quat UpToAxis(int axis) const;

    void DoAxes(Buffer& buffer, std::span<PropertyBlock> propertyBlocks, const Mat4& transform,
                RuntimeHandleAxis selectedAxis, RuntimeHandleAxis locked, bool drawLocked) const;
    void DoPlanes(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings, const Mat4& frame) const;
    void DoArrows(Buffer& buffer, const HaftelDrawingSettings& settings, const Mat4& frame) const;
    void DoSceneGizmoSelection(Buffer& buffer, Vec3 position, Quat rotation, Vec3 selection, float scale,
                               Vec3 alphas) const;
    void DragSceneGizmoAxis(Buffer& buffer, const PropertyBlock& propertyBlock, const MaterialPtr& material,
                            const Camera& camera, Vec3 position, Quat rotation, Vec3 axis, float gizmoScale,
                            float billboardScale, float billboardOffset, float sScale) const;

    // The handle scale enters through SelectionMargin: a margin of 1, a handle scale of 2 and 10
    // pixels give 20 pixels.
    float PickTolerance() const { return SelectionMargin() * m_selectionMarginPixels; }
    RuntimeHandleAxis HitNearestAxis(const Camera& camera, const Ray& ray, const HaftelDrawingSettings& settings,
                                     RuntimeHandleAxis locked, float& distance) const;
    RuntimeHandleAxis HitNearestRing(const Camera& camera, const Ray& ray, const HaftelDrawingSettings& settings,
                                     float& distance) const;

    // Set by InitializeIfRequired and cleared when that very instance is destroyed, after which
    // the next request searches or creates again.
    static inline Ref<RuntimeHandlesComponent> s_instance;

    // Starts with the default palette, so the first build has colours even if nobody sets them.
    std::shared_ptr<HaftelColors> m_colors = std::make_shared<HaftelColors>();
    // Baked into arrows, cubes, the snap square and the line materials, hence the rebuild when it
    // changes.
    float m_handleScale = 1.f;
    float m_selectionMargin = 1.f;
    // Multiplied by the scaled margin in PickTolerance, so this is the whole tolerance only while
    // both factors are 1.
    float m_selectionMarginPixels = 10.f;
    bool m_invertZAxis = false;
    bool m_positionHandleArrowOnly = false;
    float m_sceneGizmoScale = 1.f;

    // Axes has one submesh per axis. Quads and WireQuads have one per plane, in the order XY, XZ,
    // YZ, so a submesh index there is not the index of the plane's normal.
    MeshPtr Axes, Arrows, Quads, WireQuads, Quad;
    std::array<ShapeLooks, AxisCount> AxisArrows;
    // Only the plain looks are meshes of their own; the other two point to those of CubeUniform.
    std::array<ShapeLooks, AxisCount> AxisCubes;
    ShapeLooks CubeUniform;
    // Built in handle units with radii of 1 and 1.1, without the handle scale.
    MeshPtr WireCircle, WireCircle11;
    std::array<MeshPtr, AxisCount> SceneGizmoAxes;
    // The selected axis is a single cone lying along Z, unlike the pairs in SceneGizmoAxes.
    MeshPtr SceneGizmoSelectedAxis, SceneGizmoCube, SceneGizmoSelectedCube, SceneGizmoQuad;

    // Two separate materials with the same colour and depth test, of which the second also has
    // both offset values at -1.
    MaterialPtr m_shapesMaterialZTest, m_shapesMaterialZTestOffset;
    std::array<MaterialPtr, AxisCount> m_gizmoAxisMaterials;
    MaterialPtr m_linesMaterial, m_linesClipMaterial, m_linesClipUsingClipPlaneMaterial, m_linesBillboardMaterial;
    std::array<MaterialPtr, AxisCount> m_labelMaterials;
    MaterialPtr m_unlitColorMaterial;

    // The list of what Cleanup has to destroy, meshes and materials alike.
    std::vector<std::shared_ptr<Asset>> m_built;
    // The values that the present shapes were built with. Initialize overwrites both before it
    // builds, so the starting 0 never counts as a real scale.
    float m_oldHandleScale = 0.f;
    bool m_oldInvertZAxis = false;
};

} // namespace Quorvex::Gripworks
