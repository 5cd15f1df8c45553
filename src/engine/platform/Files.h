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
/// Removes the temporary files that writes into the folder left when they were killed before their rename. Those of a
/// program that still runs are kept, since it may be writing them; every other file is left alone.
void RemoveLeftovers(const std::filesystem::path& folder);

} // namespace Files
