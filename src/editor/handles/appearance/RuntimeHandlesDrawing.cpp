/*
 * Records the draw calls for the position, rotation and scale handles and for the scene gizmo into
 * a command buffer. A handle method first calls Init with the number of property blocks it will
 * index, builds a frame from the record's pose and the screen scale at its position, and then
 * draws part by part. Lines, circles and plane quads get their colour through a property block,
 * while arrows and scale cubes show their state by a choice between ready-made meshes. Locks take
 * precedence over selection throughout. The overloads that take an engine buffer wrap it and
 * forward to the same code.
 */
#include "editor/handles/appearance/RuntimeHandlesComponent.h"

#include "editor/handles/ScreenPicking.h"
#include "editor/rendering/GraphicsUtility.h"
#include "editor/rendering/VireCommandBuffer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;

namespace {

// Which of a record's property blocks a part takes. The three axis lines take the first ones.
constexpr int SnapSquareBlock = 4, FirstPlaneBlock = 5, PositionBlockCount = 11;
// Block 0 belongs to the Free circle and block 1 to the Screen circle, so the three rings take 2,
// 3 and 4.
constexpr int FirstRingBlock = 2, RotationBlockCount = 5;
// In the scene gizmo the axes take blocks 0 to 2 and the labels 3 to 5, so the caller's span must
// hold at least six.
constexpr int FirstLabelBlock = 3;

constexpr float PlaneQuadSize = 0.2f; ///< Handle units.
constexpr uint8_t PlaneFillAlpha = 128;
constexpr float CenterCubeScale = 1.35f;
constexpr float GizmoCubeScale = 0.15f;
constexpr float GizmoLabelScale = 0.125f;
constexpr int AllPasses = -1;

// Writes the colour into the caller's block and returns a pointer to that same block, so the
// result lives no longer than the block, and a second tint replaces the first.
const PropertyBlock* Tinted(PropertyBlock& block, Color color) {
    static const PropertyId ColorId = "_Color";
    block.SetColor(ColorId, color);
    return &block;
}

const PropertyBlock* Tinted(PropertyBlock& block, Color32 color) { return Tinted(block, color.ToColor()); }

Mat4 FrameOf(const HaftelDrawingSettings& settings, Vec3 scale) {
    return Mat4::TRS(settings.Position, settings.Rotation, scale);
}

} // namespace

// Draws the three axis lines as submeshes 0 to 2 of one mesh, each with its own block, so the span
// needs at least three. The selection is tested as a mask: XY lights both the X and the Y line,
// and XYZ lights all three.
void RuntimeHandlesComponent::DoAxes(Buffer& buffer, std::span<PropertyBlock> propertyBlocks, const Mat4& transform,
                                     RuntimeHandleAxis selectedAxis, RuntimeHandleAxis locked, bool drawLocked) const {
    for (int axis = 0; axis < AxisCount; ++axis) {
        Color32 color = HasAny(selectedAxis, AxisAt(axis)) ? m_colors->SelectionColor : m_colors->AxisColor(axis);
        // Checked after the selection, so that a locked axis never shows as selected. A disabled
        // colour with zero alpha means that locked axes are not drawn at all, even with drawLocked
        // set.
        if (HasAny(locked, AxisAt(axis))) {
            color = m_colors->DisabledColor;
            if (!drawLocked || color.a == 0) continue;
        }
        buffer.DrawMesh(Axes, transform, m_linesMaterial, axis, 0, Tinted(propertyBlocks[axis], color));
    }
}

