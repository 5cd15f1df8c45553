/*
 * Files a hand drawn from an icon, a bare object and a default configuration under the paths by
 * which they are loaded. RegisterToolTemplates has to run before the first load of those paths.
 */
#include "world/game/ToolTemplates.h"

#include "engine/scene/Resources.h"
#include "shell/assets/AssetPath.h"
#include "shell/tools/Configuration.h"
#include "shell/tools/CreativeHand.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using Ostrel::Creative::CreativeHand;

namespace {

void BuildCreativeHand(RectTransform& root) {
    Put(root, Sized(96.f, 96.f));
    root.Object().AddComponent<CreativeHand>();
    // It turns about its fingertip, which lies on the pointer.
    constexpr Vec2 fingertip{0.48f, 0.8f};
    // On a 96 wide icon this pivot lies 46.08 from the left edge and 76.8 from the bottom.
    AddIcon(root, "touch_app", {Center, Center, fingertip, {}, {96.f, 96.f}})
        .GetTransform()
        .SetLocalEulerAngles(CreativeHand::RaisedAngles);
}

} // namespace

void RegisterToolTemplates() {
    RegisterTemplate(CreativeHand::TemplatePath, BuildCreativeHand);
    Resources::RegisterTemplate(Code::Infrastructure::AssetManagement::AssetPath::GGunTargetTransformPath,
                                [](SceneObject&) {});
    Resources::RegisterAsset(Configuration::ResourcePath, [] { return std::make_shared<Configuration>(); });
}
