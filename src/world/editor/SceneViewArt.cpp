/*
 * Draws the scene window's cursors and rubber band in code, and builds its touch panel, so none of
 * them needs an image file of its own. RegisterSceneViewArt ties each builder to the name it is
 * loaded by; those names are the contract with the editor, and renaming one here alone would break
 * its lookup. The cursors are resampled from the same icons that the buttons use.
 */
#include "world/editor/SceneViewArt.h"

#include "editor/scene/touch/MobileSceneControls.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "world/editor/ScreenScaleFollower.h"
#include "world/kit/UiKit.h"

using Quorvex::Gripworks::MobileSceneControls;

namespace {

/// A white icon with a dark edge, so that it shows on anything.
std::shared_ptr<Texture2D> DrawCursor(std::string_view icon) {
    // The icon fills the middle 28 of 32 pixels. The inset of 2 leaves room for the dark edge,
    // which reaches one pixel beyond the icon. Each pixel averages 4 by 4 samples.
    constexpr int size = 32, inset = 2, samples = 4;
    const std::shared_ptr<Sprite> sprite = UiKit::IconSprite(icon);
    // The pixels are read directly, so the icon's texture must be a Texture2D; the cast throws for
    // another kind.
    const auto& source = dynamic_cast<const Texture2D&>(*sprite->Texture);
    const auto coverage = [&](int x, int y) {
        float sum = 0.f;
        for (int sample = 0; sample < samples * samples; ++sample) {
            const Vec2 offset = Vec2{float(sample % samples), float(sample / samples)} / samples;
            const Vec2 share = (Vec2{float(x - inset), float(y - inset)} + offset) / (size - 2 * inset);
            const Vec2 pixel = sprite->Rect.Min() + Scale(share, sprite->Rect.Size());
            // Points in the margin fall outside the sprite's rect and count as empty, which keeps
            // neighbouring pixels of the texture out. For x = 1 the share is below 0; for x = 2 it
            // starts at 0, the icon's edge.
            if (sprite->Rect.Contains(pixel)) sum += source.GetPixel(int(pixel.x), int(pixel.y)).ToColor().a;
        }
        return sum / (samples * samples);
    };
    auto cursor = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float ink = coverage(x, y);
            const float around = coverage(x - 1, y) + coverage(x + 1, y) + coverage(x, y - 1) + coverage(x, y + 1);
            // Ink sets the brightness, while ink and neighbours together set the opacity. A pixel
            // without ink beside one full neighbour becomes black with alpha 1, and that makes the
            // edge.
            cursor->SetPixel(x, y, Color{ink, ink, ink, ink + around});
        }
    }
    return cursor;
}

std::shared_ptr<Sprite> DrawRubberBand() {
    constexpr int size = 6, line = 2;
    auto texture = std::make_shared<Texture2D>(size, size, Color32(UiKit::Colors::Accent));
    // Smoothing would blend the line into the faint middle.
    texture->Filter = FilterMode::Point;
    for (int y = line; y < size - line; ++y)
        for (int x = line; x < size - line; ++x) texture->SetPixel(x, y, UiKit::Colors::Accent.WithAlpha(0.16f));
    return std::make_shared<Sprite>(texture, Vec4(line, line, line, line));
}

void BuildTouchPanel(RectTransform& root) {
    using namespace UiKit;
    constexpr int mostButtons = 5;
    constexpr float side = 64.f;
    Put(root, At(Right, {-Margin, -40.f}, {side, mostButtons * (side + Gap)}));
    MakeColumn(root);
    // The panel is its own target, so it scales itself and its buttons with the screen.
    root.Object().AddComponent<ScreenScaleFollower>().Panel = &root;
    const auto add = [&](std::string name, std::string icon, ButtonStyle style = ButtonStyle::Glass) {
        return &AddButton(root, std::move(name), {.Icon = std::move(icon), .Style = style}, Sized(side, side));
    };
    auto& panel = root.Object().AddComponent<MobileSceneControls>();
    panel.m_orbitModeButton = add("OrbitMode", "3d_rotation");
    panel.m_viewModeButton = add("ViewMode", "visibility");
    panel.m_panModeButton = add("PanMode", "pan_tool");
    panel.m_boxSelectionButton = add("BoxMode", "highlight_alt");
    panel.m_focusButton = add("FocusView", "center_focus_strong");
    panel.m_resetPositionButton = add("ResetView", "home");
    panel.m_cancelButton = add("CancelMode", "close", ButtonStyle::Primary);
}

} // namespace

void RegisterSceneViewArt() {
    Resources::RegisterAsset("Haftel_Eye", [] { return DrawCursor("visibility"); });
    Resources::RegisterAsset("Haftel_Hand", [] { return DrawCursor("pan_tool"); });
    Resources::RegisterAsset("Haftel_FreeMove", [] { return DrawCursor("open_with"); });
    Resources::RegisterAsset("Haftel_BoxSelection", DrawRubberBand);
    UiKit::RegisterTemplate(MobileSceneControls::TemplatePath, BuildTouchPanel);
}
