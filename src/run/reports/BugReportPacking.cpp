// Everything about a bug report that involves a second thread. It leans only on the engine's core, so that the thread
// sanitizer can check it without a build of the whole game.
#include "engine/core/BackgroundTask.h"
#include "engine/core/Log.h"
#include "engine/storage/Zip.h"
#include "run/reports/BugReportPackager.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The first file is reported, then every eighth after it, which keeps the calls few in a folder of
// many small files.
constexpr std::size_t FilesBetweenProgressReports = 8;

std::string BaseName(const std::string& zipName, const std::string& product) {
    // "2031-05-04T13:07:59…" becomes "20310504_130759".
    std::string stamp = FormatValue(std::chrono::system_clock::now()).substr(0, 19);
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    std::ranges::replace(stamp, 'T', '_');

    // The search also finds nothing in an empty name, so empty and blank names both fall back to
    // the product: "Game" gives "Game_BugReport_20310504_130759".
    const bool isBlank = zipName.find_first_not_of(" \t\r\n") == std::string::npos;
    return (isBlank ? product + "_BugReport" : BugReportPackager::Sanitize(zipName)) + "_" + stamp;
}

void WriteSummary(const BugReportEnvironment& environment, const fs::path& file) {
    std::ofstream out(file);
    out << "Product: " << environment.Product << "\nVersion: " << environment.Version
        << "\nEngine: " << environment.EngineVersion << "\n"
        << Format("Platform: {0}\n", environment.Platform) << Format("UTC: {0:o}\n", std::chrono::system_clock::now())
        << Format("SystemLanguage: {0}\n", environment.SystemLanguage);
    // A file stream does not throw by default, so a failed open or write shows only in its state.
    // Throwing here lets FailOnError end the report with a message.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

void CopyExtras(const std::vector<fs::path>& files, const fs::path& folder) {
    if (!files.empty()) fs::create_directories(folder);
    for (const fs::path& file : files) {
        std::error_code error;
        // A path that is missing or names a folder is passed over in silence. The error codes keep
        // one bad extra from ending the whole report.
        if (!fs::is_regular_file(file, error)) continue;
        // Extras land side by side under their bare names, so of two files called "log.txt" the
        // later one stays.
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing, error);
        if (error) Log::Warning("Failed to add extra file '{0}': {1}", file.string(), error.message());
    }
}

/// One report on its way. Its steps take turns on the main thread and on workers, which get copies of what they need.
struct Packing : BugReportTask, std::enable_shared_from_this<Packing> {
    BugReportEnvironment environment;
    std::vector<fs::path> extraFiles;
    BugReportPackager::Progress progress;
    fs::path staging;
    // Reaches Result only in Finish, so that nobody is handed the path of a half-written archive.
    fs::path archive;

    // Runs inside FailOnError, so a missing data folder ends the task with an error instead of
    // throwing at the caller of Pack.
    void Start(const std::string& zipName, std::int64_t sizeLimit) {
        const fs::path& data = environment.DataFolder;
        if (!fs::is_directory(data)) throw std::runtime_error("persistentDataPath not found: " + data.string());

        staging = environment.CacheFolder / "BugReportStaging" / BaseName(zipName, environment.Product);
        // Appends to the text because replace_extension would cut at the last dot: of "crash
        // 1.2_20310504_130759" it would keep only "crash 1.zip".
        archive = staging.string() + ".zip";
        // Whatever an earlier attempt left under the same name would otherwise end up in this
        // archive.
        BugReportPackager::SafeDelete(staging);
        BugReportPackager::SafeDelete(archive);
        fs::create_directories(staging);

        // The worker gets its own copies of the paths and the callback, so it never reaches into
        // the packing. Although data is a reference, capturing it by value copies the path itself.
        InBackground(
            [data, copy = staging / "PersistentData", sizeLimit, report = progress](const std::stop_token& stop) {
                BugReportPackager::CopyDirectoryFiltered(data, copy, sizeLimit, report, stop);
            },
            &Packing::Compress);
    }