// Draws the lines, then either the snap square or the planes, and the arrows last. In snap mode
// the planes are left out even if the handle is not set to arrows only.
void RuntimeHandlesComponent::DoPositionHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                                               bool snapMode) {
    settings.Init(PositionBlockCount);
    const float screenScale = GetScreenScale(settings.Position, camera);
    // With a screen scale of 2 and a handle scale of 1.5, this frame scales by 3 and the one below
    // by 2.
    const Mat4 unitFrame = FrameOf(settings, Vec3::One * (screenScale * m_handleScale));
    // The arrows and the snap square have the handle scale built in.
    const Mat4 screenFrame = FrameOf(settings, Vec3::One * screenScale);

    DoAxes(buffer, settings.PropertyBlocks, unitFrame, settings.SelectedAxis,
           LockedParts::Position(settings.LockObject.get()), settings.DrawLocked);
    if (snapMode) {
        const Color32 color = settings.SelectedAxis == Snap ? m_colors->SelectionColor : m_colors->AltColor;
        GraphicsUtility::DrawMesh(buffer, Quad, screenFrame, m_linesBillboardMaterial,
                                  Tinted(settings.PropertyBlocks.at(SnapSquareBlock), color));
    } else if (!m_positionHandleArrowOnly) {
        DoPlanes(buffer, camera, settings, unitFrame);
    }
    DoArrows(buffer, settings, screenFrame);
}

// Draws the plane quads on the side of the handle that faces the camera, by mirroring them with a
// signed scale.
void RuntimeHandlesComponent::DoPlanes(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                                       const Mat4& frame) const {
    // The direction to the camera in the handle's own axes. Only its signs matter: a camera at (3,
    // -2, 5) gives a scale of (0.2, -0.2, 0.2), which flips the quads to the negative y side.
    const Vec3 toCamera = frame.Inverse().MultiplyVector(camera.GetTransform().Position() - settings.Position);
    const Mat4 octant = frame * Mat4::Scale(ScreenPicking::Signs(toCamera) * PlaneQuadSize);
    const RuntimeHandleAxis locked = LockedParts::Position(settings.LockObject.get());
    static constexpr RuntimeHandleAxis PlaneOfSubmesh[] = {XY, XZ, YZ};
    for (int submesh = 0; submesh < AxisCount; ++submesh) {
        const RuntimeHandleAxis plane = PlaneOfSubmesh[submesh];
        // One locked axis is enough to drop a plane, and DrawLocked brings no disabled version of
        // it back.
        if (HasAny(locked, plane)) continue;
        // Compared for equality, not as a mask, so a selected X axis does not light the XY and XZ
        // planes.
        const bool selected = settings.SelectedAxis == plane;
        const Color32 border = selected ? m_colors->SelectionColor : m_colors->AxisColor(IndexOf(plane));
        // An unselected fill has alpha 128 whatever the alpha of its axis colour; a selected one
        // takes over the alpha of the selection colour.
        const Color32 fill{border.r, border.g, border.b, selected ? border.a : PlaneFillAlpha};
        // Two blocks for each plane, fill and then border: 5 and 6, 7 and 8, 9 and 10. The last is
        // PositionBlockCount - 1, so another plane would need a higher count.
        const int block = FirstPlaneBlock + 2 * submesh;
        buffer.DrawMesh(Quads, octant, m_unlitColorMaterial, submesh, 0,
                        Tinted(settings.PropertyBlocks.at(block), fill));
        buffer.DrawMesh(WireQuads, octant, m_linesMaterial, submesh, 0,
                        Tinted(settings.PropertyBlocks.at(block + 1), border));
    }
}

// Without locks, one combined mesh gives all three plain arrows and a selected arrow is drawn on
// top: two draws when X is selected. With any lock the combined mesh cannot be used, so each arrow
// is drawn on its own: with Y locked and X selected, X is selected, Z is plain, and Y is disabled
// or left out.
void RuntimeHandlesComponent::DoArrows(Buffer& buffer, const HaftelDrawingSettings& settings, const Mat4& frame) const {
    const auto draw = [&](const MeshPtr& arrow) { buffer.DrawMesh(arrow, frame, m_shapesMaterialZTest, 0, 0); };
    const RuntimeHandleAxis locked = LockedParts::Position(settings.LockObject.get());
    if (locked == None) draw(Arrows);
    for (int axis = 0; axis < AxisCount; ++axis) {
        if (HasAny(locked, AxisAt(axis))) {
            if (settings.DrawLocked) draw(AxisArrows[axis].Disabled);
        } else if (HasAny(settings.SelectedAxis, AxisAt(axis))) {
            draw(AxisArrows[axis].Selected);
        } else if (locked != None) {
            draw(AxisArrows[axis].Plain);
        }
    }
}

