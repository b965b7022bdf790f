/*
 * Plays each seed in a forked child, which leaves its result as JSON in a temporary file named
 * after the seed. The parent keeps up to the given number of children going, and turns each one's
 * exit status and file into a result.
 */
#include "autoplay/Workers.h"

#include <cstring>
#include <map>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/serialization/Json.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

// The alarm signal ends a process that does not handle it, so a run that hangs is collected as a
// crash.
constexpr unsigned LongestRunSeconds = 3600;

std::filesystem::path FileOf(const TemporaryFolder& folder, int seed) { return folder.Path() / std::to_string(seed); }

// The parent returns with the child's id, while the child plays and exits in here.
pid_t StartWorker(const std::function<RunResult(int)>& play, int seed, const std::filesystem::path& file) {
    const pid_t worker = fork();
    if (worker < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (worker > 0) return worker;

    alarm(LongestRunSeconds);
    DiskFileSystem().Write(file, Json::ToText(play(seed)));
    // Leaves the stack as it is: the folder on it belongs to the parent.
    std::exit(EXIT_SUCCESS);
}

// The file is read after a successful exit alone, as a crash may leave it missing or half written.
RunResult Collect(int seed, int status, const std::filesystem::path& file) {
    if (WIFSIGNALED(status)) return {.Seed = seed, .Fault = Format("crash: {0}", strsignal(WTERMSIG(status)))};
    if (WEXITSTATUS(status) != 0) return {.Seed = seed, .Fault = Format("crash: exit status {0}", WEXITSTATUS(status))};
    return Json::FromText<RunResult>(DiskFileSystem().Read(file));
}

} // namespace

std::vector<RunResult> PlayInWorkers(int firstSeed, int count, int jobs, const std::function<RunResult(int)>& play) {
    const TemporaryFolder folder;
    std::vector<RunResult> results(count);
    std::map<pid_t, int> seedOfWorker;
    // With 3 seeds and 2 jobs, two start, one is awaited, the third starts, and the last two are
    // awaited.
    for (int started = 0; started < count || !seedOfWorker.empty();) {
        if (started < count && std::ssize(seedOfWorker) < jobs) {
            const int seed = firstSeed + started++;
            seedOfWorker[StartWorker(play, seed, FileOf(folder, seed))] = seed;
            continue;
        }
        int status = 0;
        const auto ended = seedOfWorker.extract(wait(&status));
        if (!ended) throw std::system_error(errno, std::generic_category(), "wait");
        // Children end in any order, so the seed gives the place: from 100 on, seed 102 goes to
        // index 2.
        results[ended.mapped() - firstSeed] = Collect(ended.mapped(), status, FileOf(folder, ended.mapped()));
    }
    return results;
}
