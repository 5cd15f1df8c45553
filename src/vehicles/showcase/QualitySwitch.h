#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Text;

namespace Zelvan {

/// A label that cycles the graphics quality when it is clicked, and remembers it.
class QualitySwitch : public Component, public IPointerClickHandler {
    DECLARE_TYPE(QualitySwitch, Component)

public:
    Ref<Text> CurrentFpsText;

    /// The stored level; the current one when none is stored, or one that does not exist.
    static int QualityIndex();
    static void SetQualityIndex(int index);

    void OnStart() override { Apply(); }
    void OnPointerClick(PointerEventData& event) override;

private:
    void Apply();
};

} // namespace Zelvan
