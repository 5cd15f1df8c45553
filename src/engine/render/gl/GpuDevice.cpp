/*
 * Turns draw calls into GL state and draws. SetTarget comes first, because the viewport, scissor
 * and clear are worked out against the whole target. Draw then checks the call and goes through
 * the shader's passes; each pass picks a program, applies its fixed state and draws the chosen
 * submeshes. The view and viewport reach shaders through the shared globals, and the pass state is
 * set afresh each time, so nothing has to be restored between draws.
 */
#include "engine/render/gl/GpuDevice.h"

#include "engine/platform/GraphicsContext.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuMeshes.h"
#include "engine/render/gl/GpuTextures.h"

namespace {

const PropertyId ViewId = "uView", ProjectionId = "uProjection", ViewProjectionId = "uViewProjection",
                 ViewportId = "uViewport";

/// In the order of the engine's enums.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
// Both 0 and 8 give GL_ALWAYS.
constexpr GLenum Comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Settings arrive as floats, so they are rounded and kept inside the table: 10.6 among the eleven
// blend factors becomes 11, then 10.
GLenum Choose(std::span<const GLenum> choices, float number) {
    return choices[size_t(Math::Clamp(Math::RoundToInt(number), 0, int(choices.size()) - 1))];
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void AllowColorWrites(bool allow) { glColorMask(allow, allow, allow, allow); }

// GL_ONE with GL_ZERO simply replaces the target, so blending is off for that pair. Otherwise two
// layers of alpha 0.5 leave 0.5 + 0.5 * 0.5 = 0.75 in the target's alpha.
void ApplyBlending(GLenum source, GLenum target) {
    Switch(GL_BLEND, source != GL_ONE || target != GL_ZERO);
    // Alpha adds up as coverage, so that a target can be laid over something else later.
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyState(const ShaderPass& pass, const PropertySources& properties, bool mirrored) {
    // A setting is either a fixed number or the x of a property, looked up in overrides, material
    // and globals.
    const auto read = [&](const PassSetting& setting) {
        return setting.Property == PropertyId() ? setting.Value : properties.Find(setting.Property).Value.x;
    };
    ApplyBlending(Choose(BlendFactors, read(pass.SourceBlend)), Choose(BlendFactors, read(pass.TargetBlend)));
    AllowColorWrites(read(pass.ColorWrite) != 0.f);

    const GLenum comparison = Choose(Comparisons, read(pass.DepthTest));
    const bool writesDepth = read(pass.DepthWrite) != 0.f;
    // GL writes no depth while the test is disabled, so a pass that writes depth without comparing
    // still needs it enabled.
    Switch(GL_DEPTH_TEST, comparison != GL_ALWAYS || writesDepth);
    glDepthFunc(comparison);
    glDepthMask(writesDepth);

    const float offset = read(pass.DepthOffset);
    Switch(GL_POLYGON_OFFSET_FILL, offset != 0.f);
    glPolygonOffset(offset, offset * 2.f);

    const auto cull = CullMode(Math::RoundToInt(read(pass.Cull)));
    Switch(GL_CULL_FACE, cull != CullMode::Off && !pass.WideLines);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face the front. A mirroring matrix reverses the winding on screen, so
    // the rule is reversed with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

bool IsLines(MeshTopology topology) { return topology == MeshTopology::Lines || topology == MeshTopology::LineStrip; }

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

} // namespace

GpuDevice::GpuDevice(PropertyBlock& globals) : _globals(globals) {
    // Must precede every GL call here, including the renderer query on the next line.
    GraphicsContext::Require();
    _software = DrawsInSoftware();
    glDisable(GL_DITHER);
    // One triangle that overshoots the -1..1 square, so there is no diagonal seam. Its uv runs to
    // 2 at the far corners, which leaves exactly 0..1 over the visible part.
    _coveringTriangle.SetVertices({{-1.f, -1.f, 0.f}, {-1.f, 3.f, 0.f}, {3.f, -1.f, 0.f}});
    _coveringTriangle.SetUvs({{0.f, 0.f}, {0.f, 2.f}, {2.f, 0.f}});
    _coveringTriangle.SetTriangles({0, 1, 2});
}

// Runs before the members are destroyed, so names held by them, or by assets that live on, count
// as empty and are not deleted later.
GpuDevice::~GpuDevice() { GlName::ForgetAll(); }

void GpuDevice::SetTarget(const RenderTexture& target) {
    GpuTextures::BindForDrawing(target);
    _wholeTarget = {0.f, 0.f, float(target.Width()), float(target.Height())};
    SetViewport(_wholeTarget);
    SetScissor({});
}

void GpuDevice::SetViewport(Rect pixels) {
    _viewport = pixels;
    // GL rejects negative sizes, hence the floor of 0. Shaders get the unrounded rectangle.
    glViewport(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y), Math::Max(Math::RoundToInt(pixels.Width), 0),
               Math::Max(Math::RoundToInt(pixels.Height), 0));
    _globals.SetVector(ViewportId, {pixels.x, pixels.y, pixels.Width, pixels.Height});
}

void GpuDevice::SetScissor(std::optional<Rect> pixels) {
    _scissor = pixels;
    ApplyScissor(pixels);
}

void GpuDevice::ApplyScissor(std::optional<Rect> pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    // Clamping max against min keeps the size from going negative. On a target 100 wide, a scissor
    // from 120 to 150 becomes 100 to 100, which lets nothing through.
    const Vec2 min = Min(Max(pixels->Min(), _wholeTarget.Min()), _wholeTarget.Max());
    const Vec2 max = Max(Min(pixels->Max(), _wholeTarget.Max()), min);
    // Edges are rounded rather than sizes, so rectangles that share an edge meet without a gap.
    const int left = Math::RoundToInt(min.x), bottom = Math::RoundToInt(min.y);
    glScissor(left, bottom, Math::RoundToInt(max.x) - left, Math::RoundToInt(max.y) - bottom);
}

void GpuDevice::SetMatrices(const Mat4& view, const Mat4& projection) {
    _globals.SetMatrix(ViewId, view);
    _globals.SetMatrix(ProjectionId, projection);
    _globals.SetMatrix(ViewProjectionId, projection * view);
}

void GpuDevice::Clear(ClearFlags flags, Color color, float depth) {
    // glClear ignores the viewport but obeys the scissor, so the viewport stands in as one when no
    // scissor is set. The last line of this method puts the real setting back.
    if (!_scissor && _viewport != _wholeTarget) ApplyScissor(_viewport);
    // glClear also obeys the colour and depth masks, which the previous pass may have switched
    // off.
    AllowColorWrites(true);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(depth);
    glClear((HasAny(flags, ClearFlags::Color) ? GL_COLOR_BUFFER_BIT : 0) |
            (HasAny(flags, ClearFlags::Depth) ? GL_DEPTH_BUFFER_BIT : 0));
    ApplyScissor(_scissor);
}

void GpuDevice::Draw(const DrawCall& call) {
    if (!call.Geometry || call.Geometry->VertexCount() == 0 || call.Matrices.empty()) return;
    if (!call.Surface || call.Surface->IsDestroyed() || !call.Surface->GetShader()) return;

    const int passCount = int(call.Surface->GetShader()->Passes.size());
    for (int pass = 0; pass < passCount; ++pass)
        if (call.Pass < 0 || call.Pass == pass) DrawPass(call, pass);
}

void GpuDevice::DrawPass(const DrawCall& call, int pass) {
    const PropertySources properties{call.Overrides, *call.Surface, _globals};
    // False means that this variant did not link, and the pass is skipped.
    if (!GpuPrograms::Use(pass, properties, call.Lighting, _blank)) return;
    const ShaderPass& state = call.Surface->GetShader()->Passes[size_t(pass)];
    // The first matrix speaks for all of them, which is why a call must not mix mirrored and
    // unmirrored places. InvertCulling flips the answer.
    ApplyState(state, properties, (call.Matrices.front().Determinant() < 0.f) != InvertCulling);

    const Mesh& mesh = *call.Geometry;
    // A number past the end falls back to the last submesh: 5 of 2 gives 1. A negative one stays
    // negative and selects all.
    const int chosen = Math::Min(call.SubMesh, mesh.SubMeshCount() - 1);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if ((chosen >= 0 && chosen != subMesh) || mesh.Indices(subMesh).empty()) continue;
        const bool widen = state.WideLines && IsLines(mesh.Topology(subMesh));
        Statistics.Triangles += GpuMeshes::Draw(widen ? GpuMeshes::Widened(mesh) : mesh, subMesh, call.Matrices);
        ++Statistics.DrawCalls;
    }
}

void GpuDevice::DrawFullScreen(const Material& material, int pass, const PropertyBlock* overrides) {
    Draw({&_coveringTriangle, 0, &material, {&Mat4::Identity, 1}, pass, overrides});
}

void GpuDevice::Finish() { glFinish(); }
