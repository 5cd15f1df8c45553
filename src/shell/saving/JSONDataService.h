#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/services/IService.h"

namespace Code::Services::Saving {

/// Whether a name can only ever mean one file of a folder.
bool IsPlainFileName(std::string_view name);

/// Keeps records as files "<data folder><relativePath>/<name>.json". A record type has `ToJson` and `FromJson`.
/// Failures are logged, and answered with false or a fresh record.
class IPersistentDataService : public IService {
public:
    bool LoadedData = false;

    template <class T> bool SaveData(const std::string& relativePath, const std::string& name, const T& data) {
        return WriteFile(relativePath, name, [&data] { return data.ToJson(); });
    }

    template <class T> T LoadData(const std::string& relativePath, const std::string& name, bool& succeeded) {
        T record;
        succeeded = ReadFile(relativePath, name, [&record](std::string_view text) {
            auto parsed = T::FromJson(text);
            if (parsed) record = std::move(*parsed);
            return parsed.has_value();
        });
        return record;
    }

    /// In the order in which the folder lists them. It succeeds when at least one record was read. `files`, if given,
    /// gets the path of each record.
    template <class T>
    std::vector<T> LoadAllData(const std::string& relativePath, bool& succeeded,
                               std::vector<std::string>* files = nullptr) {
        std::vector<T> records;
        ReadFolder(relativePath, [&records, files](const std::string& path, std::string_view text) {
            auto parsed = T::FromJson(text);
            if (!parsed) return false;
            records.push_back(std::move(*parsed));
            if (files) files->push_back(path);
            return true;
        });
        succeeded = !records.empty();
        return records;
    }

    /// `relativePath` names the file itself here.
    virtual void DeleteSavedData(const std::string& relativePath) = 0;

protected:
    /// False for a text that holds no record; throws for a malformed one.
    using Parser = std::function<bool(std::string_view text)>;
    using FileParser = std::function<bool(const std::string& path, std::string_view text)>;

    virtual bool WriteFile(const std::string& relativePath, const std::string& name,
                           const std::function<std::string()>& serialize) = 0;
    virtual bool ReadFile(const std::string& relativePath, const std::string& name, const Parser& parse) = 0;
    virtual void ReadFolder(const std::string& relativePath, const FileParser& parse) = 0;
};

class JSONDataService : public Tracked, public IPersistentDataService {
public:
    void DeleteSavedData(const std::string& relativePath) override;

protected:
    bool WriteFile(const std::string& relativePath, const std::string& name,
                   const std::function<std::string()>& serialize) override;
    bool ReadFile(const std::string& relativePath, const std::string& name, const Parser& parse) override;
    void ReadFolder(const std::string& relativePath, const FileParser& parse) override;
};

} // namespace Code::Services::Saving
