#pragma once

#include <array>

#include "editor/handles/BaseHandle.h"
#include "engine/math/Color.h"

class Mesh;
class MeshRenderer;
class WorldText;

namespace Quorvex::Gripworks {

/// The rect tool: the selection's bounds as a rectangle in whichever of its planes faces the camera best. Dragging
/// the centre moves the targets; dragging a corner or an edge resizes them about the opposite one.
class RectTool : public BaseHandle {
    DECLARE_TYPE(RectTool, BaseHandle)

public:
    /// Four corners, then the centre. Edge i runs from corner i to the next.
    using Points = std::array<Vec3, 5>;
    static constexpr int CornerCount = 4, CenterPoint = 4, Nothing = -1;

    float GridSize = 1.f; ///< Metres.
    /// The labels of the rectangle's two sizes. Both lie below the tool's object, and both may be left out.
    Ref<WorldText> m_txtSize1, m_txtSize2;

    static Points GetVertices(RuntimeHandleAxis axis, const Bounds& bounds);

    Vircom::RuntimeTool Tool() const override { return Vircom::RuntimeTool::Rect; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float size) override { GridSize = size; }
    float CurrentGridUnitSize() const override { return SizeOfGrid(); }
    Vircom::RuntimePivotMode PivotMode() const override { return Vircom::RuntimePivotMode::Center; }
    /// That of the rectangle's frame, so that several targets are stretched along its sides.
    Quat Rotation() const override { return m_rotation; }
    void Refresh() override;

    /// Metres, or else feet and inches.
    bool Metric() const { return m_metric; }
    void SetMetric(bool metric);
    void RecalculateBoundsAndRebuild();
    void SetBounds(const Bounds& bounds);
    bool IsAxisLocked(RuntimeHandleAxis axis) const;

    void OnCreate() override;
    void OnLateFrame() override;

protected:
    void OnStartOverride() override { ShowRenderers(IsAwake()); }
    void OnEnableOverride() override;
    void OnDisableOverride() override;
    void UpdateOverride() override;
    void SetTargets_Internal(Transforms targets) override;
    Vec3 GetCommonCenterPosition() const override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnDragAbandoned() override { OnDrop(); }

private:
    struct PickResult {
        int Index = Nothing;
        float Distance = 0.f; ///< Squared pixels.

        void Offer(int index, float distance) {
            if (distance < Distance) *this = {index, distance};
        }
    };
    /// A target at the start of a drag.
    struct Reference {
        Ref<Transform> Target;
        Vec3 Position, Scale;
        Vec2 RectSize;
    };

    static int Next(int corner) { return (corner + 1) % CornerCount; }
    static int Opposite(int corner) { return Next(Next(corner)); }
    /// The indices of the two axes that span a plane.
    static std::array<int, 2> SidesOf(RuntimeHandleAxis plane);

    Points GetVertices() const { return GetVertices(m_currentAxis, m_bounds); }
    /// The frame that the rectangle lies in.
    Transform& Frame() const;
    void PlaceFrame(Vec3 position) const;
    MeshRenderer& CreatePart(std::string name, std::string_view shader);
    void ShowRenderers(bool show);
    /// Whether there is a rectangle, in a plane that is not locked.
    bool IsShown() const;
    bool FindRectangle();
    RuntimeHandleAxis GetAxis(float& dot) const;
    Color32 GetColor(RuntimeHandleAxis axis) const;
    void BuildMeshes();
    void PaintMeshes(bool allSelected = false);
    void UpdateText();
    void UpdateFontSize();

    void SelectPointOrEdge();
    Vec2 ToScreen(Vec3 point) const;
    PickResult PickPoint(const Points& points, float maxDistance) const;
    PickResult PickEdge(const Points& points, float maxDistance) const;

    void TakeReferences();
    Vec3 CornerOffset(Vec3 point) const;
    Vec3 EdgeOffset(Vec3 point) const;
    Vec3 SnapOffset(Vec3 offset, float step) const;
    void MoveBy(Vec3 offset);
    /// Both give -1 on the axes along which the rectangle was pulled through itself, and +1 on the others.
    Vec3 ResizeByCorner(Vec3 point);
    Vec3 ResizeByEdge(Vec3 point);
    void ResizeTargets(Vec3 signs);
    void UpdateConnectedTools() const;

    /// Every enabled rect tool: those of other windows mirror a drag.
    static inline std::vector<Ref<RectTool>> m_connectedTools;

    bool m_metric = true;
    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_localScale = Vec3::One;
    Bounds m_bounds;
    bool m_hasRectangle = false;
    bool m_isInRectTransformMode = false;
    RuntimeHandleAxis m_currentAxis = RuntimeHandleAxis::None;
    float m_currentDot = 0.f; ///< The cosine between the line of view and the plane's normal.
    int m_selectedPointIndex = Nothing;
    int m_selectedEdgeIndex = Nothing;

    Ref<MeshRenderer> m_linesRenderer, m_pointsRenderer;
    std::shared_ptr<Mesh> m_lines, m_points;

    Vec3 m_beginDragPoint; ///< In the world for a move, in the frame for a resize.
    Vec3 m_beginDragOffset;
    Points m_referencePoints;
    Bounds m_referenceBounds;
    std::vector<Reference> m_references;
};

} // namespace Quorvex::Gripworks
