#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "engine/storage/FileSystem.h"
#include "utilities/Singleton.h"

/// Writes records as JSON into the data folder, with three rotating backups, and reads them back. A write replaces
/// its file in one step, and a file that cannot be read is kept under another name, never written over. Only regular
/// files are read or written, the record itself also through a link, which a save then replaces; anything else that
/// stands in a save's way is moved aside. A file that the game may not open is left alone for the whole launch.
class SaveLoadManager final : public Singleton<SaveLoadManager>, public SingletonDontDestroyOnLoadAttribute {
public:
    std::string SaveFolder = "SaveData";
    std::string UserProfile = "0";
    bool saveLogging = false;

    static void Describe(Schema<SaveLoadManager>& type);

    std::string GetSaveFolderPath() const;
    std::string GetSaveFilePath(const std::string& name) const;

    /// A failure is logged, tells the player once in a launch, and gives false, and the old file is then still whole.
    /// Until a later save of the record succeeds, this launch reads the record as it was meant to be saved.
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

    /// What became of a damaged record: its newest good backup took its place, or was only read since it could not,
    /// or there was none. `Unopened`: the file may not be opened, and the newest backup that reads, if any, was read.
    enum class Recovery { None, Restored, ReadFromBackup, Lost, Unopened };
    /// Tells what in a record that reads makes no sense; empty when nothing does.
    template <class T>
    using FaultFinder = std::function<std::string(const T&)>;

    /// Like `Load`, but a file that is damaged (unreadable, missing while it has backups, or with a fault that
    /// `findFault` tells) is kept aside, and the newest backup that is not damaged takes its place at once. With none,
    /// the backups are kept aside as well and a fresh record starts. Throws when the damaged file cannot be kept aside.
    /// A null anywhere in the file is damage, since the game never writes one.
    template <class T>
    T LoadOrRecover(const std::string& name, Recovery& outcome, const FaultFinder<T>& findFault = {}) {
        T record{};
        outcome = Read(name, TypeOf<T>().name, OnFailure::UseBackup, [&](std::string_view text) {
            T read = Json::FromSavedText<T>(text);
            // The game writes an empty record or list where it has none, so a null is damage and no default.
            if (Json::HoldsNull(text)) throw std::runtime_error("it holds a null, which the game never writes");
            // A key that is missing reads as its default, as older files lack the newer keys; but a file with none
            // of them is no record of this kind at all.
            if (!Json::NamesAnyField(text, TypeOf<T>()))
                throw std::runtime_error("it holds none of the keys of a " + TypeOf<T>().name);
            if (const std::string fault = findFault ? findFault(read) : ""; !fault.empty())
                throw std::runtime_error(fault);
            record = std::move(read);
        });
        return record;
    }

    /// For a file that reads well but makes no sense.
    void KeepAside(const std::string& name) const;
    /// For a record whose past states must never come back: one copy of it as it stands replaces its backups.
    void ResetBackups(const std::string& name) const;
    /// For a record whose empty form could not be saved: removes it and its backups, which needs no room on the disk,
    /// so that no later launch finds what it held; a record that could not be opened keeps its file and loses only the
    /// backups. Says whether that worked.
    bool Forget(const std::string& name) const;

    /// The file could not be opened at this launch, so nothing is saved over it.
    bool IsHeld(const std::string& name) const { return held.contains(name); }
    /// The last save of the record failed, and none has succeeded since.
    bool IsUnsaved(const std::string& name) const { return unsaved.contains(name); }
    bool HasUnsaved() const { return !unsaved.empty(); }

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
        Read(name, TypeOf<T>().name, onFailure, [&](std::string_view text) { record = Json::FromSavedText<T>(text); });
        return record;
    }

    bool Write(const std::vector<Entry>& entries);
    std::string JournalPath() const;
    void FinishJointWrite() const;
    void ApplyJournal(const std::vector<std::string>& names) const;
    std::optional<std::vector<std::string>> ReadJournal() const;
    Recovery Read(const std::string& name, const std::string& typeName, OnFailure onFailure, const Parser& parse);
    Recovery ReadDamaged(const std::string& name, OnFailure onFailure, const Parser& parse,
                         const std::exception& failure);
    Recovery ReadUnopened(const std::string& name, OnFailure onFailure, const Parser& parse, const FileError& failure);

    bool operationInProgress = false;
    std::set<std::string> held;
    /// By name, the text of each record whose last save failed.
    std::map<std::string, std::string> unsaved;
};
