#include "world/World.h"

void RegisterWorld() {}
