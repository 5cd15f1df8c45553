/*
 * Checks rendered previews and the sprite icons drawn over scene objects by reading single pixels.
 * The preview tests also make sure that the source object, texture or sprite comes out unchanged.
 * The gizmo test runs frames after each change, because the icon and its collider appear and
 * vanish with the frame updates.
 */
#include "editor/core/EditorTest.h"
#include "editor/rendering/gizmos/SpriteGizmo.h"
#include "editor/rendering/gizmos/SpriteGizmoManager.h"
#include "editor/rendering/previews/ResourcePreviewUtility.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace Quorvex::Vircom;
using testing::ElementsAre, testing::IsEmpty, testing::Not, testing::SizeIs;

namespace {

using Previews = EditorTest;
using SpriteGizmos = EditorTest;

// The subject is expected to cover the centre of the picture, so this one pixel tells whether it
// was drawn and in which colour.
Color32 Middle(const Texture2D& picture) { return picture.GetPixel(picture.Width() / 2, picture.Height() / 2); }

TEST_F(Previews, ShowAnObjectAloneAndPutItBack) {
    auto& previews = SceneObject::Create("Previews").AddComponent<ResourcePreviewUtility>();
    SceneObject& parent = AddCube("Parent");
    SceneObject& cube = AddCube("Cube", &parent);
    SceneObject& part = AddCube("Part", &cube);
    for (SceneObject* object : {&cube, &part}) object->GetComponent<Renderer>()->SetSharedMaterial(Material::Default());
    // The offset, the parent and the part's separate layer give the checks below something to lose
    // if a preview moves the object and does not restore it.
    cube.GetTransform().SetLocalPosition({1, 2, 3});
    part.SetLayer(Layers::Water);

    // With false the original itself is rendered, so its parent, position and child layer have to
    // be put back afterwards.
    for (bool onCopy : {true, false}) {
        const auto picture = previews.CreatePreview(&cube, onCopy);
        EXPECT_EQ(Middle(*picture).a, 255);
        EXPECT_EQ(picture->GetPixel(0, 0).a, 0);
        EXPECT_EQ(cube.GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(cube.GetTransform().LocalPosition(), Vec3(1, 2, 3));
        EXPECT_EQ(part.Layer(), Layers::Water);
    }
    // An object with nothing to draw gives no picture at all, not an empty one.
    EXPECT_EQ(previews.CreatePreview(&SceneObject::Create("Empty")), nullptr);
}

TEST_F(Previews, OfTexturesAndSpritesLeaveTheSourceAlone) {
    auto& previews = SceneObject::Create("Previews").AddComponent<ResourcePreviewUtility>();
    const auto texture = std::make_shared<Texture2D>(64, 32, Color32(Color::Green));
    // The preview is 256 wide although the texture is 64, so it is a picture of its own and not
    // the source handed back.
    EXPECT_EQ(previews.CreatePreview(texture, false)->Width(), 256);
    EXPECT_THAT(previews.CreatePreviewData(texture, false), Not(IsEmpty()));
    EXPECT_TRUE(::IsAlive(texture) && texture->Width() == 64);
    EXPECT_EQ(Middle(*previews.CreatePreview(std::make_shared<Sprite>(texture))), Color32(Color::Green));
}

TEST_F(SpriteGizmos, ComeAndGoWithTheirObjectAndSpareItsOwnCollider) {
    const auto red = Material::Create("Quorvex/Vircom/SpriteGizmo");
    red->SetMainColor(Color::Red);
    red->EnableInstancing = true;
    editor.Root().Object().AddComponent<SpriteGizmoManager>().Register(Light::StaticType(), red);
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.GetTransform().SetPosition({0.f, 0.f, 4.f});
    lamp.AddComponent<Light>();
    // The lamp has a collider before any gizmo comes, so the clean-up has to tell the two apart.
    const Ref<SphereCollider> own = &lamp.AddComponent<SphereCollider>();
    lamp.AddComponent<ExposeToEditor>();
    RunFrames(2);
    EXPECT_EQ(Middle(*Graphics::CaptureScreen()), Color32(Color::Red));
    // One collider is the lamp's own and the other came with the gizmo.
    EXPECT_THAT(lamp.GetComponents<SphereCollider>(), SizeIs(2));

    editor.Delete({&lamp});
    RunFrames(2);
    EXPECT_NE(Middle(*Graphics::CaptureScreen()), Color32(Color::Red));
    // The lamp can still be read after Delete. Its own collider must be the one that is left, with
    // its radius untouched.
    EXPECT_THAT(lamp.GetComponents<SphereCollider>(), ElementsAre(own.Get()));
    EXPECT_EQ(own->Radius(), 0.5f);
}

} // namespace
