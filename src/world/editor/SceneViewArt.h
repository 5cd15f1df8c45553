#pragma once

/// Registers what a scene window loads by name: its cursors, the rubber band and the touch panel.
void RegisterSceneViewArt();
