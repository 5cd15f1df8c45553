#pragma once

class Button;
class Component;

namespace Quorvex::Gripworks {
class MobileSceneInput;
namespace Demo {
class DemoEditor;
}
} // namespace Quorvex::Gripworks

/// Adds the toolbar, the spawn panel and the stop button below the demo editor, and hands them to it.
void AddEditorScreen(Quorvex::Gripworks::Demo::DemoEditor& editor);
/// Below the orientation gizmo, which writes its label.
Button& AddProjectionButton(Component& screen);
/// One line that names the mouse and key bindings.
void AddDesktopHints(Component& screen);
void AddSensitivitySlider(Component& screen, Quorvex::Gripworks::MobileSceneInput& input);
