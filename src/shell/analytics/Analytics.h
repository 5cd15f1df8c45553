#pragma once

#include "engine/scene/Component.h"

namespace Pellar::Analytics {

/// The one object that carries analytics components across scenes; a later one removes itself.
class Analytics : public Component {
    DECLARE_TYPE(Analytics, Component)

public:
    static inline Ref<Analytics> Instance;

    void OnCreate() override;
};

} // namespace Pellar::Analytics

namespace Ostrel::Analytics {

class Analytics {};

} // namespace Ostrel::Analytics
