#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Renderer;

/// Tints an object while remove mode points at it. Until its first tint the object keeps its shared materials, so that
/// like objects are drawn together.
class ObjectSelectionSkin : public Component {
    DECLARE_TYPE(ObjectSelectionSkin, Component)

public:
    void Initialize();
    /// See-through materials keep their alpha.
    void ChangeSkinColor(Color color);
    void ChangeSkinToRed();
    void ChangeSkinToDefault();
    /// These two fade.
    void ChangeSkinToRedForTime(float seconds);
    void ChangeSkinToDefault(float seconds);

    void OnCreate() override { Initialize(); }

private:
    void CollectColors();
    void StartFade(Color from, Color to, float time, bool backToDefault);
    Routine Fade(Color from, Color to, float time, bool backToDefault);

    std::vector<Color> _colors;
    std::vector<Ref<Renderer>> _renderers;
    RoutineHandle _changeSkinColorRoutine;
    bool _tinted = false;
};