// Draws the two circles around the handle and then the three axis rings. The billboard mode
// decides both how the circles are turned and which materials are used.
void RuntimeHandlesComponent::DoRotationHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                                               bool cameraFacingBillboardMode) {
    settings.Init(RotationBlockCount);
    const RuntimeHandleAxis locked = LockedParts::Rotation(settings.LockObject.get());
    // Applies the selection and lock rules for one part. The lock comes second, so the disabled
    // colour replaces the selection colour.
    const auto draw = [&](RuntimeHandleAxis part, Color32 color, const MeshPtr& mesh, const Mat4& matrix,
                          const MaterialPtr& material, int block) {
        if (settings.SelectedAxis == part) color = m_colors->SelectionColor;
        if (HasAny(locked, part)) {
            if (!settings.DrawLocked) return;
            color = m_colors->DisabledColor;
        }
        GraphicsUtility::DrawMesh(buffer, mesh, matrix, material, Tinted(settings.PropertyBlocks.at(block), color));
    };

    const Vec3 scale = settings.Scale * HandleUnit(settings.Position, camera);
    // Carries no rotation, because the rings bring their own below. The record's scale therefore
    // acts along the world axes, after a ring has been turned.
    const Mat4 frame = Mat4::TRS(settings.Position, {}, scale);
    const Quat towardsCamera = Quat::LookRotation(camera.GetTransform().Position() - settings.Position);
    // In billboard mode the matrix itself turns the circles to the camera and a plain line
    // material is enough; otherwise the matrix leaves them unturned and the billboard material is
    // used.
    const Mat4 circles = cameraFacingBillboardMode ? Mat4::TRS(settings.Position, towardsCamera, scale) : frame;
    const MaterialPtr& circleMaterial = cameraFacingBillboardMode ? m_linesMaterial : m_linesBillboardMaterial;
    const MaterialPtr& ringMaterial =
        cameraFacingBillboardMode ? m_linesClipUsingClipPlaneMaterial : m_linesClipMaterial;

    draw(Free, m_colors->AltColor, WireCircle, circles, circleMaterial, 0);
    draw(Screen, m_colors->AltColor, WireCircle11, circles, circleMaterial, 1);
    // HitNearestRing turns its rings by the same product of rotations, so the two must change
    // together or the drawn rings and the picked ones come apart.
    for (int axis = 0; axis < AxisCount; ++axis)
        draw(AxisAt(axis), m_colors->AxisColor(axis), WireCircle,
             frame * Mat4::Rotate(settings.Rotation * ScreenPicking::RingOrientation(axis)), ringMaterial,
             FirstRingBlock + axis);
}

// Draws the axis lines, a cube at the end of each and a larger cube in the centre.
void RuntimeHandlesComponent::DoScaleHandle(Buffer& buffer, const Camera& camera, HaftelDrawingSettings& settings,
                                            bool isUniform) {
    settings.Init(AxisCount);
    const RuntimeHandleAxis locked = LockedParts::Scale(settings.LockObject.get());
    // In uniform mode a selection of any part lights the whole handle.
    const bool allSelected = isUniform && settings.SelectedAxis != None;
    const float screenScale = GetScreenScale(settings.Position, camera);
    // Includes the record's scale, so the lines stretch with it and the cubes move along, but keep
    // their size. With a scale of (2, 1, 1), a screen scale of 0.5 and a handle scale of 1, the X
    // cube sits 1 unit out and is still scaled by 0.5.
    const Mat4 frame = FrameOf(settings, settings.Scale * (screenScale * m_handleScale));
    DoAxes(buffer, settings.PropertyBlocks, frame, allSelected ? XYZ : settings.SelectedAxis, locked,
           settings.DrawLocked);

    const bool lockedShow = settings.DrawLocked && m_colors->DisabledColor.a != 0;
    // The caller passes the lock state, since the centre cube follows a different rule from the
    // axis cubes.
    const auto drawCube = [&](const ShapeLooks& cube, RuntimeHandleAxis part, bool isLocked, Vec3 at, float scale) {
        if (isLocked && !lockedShow) return;
        const bool selected = allSelected || settings.SelectedAxis == part;
        const MeshPtr& mesh = isLocked ? cube.Disabled : selected ? cube.Selected : cube.Plain;
        buffer.DrawMesh(mesh, Mat4::TRS(at, settings.Rotation, Vec3::One * scale), m_shapesMaterialZTest, 0, 0);
    };
    for (int axis = 0; axis < AxisCount; ++axis)
        drawCube(AxisCubes[axis], AxisAt(axis), HasAny(locked, AxisAt(axis)), frame.MultiplyPoint(AxisDirection(axis)),
                 screenScale);
    // The centre answers to Free, which is also what HitTestScaleHandle returns for it, and counts
    // as locked only when all three axes are.
    drawCube(CubeUniform, Free, locked == XYZ, settings.Position, screenScale * CenterCubeScale);
}

