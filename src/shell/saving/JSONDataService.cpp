/*
 * Stores each record as one JSON file below the data folder and leaves the conversion to the
 * callbacks that the templates of the interface pass in. Exceptions from naming, converting,
 * reading or writing a file are caught here, logged and turned into false, or into a skipped file
 * when a whole folder is read. Names are checked before they become part of a path, so a record
 * cannot land outside its folder.
 */
#include "shell/saving/JSONDataService.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "shell/logging/LoggerHelper.h"

namespace Code::Services::Saving {
namespace {

namespace fs = std::filesystem;
using Helpers::LoggerHelper;

constexpr std::string_view LogTag = "JSONDataService";
constexpr std::string_view Extension = ".json";

// Joined without a separator, so the relative path must begin with a slash, as "/CustomMaps" does.
std::string FolderOf(const std::string& relativePath) { return Application::DataFolder().string() + relativePath; }

// Throws for a refused name. Both callers call it inside their try block, so the refusal ends as a
// logged failure.
std::string FileOf(const std::string& relativePath, const std::string& name) {
    if (!IsPlainFileName(name)) throw std::invalid_argument("the name is not a plain file name");
    return fmt::format("{}/{}{}", FolderOf(relativePath), name, Extension);
}

// A save that was killed before its rename left its temporary file here, which no one else would ever remove.
void RemoveLeftovers(const std::string& folder) {
    try {
        Files::RemoveLeftovers(folder);
    } catch (const std::exception& failure) {
        Log::Warning("Unable to remove what a killed save left in {}: {}", folder, failure.what());
    }
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    // The length is given because the third forbidden character is a null, at which a plain
    // literal would end.
    constexpr std::string_view forbidden{"/\\\0", 3};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

bool JSONDataService::WriteFile(const std::string& relativePath, const std::string& name,
                                const std::function<std::string()>& serialize) {
    // The conversion runs inside this block too, and before the file is touched: if `serialize`
    // throws, nothing is written and the result is false.
    try {
        const std::string file = FileOf(relativePath, name);
        if (!fs::is_directory(FolderOf(relativePath))) {
            LoggerHelper::Log(LogTag, " Directory.CreateDirectory at " + file);
            fs::create_directories(FolderOf(relativePath));
        }
        LoggerHelper::Log(LogTag, "Directory exists at " + file);
        // Written beside the old file and renamed over it, so that a failed save leaves the old map whole.
        Files::WriteAtomically(file, serialize());
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Unable to save data due to: {}", failure.what());
        return false;
    }
}

bool JSONDataService::ReadFile(const std::string& relativePath, const std::string& name, const Parser& parse) {
    // Holds the bare name until the full path is known, so the handler below has something to
    // report when FileOf refuses the name.
    std::string file = name;
    try {
        file = FileOf(relativePath, name);
        if (!fs::is_directory(FolderOf(relativePath)))
            Log::Error("Cannot load file at {}. Directory does not exist!", file);
        else if (!fs::exists(file)) Log::Error("Cannot load file at {}. File does not exist!", file);
        else if (parse(Files::Read(file))) return true;
        else throw std::runtime_error("the file is empty");
    } catch (const std::exception& failure) {
        // A refusal names the file, as a failure to read it does already.
        const std::string_view reason = failure.what();
        if (reason.find(file) != reason.npos) Log::Error("Failed to load data due to: {}", reason);
        else Log::Error("Failed to load data due to: {}, in {}", reason, file);
    }
    return false;
}

void JSONDataService::ReadFolder(const std::string& relativePath, const FileParser& parse) {
    const std::string folder = FolderOf(relativePath) + "/";
    std::error_code error;
    // With an error code instead of an exception, a missing folder is just a warning and yields no
    // records. The same code ends the loop if a later step through the folder fails.
    fs::directory_iterator entry(folder, error);
    if (error) Log::Warning("Directory not found: {}", folder);
    else RemoveLeftovers(folder);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string path = entry->path().string();
        if (!path.ends_with(Extension)) continue;
        // No name would ever load it, nor could a save write it back.
        const std::string name = entry->path().filename().string();
        // The subtraction cannot wrap, as the name ends with the extension here. "Town.json"
        // leaves "Town", while ".json" leaves an empty name and is refused.
        if (!IsPlainFileName(std::string_view(name).substr(0, name.size() - Extension.size()))) {
            Log::Error("The file {} is left out: it has no plain name before {}.", path, Extension);
            continue;
        }
        // Guarded file by file, so one malformed map does not keep the rest from loading. A false
        // from `parse` is ignored: such a file is skipped without a log line.
        try {
            parse(path, Files::Read(path));
        } catch (const std::exception& failure) {
            Log::Error("Failed to load file {}: {}", path, failure.what());
        }
    }
}

// FolderOf only joins the path here, and no extension is added. A missing file or a folder at that
// path is left alone without an error.
void JSONDataService::DeleteSavedData(const std::string& relativePath) {
    const std::string file = FolderOf(relativePath);
    std::error_code error;
    if (fs::is_regular_file(file, error) && !fs::remove(file, error))
        Log::Error("Unable to delete {}: {}", file, error.message());
}

} // namespace Code::Services::Saving
