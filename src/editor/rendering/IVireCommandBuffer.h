/*
 * Declares, without implementing, the calls through which editor drawing code records into a
 * command buffer, so that code needs to know only this interface. The pointer types are borrowed
 * from `CommandBuffer`, and the same meshes, materials and buffers can be passed to either. Draws
 * differ mainly in where their geometry and counts come from: a mesh, a renderer, plain numbers or
 * a buffer of arguments. Default arguments follow the type a call is made through, so an override
 * that declares other defaults does not change calls made through this interface.
 */
#pragma once

#include "engine/render/CommandBuffer.h"

namespace Quorvex::Vircom {

/// The drawing calls that an editor camera takes. A shader pass of -1 means all passes.
class IVireCommandBuffer {
public:
    using MeshPtr = CommandBuffer::MeshPtr;
    using MaterialPtr = CommandBuffer::MaterialPtr;
    using BufferPtr = CommandBuffer::BufferPtr;
    using Properties = const PropertyBlock*;

    // Lets an implementation be destroyed correctly through a pointer to the interface.
    virtual ~IVireCommandBuffer() = default;

    virtual void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.f) = 0;
    virtual void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth,
                                   uint32_t stencil) = 0;
    virtual void ClearRenderTarget(ClearFlags clearFlags, Color backgroundColor, float depth, uint32_t stencil) = 0;
    // The span does not own its colours, so the array behind it must live at least until the call
    // returns.
    virtual void ClearRenderTarget(ClearFlags clearFlags, std::span<const Color> backgroundColors, float depth,
                                   uint32_t stencil) = 0;
    virtual void SetInstanceMultiplier(uint32_t multiplier) = 0;
    virtual void SetWireframe(bool enable) = 0;
    virtual void ConfigureFoveatedRendering(void* platformData) = 0;
    virtual void DrawMesh(MeshPtr mesh, const Mat4& matrix, MaterialPtr material, int submeshIndex = 0,
                          int shaderPass = -1, Properties properties = nullptr) = 0;
    virtual void DrawMultipleMeshes(std::span<const Mat4> matrices, std::span<const MeshPtr> meshes,
                                    std::span<const int> subsetIndices, int count, MaterialPtr material, int shaderPass,
                                    Properties properties) = 0;
    // Takes neither a matrix nor a property block, unlike the mesh draws.
    virtual void DrawRenderer(Renderer* renderer, MaterialPtr material, int submeshIndex = 0, int shaderPass = -1) = 0;
    // No mesh is bound, so the shader has to produce each vertex from its number. Six vertices as
    // triangles with ten instances draw twenty triangles.
    virtual void DrawProcedural(const Mat4& matrix, MaterialPtr material, int shaderPass, MeshTopology topology,
                                int vertexCount, int instanceCount = 1, Properties properties = nullptr) = 0;
    // The count is of indices here, not of vertices.
    virtual void DrawProcedural(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material, int shaderPass,
                                MeshTopology topology, int indexCount, int instanceCount = 1,
                                Properties properties = nullptr) = 0;
    // The counts come from `bufferWithArgs`, starting at `argsOffset`, so they need not be known
    // when the call is recorded.
    virtual void DrawProceduralIndirect(const Mat4& matrix, MaterialPtr material, int shaderPass, MeshTopology topology,
                                        const BufferPtr& bufferWithArgs, int argsOffset = 0,
                                        Properties properties = nullptr) = 0;
    virtual void DrawProceduralIndirect(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material,
                                        int shaderPass, MeshTopology topology, const BufferPtr& bufferWithArgs,
                                        int argsOffset = 0, Properties properties = nullptr) = 0;
    /// A count of -1 means all the matrices.
    virtual void DrawMeshInstanced(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                   std::span<const Mat4> matrices, int count = -1, Properties properties = nullptr) = 0;
    // There are no matrices to count, so `count` must be given and the shader places each
    // instance.
    virtual void DrawMeshInstancedProcedural(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                             int count, Properties properties = nullptr) = 0;
    virtual void DrawMeshInstancedIndirect(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                           const BufferPtr& bufferWithArgs, int argsOffset = 0,
                                           Properties properties = nullptr) = 0;
    virtual void DrawOcclusionMesh(Rect normalizedCamViewport) = 0;
    // Whoever sets a buffer as a camera's override has to call this between recordings, because
    // the camera does not clear overrides.
    virtual void Clear() = 0;
};

} // namespace Quorvex::Vircom