// Draws the selection highlight, the centre cube, the axes and the labels, in that order. The
// alphas fade each axis together with its label.
void RuntimeHandlesComponent::DoSceneGizmo(Buffer& buffer, std::span<PropertyBlock> propertyBlocks,
                                           const Camera& camera, Vec3 position, Quat rotation, Vec3 selection,
                                           float gizmoScale, Color textColor, float xAlpha, float yAlpha,
                                           float zAlpha) {
    const Vec3 alphas{xAlpha, yAlpha, zAlpha};
    const float scale = GetScreenScale(position, camera) * gizmoScale;
    DoSceneGizmoSelection(buffer, position, rotation, selection, scale, alphas);

    // Sets the colour on the material itself, not for this draw alone, and the arrows and scale
    // cubes draw with the same material.
    m_shapesMaterialZTest->SetMainColor(Color::White);
    buffer.DrawMesh(SceneGizmoCube, Mat4::TRS(position, rotation, Vec3::One * (scale * GizmoCubeScale)),
                    m_shapesMaterialZTest, 0, AllPasses);

    // The fading axis comes last, so that the others show through it.
    const int firstAxis = xAlpha < 1.f ? 1 : yAlpha < 1.f ? 2 : 0;
    // A fading X gives the order Y, Z, X and a fading Y gives Z, X, Y; otherwise it is X, Y, Z. If
    // both X and Y are below 1, X is the one put last. Blocks go by place in this order, but
    // materials and alphas by axis.
    for (int place = 0; place < AxisCount; ++place) {
        const int axis = (firstAxis + place) % AxisCount;
        buffer.DrawMesh(SceneGizmoAxes[axis], Mat4::TRS(position, rotation, Vec3::One * scale),
                        m_gizmoAxisMaterials[axis], 0, AllPasses,
                        Tinted(propertyBlocks[place], Color::White.WithAlpha(alphas[axis])));
    }

    const float labelOffset = camera.Orthographic ? 0.42f : 0.4f;
    for (int axis = 0; axis < AxisCount; ++axis) {
        // Labels have blocks of their own, so that tinting them does not overwrite the axis tints
        // set above.
        const PropertyBlock* tint = Tinted(propertyBlocks[FirstLabelBlock + axis], textColor.WithAlpha(alphas[axis]));
        DragSceneGizmoAxis(buffer, *tint, m_labelMaterials[axis], camera, position, rotation, AxisDirection(axis),
                           gizmoScale, GizmoLabelScale, labelOffset, scale);
    }
}

// The selection is a direction with two special values: (1, 1, 1) lights the centre cube and zero
// lights nothing. Any other value turns the highlight mesh to that direction.
void RuntimeHandlesComponent::DoSceneGizmoSelection(Buffer& buffer, Vec3 position, Quat rotation, Vec3 selection,
                                                    float scale, Vec3 alphas) const {
    // An exact comparison, so the axis highlight stays away for the whole of a fade and returns
    // only once each alpha is precisely 0 or 1.
    const auto isSettled = [](float alpha) { return alpha == 0.f || alpha == 1.f; };
    if (Nearly(selection, Vec3::One))
        buffer.DrawMesh(SceneGizmoSelectedCube, Mat4::TRS(position, rotation, Vec3::One * (scale * GizmoCubeScale)),
                        m_shapesMaterialZTestOffset, 0, AllPasses);
    else if (!Nearly(selection, Vec3::Zero) && isSettled(alphas.x) && isSettled(alphas.y) && isSettled(alphas.z))
        buffer.DrawMesh(SceneGizmoSelectedAxis,
                        Mat4::TRS(position, rotation * Quat::LookRotation(selection), Vec3::One * scale),
                        m_shapesMaterialZTestOffset, 0, AllPasses);
}

