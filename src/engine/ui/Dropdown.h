#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

class Button;
class Text;

/// One choice out of a list that opens on a click.
class Dropdown : public Selectable, public IPointerClickHandler {
    DECLARE_TYPE(Dropdown, Selectable)

public:
    std::vector<std::string> Options;
    Ref<Text> Caption;
    Ref<RectTransform> ListTemplate; ///< Inactive; it lays out one button with a label, which is copied per option.
    AuthoredEvent<int> OnValueChanged;

    int Value() const { return _value; }
    void SetValue(int index);
    bool IsOpen() const { return _blocker != nullptr; }
    void Open();
    void Close();

    void OnPointerClick(PointerEventData& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void FillList(SceneObject& list);

    int _value = 0;
    Ref<SceneObject> _blocker;
};
