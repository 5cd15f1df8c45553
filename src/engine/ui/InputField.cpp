/*
 * Edits a line of UTF-8 text around a caret kept as a byte offset. Typed text, Backspace, Delete
 * and SetValue all go through Replace, which filters the input, applies the limit, moves the caret
 * and raises OnValueChanged. Selecting and deselecting drive SetFocused, and keys count only while
 * it is focused. The label and the caret graphic catch up with _value in OnLateFrame.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

DEFINE_TYPE(InputField) { FIELDS(Label, Placeholder, Caret, CharacterLimit, OnValueChanged, OnEndEdit, _value); }

namespace {

constexpr float BlinkSeconds = 1.f;
constexpr float CaretRoom = 4.f;

// Counts characters, not bytes; a dropped control character uses up none of the allowance.
// Utf8::Read moves the position on.
std::string Typeable(std::string_view text, size_t maxCharacters) {
    std::string kept;
    for (size_t position = 0; position < text.size() && maxCharacters > 0;) {
        const char32_t code = Utf8::Read(text, position);
        if (Utf8::IsControl(code)) continue;
        Utf8::Append(kept, code);
        --maxCharacters;
    }
    return kept;
}

} // namespace

void InputField::SetValue(const std::string& value) { Replace(0, _value.size(), value); }

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event) || !Label) return;
    const std::optional<Vec2> point = Label->GetRect().ScreenToLocalPoint(event.Position, event.PressEventCamera());
    if (!point) return;
    const float x = point->x - Label->BlockOrigin().x;
    // A press left of a glyph's middle puts the caret before it: with Pen.x 20 and Advance 10, 24
    // does so and 26 goes on to the next glyph.
    for (const PlacedGlyph& glyph : Label->Layout().Glyphs())
        if (x < glyph.Pen.x + glyph.Advance / 2.f) return MoveCaret(glyph.Byte);
    MoveCaret(_value.size());
}

void InputField::OnUpdateSelected() {
    if (_focused && !Input::TypedText().empty()) Replace(_caret, _caret, Input::TypedText());
    // Return or Escape can end the focus midway, so it is tested again for each key.
    for (KeyCode key : Input::TypedKeys())
        if (_focused) HandleKey(key);
}

void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    if (Placeholder) Placeholder->SetEnabled(_value.empty());
    if (Label) Label->Content = _value;
    if (Label && Caret) ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::SetFocused(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    Screen::SetTextInputActive(focused);
    if (focused) MoveCaret(_value.size());
    else OnEndEdit.Raise(_value);
}

void InputField::Replace(size_t from, size_t to, std::string_view typed) {
    const std::string before = _value.substr(0, from), after = _value.substr(to);
    // With a limit of 5 and the caret at the end of "abcd", pasting "xyz" finds room for 1 and
    // inserts "x".
    const int room = CharacterLimit - int(Utf8::Length(before) + Utf8::Length(after));
    const std::string inserted = Typeable(typed, CharacterLimit > 0 ? size_t(Math::Max(room, 0)) : typed.size());
    const std::string previous = std::exchange(_value, before + inserted + after);
    MoveCaret(from + inserted.size());
    if (_value != previous) OnValueChanged.Raise(_value);
}

void InputField::HandleKey(KeyCode key) {
    // At the end of the text next stays at the caret, so Delete replaces nothing and raises no
    // event.
    size_t next = _caret;
    if (next < _value.size()) Utf8::Read(_value, next);
    const size_t previous = Utf8::Previous(_value, _caret);
    switch (key) {
    case KeyCode::Backspace: return Replace(previous, _caret, "");
    case KeyCode::Delete: return Replace(_caret, next, "");
    case KeyCode::LeftArrow: return MoveCaret(previous);
    case KeyCode::RightArrow: return MoveCaret(next);
    case KeyCode::Home: return MoveCaret(0);
    case KeyCode::End: return MoveCaret(_value.size());
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
    case KeyCode::Escape: return EventSystem::Current()->SetSelectedObject(nullptr);
    default: return;
    }
}

void InputField::MoveCaret(size_t byte) {
    _caret = Math::Min(byte, _value.size());
    _caretMovedAt = Time::UnscaledNow();
}

void InputField::ShowCaret() {
    Caret->SetEnabled(_focused && Math::Repeat(Time::UnscaledNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2.f);
    float x = 0.f;
    for (const PlacedGlyph& glyph : Label->Layout().Glyphs())
        if (_focused && glyph.Byte < _caret) x = glyph.Pen.x + glyph.Advance;
    Caret->GetRect().SetAnchoredPosition({x, 0.f});

    RectTransform& label = Label->GetRect();
    const float width = label.Size().x;
    // Slides the label only as far as the caret needs. With width 100, text 200 wide, the caret at
    // 150 and the label at 0, the range is -150 to -54, so the label moves to -54 and the caret
    // shows at 96. The second clamp leaves no gap on the right after text is deleted.
    const float keepingCaretInView = Math::Clamp(label.AnchoredPosition().x, -x, width - CaretRoom - x);
    const float furthest = Math::Min(0.f, width - CaretRoom - Label->PreferredSize().x);
    label.SetAnchoredPosition({Math::Clamp(keepingCaretInView, furthest, 0.f), 0.f});
}
