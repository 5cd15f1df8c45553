#include "engine/ui/Dropdown.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

DEFINE_TYPE(Dropdown) { FIELDS(Options, Caption, ListTemplate, OnValueChanged, _value); }

namespace {

/// Covers the canvas, so that a press anywhere else closes the list.
Button& AddBlocker(const Canvas& canvas) {
    RectTransform& rect = RectTransform::Create("Blocker", &canvas.GetTransform());
    rect.Stretch();
    rect.Object().AddComponent<Image>().Color = Color::Clear;
    return rect.Object().AddComponent<Button>();
}

void KeepAboveBottomEdge(RectTransform& list, const RectTransform& screen) {
    const float overhang = screen.LocalRect().y - (list.LocalPosition().y + list.LocalRect().y);
    list.SetAnchoredPosition(list.AnchoredPosition() + Vec2::Up * Math::Max(0.f, overhang));
}

} // namespace

void Dropdown::SetValue(int index) {
    index = Math::Clamp(index, 0, Math::Max(0, int(Options.size()) - 1));
    if (std::exchange(_value, index) != index) OnValueChanged.Raise(index);
}

void Dropdown::Open() {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (IsOpen() || !canvas || !ListTemplate) return;
    Button& blocker = AddBlocker(canvas->RootCanvas());
    blocker.OnClick.Subscribe(this, &Dropdown::Close);
    _blocker = &blocker.Object();

    RectTransform& list = Instantiate(*ListTemplate, &blocker.GetTransform(), true);
    list.Object().SetActive(true);
    FillList(list.Object());
    LayoutGroup::ForceRebuild(list);
    KeepAboveBottomEdge(list, RectTransform::Of(blocker));
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    _blocker->SetActive(false);
    Destroy(std::exchange(_blocker, nullptr));
}

void Dropdown::FillList(SceneObject& list) {
    const Ref<Button> pattern = list.GetComponentInChildren<Button>();
    for (int index = 0; index < int(Options.size()); ++index) {
        Button& item = Instantiate(*pattern, pattern->GetTransform().Parent());
        const Ref<Text> label = item.GetComponentInChildren<Text>();
        label->Content = Options[size_t(index)];
        label->Bold = index == _value;
        item.OnClick.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    pattern->Object().SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) Open();
}

void Dropdown::OnLateFrame() {
    Selectable::OnLateFrame();
    if (Caption) Caption->Content = size_t(_value) < Options.size() ? Options[size_t(_value)] : "";
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Destroy(std::exchange(_blocker, nullptr));
}
