#include "run/storage/SaveLoadManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "engine/Application.h"
#include "engine/storage/FileSystem.h"

namespace {

constexpr std::string_view DataSuffix = ".dat";
constexpr std::string_view BackupSuffix = ".bak";
constexpr int BackupCount = 3;

/// Keeps a flag raised for as long as it lives.
class Raised {
public:
    explicit Raised(bool& target) : flag(target) { flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag = false; }

private:
    bool& flag;
};

std::string BackupPath(const std::string& path, int age) { return Format("{0}{1}{2}", path, BackupSuffix, age); }

using Found = FileSystem::Entry;

/// Tries twice, so that one hiccup of the disk does not get a good file taken for a damaged one.
std::string ReadPatiently(FileSystem& files, const std::string& path) {
    try {
        return files.Read(path);
    } catch (const FileError&) {
        return files.Read(path);
    }
}

bool HasBackups(FileSystem& files, const std::string& path) {
    for (int age = 0; age < BackupCount; ++age)
        if (files.EntryAt(BackupPath(path, age)) != Found::Missing) return true;
    return false;
}

/// Called once the new file is complete and on the disk, so that a save that fails leaves every backup as it was. The
/// file itself is copied and not moved, so that there is no moment without it.
void RotateBackups(FileSystem& files, const std::string& path) {
    if (files.EntryAt(path) != Found::File) return files.ClearTheWay(path);
    const FileSystem::Path scratch = files.WriteScratch(BackupPath(path, 0), files.Read(path));
    try {
        for (int age = BackupCount - 1; age >= 0; --age) files.ClearTheWay(BackupPath(path, age));
        for (int age = BackupCount - 2; age >= 0; --age)
            if (files.EntryAt(BackupPath(path, age)) == Found::File)
                files.Rename(BackupPath(path, age), BackupPath(path, age + 1));
        files.Rename(scratch, BackupPath(path, 0));
    } catch (...) {
        files.RemoveFile(scratch);
        throw;
    }
}

/// Puts a complete, flushed file in the record's place, after the backups have made room.
void MoveIntoPlace(FileSystem& files, const FileSystem::Path& from, const std::string& path) {
    RotateBackups(files, path);
    files.ClearTheWay(path);
    files.Rename(from, path);
}

void Replace(FileSystem& files, const std::string& path, std::string_view text) {
    const FileSystem::Path scratch = files.WriteScratch(path, text);
    try {
        MoveIntoPlace(files, scratch, path);
    } catch (...) {
        files.RemoveFile(scratch);
        throw;
    }
    files.FlushFolder(FileSystem::Path(path).parent_path());
}

struct Backup {
    int age = 0;
    std::string text;
};

/// Hands `parse` the backups, newest first, and gives the first that it accepts.
std::optional<Backup> ReadNewestBackup(FileSystem& files, const std::string& path, const auto& parse) {
    for (int age = 0; age < BackupCount; ++age) {
        if (files.EntryAt(BackupPath(path, age)) == Found::Missing) continue;
        try {
            std::string text = ReadPatiently(files, BackupPath(path, age));
            parse(text);
            return Backup{age, std::move(text)};
        } catch (const std::exception& failure) {
            Log::Info("Passing over {0}: {1}", BackupPath(path, age), failure.what());
        }
    }
    return {};
}

/// Where a record that is saved together with another waits until both are on the disk.
std::string StagedPath(const std::string& path) { return path + ".next"; }

/// The replacement is on the disk, under this name, before the damaged file makes way for it.
std::string RecoveryPath(const std::string& path) { return path + ".recovered"; }

void FinishRecovery(FileSystem& files, const std::string& path) {
    if (files.EntryAt(path) != Found::Missing || files.EntryAt(RecoveryPath(path)) != Found::File) return;
    files.Rename(RecoveryPath(path), path);
    files.FlushFolder(FileSystem::Path(path).parent_path());
}

SaveLoadManager::Recovery Recover(FileSystem& files, const std::string& path, const auto& parse) {
    const std::optional<Backup> backup = ReadNewestBackup(files, path, parse);
    if (!backup) {
        // This must throw when it fails: a fresh record would be written over a file that may be perfectly good.
        if (files.EntryAt(path) != Found::Missing) files.SetAside(path);
        // Kept aside too, so that the next launch does not take the fresh record for a lost one.
        for (int age = 0; age < BackupCount; ++age)
            if (files.EntryAt(BackupPath(path, age)) != Found::Missing)
                Guarded(nullptr, [&] { files.SetAside(BackupPath(path, age)); });
        Log::Warning("No backup of {0} can be read, so it starts afresh", path);
        return SaveLoadManager::Recovery::Lost;
    }
    bool inPlace = false;
    Guarded(nullptr, [&] {
        files.ClearTheWay(RecoveryPath(path));
        files.WriteSafely(RecoveryPath(path), backup->text);
        if (files.EntryAt(path) != Found::Missing) files.SetAside(path);
        FinishRecovery(files, path);
        inPlace = true;
    });
    // On a full or read-only disk the game goes on with the backup, and the damaged file stays where it was.
    if (inPlace) Log::Warning("Restored {0} from {1}", path, BackupPath(path, backup->age));
    else Log::Warning("Read {0} from {1}, but cannot put it in place yet", path, BackupPath(path, backup->age));
    return SaveLoadManager::Recovery::Restored;
}

bool IsWholeRecord(FileSystem& files, const std::string& path) {
    try {
        if (Json::IsWellFormed(ReadPatiently(files, path))) return true;
        Log::Info("{0} is not whole", path);
    } catch (const FileError& failure) {
        Log::Info("{0}", failure.what());
    }
    return false;
}

/// A plain name of a record, as the game gives them.
bool IsRecordName(std::string_view name) {
    constexpr std::size_t longest = 64;
    const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    return !name.empty() && name.size() <= longest && std::ranges::all_of(name, isPlain);
}

} // namespace

