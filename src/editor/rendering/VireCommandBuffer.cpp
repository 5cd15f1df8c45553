/*
 * Forwards clear, draw and name calls to one wrapped engine command buffer, after checking that
 * there is one. The wrapper keeps no drawing state of its own: arguments go through unchanged, and
 * only the unindexed procedural calls add one, a null index buffer. A call made while nothing is
 * wrapped is dropped without an error, so the caller gets no sign that its drawing was lost.
 * Dispose brings the wrapper into that state, and setting another buffer brings it out again.
 */
#include "editor/rendering/VireCommandBuffer.h"

namespace Quorvex::Vircom {

// The member is filled before the body runs, so SetName finds a buffer to name.
VireCommandBuffer::VireCommandBuffer() : m_wrappedCommandBuffer(std::make_shared<CommandBuffer>()) {
    SetName("VireCommandBuffer");
}

std::string VireCommandBuffer::Name() const { return m_wrappedCommandBuffer ? m_wrappedCommandBuffer->Name : ""; }

// The name lives in the engine buffer alone, so a name set while none is wrapped is not remembered
// for a later one.
void VireCommandBuffer::SetName(std::string name) {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->Name = std::move(name);
}

// Destroys the engine buffer for everyone who shares it, not just for this wrapper. Clearing the
// pointer afterwards turns later calls, a second Dispose included, into no-ops.
void VireCommandBuffer::Dispose() {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->Destroy();
    m_wrappedCommandBuffer = nullptr;
}

void VireCommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->ClearRenderTarget(clearDepth, clearColor, backgroundColor, depth);
}

void VireCommandBuffer::ClearRenderTarget(ClearFlags clearFlags, Color backgroundColor, float depth, uint32_t stencil) {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->ClearRenderTarget(clearFlags, backgroundColor, depth, stencil);
}

void VireCommandBuffer::SetInstanceMultiplier(uint32_t multiplier) {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->SetInstanceMultiplier(multiplier);
}

void VireCommandBuffer::DrawMesh(MeshPtr mesh, const Mat4& matrix, MaterialPtr material, int submeshIndex,
                                 int shaderPass, Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawMesh(std::move(mesh), matrix, std::move(material), submeshIndex, shaderPass,
                                         properties);
}

// The renderer is passed as a bare pointer, and this wrapper does nothing to keep it alive.
void VireCommandBuffer::DrawRenderer(Renderer* renderer, MaterialPtr material, int submeshIndex, int shaderPass) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawRenderer(renderer, std::move(material), submeshIndex, shaderPass);
}

// Without an index buffer the engine call gets null in its place, and vertexCount goes where the
// indexed overload puts indexCount. A single triangle without indices is thus passed as null with
// a count of 3.
void VireCommandBuffer::DrawProcedural(const Mat4& matrix, MaterialPtr material, int shaderPass, MeshTopology topology,
                                       int vertexCount, int instanceCount, Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawProcedural(nullptr, matrix, std::move(material), shaderPass, topology, vertexCount,
                                               instanceCount, properties);
}

void VireCommandBuffer::DrawProcedural(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material,
                                       int shaderPass, MeshTopology topology, int indexCount, int instanceCount,
                                       Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawProcedural(indexBuffer, matrix, std::move(material), shaderPass, topology,
                                               indexCount, instanceCount, properties);
}

// The counts are not arguments here: the engine gets bufferWithArgs and argsOffset instead. Null
// again stands for the missing index buffer.
void VireCommandBuffer::DrawProceduralIndirect(const Mat4& matrix, MaterialPtr material, int shaderPass,
                                               MeshTopology topology, const BufferPtr& bufferWithArgs, int argsOffset,
                                               Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawProceduralIndirect(nullptr, matrix, std::move(material), shaderPass, topology,
                                                       bufferWithArgs, argsOffset, properties);
}

void VireCommandBuffer::DrawProceduralIndirect(const BufferPtr& indexBuffer, const Mat4& matrix, MaterialPtr material,
                                               int shaderPass, MeshTopology topology, const BufferPtr& bufferWithArgs,
                                               int argsOffset, Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawProceduralIndirect(indexBuffer, matrix, std::move(material), shaderPass, topology,
                                                       bufferWithArgs, argsOffset, properties);
}

// The matrices are a span, so the caller owns them and must keep them alive during the call. The
// count is not checked against the span's length here; the default of -1 goes on as it is.
void VireCommandBuffer::DrawMeshInstanced(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                          std::span<const Mat4> matrices, int count, Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawMeshInstanced(std::move(mesh), submeshIndex, std::move(material), shaderPass,
                                                  matrices, count, properties);
}

void VireCommandBuffer::DrawMeshInstancedProcedural(MeshPtr mesh, int submeshIndex, MaterialPtr material,
                                                    int shaderPass, int count, Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawMeshInstancedProcedural(std::move(mesh), submeshIndex, std::move(material),
                                                            shaderPass, count, properties);
}

void VireCommandBuffer::DrawMeshInstancedIndirect(MeshPtr mesh, int submeshIndex, MaterialPtr material, int shaderPass,
                                                  const BufferPtr& bufferWithArgs, int argsOffset,
                                                  Properties properties) {
    if (m_wrappedCommandBuffer)
        m_wrappedCommandBuffer->DrawMeshInstancedIndirect(std::move(mesh), submeshIndex, std::move(material),
                                                          shaderPass, bufferWithArgs, argsOffset, properties);
}

void VireCommandBuffer::DrawOcclusionMesh(Rect normalizedCamViewport) {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->DrawOcclusionMesh(normalizedCamViewport);
}

// Empties the buffer but keeps it wrapped, so recording can go on at once, unlike after Dispose.
void VireCommandBuffer::Clear() {
    if (m_wrappedCommandBuffer) m_wrappedCommandBuffer->Clear();
}

} // namespace Quorvex::Vircom
