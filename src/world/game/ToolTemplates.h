#pragma once

/// Registers what the tool library and the game factory load by path.
void RegisterToolTemplates();
