#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "utilities/Singleton.h"

/// Writes records as JSON into the data folder, with three rotating backups, and reads them back. A write replaces
/// its file in one step, and a file that cannot be read is kept under another name, never written over.
class SaveLoadManager final : public Singleton<SaveLoadManager>, public SingletonDontDestroyOnLoadAttribute {
public:
    std::string SaveFolder = "SaveData";
    std::string UserProfile = "0";
    bool saveLogging = false;

    static void Describe(Schema<SaveLoadManager>& type);

    std::string GetSaveFolderPath() const;
    std::string GetSaveFilePath(const std::string& name) const;

    /// A failure is logged and gives false, and the old file is then still whole.
    template <class T>
    bool Save(const std::string& name, const T& data) {
        return Write({EntryOf(name, data)});
    }

    /// Whenever this fails or the power goes, later loads find either both old records or both new ones.
    bool SaveTogether(const std::string& name, const auto& data, const std::string& otherName, const auto& otherData) {
        return Write({EntryOf(name, data), EntryOf(otherName, otherData)});
    }

    /// A missing file gives a fresh record. So does an unreadable one with `safe`; without, it throws.
    template <class T>
    T Load(const std::string& name, bool safe) {
        return Read<T>(name, safe ? OnFailure::StartAfresh : OnFailure::Throw);
    }

    /// Like `Load`, but the newest backup that reads takes the place of an unreadable file. Throws when there is no
    /// such backup and the file cannot be kept aside either.
    template <class T>
    T LoadOrRecover(const std::string& name) {
        return Read<T>(name, OnFailure::UseBackup);
    }

    /// For a file that reads well but makes no sense.
    void KeepAside(const std::string& name) const;

private:
    enum class OnFailure { Throw, StartAfresh, UseBackup };
    using Parser = std::function<void(std::string_view)>;

    struct Entry {
        std::string name;
        std::function<std::string()> toText;
    };

    static Entry EntryOf(const std::string& name, const auto& data) {
        return {name, [&data] { return Json::ToText(data); }};
    }

    template <class T>
    T Read(const std::string& name, OnFailure onFailure) {
        T record{};
        Read(name, TypeOf<T>().name, onFailure, [&](std::string_view text) { record = Json::FromText<T>(text); });
        return record;
    }

    bool Write(const std::vector<Entry>& entries);
    std::string JournalPath() const;
    void FinishJointWrite() const;
    void Read(const std::string& name, const std::string& typeName, OnFailure onFailure, const Parser& parse);

    bool operationInProgress = false;
};
