#pragma once

/// Adds the showcase's key help, and its menu of scenes and graphics settings.
void AddShowcaseScreen();
