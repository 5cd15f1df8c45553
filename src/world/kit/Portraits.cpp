/*
 * Hands out sprites with blank textures and paints those textures later. OfTemplate and
 * OfLandscape leave a request in PortraitQueue that shares the texture with the sprite. Before a
 * frame, the queue sets up a Studio, shoots a copied model or a built landscape on a layer of its
 * own and writes the pixels into that texture. Which kind of request is served depends on the
 * active scene; the others wait.
 */
#include "world/kit/Portraits.h"

#include <deque>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Transform.h"
#include "shell/config/ConstantValues.h"
#include "world/World.h"
#include "world/maps/MapGrounds.h"

namespace Portraits {
namespace {

constexpr int StudioLayer = 15;
constexpr int DepthBits = 24, Samples = 4;
constexpr Vec3 ModelViewAngles{22.f, 222.f, 0.f}, ModelLightAngles{48.f, 190.f, 0.f};
constexpr float ModelLightIntensity = 1.05f; ///< Above the sun's, so that it takes the sun's place.
constexpr float ModelBorder = 1.06f;
constexpr float LandscapeFieldOfView = 45.f;

/// A stage that only its own camera sees. It lasts for one picture.
class Studio {
public:
    Studio() : Root(SceneObject::Create("Studio")), View(Root.CreateChild("Camera").AddComponent<Camera>()) {
        // The stage stays inactive while it is being filled, and the camera stays disabled
        // throughout, since Shoot renders it by hand.
        Root.SetActive(false);
        View.SetEnabled(false);
        View.CullingMask = Layers::Bit(StudioLayer);
    }
    // Immediate, so that the stage is gone before the frame itself is drawn.
    ~Studio() { DestroyImmediate(&Root); }

    void Shoot(Texture2D& picture) {
        // Done while the root is still inactive, so that the colliders do not take part in the
        // physics of the running scene.
        for (Collider* collider : Root.GetComponentsInChildren<Collider>(Inactive::Include))
            collider->SetEnabled(false);
        Root.SetActive(true);
        // Comes after the stage is filled, because objects added later would not be on the layer
        // that the camera sees.
        Root.SetLayerRecursively(StudioLayer);
        View.TargetTexture = std::make_shared<RenderTexture>(picture.Width(), picture.Height(), DepthBits, Samples);
        View.Render();
        picture.SetPixels(picture.Width(), picture.Height(), View.TargetTexture->ReadPixels()->Pixels());
    }

    // Has to be declared before View, whose initialiser creates the camera under it.
    SceneObject& Root;
    Camera& View;
};

/// The box around the model's vertices, in a frame that is turned like the view.
Bounds ExtentSeenFrom(Quat view, const SceneObject& model) {
    std::optional<Bounds> extent;
    // Inactive parts are included because the studio's root is inactive until the shot. CopyModel
    // adds a mesh only where it found one, so there is no check for null.
    for (const MeshFilter* part : model.GetComponentsInChildren<MeshFilter>(Inactive::Include)) {
        for (const Vec3 vertex : part->SharedMesh->Vertices()) {
            const Vec3 seen = view.Inverse() * part->GetTransform().TransformPoint(vertex);
            if (extent) extent->Encapsulate(seen);
            else extent = Bounds{seen, {}};
        }
    }
    // A model without vertices gets a box of some size, so that the camera's view does not shrink
    // to nothing.
    return extent.value_or(Bounds{{}, Vec3::One});
}

/// A skinned mesh is taken in the pose that its bones hold, as it is shown: a rider sits on his saddle.
std::shared_ptr<Mesh> MeshOf(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        if (!skinned->SharedMesh) return nullptr;
        auto posed = std::make_shared<Mesh>();
        skinned->BakeMesh(*posed);
        return posed;
    }
    const auto* filter = renderer.GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh : nullptr;
}

void ShootModel(const SceneObject& original, float turn, Texture2D& picture) {
    Studio studio;
    const Quat view = Quat::Euler(ModelViewAngles);
    SceneObject& model = CopyModel(original, studio.Root);
    // The spin has to come before the measuring, or the frame would fit the unturned model.
    model.GetTransform().Rotate({0.f, turn, 0.f});
    const Bounds extent = ExtentSeenFrom(view, model);
    const float aspect = float(picture.Width()) / float(picture.Height());

    Camera& camera = studio.View;
    camera.Orthographic = true;
    // The size is half the height of the view, so the half width is divided by the aspect to
    // compare. Extents of 2 by 1 give 2.12 in a square picture, but 1.06 in one twice as wide as
    // high.
    camera.OrthographicSize = Math::Max(extent.Extents.y, extent.Extents.x / aspect) * ModelBorder;
    camera.Clear = CameraClear::SolidColor;
    camera.BackgroundColor = Color::Clear;
    camera.DrawsFog = camera.DrawsShadows = false;
    // From well back, so that highlights and reflections do not sweep across the model.
    const float distance = 4.f * extent.Extents.Length() + 1.f;
    // The centre was measured in the view's frame, so the step back is taken there too and the sum
    // is turned into the world. Distance does not change the scale of an orthographic picture.
    camera.GetTransform().SetPose(view * (extent.Center + Vec3::Back * distance), view);

    Light& light = studio.Root.CreateChild("Light").AddComponent<Light>();
    light.Type = LightType::Directional;
    light.Intensity = ModelLightIntensity;
    light.GetTransform().SetEulerAngles(ModelLightAngles);
    studio.Shoot(picture);
}

void ShootLandscape(const std::function<Viewpoint(SceneObject&)>& build, Texture2D& picture) {
    Studio studio;
    // What `build` makes has to hang under the root it is given, or it would outlive the picture
    // and miss the studio's layer.
    const Viewpoint viewpoint = build(studio.Root.CreateChild("Landscape"));
    studio.View.FieldOfView = LandscapeFieldOfView;
    studio.View.NearClip = 1.f;
    studio.View.FarClip = MapViewDistance;
    studio.View.ShadowReach = MapOverviewShadowReach;
    studio.View.GetTransform().SetPose(viewpoint.Eye, Quat::LookRotation(viewpoint.Target - viewpoint.Eye));
    studio.Shoot(picture);
}

/// The pictures that are still to be taken. Models are quick; landscapes get a frame each.
class PortraitQueue : public Subsystem {
public:
    struct Model {
        // Checked before the shot: a template that is destroyed while it waits is passed over, and
        // its picture stays blank.
        Ref<const SceneObject> Original;
        float Turn;
        std::shared_ptr<Texture2D> Picture;
    };
    struct Landscape {
        std::function<Viewpoint(SceneObject&)> Build;
        std::shared_ptr<Texture2D> Picture;
    };

