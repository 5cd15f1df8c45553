#pragma once

#include <string>

/// Small settings, in one file of the data folder. Every change replaces the file atomically; a damaged one gives a
/// warning and defaults. A key that holds another kind of value reads as the fallback.
namespace Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

} // namespace Preferences
