#pragma once

/// Registers the scenes "EditorDemo" and "EditorDemoTouch": the whole scene editor over the rescue game's level.
void RegisterEditorDemo();
