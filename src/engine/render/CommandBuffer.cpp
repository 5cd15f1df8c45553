/*
 * Records drawing commands as values in a list, to be replayed in the order of the calls. The mesh
 * and procedural draws all end in `DrawMeshInstanced`, which stores one matrix for each instance;
 * the indirect ones first read their numbers from a buffer. The instance multiplier is applied
 * while recording, so it has to be set before the draws it is meant for.
 */
#include "engine/render/CommandBuffer.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Renderer.h"

namespace {

// In the order in which the numbers lie in the buffer.
struct IndirectArguments {
    int Count, Instances;
};

IndirectArguments ReadArguments(const CommandBuffer::BufferPtr& args, int byteOffset) {
    if (!args) return {};
    // The offset counts bytes, so 8 leads to the numbers at 2 and 3. `at` throws when the buffer
    // is too short for both. Without a buffer both are zero, and the draw is recorded with no
    // instances.
    const size_t first = size_t(byteOffset) / sizeof(int);
    return {args->Data.at(first), args->Data.at(first + 1)};
}

/// Vertices with nothing in them, for a shader that goes by their numbers.
std::shared_ptr<Mesh> BlankMesh(const CommandBuffer::BufferPtr& source, MeshTopology topology, int count) {
    // A negative count gives an empty mesh.
    std::vector<int> indices(size_t(Math::Max(count, 0)));
    // A source with fewer numbers than the count shortens the list: a count of 6 with 4 numbers
    // leaves 4 indices.
    if (source)
        indices.assign(source->Data.begin(), source->Data.begin() + Math::Min(indices.size(), source->Data.size()));
    else std::iota(indices.begin(), indices.end(), 0);

    auto mesh = std::make_shared<Mesh>();
    // The highest index decides how many vertices are needed: indices 0, 2 and 5 take six.
    if (!indices.empty()) mesh->SetVertices(std::vector<Vec3>(size_t(Math::Max(std::ranges::max(indices), 0)) + 1));
    mesh->SetIndices(std::move(indices), topology);
    return mesh;
}

} // namespace

void CommandBuffer::Clear() {
    _commands.clear();
    // Otherwise the next recording would inherit the multiplier of the last one.
    _instanceMultiplier = 1;
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color background, float depth) {
    ClearRenderTarget((clearDepth ? ClearFlags::Depth : ClearFlags::None) |
                          (clearColor ? ClearFlags::Color : ClearFlags::None),
                      background, depth);
}

void CommandBuffer::ClearRenderTarget(ClearFlags flags, Color background, float depth, uint32_t) {
    _commands.emplace_back(RenderCommands::Clear{flags, background, depth});
}

void CommandBuffer::DrawMesh(MeshPtr mesh, const Mat4& matrix, MaterialPtr material, int subMesh, int pass,
                             const PropertyBlock* properties) {
    // The span points at the caller's matrix, which is enough because `DrawMeshInstanced` copies
    // it before it returns.
    DrawMeshInstanced(std::move(mesh), subMesh, std::move(material), pass, {&matrix, 1}, 1, properties);
}

void CommandBuffer::DrawMeshInstanced(MeshPtr mesh, int subMesh, MaterialPtr material, int pass,
                                      std::span<const Mat4> matrices, int count, const PropertyBlock* properties) {
    // Of five matrices, a count of 3 takes the first three; -1 or 8 takes all five.
    if (count >= 0 && size_t(count) < matrices.size()) matrices = matrices.first(size_t(count));
    // The command owns its matrices and properties, so the caller may change or free them
    // afterwards. Null properties become an empty block.
    _commands.emplace_back(RenderCommands::DrawMesh{std::move(mesh), std::move(material),
                                                    std::vector(matrices.begin(), matrices.end()), subMesh, pass,
                                                    properties ? *properties : PropertyBlock{}});
}

void CommandBuffer::DrawRenderer(Renderer* renderer, MaterialPtr material, int subMesh, int pass) {
    _commands.emplace_back(RenderCommands::DrawRenderer{renderer, std::move(material), subMesh, pass});
}

void CommandBuffer::DrawProcedural(const BufferPtr& indices, const Mat4& matrix, MaterialPtr material, int pass,
                                   MeshTopology topology, int count, int instances, const PropertyBlock* properties) {
    // Every instance gets the same matrix, and the shader tells them apart by number. 100
    // instances with a multiplier of 2 store 200 matrices, so large counts cost memory here; a
    // product below zero stores none.
    const std::vector<Mat4> matrices(size_t(Math::Max(instances * _instanceMultiplier, 0)), matrix);
    DrawMeshInstanced(BlankMesh(indices, topology, count), 0, std::move(material), pass, matrices, -1, properties);
}

void CommandBuffer::DrawProceduralIndirect(const BufferPtr& indices, const Mat4& matrix, MaterialPtr material, int pass,
                                           MeshTopology topology, const BufferPtr& args, int argsOffset,
                                           const PropertyBlock* properties) {
    const auto [count, instances] = ReadArguments(args, argsOffset);
    // Passing through `DrawProcedural` applies the multiplier to the instances read from the
    // buffer too.
    DrawProcedural(indices, matrix, std::move(material), pass, topology, count, instances, properties);
}

void CommandBuffer::DrawMeshInstancedProcedural(MeshPtr mesh, int subMesh, MaterialPtr material, int pass, int count,
                                                const PropertyBlock* properties) {
    // The matrices only carry the number of instances; the shader does the placing.
    const std::vector<Mat4> matrices(size_t(Math::Max(count * _instanceMultiplier, 0)));
    DrawMeshInstanced(std::move(mesh), subMesh, std::move(material), pass, matrices, -1, properties);
}

void CommandBuffer::DrawMeshInstancedIndirect(MeshPtr mesh, int subMesh, MaterialPtr material, int pass,
                                              const BufferPtr& args, int argsOffset, const PropertyBlock* properties) {
    // Only the instances are used, since the submesh settles what is drawn, but the buffer must
    // still hold both numbers.
    DrawMeshInstancedProcedural(std::move(mesh), subMesh, std::move(material), pass,
                                ReadArguments(args, argsOffset).Instances, properties);
}

void CommandBuffer::SetRenderTarget(RenderTargetId target, bool useCameraDepth) {
    _commands.emplace_back(RenderCommands::SetTarget{std::move(target), useCameraDepth});
}

void CommandBuffer::SetViewport(Rect pixels) { _commands.emplace_back(RenderCommands::SetViewport{pixels}); }

void CommandBuffer::SetScissor(std::optional<Rect> pixels) {
    _commands.emplace_back(RenderCommands::SetScissor{pixels});
}

void CommandBuffer::GetTemporaryTarget(PropertyId name, int width, int height, int depthBits, FilterMode filter) {
    // No target is made yet; later commands in the buffer refer to it by this name.
    _commands.emplace_back(RenderCommands::GetTemporary{name, width, height, depthBits, filter});
}

void CommandBuffer::ReleaseTemporaryTarget(PropertyId name) {
    _commands.emplace_back(RenderCommands::ReleaseTemporary{name});
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId target, MaterialPtr material, int pass) {
    // Textures given directly are shared with the command, so they stay alive until the buffer is
    // cleared.
    _commands.emplace_back(RenderCommands::Blit{std::move(source), std::move(target), std::move(material), pass});
}

void CommandBuffer::SetGlobalVector(PropertyId name, Vec4 value) {
    _commands.emplace_back(RenderCommands::SetGlobal{name, value});
}