// A label steps aside and outwards as its axis turns away from the viewer, so that the cone does not cover it.
void RuntimeHandlesComponent::DragSceneGizmoAxis(Buffer& buffer, const PropertyBlock& propertyBlock,
                                                 const MaterialPtr& material, const Camera& camera, Vec3 position,
                                                 Quat rotation, Vec3 axis, float gizmoScale, float billboardScale,
                                                 float billboardOffset, float sScale) const {
    const Vec3 view = camera.GetTransform().Forward();
    // Positive when the axis points away from the viewer, negative when it points towards them,
    // and near zero when seen from the side.
    const float away = Dot(axis, view);
    const Vec3 aside = camera.Orthographic ? Reflect(view, axis) * 0.1f : Vec3::Zero;
    const float outwardsBehind = camera.Orthographic ? 0.4f : 0.7f;
    // The negative factor meets a negative value of away, so the push is still outwards: -1 times
    // -0.1 gives 0.1.
    const float outwardsInFront = camera.Orthographic ? -0.1f : 0.f;
    const Vec3 offset = aside + axis * (away * (away > 0.f ? outwardsBehind : outwardsInFront));

    // In perspective, an axis with away at 0.5 gets an offset of 0.35, so its label moves from 0.4
    // to 1.35 * 0.4 = 0.54 of sScale.
    const Vec3 at = position + (axis + offset) * (billboardOffset * sScale);
    // Measured at the label's own place rather than the gizmo's centre, which is why gizmoScale is
    // passed in besides the finished scale.
    const float size = GetScreenScale(at, camera) * gizmoScale * billboardScale;
    buffer.DrawMesh(SceneGizmoQuad, Mat4::TRS(at, rotation, Vec3::One * size), material, 0, AllPasses, &propertyBlock);
}

void RuntimeHandlesComponent::DoPositionHandle(const EngineBuffer& buffer, const Camera& camera,
                                               HaftelDrawingSettings& settings, bool snapMode) {
    // The wrapper lives only for this call. Passing it on selects the overload that does the
    // drawing, so both entry points give the same result; the three overloads below work alike.
    VireCommandBuffer wrapper(buffer);
    DoPositionHandle(wrapper, camera, settings, snapMode);
}

void RuntimeHandlesComponent::DoRotationHandle(const EngineBuffer& buffer, const Camera& camera,
                                               HaftelDrawingSettings& settings, bool cameraFacingBillboardMode) {
    VireCommandBuffer wrapper(buffer);
    DoRotationHandle(wrapper, camera, settings, cameraFacingBillboardMode);
}

void RuntimeHandlesComponent::DoScaleHandle(const EngineBuffer& buffer, const Camera& camera,
                                            HaftelDrawingSettings& settings, bool isUniform) {
    VireCommandBuffer wrapper(buffer);
    DoScaleHandle(wrapper, camera, settings, isUniform);
}

void RuntimeHandlesComponent::DoSceneGizmo(const EngineBuffer& buffer, std::span<PropertyBlock> propertyBlocks,
                                           const Camera& camera, Vec3 position, Quat rotation, Vec3 selection,
                                           float gizmoScale, Color textColor, float xAlpha, float yAlpha,
                                           float zAlpha) {
    VireCommandBuffer wrapper(buffer);
    DoSceneGizmo(wrapper, propertyBlocks, camera, position, rotation, selection, gizmoScale, textColor, xAlpha, yAlpha,
                 zAlpha);
}

} // namespace Quorvex::Gripworks
