#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

class Routine;

/// How a packing stands. Only the main thread reads or writes it.
struct BugReportTask {
    bool IsCompleted = false;
    /// The archive, once it has completed without an error.
    std::filesystem::path Result;
    std::optional<std::string> Error;
};

/// What a report says about the launch that made it, and where that keeps its files.
struct BugReportEnvironment {
    std::filesystem::path DataFolder;
    std::filesystem::path CacheFolder;
    std::string Product;
    std::string Version;
    std::string EngineVersion;
    std::string Platform;
    std::string SystemLanguage;
};

/// Zips the player's data folder without holding up the game, and uploads the archive.
class BugReportPackager {
public:
    using Path = std::filesystem::path;
    /// Gets a fraction from 0 to 1, mostly on a worker thread. May be empty.
    using Progress = std::function<void(float)>;
    using UploadDone = std::function<void(bool success, const std::string& message)>;

    /// A limit of 0 or less lets files of any size in.
    static std::shared_ptr<const BugReportTask> CreateBugReportZipAsync(const std::string& zipName,
                                                                        std::int64_t maxFileSizeBytes,
                                                                        std::vector<Path> extraFilePaths,
                                                                        Progress onProgress01);
    /// The same for any environment, with no need of a running game.
    static std::shared_ptr<const BugReportTask> Pack(BugReportEnvironment environment, const std::string& zipName,
                                                     std::int64_t maxFileSizeBytes, std::vector<Path> extraFilePaths,
                                                     Progress onProgress01);
    static Routine UploadZipRoutine(Path zipPath, std::string uploadUrl, UploadDone done);

    /// A file that cannot be copied costs a warning.
    static void CopyDirectoryFiltered(const Path& srcDir, const Path& dstDir, std::int64_t maxFileSizeBytes,
                                      const Progress& progress, const std::stop_token& stop = {});
    /// Makes it a file name.
    static std::string Sanitize(std::string name);
    /// Removes a file or a whole folder. A failure costs a warning.
    static void SafeDelete(const Path& path);
};
