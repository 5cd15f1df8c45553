/*
 * Checks how the render pipeline is detected and how cameras and materials adapt to it. Install
 * swaps the global pipeline asset and runs the detection again, and the objects created after it
 * are expected to match the detected kind. The material tests work on the standard setup and check
 * property access, blend state and the emission keyword.
 */
#include "editor/rendering/RenderPipelineInfo.h"

#include "editor/rendering/GraphicsSettingsExt.h"
#include "editor/rendering/RenderPipelineSetActive.h"
#include "editor/rendering/VireCamera.h"
#include "editor/rendering/materials/MaterialAcessor.h"
#include "editor/rendering/materials/StandardMaterialUtils.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Quorvex::Vircom {
namespace {

using Utils::StandardMaterialUtils;

class RenderPipelines : public EngineTest {
protected:
    // The pipeline asset and the headset flag are static and would outlive the test, so they are
    // reset here for whichever test runs next.
    ~RenderPipelines() override {
        GraphicsSettingsExt::xrDisplayRunning = false;
        Install(nullptr);
    }

    static void Install(std::shared_ptr<RenderPipelineAsset> asset) {
        GraphicsSettingsExt::renderPipelineAsset = std::move(asset);
        // The detected kind is stored, so swapping the asset has no effect on it until the
        // detection runs again.
        RenderPipelineInfo::Detect();
    }
};

TEST_F(RenderPipelines, EachKindIsDetectedAndOnlyTheFullOneTakesNoCommandBuffer) {
    // No asset at all means the standard pipeline. An asset of the plain base class is Unknown and
    // falls back to the standard texture name.
    const std::tuple<std::shared_ptr<RenderPipelineAsset>, RPType, std::string> cases[] = {
        {nullptr, RPType::Standard, "_MainTex"},
        {std::make_shared<LeanPipelineAsset>(), RPType::ScriptableLean, "_BaseMap"},
        {std::make_shared<FullPipelineAsset>(), RPType::ScriptableFull, "_BaseColorMap"},
        {std::make_shared<RenderPipelineAsset>(), RPType::Unknown, "_MainTex"},
    };
    for (const auto& [asset, type, texture] : cases) {
        Install(asset);
        EXPECT_EQ(RenderPipelineInfo::Type(), type);
        EXPECT_EQ(RenderPipelineInfo::MainTexturePropertyID().Name(), texture);
        EXPECT_EQ(RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality::Low).has_value(),
                  type == RPType::ScriptableLean);

        // A new object is made for each kind because the components have to meet the pipeline that
        // was just installed. The last one switches its object off when the kind is Unknown.
        SceneObject& object = SceneObject::Create("Camera");
        object.AddComponent<Camera>();
        EXPECT_EQ(object.AddComponent<VireCamera>().CommandBuffer() == nullptr, type == RPType::ScriptableFull);
        object.AddComponent<RenderPipelineSetActive>();
        EXPECT_EQ(object.ActiveSelf(), type != RPType::Unknown);
    }
}

TEST_F(RenderPipelines, OnlyAHeadsetCostsACameraItsAntiAliasing) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    for (bool headset : {false, true}) {
        // Turning the headset on second shows that the fix takes anti-aliasing away from a camera
        // that had it.
        GraphicsSettingsExt::xrDisplayRunning = headset;
        RenderPipelineInfo::XRFix(camera);
        EXPECT_EQ(camera.AllowMsaa, !headset);
    }
}

TEST_F(RenderPipelines, MaterialPropertiesAreReachedOnlyWhereTheShaderHasThem) {
    SceneObject& object = SceneObject::Create("Thing");
    MeshRenderer::AddTo(object, nullptr, Material::Create("Hidden/Vircom/UnlitColor"));
    MaterialAcessor slot(object, 0);
    slot.SetColor(Color::Red);
    // This shader has a colour but no main texture, so setting the scale does nothing and reading
    // it gives the default of one.
    MaterialExt::MainTextureScale(slot.Material(), {2, 2});
    EXPECT_EQ(slot.Color(), Color::Red);
    EXPECT_EQ(MaterialExt::MainTextureScale(slot.Material()), Vec2::One);
    // The object has a single material, so slot 1 is out of range and must throw instead of
    // reading past the end.
    EXPECT_THROW(MaterialAcessor(object, 1).Color(), std::out_of_range);
}

TEST_F(RenderPipelines, AStandardMaterialGetsTheStateOfItsBlendModeAndEmission) {
    const auto material = Material::Create("Standard");
    StandardMaterialUtils::SetBlendMode(*material, StandardMaterialUtils::BlendMode::Fade);
    // The two values lie on either side of the 0.00035 threshold, so the keyword is first off and
    // then on. Updating the keywords must also leave the Fade state alone, which is why that is
    // checked after the loop.
    for (float emission : {0.0003f, 0.0004f}) {
        material->SetColor("_EmissionColor", {emission, 0, 0});
        StandardMaterialUtils().SetMaterialKeywords(material.get());
        EXPECT_EQ(material->IsKeywordEnabled("_EMISSION"), emission > 0.00035f);
    }
    EXPECT_EQ(material->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(material->GetInt("_SrcBlend"), int(BlendFactor::SrcAlpha));
    EXPECT_TRUE(material->IsKeywordEnabled("_ALPHABLEND_ON"));
}

} // namespace
} // namespace Quorvex::Vircom
