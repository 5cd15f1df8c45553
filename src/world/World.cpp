#include "world/World.h"

#include "world/editor/EditorResources.h"

void RegisterWorld() { RegisterEditor(); }
