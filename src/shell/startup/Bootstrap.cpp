/*
 * Starts the game: it sets the frame rate, registers the lasting services, prepares the color data
 * and opens the menu behind the curtain. The component registers itself as the coroutine runner,
 * so scene loads run as routines on it.
 */
#include "shell/startup/Bootstrap.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "shell/assets/AssetProvider.h"
#include "shell/config/ColorStaticData.h"
#include "shell/config/ConstantValues.h"
#include "shell/config/StaticDataService.h"
#include "shell/saving/PersistentMapDataService.h"
#include "shell/services/AllServices.h"
#include "shell/startup/LoadingCurtain.h"
#include "shell/startup/SceneLoader.h"

namespace Code::Infrastructure {

using namespace AssetManagement;
using namespace Logic::PersistentData;
using namespace Services::Saving;
using namespace Services::StaticData;

// Frames per second, which leaves about 16.7 ms for each frame.
constexpr int TargetFrameRate = 60;

DEFINE_TYPE(Bootstrap) { FIELDS(_loadingCurtain); }

void Bootstrap::OnCreate() {
    Application::SetTargetFrameRate(TargetFrameRate);
    // The routine that waits for a scene load runs on this component and would end with it if the
    // object went away with the first scene.
    Object().KeepAcrossScenes();
    _services = &Services::AllServices::Container();
    RegisterServices();
    ::Logic::StaticData::ColorStaticData::Initialize();
    // Possible only after `RegisterServices`, which supplies the loader. With `false`, a menu
    // scene that is already active is not loaded again, and the curtain starts to hide within this
    // call.
    _services->Single<SceneLoader>().LoadBehind(*_loadingCurtain, ConstantValues::MENU_SCENE, false);
}

// Later services take earlier ones from the container, so the order matters.
void Bootstrap::RegisterServices() {
    _services->RegisterSingle<ICoroutineRunner>(*this);
    _services->RegisterSingle<Logic::ILoadingCurtain>(*_loadingCurtain);
    // Built on the runner registered above, so it cannot move ahead of it.
    _services->RegisterSingle<SceneLoader>(std::make_shared<SceneLoader>(_services->Single<ICoroutineRunner>()));
    _services->RegisterSingle<IStaticDataService>(std::make_shared<StaticDataService>());
    _services->RegisterSingle<IAssetProvider>(std::make_shared<AssetProvider>());
    _services->RegisterSingle<IPersistentDataService>(std::make_shared<JSONDataService>());
    _services->RegisterSingle<IPersistentMapDataService>(std::make_shared<PersistentMapDataService>());
}

} // namespace Code::Infrastructure
