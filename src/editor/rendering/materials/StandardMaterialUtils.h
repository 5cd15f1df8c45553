/*
 * Declares an interface for refreshing a material after its properties change, and its
 * implementation for the Standard shader. The virtual method does the whole refresh; the static
 * ones are its separate steps and can be called on their own.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"

class Material;

namespace Quorvex::Utils {

class IMaterialUtil {
public:
    virtual ~IMaterialUtil() = default;
    /// Brings a material's render state and keywords in line with its properties.
    virtual void SetMaterialKeywords(Material* material) = 0;
};

/// Serves the materials of the "Standard" shader, and leaves others alone.
class StandardMaterialUtils : public IMaterialUtil {
public:
    // The order is both the row order of the `BlendSetups` table and the number kept in `_Mode`,
    // so Cutout must stay 1.
    enum class BlendMode { Opaque, Cutout, Fade, Transparent };
    enum class WorkflowMode { Specular, Metallic, Dielectric };
    enum class SmoothnessMapChannel { SpecularMetallicAlpha, AlbedoAlpha };

    // Static, so one value governs all instances; a change reaches a material at its next refresh.
    static inline WorkflowMode m_workflow = WorkflowMode::Metallic;

    void SetMaterialKeywords(Material* material) override;

    static void SetupMaterialWithBlendMode(Material& material, BlendMode mode);
    static void SetMaterialKeywords(Material& material, WorkflowMode workflow);
    static BlendMode GetBlendMode(const Material& material);
    static void SetBlendMode(Material& material, BlendMode mode);
    static SmoothnessMapChannel GetSmoothnessMapChannel(const Material& material);
    static void SetSmoothnessMapChannel(Material& material, SmoothnessMapChannel channel);
    static bool ShouldEmissionBeEnabled(const Material& material, Color color);
    static void SetKeyword(Material& material, std::string_view keyword, bool state);
};

} // namespace Quorvex::Utils
