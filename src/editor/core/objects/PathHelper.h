#pragma once

#include <string>
#include <vector>

namespace Quorvex::Vircom::PathHelper {

bool IsPathRooted(const std::string& path);
std::string GetRelativePath(const std::string& filespec, const std::string& folder);
std::string RemoveInvalidFileNameCharacters(std::string name);
/// The desired name, or the next free one by its trailing number: "Cube 2" becomes "Cube 3". Case is ignored. The
/// extension counts when comparing, and is not part of the result.
std::string GetUniqueName(const std::string& desiredName, const std::string& ext,
                          const std::vector<std::string>& existingNames, bool noSpace = false);
std::string GetUniqueName(const std::string& desiredName, const std::vector<std::string>& existingNames);

} // namespace Quorvex::Vircom::PathHelper
