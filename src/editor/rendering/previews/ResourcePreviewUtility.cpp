/*
 * Turns an object, material, texture or sprite into a small picture, choosing the way by what the
 * resource holds. Objects are photographed by an `ObjectToTexture` studio, and materials take the
 * same path, worn by a hidden sphere; textures and sprites are only copied and scaled as pixels.
 * `OnCreate` must have run first, because it builds the sphere and, when no studio was assigned, a
 * camera with its own lamp. The studio is switched on for a picture in `FromObject` and off again
 * after it.
 */
#include "editor/rendering/previews/ResourcePreviewUtility.h"

#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/textures/TextureExtensions.h"
#include "editor/core/textures/TextureScale.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

constexpr float NearClip = 0.01f;  ///< Metres.
constexpr float LightPitch = 30.f; ///< Degrees.
constexpr const char* FlatShader = "Unlit/Color";

template <class T> std::shared_ptr<T> AssetOf(const PreviewedResource& resource) {
    const auto* asset = std::get_if<std::shared_ptr<Asset>>(&resource);
    // A destroyed asset counts as no asset, even though the pointer to it is still held.
    return asset && IsAlive(*asset) ? std::dynamic_pointer_cast<T>(*asset) : nullptr;
}

SceneObject* ObjectOf(const PreviewedResource& resource) {
    SceneObject* const* object = std::get_if<SceneObject*>(&resource);
    return object ? *object : nullptr;
}

} // namespace

DEFINE_TYPE(ResourcePreviewUtility) {
    FIELDS(m_objectToTextureCamera, m_fallbackTemplate, PreviewObjectScale, PreviewScale);
}

void ResourcePreviewUtility::OnCreate() {
    const Ref<IVire> editor = IOC::Resolve<IVire>();
    if (!m_objectToTextureCamera) BuildCamera(editor->CameraLayerSettings().ResourcePreviewLayer);
    BuildMaterialSphere();
}

void ResourcePreviewUtility::OnDestroy() {
    if (m_materialPreviewRenderer) Destroy(&m_materialPreviewRenderer->Object());
}

void ResourcePreviewUtility::BuildCamera(int layer) {
    SceneObject& studio = Object().CreateChild("Object To Texture");
    studio.SetActive(false);
    auto& camera = studio.AddComponent<::Camera>();
    camera.NearClip = NearClip;
    camera.Orthographic = true;
    camera.Clear = CameraClear::SolidColor;
    // A clear background leaves just the subject in the picture.
    camera.BackgroundColor = Color::Clear;
    camera.CullingMask = Layers::Bit(layer);
    camera.DrawsShadows = camera.DrawsFog = false;
    // Added after the camera, because `ObjectToTexture::OnCreate` looks for one on its own object.
    m_objectToTextureCamera = &studio.AddComponent<ObjectToTexture>();
    m_objectToTextureCamera->objectImageLayer = layer;

    // Takes the layer out of the mask of the lights found in the scene, so that they do not add to
    // the lamp below. The other bits of each mask stay as they were.
    for (Light* light : Scenes::FindAll<Light>()) light->CullingMask &= ~Layers::Bit(layer);
    SceneObject& lamp = studio.CreateChild("Directional light");
    lamp.SetLayer(layer);
    lamp.GetTransform().SetLocalEulerAngles({LightPitch, 0.f, 0.f});
    auto& light = lamp.AddComponent<Light>();
    light.Type = LightType::Directional;
    light.CullingMask = Layers::Bit(layer);
}

void ResourcePreviewUtility::BuildMaterialSphere() {
    SceneObject& sphere = Object().CreateChild("Sphere");
    // Hidden between pictures: `TakeObjectSnapshot` turns it on for the shot, and `Borrowed`
    // returns it to this state.
    sphere.SetActive(false);
    sphere.GetTransform().SetPosition(Vec3::Zero);
    sphere.AddComponent<MeshFilter>().SharedMesh = Primitives::Sphere();
    m_materialPreviewRenderer = &sphere.AddComponent<MeshRenderer>();
}

::Camera* ResourcePreviewUtility::Camera() const {
    return m_objectToTextureCamera ? m_objectToTextureCamera->GetComponent<::Camera>() : nullptr;
}

