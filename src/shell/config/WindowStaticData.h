/*
 * Holds, as one asset, the list that ties each window id to the template for that window.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"
#include "shell/windows/WindowId.h"

namespace Code::UI::Windows {
class WindowBase;
}

namespace Code::StaticData::Windows {

struct WindowConfig {
    UI::Services::Windows::WindowId WindowId{};
    Ref<UI::Windows::WindowBase> Template;
};

class WindowStaticData : public Asset {
public:
    std::vector<WindowConfig> Configs;
};

} // namespace Code::StaticData::Windows
