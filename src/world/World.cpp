#include "world/World.h"

#include "world/editor/EditorDemo.h"
#include "world/editor/EditorResources.h"

void RegisterWorld() {
    RegisterEditor();

    RegisterEditorDemo();
}