bool ResourcePreviewUtility::CanCreatePreview(const PreviewedResource& resource) const {
    // A yes is about the kind of resource: a sprite whose texture cannot be read passes here, yet
    // `CreatePreview` returns null for it.
    return ObjectOf(resource) || AssetOf<Material>(resource) || AssetOf<Texture2D>(resource) ||
           AssetOf<Sprite>(resource);
}

std::vector<uint8_t> ResourcePreviewUtility::CreatePreviewData(const PreviewedResource& resource, bool instantiate) {
    const auto picture = CreatePreview(resource, instantiate);
    return picture ? Png::Encode(*picture) : std::vector<uint8_t>();
}

std::shared_ptr<Texture2D> ResourcePreviewUtility::CreatePreview(const PreviewedResource& resource, bool instantiate) {
    // A null object pointer falls past this test and the asset tests below, and so ends in a null
    // picture.
    if (SceneObject* object = ObjectOf(resource)) return FromObject(*object, instantiate);
    if (const auto material = AssetOf<Material>(resource)) return FromMaterial(material);
    if (const auto texture = AssetOf<Texture2D>(resource)) return FromTexture(texture);
    if (const auto sprite = AssetOf<Sprite>(resource)) return FromSprite(*sprite);
    return nullptr;
}

std::shared_ptr<Texture2D> ResourcePreviewUtility::FromObject(SceneObject& object, bool instantiate) {
    ObjectToTexture& studio = *m_objectToTextureCamera;
    studio.Object().SetActive(true);
    auto picture =
        studio.TakeObjectSnapshot(object, m_fallbackTemplate, studio.defaultPosition,
                                  Quat::Euler(studio.defaultRotation), PreviewObjectScale, PreviewScale, instantiate);
    studio.Object().SetActive(false);
    return picture;
}

std::shared_ptr<Texture2D> ResourcePreviewUtility::FromMaterial(const std::shared_ptr<Material>& material) {
    // A particle shader would draw nothing recognisable on a sphere.
    const bool isForParticles = material->GetShader() && material->GetShader()->Name.starts_with("Particles/");
    // The clone takes the shader swap, so the caller's material keeps its particle shader; other
    // materials are worn as they are.
    const auto worn = isForParticles ? material->Clone() : material;
    if (isForParticles) worn->SetShader(Shader::Find(FlatShader));
    m_materialPreviewRenderer->SetSharedMaterial(worn);
    // The sphere is this component's own, so it is borrowed instead of copied, and the fallback
    // template plays no part.
    return FromObject(m_materialPreviewRenderer->Object(), false);
}

std::shared_ptr<Texture2D> ResourcePreviewUtility::FromTexture(const std::shared_ptr<Texture2D>& texture) const {
    auto picture = TextureExtensions::DeCompress(texture);
    // Keeps the proportions at the preview height: 512 x 256 at height 128 gives a width of 128 *
    // 512 / 256 = 256. A very narrow texture could round to 0, hence the lower limit of 1 below.
    // `PreviewWidth` is not consulted.
    const int width = Math::RoundToInt(float(PreviewHeight()) * float(texture->Width()) / float(texture->Height()));
    TextureScale::Bilinear(*picture, Math::Clamp(width, 1, Texture::MaxSize), PreviewHeight());
    return picture;
}

std::shared_ptr<Texture2D> ResourcePreviewUtility::FromSprite(const Sprite& sprite) const {
    // Checked first, since the loop below reads the source pixel by pixel.
    if (!TextureExtensions::IsReadable(sprite.Texture)) return nullptr;
    const auto& source = static_cast<const Texture2D&>(*sprite.Texture);
    // The casts drop fractions: a rect 31.7 wide gives 31 columns.
    auto picture = std::make_shared<Texture2D>(int(sprite.Rect.Width), int(sprite.Rect.Height));
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            picture->SetPixel(x, y, source.GetPixel(int(sprite.Rect.x) + x, int(sprite.Rect.y) + y));
    // Both sides are set, so the proportions follow the preview and not the sprite: with a 128 x
    // 128 preview, a 64 x 32 sprite is doubled in width and quadrupled in height.
    TextureScale::Bilinear(*picture, PreviewWidth(), PreviewHeight());
    return picture;
}

} // namespace Quorvex::Vircom