void SaveLoadManager::Describe(Schema<SaveLoadManager>& type) {
    type.Field("SaveFolder", &SaveLoadManager::SaveFolder);
    type.Field("UserProfile", &SaveLoadManager::UserProfile);
    type.Field("saveLogging", &SaveLoadManager::saveLogging);
}

std::string SaveLoadManager::GetSaveFolderPath() const {
    return Format("{0}/{1}/{2}/", Application::Current().Options().DataFolder.string(), SaveFolder, UserProfile);
}

std::string SaveLoadManager::GetSaveFilePath(const std::string& name) const {
    return Format("{0}{1}{2}", GetSaveFolderPath(), name, DataSuffix);
}

std::string SaveLoadManager::JournalPath() const { return GetSaveFolderPath() + "journal"; }

// The journal names records that are all staged in full. From the moment it exists they count as saved, and whoever
// touches the folder next moves them into place. One that is not whole is no save at all: applying the names that it
// does hold would pair a new record with an old one.
void SaveLoadManager::FinishJointWrite() const {
    FileSystem& files = FileSystem::Current();
    if (files.EntryAt(JournalPath()) == Found::Missing) return;
    const std::optional<std::vector<std::string>> names = ReadJournal();
    if (!names) {
        Log::Error("Cannot read {0}, so the records it names stay as they were; kept aside as {1}", JournalPath(),
                   files.SetAside(JournalPath()).string());
        return;
    }
    ApplyJournal(*names);
}

void SaveLoadManager::ApplyJournal(const std::vector<std::string>& names) const {
    FileSystem& files = FileSystem::Current();
    const FileSystem::Path folder = FileSystem::Path(JournalPath()).parent_path();
    for (const std::string& name : names) {
        const std::string path = GetSaveFilePath(name);
        if (files.EntryAt(StagedPath(path)) == Found::File) MoveIntoPlace(files, StagedPath(path), path);
    }
    files.FlushFolder(folder);
    files.Remove(JournalPath());
    files.FlushFolder(folder);
}

