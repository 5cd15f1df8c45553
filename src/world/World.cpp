#include "world/World.h"

#include "world/editor/EditorDemo.h"
#include "world/editor/EditorResources.h"

void RegisterWorld() {
    RegisterEditor();

    // The program starts in the first scene that is registered, so these come last.
    RegisterEditorDemo();
}
