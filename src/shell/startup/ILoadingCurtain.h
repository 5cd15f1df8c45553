#pragma once

#include "shell/services/IService.h"

namespace Code::Logic {

/// Covers the screen while a scene loads.
class ILoadingCurtain : public Services::IService {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Code::Logic
