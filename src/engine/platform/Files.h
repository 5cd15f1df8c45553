#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Failures throw std::system_error.
namespace Files {

/// Refuses what is not a regular file.
std::string Read(const std::filesystem::path& path);
/// Writes beside the file, flushes to disk and renames, so that a failure or a kill leaves the old file whole.
/// Missing folders are made. A leftover is hidden and ends in ".tmp".
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace Files
