/*
 * Loads scenes in routines on the coroutine runner, so the caller goes on while a load is under
 * way.
 */
#include "shell/startup/SceneLoader.h"

#include "engine/scene/Scenes.h"

namespace Code::Infrastructure {
namespace {

// The parameters are taken by value because the routine outlives the call: references to the
// caller's arguments could dangle after the first wait.
Routine LoadScene(std::string name, bool canReload, std::function<void()> onLoaded) {
    if (canReload || Scenes::ActiveName() != name) {
        const auto load = Scenes::Load(name);
        if (!load) co_return;
        while (!load->IsDone) co_await NextFrame{};
    }
    if (onLoaded) onLoaded();
}

} // namespace

void SceneLoader::Load(std::string name, bool canReload, std::function<void()> onLoaded) {
    _coroutineRunner->StartCoroutine(LoadScene(std::move(name), canReload, std::move(onLoaded)));
}

void SceneLoader::LoadBehind(Logic::ILoadingCurtain& curtain, std::string name, bool canReload) {
    curtain.Show();
    // The curtain is used after the old scene is gone, so it must be one that survives scene
    // loads.
    Load(std::move(name), canReload, [shown = Ref(&curtain)] { shown->Hide(); });
}

} // namespace Code::Infrastructure