// Whole means: two or more plain names, each on a line of its own, each staged in a file that reads, or already moved
// into place. A staged file that the disk damaged after the journal was written would otherwise go into place beside
// the other's new record, and then be replaced by its own old one.
std::optional<std::vector<std::string>> SaveLoadManager::ReadJournal() const {
    FileSystem& files = FileSystem::Current();
    std::string text;
    try {
        text = ReadPatiently(files, JournalPath());
    } catch (const FileError& failure) {
        Log::Info("{0}", failure.what());
        return {};
    }
    if (text.empty() || text.back() != '\n') return {};
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string name; std::getline(lines, name);) {
        const std::string path = GetSaveFilePath(name);
        if (!IsRecordName(name) || std::ranges::count(names, name) > 0) return {};
        const Found staged = files.EntryAt(StagedPath(path));
        if (staged == Found::Other || (staged == Found::Missing && files.EntryAt(path) != Found::File)) return {};
        if (staged == Found::File && !IsWholeRecord(files, StagedPath(path))) return {};
        names.push_back(std::move(name));
    }
    if (names.size() < 2) return {};
    return names;
}

bool SaveLoadManager::Write(const std::vector<Entry>& entries) {
    if (operationInProgress) {
        Log::Warning("Cannot Save: Operation already in progress");
        return false;
    }
    const Raised busy(operationInProgress);
    FileSystem& files = FileSystem::Current();
    std::vector<FileSystem::Path> staged;
    try {
        if (!files.Exists(GetSaveFolderPath())) files.CreateFolder(GetSaveFolderPath());
        FinishJointWrite();

        if (entries.size() == 1) {
            Replace(files, GetSaveFilePath(entries.front().name), entries.front().toText());
        } else {
            std::string journal;
            std::vector<std::string> names;
            for (const auto& [name, toText] : entries) {
                const std::string text = toText();
                staged.push_back(StagedPath(GetSaveFilePath(name)));
                files.ClearTheWay(staged.back());
                files.WriteSafely(staged.back(), text);
                journal += name + '\n';
                names.push_back(name);
            }
            files.ClearTheWay(JournalPath());
            files.WriteSafely(JournalPath(), journal);
            staged.clear();
            ApplyJournal(names);
        }
        if (saveLogging)
            for (const Entry& entry : entries) Log::Info("Game Saved to: {0}", GetSaveFilePath(entry.name));
        return true;
    } catch (const std::exception& failure) {
        // Staged records that no journal names are no save.
        for (const FileSystem::Path& path : staged) files.RemoveFile(path);
        Log::Error(failure.what());
        return false;
    }
}

SaveLoadManager::Recovery SaveLoadManager::Read(const std::string& name, const std::string& typeName,
                                                OnFailure onFailure, const Parser& parse) {
    if (operationInProgress) {
        constexpr const char* refusal = "Cannot Load: Operation already in progress";
        Log::Warning(refusal);
        if (onFailure == OnFailure::StartAfresh) return Recovery::None;
        throw std::runtime_error(refusal);
    }
    const Raised busy(operationInProgress);
    const std::string path = GetSaveFilePath(name);
    FileSystem& files = FileSystem::Current();
    Guarded(this, [&] { FinishJointWrite(); });
    try {
        FinishRecovery(files, path);
        if (files.EntryAt(path) == Found::Missing) {
            // Saves never remove the file, so with backups beside it, it was lost.
            if (onFailure != OnFailure::UseBackup || !HasBackups(files, path)) {
                Log::Warning("No {0} save file found at path {1}", typeName, path);
                return Recovery::None;
            }
            throw FileError("it is missing, though it has backups");
        }
        Log::Info("Load from: {0}", path);
        parse(ReadPatiently(files, path));
        return Recovery::None;
    } catch (const std::exception& failure) {
        Log::Error("Cannot read {0}: {1}", path, failure.what());
        if (onFailure == OnFailure::Throw) throw std::runtime_error("Failed to load");
        if (onFailure == OnFailure::UseBackup) return Recover(files, path, parse);
        KeepAside(name);
        return Recovery::None;
    }
}

void SaveLoadManager::KeepAside(const std::string& name) const {
    Guarded(this, [&] {
        if (FileSystem::Current().EntryAt(GetSaveFilePath(name)) == Found::Missing) return;
        Log::Info("Kept aside as {0}", FileSystem::Current().SetAside(GetSaveFilePath(name)).string());
    });
}

void SaveLoadManager::RemoveBackups(const std::string& name) const {
    for (int age = 0; age < BackupCount; ++age)
        FileSystem::Current().RemoveFile(BackupPath(GetSaveFilePath(name), age));
}
