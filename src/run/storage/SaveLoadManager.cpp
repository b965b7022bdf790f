#include "run/storage/SaveLoadManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "engine/Application.h"
#include "engine/storage/FileSystem.h"
#include "screens/notifications/NotificationUI.h"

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

using Links = FileSystem::Links;

/// Tries twice, so that one hiccup of the disk does not get a good file taken for a damaged one. Only the record itself
/// is read through a link, which may lead to the player's own copy; every other name is the game's alone.
std::string ReadPatiently(FileSystem& files, const std::string& path, Links links = Links::Refused) {
    try {
        return files.ReadSaved(path, links);
    } catch (const FileError& failure) {
        if (failure.IsDenied()) throw;
        return files.ReadSaved(path, links);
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
    const Found entry = files.EntryAt(path);
    if (entry != Found::File && entry != Found::Link) return files.ClearTheWay(path);
    std::string text;
    try {
        text = files.ReadSaved(path, Links::Followed);
    } catch (const FileError& failure) {
        // A link that leads nowhere that reads holds nothing to keep.
        if (entry == Found::File || failure.IsDenied()) throw;
        return files.ClearTheWay(path);
    }
    // The new file takes the place of the link, and what the link led to stays as it was.
    if (entry == Found::Link) Log::Info("{0} is a link, which the save replaces by a file", path);
    const FileSystem::Path scratch = files.WriteScratch(BackupPath(path, 0), text);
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

/// Puts a complete, flushed file in the record's place, after the backups have made room. The rename replaces a link
/// there, never what it leads to.
void MoveIntoPlace(FileSystem& files, const FileSystem::Path& from, const std::string& path) {
    RotateBackups(files, path);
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
    if (!inPlace) {
        Log::Warning("Read {0} from {1}, but cannot put it in place yet", path, BackupPath(path, backup->age));
        return SaveLoadManager::Recovery::ReadFromBackup;
    }
    Log::Warning("Restored {0} from {1}", path, BackupPath(path, backup->age));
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
    // A folder that may not be searched holds no journal that could be read, nor one that a save could have written.
    if (const Found journal = files.EntryAt(JournalPath()); journal == Found::Missing || journal == Found::Denied)
        return;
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
    for (const Entry& entry : entries)
        if (held.contains(entry.name)) {
            Log::Warning("Not saved: {0} could not be opened, so it is left as it is", GetSaveFilePath(entry.name));
            return false;
        }
    FileSystem& files = FileSystem::Current();
    std::vector<FileSystem::Path> staged;
    std::vector<std::string> texts;
    try {
        for (const Entry& entry : entries) texts.push_back(entry.toText());
        const FileSystem::Path folder = GetSaveFolderPath();
        files.MakeFolder(folder.parent_path().parent_path());
        files.MakeFolder(folder);
        FinishJointWrite();

        if (entries.size() == 1) {
            Replace(files, GetSaveFilePath(entries.front().name), texts.front());
        } else {
            std::string journal;
            std::vector<std::string> names;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string& name = entries[i].name;
                const std::string& text = texts[i];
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
        for (const Entry& entry : entries) unsaved.erase(entry.name);
        if (saveLogging)
            for (const Entry& entry : entries) Log::Info("Game Saved to: {0}", GetSaveFilePath(entry.name));
        return true;
    } catch (const std::exception& failure) {
        // Staged records that no journal names are no save.
        for (const FileSystem::Path& path : staged) files.RemoveFile(path);
        Log::Error(failure.what());
        if (texts.size() == entries.size())
            for (std::size_t i = 0; i < texts.size(); ++i) unsaved[entries[i].name] = texts[i];
        NotificationUI::QueueSaveNotice("notice.saveFailed");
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
    // The disk did not take the last save of this record, so what it holds is older than what the game went on with.
    if (const auto kept = unsaved.find(name); kept != unsaved.end()) {
        try {
            parse(kept->second);
            Log::Info("Read {0} as it was last saved, which the disk did not take", path);
            return Recovery::None;
        } catch (const std::exception& failure) {
            Log::Info("Passing over the last save of {0}: {1}", path, failure.what());
            unsaved.erase(kept);
        }
    }
    FileSystem& files = FileSystem::Current();
    Guarded(this, [&] { FinishJointWrite(); });
    try {
        FinishRecovery(files, path);
        const Found entry = files.EntryAt(path);
        if (entry == Found::Denied)
            throw FileError("Cannot look at " + path + ": its folder cannot be searched", FileError::Cause::Denied);
        if (entry == Found::Missing) {
            // Saves never remove the file, so with backups beside it, it was lost.
            if (onFailure != OnFailure::UseBackup || !HasBackups(files, path)) {
                Log::Warning("No {0} save file found at path {1}", typeName, path);
                return Recovery::None;
            }
            throw FileError("it is missing, though it has backups");
        }
        Log::Info("Load from: {0}", path);
        const std::string text = ReadPatiently(files, path, Links::Followed);
        parse(text);
        return Recovery::None;
    } catch (const FileError& failure) {
        if (failure.IsDenied()) return ReadUnopened(name, onFailure, parse, failure);
        return ReadDamaged(name, onFailure, parse, failure);
    } catch (const std::exception& failure) {
        return ReadDamaged(name, onFailure, parse, failure);
    }
}

SaveLoadManager::Recovery SaveLoadManager::ReadDamaged(const std::string& name, OnFailure onFailure,
                                                       const Parser& parse, const std::exception& failure) {
    const std::string path = GetSaveFilePath(name);
    Log::Error("Cannot read {0}: {1}", path, failure.what());
    if (onFailure == OnFailure::Throw) throw std::runtime_error("Failed to load");
    if (onFailure == OnFailure::UseBackup) return Recover(FileSystem::Current(), path, parse);
    KeepAside(name);
    return Recovery::None;
}

// A file that the game may not open may be perfectly good, and it is the player's: it is neither set aside nor written
// over in this launch, and the game goes on with its newest backup that reads.
SaveLoadManager::Recovery SaveLoadManager::ReadUnopened(const std::string& name, OnFailure onFailure,
                                                        const Parser& parse, const FileError& failure) {
    const std::string path = GetSaveFilePath(name);
    Log::Warning("{0}, so it is left as it is and nothing is saved over it", failure.what());
    held.insert(name);
    if (onFailure == OnFailure::Throw) throw std::runtime_error("Failed to load");
    if (onFailure != OnFailure::UseBackup) return Recovery::None;
    if (const std::optional<Backup> backup = ReadNewestBackup(FileSystem::Current(), path, parse))
        Log::Warning("Read {0} from {1}", path, BackupPath(path, backup->age));
    return Recovery::Unopened;
}

void SaveLoadManager::KeepAside(const std::string& name) const {
    Guarded(this, [&] {
        if (FileSystem::Current().EntryAt(GetSaveFilePath(name)) == Found::Missing) return;
        Log::Info("Kept aside as {0}", FileSystem::Current().SetAside(GetSaveFilePath(name)).string());
    });
}

// One copy of the record as it stands stays behind it, so that a damaged record is taken back to that and not left
// without any backup to speak for it.
void SaveLoadManager::ResetBackups(const std::string& name) const {
    FileSystem& files = FileSystem::Current();
    const std::string path = GetSaveFilePath(name);
    Guarded(this, [&] {
        if (files.EntryAt(path) == Found::Missing) return;
        const std::string text = files.ReadSaved(path, Links::Followed);
        const bool alreadySo = files.EntryAt(BackupPath(path, 1)) == Found::Missing &&
                               files.EntryAt(BackupPath(path, 2)) == Found::Missing &&
                               files.EntryAt(BackupPath(path, 0)) == Found::File &&
                               files.ReadSaved(BackupPath(path, 0), Links::Refused) == text;
        if (alreadySo) return;
        for (int age = 0; age < BackupCount; ++age) files.RemoveFile(BackupPath(path, age));
        files.ClearTheWay(BackupPath(path, 0));
        files.WriteSafely(BackupPath(path, 0), text);
    });
}

bool SaveLoadManager::Forget(const std::string& name) const {
    FileSystem& files = FileSystem::Current();
    const std::string path = GetSaveFilePath(name);
    try {
        // The backups first: a record that is missing beside them would be taken for one that was lost.
        for (int age = 0; age < BackupCount; ++age)
            if (files.EntryAt(BackupPath(path, age)) == Found::File) files.Remove(BackupPath(path, age));
        // A file that could not be opened is the player's, and stays as it is; only its backups held the run.
        if (!IsHeld(name) && (files.EntryAt(path) == Found::File || files.EntryAt(path) == Found::Link))
            files.Remove(path);
        files.FlushFolder(FileSystem::Path(path).parent_path());
        return true;
    } catch (const FileError& failure) {
        Log::Warning("Cannot remove {0} either: {1}", path, failure.what());
        return false;
    }
}
