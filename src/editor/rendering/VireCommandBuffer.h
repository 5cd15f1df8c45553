/*
 * Wraps an engine command buffer behind the IVireCommandBuffer interface, so that drawing code can
 * work without holding the engine type. The wrapped buffer is held by shared pointer and can be
 * swapped, taken away or absent from the start. Calls fall into two groups: those that reach the
 * engine buffer, and some at the end with empty bodies that only satisfy the interface.
 */
#pragma once

#include "editor/rendering/IVireCommandBuffer.h"

namespace Quorvex::Vircom {

/// Passes drawing calls on to an engine command buffer. Without one, it ignores them.
class VireCommandBuffer : public IVireCommandBuffer {
public:
    /// Around a new buffer.
    VireCommandBuffer();
    // Shares ownership with the caller. Null is accepted and gives a wrapper that ignores calls
    // until SetWrappedCommandBuffer supplies a buffer.
    explicit VireCommandBuffer(std::shared_ptr<CommandBuffer> commandBuffer)
        : m_wrappedCommandBuffer(std::move(commandBuffer)) {}

    // Returns a reference to the member itself, so it changes with the next set or Dispose; copy
    // the pointer to hold on to the buffer.
    const std::shared_ptr<CommandBuffer>& WrappedCommandBuffer() const { return m_wrappedCommandBuffer; }
    // Lets go of the earlier buffer without calling Destroy on it, unlike Dispose, so other
    // holders can go on using it.
    void SetWrappedCommandBuffer(std::shared_ptr<CommandBuffer> buffer) { m_wrappedCommandBuffer = std::move(buffer); }
    std::string Name() const;
    void SetName(std::string name);
    /// Releases the wrapped buffer, whoever made it.
    void Dispose();

    // C++ takes default arguments from the static type of the caller's expression, so these apply
    // to calls through this class, and the interface's own to calls through the interface.
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.f) override;
    void ClearRenderTarget(ClearFlags clearFlags, Color backgroundColor, float depth, uint32_t stencil) override;
    void SetInstanceMultiplier(uint32_t multiplier) override;
    void DrawMesh(MeshPtr mesh, const Mat4& matrix, MaterialPtr material, int submeshIndex = 0, int shaderPass = -1,
                  Properties properties = nullptr) override;
    void DrawRenderer(Renderer* renderer, MaterialPtr material, int submeshIndex = 0, int shaderPass = -1) override;
    void DrawProcedural(const Mat4& matrix, MaterialPtr material, int shaderPass, MeshTopology topology,
                        int vertexCount, int instanceCount = 1, Properties properties = nullptr) override;
    void DrawProcedural(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material, int shaderPass,
                        MeshTopology topology, int indexCount, int instanceCount = 1,
                        Properties properties = nullptr) override;
    void DrawProceduralIndirect(const Mat4& matrix, MaterialPtr material, int shaderPass, MeshTopology topology,
                                const BufferPtr& bufferWithArgs, int argsOffset = 0,
                                Properties properties = nullptr) override;
    void DrawProceduralIndirect(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material, int shaderPass,
                                MeshTopology topology, const BufferPtr& bufferWithArgs, int argsOffset = 0,
                                Properties properties = nullptr) override;
    void DrawMeshInstanced(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                           std::span<const Mat4> matrices, int count = -1, Properties properties = nullptr) override;
    void DrawMeshInstancedProcedural(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass, int count,
                                     Properties properties = nullptr) override;
    void DrawMeshInstancedIndirect(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                   const BufferPtr& bufferWithArgs, int argsOffset = 0,
                                   Properties properties = nullptr) override;
    void DrawOcclusionMesh(Rect normalizedCamViewport) override;
    void Clear() override;

    // Accepted, and without effect.
    void ClearRenderTarget(bool, bool, Color, float, uint32_t) override {}
    // Takes a span of colours; the overload with ClearFlags and a single Color does clear.
    void ClearRenderTarget(ClearFlags, std::span<const Color>, float, uint32_t) override {}
    void SetWireframe(bool) override {}
    void ConfigureFoveatedRendering(void*) override {}
    // Records nothing, however many meshes are passed.
    void DrawMultipleMeshes(std::span<const Mat4>, std::span<const MeshPtr>, std::span<const int>, int, MaterialPtr,
                            int, Properties) override {}

private:
    // Can be null, which is why the forwarding methods test it first.
    std::shared_ptr<CommandBuffer> m_wrappedCommandBuffer;
};

} // namespace Quorvex::Vircom
