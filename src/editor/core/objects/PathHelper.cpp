/*
 * Works on the text of paths and names without touching the disk. GetUniqueName returns a free
 * name unchanged; otherwise it splits off the trailing number, counts up from there, and after
 * MostCandidates attempts appends random hex digits instead.
 */
#include "editor/core/objects/PathHelper.h"

#include <cctype>
#include <filesystem>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

namespace Quorvex::Vircom::PathHelper {

namespace {

constexpr int MostCandidates = 10000;

std::string Lowered(std::string text) {
    // The cast is needed because tolower is undefined for negative char values.
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// "Cube 2" is "Cube" from 2 on; a name without a number counts from 1.
std::pair<std::string, long long> SplitCounter(const std::string& name) {
    // Without a space, find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
    // taken as the last word.
    const size_t lastWord = name.find_last_of(' ') + 1;
    const auto number = ParseInteger(name.substr(lastWord));
    // A number too large for an int is treated as part of the name: "Cube 99999999999" goes on as
    // "Cube 99999999999 1".
    if (!number || *number != int(*number)) return {name, 1};
    std::string base = name.substr(0, lastWord);
    base.erase(base.find_last_not_of(' ') + 1);
    return {base, *number};
}

std::string NewGuid() {
    constexpr int digits = 32;
    std::string guid;
    for (int i = 0; i < digits; ++i) guid += fmt::format("{:x}", Random::Range(0, 16));
    return guid;
}

} // namespace

bool IsPathRooted(const std::string& path) { return std::filesystem::path(path).has_root_path(); }

std::string GetRelativePath(const std::string& filespec, const std::string& folder) {
    // Both sides are normalized first, so "/a/b/../c.txt" relative to "/a" gives "c.txt".
    return std::filesystem::path(filespec)
        .lexically_normal()
        .lexically_relative(std::filesystem::path(folder).lexically_normal())
        .string();
}

std::string RemoveInvalidFileNameCharacters(std::string name) {
    std::erase_if(name,
                  [](char letter) { return letter == '\0' || letter == std::filesystem::path::preferred_separator; });
    return name;
}

std::string GetUniqueName(const std::string& desiredName, const std::string& ext,
                          const std::vector<std::string>& existingNames, bool noSpace) {
    std::unordered_set<std::string> taken;
    for (const std::string& name : existingNames) taken.insert(Lowered(name));
    const auto isFree = [&](const std::string& name) { return !taken.contains(Lowered(name + ext)); };
    if (isFree(desiredName)) return desiredName;

    const auto [base, first] = SplitCounter(desiredName);
    // Counting starts at the name's own number. With "Cube 2" and "Cube 3" taken, it tries 2 and 3
    // and returns "Cube 4", or "Cube4" with noSpace if that is free.
    for (long long counter = first; counter < first + MostCandidates; ++counter) {
        std::string candidate = fmt::format("{} {}", base, counter);
        if (noSpace) std::erase(candidate, ' ');
        if (isFree(candidate)) return candidate;
    }
    return base + " " + NewGuid();
}

std::string GetUniqueName(const std::string& desiredName, const std::vector<std::string>& existingNames) {
    return GetUniqueName(desiredName, "", existingNames);
}

} // namespace Quorvex::Vircom::PathHelper
