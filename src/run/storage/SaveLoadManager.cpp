#include "run/storage/SaveLoadManager.h"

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

/// Tries twice, so that one hiccup of the disk does not get a good file taken for a damaged one.
std::string ReadPatiently(FileSystem& files, const std::string& path) {
    try {
        return files.Read(path);
    } catch (const FileError&) {
        return files.Read(path);
    }
}

/// The file itself is copied and not moved, so that there is no moment without it.
void RotateBackups(FileSystem& files, const std::string& path) {
    if (files.Exists(BackupPath(path, 0)))
        for (int age = BackupCount - 2; age >= 0; --age)
            if (files.Exists(BackupPath(path, age))) files.Rename(BackupPath(path, age), BackupPath(path, age + 1));
    files.CopySafely(path, BackupPath(path, 0));
}

/// Hands `parse` the backups, newest first, and gives the text of the first that it accepts.
std::optional<std::string> ReadNewestBackup(FileSystem& files, const std::string& path, const auto& parse) {
    for (int age = 0; age < BackupCount; ++age) {
        if (!files.Exists(BackupPath(path, age))) continue;
        try {
            std::string text = ReadPatiently(files, BackupPath(path, age));
            parse(text);
            return text;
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
    if (files.Exists(path) || !files.Exists(RecoveryPath(path))) return;
    files.Rename(RecoveryPath(path), path);
    files.FlushFolder(FileSystem::Path(path).parent_path());
}

void Recover(FileSystem& files, const std::string& path, const auto& parse) {
    const std::optional<std::string> backup = ReadNewestBackup(files, path, parse);
    if (!backup) {
        // This must throw when it fails: a fresh record would be written over a file that may be perfectly good.
        files.SetAside(path);
        return;
    }
    Guarded(nullptr, [&] {
        files.WriteSafely(RecoveryPath(path), *backup);
        if (files.Exists(path)) files.SetAside(path);
        FinishRecovery(files, path);
    });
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
// touches the folder next moves them into place.
void SaveLoadManager::FinishJointWrite() const {
    FileSystem& files = FileSystem::Current();
    if (!files.Exists(JournalPath())) return;
    const FileSystem::Path folder = FileSystem::Path(JournalPath()).parent_path();
    std::istringstream names(ReadPatiently(files, JournalPath()));
    for (std::string name; std::getline(names, name);) {
        const std::string path = GetSaveFilePath(FileSystem::Path(name).filename());
        if (files.Exists(StagedPath(path))) files.Rename(StagedPath(path), path);
    }
    files.FlushFolder(folder);
    files.Remove(JournalPath());
    files.FlushFolder(folder);
}

bool SaveLoadManager::Write(const std::vector<Entry>& entries) {
    if (operationInProgress) {
        Log::Warning("Cannot Save: Operation already in progress");
        return false;
    }
    const Raised busy(operationInProgress);
    try {
        FileSystem& files = FileSystem::Current();
        if (!files.Exists(GetSaveFolderPath())) files.CreateFolder(GetSaveFolderPath());
        FinishJointWrite();

        const bool joint = entries.size() > 1;
        std::string journal;
        for (const auto& [name, toText] : entries) {
            const std::string text = toText();
            const std::string path = GetSaveFilePath(name);
            if (files.Exists(path)) RotateBackups(files, path);
            files.WriteSafely(joint ? StagedPath(path) : path, text);
            journal += name + '\n';
        }
        if (joint) {
            files.WriteSafely(JournalPath(), journal);
            FinishJointWrite();
        }
        if (saveLogging)
            for (const Entry& entry : entries) Log::Info("Game Saved to: {0}", GetSaveFilePath(entry.name));
        return true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
}

void SaveLoadManager::Read(const std::string& name, const std::string& typeName, OnFailure onFailure,
                           const Parser& parse) {
    if (operationInProgress) {
        constexpr const char* refusal = "Cannot Load: Operation already in progress";
        Log::Warning(refusal);
        if (onFailure == OnFailure::StartAfresh) return;
        throw std::runtime_error(refusal);
    }
    const Raised busy(operationInProgress);
    const std::string path = GetSaveFilePath(name);
    FileSystem& files = FileSystem::Current();
    Guarded(this, [&] { FinishJointWrite(); });
    try {
        FinishRecovery(files, path);
        if (!files.Exists(path)) {
            Log::Warning("No {0} save file found at path {1}", typeName, path);
            return;
        }
        Log::Info("Load from: {0}", path);
        parse(ReadPatiently(files, path));
    } catch (const std::exception& failure) {
        Log::Error("Cannot read {0}: {1}", path, failure.what());
        if (onFailure == OnFailure::Throw) throw std::runtime_error("Failed to load");
        if (onFailure == OnFailure::UseBackup) Recover(files, path, parse);
        else KeepAside(name);
    }
}

void SaveLoadManager::KeepAside(const std::string& name) const {
    Guarded(this,
            [&] { Log::Info("Kept aside as {0}", FileSystem::Current().SetAside(GetSaveFilePath(name)).string()); });
}
