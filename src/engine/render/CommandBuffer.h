#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

class Renderer;

enum class ClearFlags { None = 0, Color = 1, Depth = 2, Stencil = 4, All = 7 };
FLAGS_ENUM(ClearFlags)

/// Where a command draws or reads: a texture, a temporary target by its name, or by default the camera's target.
struct RenderTargetId {
    RenderTargetId() = default;
    RenderTargetId(PropertyId temporary) : Temporary(temporary) {}
    template <class T> RenderTargetId(std::shared_ptr<T> texture) : Texture(std::move(texture)) {}

    PropertyId Temporary;
    std::shared_ptr<::Texture> Texture;
};

/// Numbers for procedural draws: indices, or the arguments of an indirect draw (count, then instances).
struct GraphicsBuffer {
    std::vector<int> Data;
};

/// What a command buffer holds.
namespace RenderCommands {

struct Clear {
    ClearFlags Flags;
    Color Background;
    float Depth;
};
struct DrawMesh {
    std::shared_ptr<const ::Mesh> Mesh;
    std::shared_ptr<const ::Material> Material;
    std::vector<Mat4> Matrices;
    int SubMesh, Pass;
    PropertyBlock Properties;
};
struct DrawRenderer {
    Ref<::Renderer> Renderer;
    std::shared_ptr<const ::Material> Material;
    int SubMesh, Pass;
};
struct SetTarget {
    RenderTargetId Target;
    bool UseCameraDepth;
};
struct SetViewport {
    Rect Pixels;
};
struct SetScissor {
    std::optional<Rect> Pixels;
};
struct GetTemporary {
    PropertyId Name;
    int Width, Height, DepthBits;
    FilterMode Filter;
};
struct ReleaseTemporary {
    PropertyId Name;
};
struct Blit {
    RenderTargetId Source, Target;
    std::shared_ptr<const ::Material> Material;
    int Pass;
};
struct SetGlobal {
    PropertyId Name;
    Vec4 Value;
};

using Any = std::variant<Clear, DrawMesh, DrawRenderer, SetTarget, SetViewport, SetScissor, GetTemporary,
                         ReleaseTemporary, Blit, SetGlobal>;

} // namespace RenderCommands

/// A list of drawing commands that is kept and replayed. Matrices and property blocks are copied when recorded;
/// meshes, materials and a renderer's pose are read at replay, where dead ones are skipped. A pass of -1 means all.
class CommandBuffer : public Asset {
public:
    using MeshPtr = std::shared_ptr<const Mesh>;
    using MaterialPtr = std::shared_ptr<const Material>;
    using BufferPtr = std::shared_ptr<const GraphicsBuffer>;

    const std::vector<RenderCommands::Any>& Commands() const { return _commands; }
    void Clear();

    void ClearRenderTarget(bool clearDepth, bool clearColor, Color background, float depth = 1.f);
    /// There is no stencil buffer to clear.
    void ClearRenderTarget(ClearFlags flags, Color background, float depth = 1.f, uint32_t stencil = 0);

    /// A submesh of -1 means all.
    void DrawMesh(MeshPtr mesh, const Mat4& matrix, MaterialPtr material, int subMesh = 0, int pass = -1,
                  const PropertyBlock* properties = nullptr);
    /// A count of -1 means all the matrices.
    void DrawMeshInstanced(MeshPtr mesh, int subMesh, MaterialPtr material, int pass, std::span<const Mat4> matrices,
                           int count = -1, const PropertyBlock* properties = nullptr);
    /// Draws a disabled renderer too, but not one on an inactive object. It takes the slot's property block.
    void DrawRenderer(Renderer* renderer, MaterialPtr material, int subMesh = 0, int pass = -1);

    // In these the shader places things by `gl_VertexID` and `gl_InstanceID`. `indices` may be null, and `argsOffset`
    // counts bytes. The buffers are read when recorded.
    void DrawProcedural(const BufferPtr& indices, const Mat4& matrix, MaterialPtr material, int pass,
                        MeshTopology topology, int count, int instances = 1, const PropertyBlock* properties = nullptr);
    void DrawProceduralIndirect(const BufferPtr& indices, const Mat4& matrix, MaterialPtr material, int pass,
                                MeshTopology topology, const BufferPtr& args, int argsOffset = 0,
                                const PropertyBlock* properties = nullptr);
    void DrawMeshInstancedProcedural(MeshPtr mesh, int subMesh, MaterialPtr material, int pass, int count,
                                     const PropertyBlock* properties = nullptr);
    void DrawMeshInstancedIndirect(MeshPtr mesh, int subMesh, MaterialPtr material, int pass, const BufferPtr& args,
                                   int argsOffset = 0, const PropertyBlock* properties = nullptr);
    /// Multiplies the instances of the procedural draws that follow.
    void SetInstanceMultiplier(uint32_t multiplier) { _instanceMultiplier = int(multiplier); }
    /// Masks what a headset's lenses hide; a flat screen has nothing to mask.
    void DrawOcclusionMesh(Rect) {}

    /// The viewport becomes the whole target, or the camera's own rectangle. The camera's target is restored after
    /// the buffer. `useCameraDepth` tests against what the camera has drawn.
    void SetRenderTarget(RenderTargetId target, bool useCameraDepth = false);
    void SetViewport(Rect pixels);
    /// Nothing switches it off.
    void SetScissor(std::optional<Rect> pixels);
    /// Until it is released, shaders also see it as the global texture of that name.
    void GetTemporaryTarget(PropertyId name, int width, int height, int depthBits = 0,
                            FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryTarget(PropertyId name);
    /// Covers the target with the source as "_MainTex", and leaves it as the current target.
    void Blit(RenderTargetId source, RenderTargetId target, MaterialPtr material = nullptr, int pass = -1);

    void SetGlobalFloat(PropertyId name, float value) { SetGlobalVector(name, {value, 0.f, 0.f, 0.f}); }
    void SetGlobalColor(PropertyId name, Color c) { SetGlobalVector(name, {c.r, c.g, c.b, c.a}); }
    void SetGlobalVector(PropertyId name, Vec4 value);

protected:
    void OnDestroy() override { Clear(); }

private:
    std::vector<RenderCommands::Any> _commands;
    int _instanceMultiplier = 1;
};