    PortraitQueue() { Graphics::BeforeFrame().Subscribe(this, &PortraitQueue::TakePictures); }

    std::vector<Model> Models;
    std::deque<Landscape> Landscapes;

private:
    // The menu shows only landscapes and the other scenes only models, so neither waits for the other's pictures.
    void TakePictures() {
        if (Scenes::ActiveName() == ConstantValues::MENU_SCENE) TakeNextLandscape();
        else if (Scenes::ActiveName() != FirstSceneName) TakeModels();
    }

    void TakeNextLandscape() {
        // The menu's first frame is not kept waiting.
        if (!std::exchange(_menuWasDrawn, true) || Landscapes.empty()) return;
        // Taken out of the queue before the build runs, so that a request made by the build cannot
        // disturb this one.
        const Landscape landscape = std::move(Landscapes.front());
        Landscapes.pop_front();
        ShootLandscape(landscape.Build, *landscape.Picture);
    }

    void TakeModels() {
        // Emptying the list first means that requests made during the shots land in a new list and
        // wait for the next frame.
        for (const Model& model : std::exchange(Models, {}))
            if (model.Original) ShootModel(*model.Original, model.Turn, *model.Picture);
    }

    bool _menuWasDrawn = false;
};

std::shared_ptr<Texture2D> BlankPicture(int width, int height) {
    auto picture = std::make_shared<Texture2D>(width, height);
    picture->Mipmaps = true;
    return picture;
}

} // namespace

std::shared_ptr<Sprite> OfTemplate(const SceneObject& original, int width, int height, float turn) {
    const auto picture = BlankPicture(width, height);
    // The queue refers to the template itself, so changes made to it before the shot show in the
    // picture.
    Subsystem::Get<PortraitQueue>().Models.push_back({&original, turn, picture});
    return std::make_shared<Sprite>(picture);
}

std::shared_ptr<Sprite> OfLandscape(std::function<Viewpoint(SceneObject&)> build, int width, int height) {
    const auto picture = BlankPicture(width, height);
    Subsystem::Get<PortraitQueue>().Landscapes.push_back({std::move(build), picture});
    return std::make_shared<Sprite>(picture);
}

SceneObject& CopyModel(const SceneObject& original, SceneObject& parent) {
    const Transform& pose = original.GetTransform();
    SceneObject& copy = parent.CreateChild(original.Name);
    copy.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
    copy.GetTransform().SetLocalScale(pose.LocalScale());

    const auto* renderer = original.GetComponent<Renderer>();
    // A disabled renderer leaves an empty object, which is still needed to carry the poses of its
    // children. An inactive child is left out with all that is below it.
    if (const auto mesh = renderer && renderer->Enabled() ? MeshOf(*renderer) : nullptr) {
        MeshRenderer& shown = MeshRenderer::AddTo(copy, mesh, nullptr);
        shown.SharedMaterials = renderer->SharedMaterials;
        shown.CastShadows = renderer->CastShadows;
    }
    for (const Transform* child : pose.Children())
        if (child->Object().ActiveSelf()) CopyModel(child->Object(), copy);
    return copy;
}

} // namespace Portraits