    // Entered only when the copying threw nothing. The summary and the extras must be in place
    // before ZipFolder starts, since it packs the staging folder.
    void Compress() {
        WriteSummary(environment, staging / "env.txt");
        CopyExtras(extraFiles, staging / "Extras");
        InBackground([from = staging, to = archive](const std::stop_token& stop) { ZipFolder(from, to, stop); },
                     &Packing::Finish);
    }

    void Finish() {
        BugReportPackager::SafeDelete(staging);
        // The callback may have seen a 1 already, as CopyDirectoryFiltered sends one when the
        // copying ends. This one comes after the compression.
        if (progress) progress(1);
        Result = archive;
        IsCompleted = true;
    }

    void InBackground(std::function<void(std::stop_token)> work, void (Packing::*next)()) {
        // Holding a shared pointer keeps the packing alive until the step is over, even if the
        // caller has dropped its task.
        RunInBackground({}, std::move(work), [self = shared_from_this(), next](const std::exception_ptr& failure) {
            self->FailOnError([&] {
                // Rethrowing inside FailOnError gives the worker's exceptions and those of the
                // next step the same way out, and the next step does not run after a failure.
                if (failure) std::rethrow_exception(failure);
                (*self.*next)();
            });
        });
    }

    void FailOnError(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Error = error.what();
            IsCompleted = true;
        }
    }
};

} // namespace

std::shared_ptr<const BugReportTask> BugReportPackager::Pack(BugReportEnvironment environment,
                                                             const std::string& zipName, std::int64_t maxFileSizeBytes,
                                                             std::vector<Path> extraFilePaths, Progress onProgress01) {
    // Must be owned by a shared pointer before Start runs, because shared_from_this throws without
    // one.
    const auto packing = std::make_shared<Packing>();
    packing->environment = std::move(environment);
    packing->extraFiles = std::move(extraFilePaths);
    packing->progress = std::move(onProgress01);
    // Comes after the fields are filled, since Start copies the progress callback for the worker.
    // If it fails, the returned task is complete already.
    packing->FailOnError([&] { packing->Start(zipName, maxFileSizeBytes); });
    return packing;
}

void BugReportPackager::CopyDirectoryFiltered(const Path& srcDir, const Path& dstDir, std::int64_t maxFileSizeBytes,
                                              const Progress& progress, const std::stop_token& stop) {
    fs::create_directories(dstDir);
    const std::vector<Path> files = FilesUnder(srcDir);
    // A stop request is noticed between files, so a copy that has begun is carried through.
    for (std::size_t i = 0; i < files.size() && !stop.stop_requested(); ++i) {
        const Path source = srcDir / files[i];
        const Path copy = dstDir / files[i];
        fs::create_directories(copy.parent_path());

        // The game goes on saving meanwhile, so a file may be gone by now.
        std::error_code error;
        const std::uintmax_t size = fs::file_size(source, error);
        // With a limit of 1000, a file of 1000 bytes gets in and one of 1001 does not. The
        // comparison is std::cmp_greater because the size is unsigned and the limit signed. A
        // skipped file also skips its progress report.
        if (!error && maxFileSizeBytes > 0 && std::cmp_greater(size, maxFileSizeBytes)) continue;
        if (!error) fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
        if (error) Log::Warning("Copy failed: {0} — {1}", files[i].string(), error.message());

        // With 20 files the reports come at indices 0, 8 and 16, as 0.05, 0.45 and 0.85.
        if (progress && i % FilesBetweenProgressReports == 0)
            progress(static_cast<float>(i + 1) / static_cast<float>(files.size()));
    }
    if (progress) progress(1);
}

std::string BugReportPackager::Sanitize(std::string name) {
    // These are the two characters that a POSIX file name cannot hold: "a/b" becomes "a_b" and
    // does not name a subfolder.
    std::ranges::replace_if(name, [](char c) { return c == '/' || c == '\0'; }, '_');
    return name;
}

void BugReportPackager::SafeDelete(const Path& path) {
    std::error_code error;
    // A path that does not exist is no error to remove_all, so Start can call this for names that
    // were never used.
    fs::remove_all(path, error);
    if (error) Log::Warning("Cleanup failed: {0} — {1}", path.string(), error.message());
}
