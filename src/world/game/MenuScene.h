#pragma once

/// The menu, in front of a car on a turntable.
void BuildMenuScene();
