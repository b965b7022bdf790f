/*
 * Packs a bug report on a click, uploads it if an address is set, and then hands the zip file to
 * the platform for sharing. The work runs as a routine that checks the packing task once a frame,
 * with the button dimmed throughout. If the platform can't share the file or open the data folder,
 * the player is shown the path instead.
 */
#include "screens/settings/BugReportButton.h"

#include "engine/Application.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "run/reports/BugReportPackager.h"

namespace {

// Equal to 50 × 1024 × 1024.
constexpr std::int64_t LargestPackedFile = 52'428'800;

/// A packing outlives the button that began it when the scene is reloaded, and two must never share a folder.
struct LatestReport {
    // Null until the first report is begun. Sharing ownership keeps the task readable after its
    // button is gone.
    std::shared_ptr<const BugReportTask> task;
};

void LogProgress(float fraction) { Log::Info("Bug pack progress: {0:P0}", fraction); }

void LogUpload(bool success, const std::string& message) {
    Log::Info("Upload: {0} — {1}", success ? "OK" : "FAIL", message);
}

} // namespace

void BugReportButton::Describe(Schema<BugReportButton>& type) {
    type.Field("button", &BugReportButton::button).Required();
    type.Field("uploadUrl", &BugReportButton::uploadUrl);
    type.Field("placeLabel", &BugReportButton::placeLabel);
    type.Field("OnCannotOpen", &BugReportButton::OnCannotOpen);
    type.Operation("OpenDataFolder", &BugReportButton::OpenDataFolder);
}

void BugReportButton::OnCreated() { button->OnClick.Add(this, &BugReportButton::OnClicked); }

void BugReportButton::OnClicked() {
    const auto& latest = Service<LatestReport>().task;
    // This holds back a second packing, even from another button. During the upload the task is
    // already complete, and the dimmed button is what prevents a new click.
    if (!latest || latest->IsCompleted) StartRoutine(RunWithButtonDimmed());
}

Routine BugReportButton::RunWithButtonDimmed() {
    button->SetInteractable(false);
    // Run also returns early when packing fails, so the button comes back in either case.
    co_await Run();
    button->SetInteractable(true);
}

Routine BugReportButton::Run() {
    const auto task = BugReportPackager::CreateBugReportZipAsync("BugReport", LargestPackedFile, {}, LogProgress);
    Service<LatestReport>().task = task;
    while (!task->IsCompleted) co_await NextFrame();
    // Tested before Result is used, since a failed packing has no zip file to pass on.
    if (task->Error) {
        Log::Error(*task->Error);
        co_return;
    }

    Log::Info("Bug report ready at: {0}", task->Result.string());
    // A failed upload is only logged, and the file is still offered for sharing afterwards.
    if (!uploadUrl.empty()) co_await BugReportPackager::UploadZipRoutine(task->Result, uploadUrl, LogUpload);
    ShareZipFile(task->Result, ToldOtherwise(task->Result));
}

void BugReportButton::ShareZipFile(const std::filesystem::path& zipFilePath, Platform::Outcome done) {
    Platform::Current().ShareFile(zipFilePath, "Bug Report", std::move(done));
}

void BugReportButton::OpenDataFolder() {
    const std::filesystem::path folder = Application::Current().Options().DataFolder;
    Platform::Current().OpenFolder(folder, ToldOtherwise(folder));
}

Platform::Outcome BugReportButton::ToldOtherwise(const std::filesystem::path& place) {
    // The answer may come late, so the path is captured by value, as OpenDataFolder's is a local
    // variable, and the button is tested in case it has gone.
    return [self = Ref<BugReportButton>(this), place](bool opened) {
        if (opened || !self) return;
        Log::Info("Nothing could open {0}", place.string());
        if (self->placeLabel) self->placeLabel->SetText(place.string());
        self->OnCannotOpen.Invoke();
    };
}
