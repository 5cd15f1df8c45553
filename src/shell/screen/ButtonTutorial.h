#pragma once

#include "engine/scene/Component.h"

class Button;

/// Points at a button until the player has clicked it once.
class ButtonTutorial : public Component {
    DECLARE_TYPE(ButtonTutorial, Component)

public:
    Ref<SceneObject> _finger;
    Ref<SceneObject> _glow; ///< Optional.
    Ref<Button> _button;
    std::string _tutorName;

    void OnStart() override;

private:
    std::string Key() const { return "Tutor_" + _tutorName; }
    void ShowHint(bool shown);
    void Complete();
};
