/*
 * Opens the mail composer or the file browser by running desktop programs in the background.
 * Sharing falls back to the browser when the composer fails, and `done` travels along, so it hears
 * just the last outcome.
 */
#include "backend/ShareSheet.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/BackgroundTask.h"
#include "engine/platform/Platform.h"

namespace {

/// No shell is involved, so nothing in an argument can become a command. Throws unless the program succeeds. When
/// asked to stop it leaves the program running: the player may still be writing.
void RunProgram(std::vector<std::string> arguments, const std::stop_token& stop) {
    // One more than the arguments: the list must end with a null pointer. The others point into
    // `arguments`, which has to outlive the call.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });

    pid_t process = 0;
    if (posix_spawnp(&process, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error("Cannot start " + arguments[0]);

    int status = 0;
    // Zero means still running. Polling, rather than blocking, lets a stop request be noticed
    // within about 20 ms; `status` is then still 0, so stopping does not count as failure.
    while (!stop.stop_requested() && waitpid(process, &status, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (status != 0) throw std::runtime_error(arguments[0] + " failed");
}

} // namespace

void OpenShareSheet(const std::filesystem::path& file, const std::string& subject, Platform::Outcome done) {
    // Made absolute before it is given to another program, and so that it has a parent folder to
    // fall back on.
    const std::filesystem::path attachment = std::filesystem::absolute(file);
    RunInBackground(
        {},
        [attachment, subject](const std::stop_token& stop) {
            RunProgram({"xdg-email", "--utf8", "--subject", subject, "--attach", attachment}, stop);
        },
        [attachment, done](const std::exception_ptr& failure) {
            if (failure) OpenFileBrowser(attachment.parent_path(), done);
            else if (done) done(true);
        });
}

void OpenFileBrowser(const std::filesystem::path& folder, Platform::Outcome done) {
    const std::filesystem::path place = std::filesystem::absolute(folder);
    RunInBackground(
        {}, [place](const std::stop_token& stop) { RunProgram({"xdg-open", place}, stop); },
        [done](const std::exception_ptr& failure) {
            if (done) done(!failure);
        });
}
