#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

class Text;

/// One line of editable text. It takes typing from when it is selected until Return, Escape or a press elsewhere.
class InputField : public Selectable, public IUpdateSelectedHandler {
    DECLARE_TYPE(InputField, Selectable)

public:
    Ref<Text> Label;          ///< Left-aligned, and covering a parent that clips it.
    Ref<Graphic> Placeholder; ///< Shown while it is empty.
    Ref<Graphic> Caret;       ///< A child of the label, anchored at its left edge.
    int CharacterLimit = 0;   ///< 0 for none.
    AuthoredEvent<std::string> OnValueChanged;
    AuthoredEvent<std::string> OnEndEdit;

    /// Always valid UTF-8 without control characters.
    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);
    bool IsFocused() const { return _focused; }

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect() override { SetFocused(IsInteractable()); }
    void OnDeselect() override { SetFocused(false); }
    void OnUpdateSelected() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void SetFocused(bool focused);
    void Replace(size_t from, size_t to, std::string_view typed);
    void HandleKey(KeyCode key);
    void MoveCaret(size_t byte);
    void ShowCaret();

    std::string _value;
    size_t _caret = 0; ///< In bytes.
    float _caretMovedAt = 0.f;
    bool _focused = false;
};
