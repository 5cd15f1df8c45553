/*
 * Draws small scenes into a window of 64 by 64 pixels and checks single pixels of the captured
 * picture. The Rendering fixture supplies an orthographic camera at a fixed scale, so world
 * positions convert to pixels by hand, and unlit materials give colours that can be compared
 * exactly. Tests change the scene and then call Pixel() or Quarters(), which capture it again.
 * Shader errors are read from the log with TakeErrors(), since they appear there and not as a
 * return value. The file also covers picking by rays against drawn faces and the PNG codec.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Png.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

constexpr int Size = 64, Middle = Size / 2;

// The shader takes no light, so a covered pixel has exactly this colour and can be tested for
// equality.
std::shared_ptr<Material> Flat(Color color) {
    auto material = Material::Create("Unlit/Color");
    material->SetMainColor(color);
    return material;
}

/// Draws six vertices as a square in the lower left quarter; each further six lie a quarter higher, and each further
/// instance a quarter to the right.
constexpr std::string_view NumberedSquares = R"(@shader Test/NumberedSquares
@pass
@vertex
const vec2 Corners[6] = vec2[6](vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(1, 0));
void main() {
    vec2 place = Corners[gl_VertexID % 6] + vec2(gl_InstanceID, gl_VertexID / 6);
    gl_Position = ObjectToClip(vec3(place * 2.0 - 2.0, 0.0));
}
@fragment
void main() { oColor = vec4(1.0, 0.0, 0.0, 1.0); }
)";

// Holds the camera that the tests share. A world point (x, y) falls on pixel (32 + 16x, 32 + 16y)
// with y counted upwards, so (1, 1) is at (48, 48) and a cube of 1 m in the centre covers pixels
// 24 to 39.
class Rendering : public EngineTest {
protected:
    Rendering() : EngineTest({.Width = Size, .Height = Size}) {}

    /// Sees x and y from -2 to 2, at 16 pixels a metre.
    static Camera& AddCamera() {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.GetTransform().SetPosition({0.f, 0.f, -5.f});
        camera.Orthographic = true;
        camera.OrthographicSize = 2.f;
        camera.Clear = CameraClear::SolidColor;
        camera.BackgroundColor = Color::Black;
        return camera;
    }
    static MeshRenderer& Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position = {}) {
        SceneObject& object = SceneObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::AddTo(object, std::move(mesh), std::move(material));
    }
    // Every call captures the screen anew, so a change made just before it already shows and the
    // test need not run a frame.
    static Color Pixel(int x = Middle, int y = Middle) { return Graphics::CaptureScreen()->GetPixel(x, y).ToColor(); }
    /// The middles of the picture's quarters in reading order, each as 'R', 'G', '.' for black or '?'.
    static std::string Quarters() {
        std::string letters;
        // Colours must match exactly; a white or blended pixel becomes '?'.
        for (const Color color : {Pixel(16, 48), Pixel(48, 48), Pixel(16, 16), Pixel(48, 16)})
            letters += color == Color::Red ? 'R' : color == Color::Green ? 'G' : color == Color::Black ? '.' : '?';
        return letters;
    }

    // The initialiser runs after the base constructor and before the test's body, so the engine is
    // up when the camera is made.
    Camera& camera = AddCamera();
};

TEST_F(Rendering, RightIsRightUpIsUpAndClockwiseIsFront) {
    Transform& quad = Add(Primitives::Quad(), Flat(Color::Red), {1.f, 1.f, 0.f}).GetTransform();
    EXPECT_EQ(Pixel(48, 48), Color::Red);
    EXPECT_EQ(Pixel(16, 48), Color::Black);
    EXPECT_EQ(Pixel(48, 16), Color::Black);

    // A negative scale reverses the winding of the triangles, so the renderer has to reverse its
    // idea of the front as well.
    quad.SetLocalScale({-1.f, 1.f, 1.f});
    EXPECT_EQ(Pixel(48, 48), Color::Red) << "a mirrored face stays a front face";
    // Half a turn shows the quad's back, which is culled.
    quad.SetEulerAngles({0.f, 180.f, 0.f});
    EXPECT_EQ(Pixel(48, 48), Color::Black);
}

TEST_F(Rendering, CamerasDrawInDepthOrderWithinTheirMasksAndViewports) {
    // The red cube fills the view. The green one lies behind it on layer 9, so only a camera that
    // leaves red out or clears its depth can show it.
    Add(Primitives::Cube(), Flat(Color::Red)).GetTransform().SetLocalScale(Vec3::One * 4.f);
    Add(Primitives::Cube(), Flat(Color::Green), {0.f, 0.f, 9.f}).Object().SetLayer(9);
    camera.CullingMask = Layers::Bit(0);
    Camera& inset = AddCamera();
    inset.CullingMask = Layers::Bit(9);
    inset.Viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    // Clearing depth alone keeps the red picture in the inset's corner but lets green be drawn
    // over it. At 8 pixels a metre the green cube covers 44 to 51, so (60, 60) stays red.
    inset.Clear = CameraClear::Depth;
    inset.Depth = 1.f;
    EXPECT_EQ(Pixel(48, 48), Color::Green);
    EXPECT_EQ(Pixel(60, 60), Color::Red);

    // Now the inset draws first, and the main camera clears and paints over it.
    inset.Depth = -1.f;
    EXPECT_EQ(Pixel(48, 48), Color::Red);
}

TEST_F(Rendering, ACommandBufferFollowsItsRendererAndOutlivesIt) {
    MeshRenderer& renderer = Add(Primitives::Cube(), Flat(Color::Red));
    // A disabled renderer draws nothing by itself, so the green seen below can only come from the
    // buffer.
    renderer.SetEnabled(false);
    auto buffer = std::make_shared<CommandBuffer>();
    buffer->DrawRenderer(&renderer, Flat(Color::Green));
    buffer->DrawMesh(Primitives::Cube(), Mat4::Translate({-1.f, -1.f, 0.f}), Flat(Color::Blue));
    camera.AddCommandBuffer(CameraEvent::AfterTransparent, buffer);

    // The move comes after the recording and must still count: the buffer reads the renderer's
    // pose when it is executed. The matrix given to DrawMesh, by contrast, is fixed.
    renderer.GetTransform().SetPosition({1.f, 1.f, 0.f});
    EXPECT_EQ(Pixel(48, 48), Color::Green);
    renderer.Object().SetActive(false);
    EXPECT_EQ(Pixel(48, 48), Color::Black);
    Destroy(&renderer.Object());
    // Destroy is deferred, so frames must pass before the object is gone. The buffer must then
    // skip its dead renderer and still draw the blue cube.
    RunFrames(2);
    EXPECT_EQ(Pixel(16, 16), Color::Blue);
}

TEST_F(Rendering, ATargetReadsBackTheExactColourOfAPropertyBlock) {
    MeshRenderer& renderer = Add(Primitives::Cube(), Flat(Color::White));
    camera.TargetTexture = std::make_shared<RenderTexture>(8, 8);
    // The values sit at the ends and in the middle of the range, where a wrong rounding or a
    // colour space conversion would change them by at least one step.
    for (Color32 color : {Color32(0, 0, 1), Color32(1, 127, 128), Color32(254, 3, 77)}) {
        PropertyBlock block;
        block.SetColor("_Color", color.ToColor());
        // The block's colour takes precedence over the white of the material, which stays as it
        // is.
        renderer.SetPropertyBlock(block, 0);
        camera.Render();
        EXPECT_EQ(camera.TargetTexture->ReadPixels()->GetPixel(4, 4), color);
    }
}

TEST_F(Rendering, TheSunCastsAShadowThatALampLightsAgain) {
    Add(Primitives::Quad(), Material::Default(), {0.f, 0.f, 1.f}).GetTransform().SetLocalScale(Vec3::One * 4.f);
    // This small quad throws the shadow onto the large one, 1 m behind it.
    Add(Primitives::Quad(), Material::Default());
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.Type = LightType::Directional;
    sun.Intensity = 0.5f;
    // At 45 degrees the light moves as far to the right as it goes forward, so over the 1 m gap
    // the shadow shifts by 1 m. Its middle falls on pixel 48, while pixel 16 stays in the sun.
    sun.GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
    const float shaded = Pixel(48, Middle).r;
    EXPECT_LT(shaded, Pixel(16, Middle).r - 0.15f);

    // The lamp hangs between the two quads, in front of the shadow's middle, so it reaches the
    // wall although the sun does not.
    SceneObject::Create("Lamp").AddComponent<Light>().GetTransform().SetPosition({1.f, 0.f, 0.f});
    EXPECT_GT(Pixel(48, Middle).r, shaded + 0.15f);
}

TEST_F(Rendering, LikeObjectsShareADrawCallAndUnseenOnesCostNone) {
    const auto material = Flat(Color::Red);
    Add(Primitives::Cube(), material);
    // The picture has to be drawn before its draw calls can be read; this one sets the count for a
    // single cube.
    Pixel();
    const int callsForOne = Graphics::Statistics().DrawCalls;
    for (int i = 1; i < 200; ++i) Add(Primitives::Cube(), material, {0.f, 0.f, float(i)});
    // A sphere has a mesh of its own and could not join the cubes' call, so drawing it would raise
    // the count. At x = 50 it is far outside the view.
    const MeshRenderer& unseen = Add(Primitives::Sphere(), material, {50.f, 0.f, 0.f});
    Pixel();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, callsForOne);
    EXPECT_FALSE(unseen.IsVisible());
}

TEST_F(Rendering, AnOutlineSurroundsItsObjectWhileEnabled) {
    Outline& outline = Add(Primitives::Cube(), Flat(Color::Red)).Object().AddComponent<Outline>();
    outline.OutlineColor = Color::Green;
    outline.OutlineWidth = 45.f;
    EXPECT_EQ(Pixel(), Color::Red);
    // The cube ends at pixel 39, so 41 lies just beyond its edge and can only be coloured by the
    // outline.
    EXPECT_EQ(Pixel(41, Middle), Color::Green);
    outline.SetEnabled(false);
    EXPECT_EQ(Pixel(41, Middle), Color::Black);
}

TEST_F(Rendering, SkinnedMeshesFollowTheirBonesAndTrailsTheirObjects) {
    auto& skin = SceneObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
    skin.SharedMesh = Primitives::Cube()->Clone();
    // The weights keep their default values. With one bone and an identity bind pose the mesh then
    // takes the bone's pose as its own.
    skin.SharedMesh->BoneWeights.resize(skin.SharedMesh->Vertices().size());
    skin.SharedMesh->BindPoses = {Mat4::Identity};
    skin.SharedMaterials = {Flat(Color::Red)};
    auto& trail = SceneObject::Create("Bone").AddComponent<TrailRenderer>();
    trail.SharedMaterials = {Material::Create("Unlit/Transparent")};
    trail.Lifetime = 1.f;
    skin.Bones = {&trail.GetTransform()};
    // This frame lets the trail record its starting point before the object jumps.
    RunFrames();
    trail.GetTransform().SetPosition({1.5f, 0.f, 0.f});
    RunFrames();
    // The cube now spans x = 1 to 2, around pixel 56. Pixel 40, at x = 0.5, lies on the path
    // behind it, where only the trail is.
    EXPECT_EQ(Pixel(56, Middle), Color::Red);
    EXPECT_EQ(Pixel(40, Middle), Color::White);

    // The trail's points live for one second, so by now the stretch across pixel 40 has expired.
    RunSeconds(1.1f);
    EXPECT_EQ(Pixel(40, Middle), Color::Black);
}

// Runs a table of cases, each of which draws one thing and states the four quarters it must give.
// The lambdas capture by reference because object is replaced for every case.
TEST_F(Rendering, LinesSpritesAndProceduralDrawsCoverTheirPixels) {
    Ref<SceneObject> object;
    const auto buffer = std::make_shared<CommandBuffer>();
    // The buffer is attached once while still empty; what a case records later is drawn all the
    // same.
    camera.AddCommandBuffer(CameraEvent::AfterTransparent, buffer);
    const auto line = [&](std::vector<Vec3> positions) -> LineRenderer& {
        auto& renderer = object->AddComponent<LineRenderer>();
        renderer.SharedMaterials = {Material::Create("Unlit/Transparent")};
        renderer.Positions = std::move(positions);
        renderer.StartWidth = renderer.EndWidth = 0.5f;
        renderer.StartColor = renderer.EndColor = Color::Red;
        return renderer;
    };
    const auto sheet =
        std::make_shared<Texture2D>(2, 2, std::vector<Color32>{Color::White, Color::Clear, Color::Red, Color::Green});
    // Without point filtering neighbouring texels would blend, and the exact comparison would
    // fail.
    sheet->Filter = FilterMode::Point;
    const auto sprite = [&](Rect pixels, Vec2 pivot) -> SpriteRenderer& {
        auto& renderer = object->AddComponent<SpriteRenderer>();
        // At 0.5 pixels a metre each texel covers 2 m, so the whole sheet fills the view of 4 m.
        renderer.Sprite = std::make_shared<Sprite>(sheet, pixels, pivot, 0.5f);
        return renderer;
    };
    const auto numbers = [](std::vector<int> data) { return std::make_shared<GraphicsBuffer>(std::move(data)); };
    const auto squares = std::make_shared<Material>(Shader::Parse(NumberedSquares));
    const auto sixVertices = std::make_shared<Mesh>();
    // The positions may all be zero, because the shader places its corners by gl_VertexID alone.
    sixVertices->SetVertices(std::vector<Vec3>(6));
    sixVertices->SetIndices({0, 1, 2, 3, 4, 5}, MeshTopology::Triangles);
    const std::vector<Vec3> top{{-2.f, 1.f, 0.f}, {2.f, 1.f, 0.f}};
    // The arch runs up the left edge, over the top of the view and down the right edge, missing
    // the middle of every quarter. Only the segment that closes the loop, at y = -1, crosses the
    // two lower ones.
    const std::vector<Vec3> arch{{-2.f, -1.f, 0.f}, {-2.f, 3.f, 0.f}, {2.f, 3.f, 0.f}, {2.f, -1.f, 0.f}};
    constexpr Vec3 upsideDown{0.f, 0.f, 180.f}, fromBehind{0.f, 180.f, 0.f};
    constexpr auto triangles = MeshTopology::Triangles;

    // A case that leaves out Turn gets a zero rotation. The half turn upside down tells world
    // space from local space: points in world space ignore it, while local ones move from y = 1 to
    // y = -1.
    const struct {
        const char *Name, *Expected;
        std::function<void()> Draw;
        Vec3 Turn;
    } cases[] = {
        {"line in world space", "RR..", [&] { line(top); }, upsideDown},
        {"line in its own space", "..RR", [&] { line(top).UseWorldSpace = false; }, upsideDown},
        {"line with point colours", "GG..",
         [&] {
             // Colours given for the points replace the red start and end colours.
             line(top).Colors = {Color::Green, Color::Green};
         }},
        {"line of one point", "....",
         [&] {
             // A single point makes no segment, so nothing may be drawn and nothing may fail.
             line({{1.f, 1.f, 0.f}});
         }},
        {"open line", "....", [&] { line(arch); }},
        {"looped line", "..RR", [&] { line(arch).Loop = true; }},
        {"sprite", "RG?.",
         [&] {
             sprite({0.f, 0.f, 2.f, 2.f}, {0.5f, 0.5f});
         }},
        {"sprite from behind", "GR.?",
         [&] {
             // Seen from behind, the sheet is mirrored but not culled.
             sprite({0.f, 0.f, 2.f, 2.f}, {0.5f, 0.5f});
         },
         fromBehind},
        {"tinted cut-out", "...G",
         [&] {
             // The rectangle picks the white texel alone, so the tint appears unchanged. With its
             // pivot at the top left corner the square of 2 m extends right and down from the
             // origin.
             sprite({0.f, 0.f, 1.f, 1.f}, {0.f, 1.f}).Color = Color::Green;
         }},
        {"vertices", "R.R.", [&] { buffer->DrawProcedural(nullptr, {}, squares, 0, triangles, 12); }},
        {"indices", "R...",
         [&] {
             // The shader sees the index as its vertex number: 6 to 11 are the second square, a
             // quarter higher, and the first is not drawn.
             buffer->DrawProcedural(numbers({6, 7, 8, 9, 10, 11}), {}, squares, 0, triangles, 6);
         }},
        {"indirect", "..RR",
         [&] {
             // An offset of 4 bytes skips the leading 0, so the call reads 6 vertices and 2
             // instances; the second instance lands to the right.
             buffer->DrawProceduralIndirect(nullptr, {}, squares, 0, triangles, numbers({0, 6, 2}), 4);
         }},
        {"mesh instances", "..RR",
         [&] {
             buffer->DrawMeshInstancedIndirect(sixVertices, 0, squares, 0, numbers({6, 2}));
         }},
    };
    for (const auto& [name, expected, draw, turn] : cases) {
        object = &SceneObject::Create(name);
        object->GetTransform().SetEulerAngles(turn);
        draw();
        EXPECT_EQ(Quarters(), expected) << name;
        // Object and recorded commands both go before the next case, or its picture would contain
        // this one's.
        DestroyImmediate(object);
        buffer->Clear();
    }
}

TEST_F(Rendering, EveryPassOfEveryShaderCompiles) {
    auto buffer = std::make_shared<CommandBuffer>();
    // Each shader is drawn once, since compile errors turn up in the log when a shader is used.
    for (const std::string& name : Shader::Names()) buffer->DrawMesh(Primitives::Quad(), {}, Material::Create(name));
    camera.AddCommandBuffer(CameraEvent::AfterTransparent, buffer);
    Pixel();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Rendering, AWarmUpCompilesTheLampLitVariantOfAHiddenObjectInTheNextDrawnFrame) {
    // The #error is compiled only where LOCAL_LIGHTS is defined. A complaint about this shader
    // therefore proves that the lamp-lit variant was built, though the scene has no lamp.
    const auto brokenUnderLamps = Shader::Parse(R"(@shader Broken
@lit
@pass
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
#ifdef LOCAL_LIGHTS
#error
#endif
void main() { oColor = vec4(1.0); }
)");
    // The object is inactive, so normal drawing never reaches its material; only the warm-up can.
    Add(Primitives::Cube(), std::make_shared<Material>(brokenUnderLamps)).Object().SetActive(false);
    Graphics::WarmUpShaders();
    // Drawing is off here, so the request must wait without an error until a frame is really
    // drawn.
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    SetDrawing(true);
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("'Broken' does not compile")));
}

TEST_F(Rendering, ThePictureFollowsTheScreensSize) {
    Add(Primitives::Cube(), Flat(Color::Red));
    // A side of 1 is the smallest picture there can be; its middle is pixel (0, 0).
    for (int side : {1, 200}) {
        Screen::SetSize(side, side);
        RunFrames();
        EXPECT_EQ(Graphics::CaptureScreen()->Width(), side);
        EXPECT_EQ(Pixel(side / 2, side / 2), Color::Red);
    }
}

TEST_F(Rendering, ARayThroughAPointsPixelMeetsThatPoint) {
    camera.GetTransform().SetEulerAngles({20.f, 30.f, 0.f});
    // An off-centre viewport that is not square exposes any conversion that forgets its offset or
    // aspect.
    camera.Viewport = {0.25f, 0.f, 0.75f, 0.5f};
    const Vec3 point{3.f, -1.f, 4.f};
    for (bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
        // Dropping the depth leaves only the pixel. The ray must pass through the point, so
        // walking it for the point's distance from the origin leads back there, whether rays
        // spread out or run parallel.
        const Ray ray = camera.ScreenPointToRay(screen.XY());
        EXPECT_THAT(ray.PointAt(Distance(ray.Origin, point)), IsNear(point));
    }
}

TEST_F(Rendering, ARayMeetsTheFacesThatAreDrawnNotTheirBoundsNearestFirst) {
    MeshRenderer& ball = Add(Primitives::Sphere(), Flat(Color::Red));
    ball.GetTransform().SetLocalScale(Vec3::One * 2.f);
    const MeshRenderer& box = Add(Primitives::Cube(), Flat(Color::Green), {0.f, 0.f, 3.f});
    auto& skin = SceneObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
    skin.SharedMesh = Primitives::Cube()->Clone();
    // Default weights with one bone and an identity bind pose hang the whole cube on that bone.
    skin.SharedMesh->BoneWeights.resize(skin.SharedMesh->Vertices().size());
    skin.SharedMesh->BindPoses = {Mat4::Identity};
    skin.SharedMaterials = {Flat(Color::Red)};
    Transform& bone = SceneObject::Create("Bone").GetTransform();
    skin.Bones = {&bone};
    bone.SetPosition({0.f, 3.f, 0.f}); // the skin is drawn there, whatever its own object's place
    // This cube, on a layer that the mask leaves out, and the disabled one at z = 8 both lie on
    // the tested ray and must stay out of the results.
    MeshRenderer& hidden = Add(Primitives::Cube(), Flat(Color::Red), {0.f, 0.f, 6.f});
    hidden.Object().SetLayer(5);
    MeshRenderer& off = Add(Primitives::Cube(), Flat(Color::Red), {0.f, 0.f, 8.f});
    off.SetEnabled(false);

    const auto met = [](Vec3 from, float reach = Math::Infinity) {
        std::vector<std::pair<const Renderer*, float>> hits;
        for (const RendererHit& hit : Graphics::RaycastAll(Ray(from, Vec3::Forward), reach, ~Layers::Bit(5)))
            hits.emplace_back(hit.Renderer.Get(), hit.Distance);
        return hits;
    };
    using testing::ElementsAre, testing::FloatNear, testing::IsEmpty, testing::Pair;
    // The ball has a radius of 1, which makes 5 - 1 = 4, with a tolerance because its faces only
    // approximate a sphere. The box's face at z = 2.5 is met after exactly 7.5.
    EXPECT_THAT(met({0.f, 0.f, -5.f}), ElementsAre(Pair(&ball, FloatNear(4.f, 0.02f)), Pair(&box, 7.5f)));
    EXPECT_THAT(met({0.f, 0.f, -5.f}, 5.f), ElementsAre(Pair(&ball, FloatNear(4.f, 0.02f))));
    EXPECT_THAT(met({0.9f, 0.9f, -5.f}), IsEmpty()); // within its bounds, beside its faces
    // The bone has lifted the skin by 3 m, and its near face at z = -0.5 is 4.5 m away.
    EXPECT_THAT(met({0.f, 3.f, -5.f}), ElementsAre(Pair(&skin, 4.5f)));
    const auto nearest = [](Vec3 from, float reach) {
        const auto hit = Graphics::Raycast(Ray(from, Vec3::Forward), reach, ~Layers::Bit(5));
        return hit ? hit->Renderer.Get() : nullptr;
    };
    EXPECT_EQ(nearest({0.f, 0.f, -5.f}, Math::Infinity), &ball);
    EXPECT_EQ(nearest({0.f, 0.f, -5.f}, 3.9f), nullptr);
    EXPECT_EQ(nearest({0.f, 0.f, 2.f}, Math::Infinity), &box); // the ball lies behind
}

TEST(PngImages, SurviveARoundTripAndDamagedOrHugeOnesAreRefused) {
    // One pixel is almost transparent; its colour must come back intact and not scaled by its
    // alpha.
    const Texture2D image(1, 2, {{1, 2, 3, 4}, {250, 0, 9, 255}});
    std::vector<uint8_t> bytes = Png::Encode(image);
    EXPECT_EQ(Png::Decode(bytes)->Pixels(), image.Pixels());

    std::string error;
    // The closing chunk of a PNG takes 12 bytes, so losing 20 also cuts into the chunk before it.
    bytes.resize(bytes.size() - 20);
    EXPECT_EQ(Png::Decode(bytes, &error), nullptr);
    EXPECT_EQ(Png::Decode({}, &error), nullptr);
    // Encoding sets no limit here; it is decoding that must refuse a side above MaxSide and say
    // why.
    EXPECT_EQ(Png::Decode(Png::Encode(Texture2D(Png::MaxSide + 1, 1)), &error), nullptr);
    EXPECT_THAT(error, HasSubstr("too large"));
}

} // namespace
