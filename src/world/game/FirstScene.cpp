/*
 * Sets up the start-up scene: a loading curtain, the bootstrap object that is handed that curtain,
 * and the objects for pause events and analytics. The curtain is built first because the bootstrap
 * needs its address. Map assets are prepared last.
 */
#include "world/game/FirstScene.h"

#include "engine/ui/CanvasGroup.h"
#include "shell/analytics/Analytics.h"
#include "shell/analytics/FB_Analytics.h"
#include "shell/input/AppPauseEvents.h"
#include "shell/startup/Bootstrap.h"
#include "shell/startup/LoadingCurtain.h"
#include "world/kit/UiKit.h"
#include "world/maps/MapScene.h"
#include "world/screens/Logo.h"

using namespace UiKit;

namespace {

// High, so that canvases of a lower order lie beneath the curtain.
constexpr int CurtainOrder = 1000;

Image& AddSpinner(Component& parent, const Place& place) {
    Image& track = AddImage(parent, "Track", RingSprite(0.22f), place, Colors::Surface);
    Image& arc = AddImage(track, "Spinner", RingSprite(0.22f), Fill(), Colors::Accent);
    arc.Type = ImageType::Filled;
    arc.FillMethod = FillMethod::Radial360;
    // An arc of 0.3 x 360 = 108 degrees over the full ring of the track. The arc is returned, so
    // the curtain gets its transform and not the track's.
    arc.FillAmount = 0.3f;
    return arc;
}

Code::Logic::LoadingCurtain& AddCurtain() {
    Canvas& canvas = AddCanvas("LoadingCurtain", CurtainOrder);
    auto& curtain = canvas.Object().AddComponent<Code::Logic::LoadingCurtain>();
    curtain.Curtain = &canvas.Object().AddComponent<CanvasGroup>();
    AddShade(canvas, "Backdrop", Colors::Backdrop);
    AddLogo(canvas, Center, {0.f, 60.f});
    curtain._loadingIcon = &AddSpinner(canvas, At(Center, {0.f, -90.f}, {64.f, 64.f})).GetTransform();
    return curtain;
}

} // namespace

void BuildFirstScene() {
    auto& curtain = AddCurtain();
    SceneObject::Create("Bootstrap").AddComponent<Code::Infrastructure::Bootstrap>()._loadingCurtain = &curtain;
    SceneObject::Create("AppPauseEvents").AddComponent<Code::Logic::AppPauseEvents>();

    SceneObject& analytics = SceneObject::Create("Analytics");
    analytics.AddComponent<Pellar::Analytics::Analytics>();
    analytics.AddComponent<FB_Analytics>();
    PrepareMapAssets();
}
