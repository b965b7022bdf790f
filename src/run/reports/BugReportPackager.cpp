/*
 * Connects bug reports with the running game. The launch options supply the folders, names and
 * versions for a packing, which reports back through a task that the caller watches. Once that
 * task has its archive, the upload routine reads the file, posts it as a form and waits across
 * frames for the answer.
 */
#include "run/reports/BugReportPackager.h"

#include "engine/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebClient.h"
#include "engine/routines/Routine.h"
#include "engine/storage/FileSystem.h"

namespace {

std::vector<FormPart> UploadForm(const std::filesystem::path& zipPath) {
    const LaunchOptions& options = Application::Current().Options();
    return {{.Name = "product", .Value = options.ProductName},
            {.Name = "version", .Value = options.Version},
            {.Name = "file",
             .Value = FileSystem::Current().Read(zipPath),
             .FileName = zipPath.filename(),
             .ContentType = "application/zip"}};
}

} // namespace

std::shared_ptr<const BugReportTask> BugReportPackager::CreateBugReportZipAsync(const std::string& zipName,
                                                                                std::int64_t maxFileSizeBytes,
                                                                                std::vector<Path> extraFilePaths,
                                                                                Progress onProgress01) {
    const LaunchOptions& options = Application::Current().Options();
    return Pack({.DataFolder = options.DataFolder,
                 .CacheFolder = options.CacheFolder,
                 .Product = options.ProductName,
                 .Version = options.Version,
                 .EngineVersion = options.Version, // The engine is released only with the game.
                 .Platform = options.PlatformName,
                 .SystemLanguage = Platform::Current().SystemLanguage()},
                zipName, maxFileSizeBytes, std::move(extraFilePaths), std::move(onProgress01));
}

// Takes its arguments by value because a coroutine outlives the call that made it: references to
// temporaries would dangle after the first co_await.
Routine BugReportPackager::UploadZipRoutine(Path zipPath, std::string uploadUrl, UploadDone done) {
    std::optional<WebResponse> response;
    std::unique_ptr<WebRequest> request;
    // Leaves either a request to wait for or a response that tells of the failure. In the second
    // case the loop below is skipped, and the caller still hears of it through done.
    try {
        if (FileSystem::Current().Exists(zipPath))
            request = WebClient::Current().PostForm(uploadUrl, UploadForm(zipPath));
        else response = {false, "Zip not found"};
    } catch (const std::runtime_error& error) {
        response = {false, error.what()};
    }

    while (request && !(response = request->Poll())) co_await NextFrame();
    if (done) done(response->Succeeded, response->Text);
}
