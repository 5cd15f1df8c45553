#pragma once

/// Starts the editor's services, and registers the icons of its sprite gizmos. Maps and editor scenes both need it.
void RegisterEditor();
