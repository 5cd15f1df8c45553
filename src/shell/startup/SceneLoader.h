#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "shell/startup/ICoroutineRunner.h"
#include "shell/startup/ILoadingCurtain.h"

namespace Code::Infrastructure {

class SceneLoader : public Tracked, public Services::IService {
public:
    explicit SceneLoader(ICoroutineRunner& coroutineRunner) : _coroutineRunner(&coroutineRunner) {}

    /// Without `canReload`, the active scene counts as loaded and `onLoaded` runs inside the call. It never runs for an
    /// unknown scene. It outlives the old scene, so it must not capture that scene's objects by pointer.
    void Load(std::string name, bool canReload, std::function<void()> onLoaded = {});
    /// Shows the curtain, loads, and hides it again.
    void LoadBehind(Logic::ILoadingCurtain& curtain, std::string name, bool canReload);

private:
    Ref<ICoroutineRunner> _coroutineRunner;
};

} // namespace Code::Infrastructure
