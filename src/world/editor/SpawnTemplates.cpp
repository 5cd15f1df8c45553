/*
 * Holds the objects that can be dragged into the edited scene. One table pairs each path with its
 * builder: RegisterSpawnTemplates registers the pairs, and SpawnTemplates later loads the same
 * paths for the spawn panel. The builders shape meshes from primitives and expose the result to
 * the editor, or leave the work to the rescue game's own props.
 */
#include "world/editor/SpawnTemplates.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "world/figures/Figure.h"
#include "world/kit/ModelKit.h"
#include "world/rescue/RescueProps.h"

namespace {

/// The editor gives it the collider that it is picked and walked on by.
void ShowEditable(SceneObject& root, MeshBuilder& mesh, ModelKit::MaterialList materials = {}) {
    ModelKit::Show(root, mesh.Build(root.Name), std::move(materials));
    root.AddComponent<Quorvex::Vircom::ExposeToEditor>();
}

void BuildCrate(SceneObject& root) {
    // The beams' centres lie at 0.52 + 0.03 = 0.55, so their outer faces reach 0.63, just past the
    // box's 0.6. Without the 0.03 both faces would share a plane and flicker.
    constexpr float size = 1.2f, edge = 0.16f, offset = (size - edge) / 2.f + 0.03f;
    constexpr Vec3 middle{0.f, size / 2.f, 0.f};
    MeshBuilder mesh;
    mesh.Tint(Palette::Wood).Box(middle, Vec3::One * size).Tint(Palette::Wood.Shaded(0.75f));
    // Four sign pairs times three axes give the cube's twelve edges.
    for (float a : {-offset, offset}) {
        for (float b : {-offset, offset}) {
            mesh.Box(middle + Vec3(0.f, a, b), {size, edge, edge});
            mesh.Box(middle + Vec3(a, 0.f, b), {edge, size, edge});
            mesh.Box(middle + Vec3(a, b, 0.f), {edge, edge, size});
        }
    }
    ShowEditable(root, mesh);
}

void BuildBridge(SceneObject& root) {
    // An odd count centres the bridge: the planks sit at -3 to 3 times 0.6, from -1.8 to 1.8. They
    // cover 4.2, and the side beams stick out by 0.1 at each end.
    constexpr int planks = 7;
    constexpr float pitch = 0.6f, width = 2.2f;
    MeshBuilder mesh;
    for (int plank = 0; plank < planks; ++plank)
        mesh.Tint(Palette::Wood.Shaded(plank % 2 ? 0.88f : 1.f))
            .Box({0.f, 0.f, float(plank - planks / 2) * pitch}, {width, 0.12f, pitch});
    for (float side : {-width / 2.f, width / 2.f})
        mesh.Tint(Palette::Bark).Box({side, 0.05f, 0.f}, {0.2f, 0.36f, planks * pitch + 0.2f});
    ShowEditable(root, mesh);
}

// The lantern and its glow are exposed separately, so the light can be selected and moved by
// itself.
void BuildLight(SceneObject& root) {
    constexpr Color warm = Color::Hex(0xFFC46B);
    MeshBuilder mesh;
    mesh.Tint(Palette::DarkSteel)
        .Cylinder({}, {0.f, 0.12f, 0.f}, 0.34f, 8)
        .Cone({0.f, 0.8f, 0.f}, {0.f, 1.1f, 0.f}, 0.42f, 0.05f, 8);
    // Slot 1 takes the second material of the list below, the glowing one; the metal parts stay in
    // the first slot with the matte one.
    mesh.Slot(1).Tint(Color::White).Cone({0.f, 0.12f, 0.f}, {0.f, 0.8f, 0.f}, 0.22f, 0.3f, 8);
    SceneObject& lantern =
        ModelKit::AddPart(root, "Glass", mesh.Build(root.Name), {Materials::Matte(), Materials::Glowing(warm, warm)});
    // The mesh is on a child, so the root has to be told which object gives its bounds.
    root.AddComponent<Quorvex::Vircom::ExposeToEditor>().SetBoundsObject(&lantern);

    SceneObject& glow = root.CreateChild("Glow");
    glow.GetTransform().SetLocalPosition({0.f, 1.7f, 0.f});
    auto& light = glow.AddComponent<Light>();
    light.Color = warm;
    light.Range = 6.f;
    glow.AddComponent<Quorvex::Vircom::ExposeToEditor>();
}

// The order here is the order of the cells in the spawn panel, and a new entry appears there
// without further code.
const std::pair<const char*, void (*)(SceneObject&)> Templates[] = {
    {"EditorDemo/Platform",
     [](SceneObject& root) {
         RescueProps::BuildIsland(root, {4.f, 4.f});
     }},
    {"EditorDemo/Bridge", BuildBridge},
    {"EditorDemo/Crate", BuildCrate},
    {"EditorDemo/Tree", RescueProps::BuildTree},
    {"EditorDemo/Lantern", BuildLight},
    {"EditorDemo/Walker",
     [](SceneObject& root) {
         RescueProps::BuildCharacter(root, {Palette::Green, Palette::White});
     }},
};

} // namespace

void RegisterSpawnTemplates() {
    for (const auto& [path, build] : Templates) Resources::RegisterTemplate(path, build);
}

// Call it only after RegisterSpawnTemplates, since it loads by the paths registered there.
std::vector<SceneObject*> SpawnTemplates() {
    std::vector<SceneObject*> templates;
    for (const auto& [path, build] : Templates) templates.push_back(Resources::LoadTemplate(path));
    return templates;
}
