/*
 * Draws a ground grid that seems endless, by moving a finite mesh along with the camera. Init adds
 * a command camera to the window camera's object, and its refresh event draws the mesh twice, with
 * fine and ten times coarser cells that blend as the height changes. Rebuild makes the mesh and
 * both materials from the current settings and must come before the first recording.
 */
#include "editor/scene/grid/SceneGrid.h"

#include "editor/core/geometry/MathHelper.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/IVireCommandBuffer.h"
#include "editor/rendering/VireCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(SceneGrid) { FIELDS(Appearance, m_gridOffset, m_gridSize, m_zTest, m_alpha); }

void SceneGrid::SetSizeOfGrid(float size) {
    if (std::exchange(m_gridSize, size) != size) Rebuild();
}

void SceneGrid::SetZTest(bool zTest) {
    if (std::exchange(m_zTest, zTest) != zTest) Rebuild();
}

void SceneGrid::AwakeOverride() { RuntimeHandlesComponent::InitializeIfRequired(Appearance); }

void SceneGrid::OnEnable() {
    // Before the start, OnStart takes care of Init; calling it here too would add a second command
    // camera.
    if (IsStarted()) Init();
}

void SceneGrid::OnStart() {
    VireComponent::OnStart();
    Init();
}

void SceneGrid::Init() {
    if (!Window() || !Window()->Camera()) return;
    m_vireCamera = &Window()->Camera()->Object().AddComponent<VireCamera>();
    m_vireCamera->SetEvent(CameraEvent::AfterTransparent);
    m_vireCamera->CommandBufferRefresh.Subscribe(this, &SceneGrid::OnCommandBufferRefresh);
    // Without a mesh the refresh below would record nothing.
    Rebuild();
    m_vireCamera->RefreshCommandBuffer();
}

// The command camera sits on the window camera's object, so it would outlast this component if it
// were not removed here.
void SceneGrid::OnDisable() {
    if (m_vireCamera) m_vireCamera->CommandBufferRefresh.Unsubscribe(this);
    Destroy(std::exchange(m_vireCamera, nullptr));
}

// Spacing, fading and position depend on where the camera is, so the grid is recorded anew in each
// frame unless the command buffer is overridden.
void SceneGrid::OnFrame() {
    if (m_vireCamera && !m_vireCamera->VireCommandBufferOverride()) m_vireCamera->RefreshCommandBuffer();
}

void SceneGrid::Rebuild() {
    if (!Appearance) return;
    const Color color = Appearance->Colors()->GridColor.ToColor();
    m_mesh = RuntimeHandlesComponent::CreateGridMesh(color, m_gridSize);
    // Each of the two layers needs its own material, as they are drawn in one recording with
    // different alphas.
    for (std::shared_ptr<Material>& material : m_materials) {
        material = Material::Create("Quorvex/Gripworks/Grid");
        material->SetColor("_GridColor", color);
        material->SetInt("_ZTest", int(m_zTest ? CompareFunction::LessEqual : CompareFunction::Always));
    }
}

void SceneGrid::OnCommandBufferRefresh(IVireCamera& editorCamera) {
    const Camera* camera = editorCamera.Camera();
    // A grid size of zero would also make the cell a zero divisor below.
    if (!m_mesh || !camera || m_gridSize <= 0.f) return;
    const Vec3 eye = GetTransform().InverseTransformPoint(camera->GetTransform().Position());
    // In an orthographic view the distance does not change the apparent size, so the view's size
    // stands in for the height. The minimum of 1 keeps the digit count and the spacing valid near
    // the plane.
    const float height = Math::Max(std::abs(camera->Orthographic ? camera->OrthographicSize : eye.y), 1.f);
    const float fineSpacing = std::pow(10.f, MathHelper::CountOfDigits(height) - 1.f);
    // A height of 25 has two digits, so the fine spacing is 10 and the coarse share 15 / 90, about
    // 0.17. Towards 100 the share nears 1, and at 100 that coarse layer becomes the fine one, so
    // the change does not show.
    const float coarseShare = (height - fineSpacing) / (9.f * fineSpacing);

    const auto draw = [&](const std::shared_ptr<Material>& material, float spacing, float alpha) {
        // The alpha is replaced and not multiplied, so it does not shrink from frame to frame.
        material->SetColor("_GridColor", material->GetColor("_GridColor").WithAlpha(alpha * m_alpha));
        material->SetFloat("_FadeDistance", 10.f * height);
        if (camera->Orthographic) material->SetFloat("_CameraSize", camera->OrthographicSize);
        // It moves by whole cells, so the lines seem to stand still.
        const float cell = m_gridSize * spacing;
        // With cells of 5, an eye at x = 12.3 puts the origin at 10, and one at -1 puts it at -5.
        const Vec3 origin = m_gridOffset + Vec3(std::floor(eye.x / cell), 0.f, std::floor(eye.z / cell)) * cell;
        editorCamera.VireCommandBuffer()->DrawMesh(
            m_mesh, GetTransform().LocalToWorld() * Mat4::TRS(origin, {}, Vec3::One * spacing), material, 0, 0);
    };
    draw(m_materials[0], fineSpacing, 1.f - coarseShare);
    draw(m_materials[1], 10.f * fineSpacing, coarseShare);
}

} // namespace Quorvex::Gripworks
