#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    DECLARE_TYPE(Button, Selectable)

public:
    AuthoredEvent<> OnClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;
};
