// These need no running game, so the thread sanitizer's build of them is small.

#include <atomic>

#include <gmock/gmock.h>

#include "engine/core/BackgroundTask.h"
#include "engine/core/Services.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/TemporaryFolder.h"
#include "run/reports/BugReportPackager.h"
#include "support/engine/RealWork.h"

using testing::HasSubstr;

namespace {

/// What a program of its own, which knows nothing of ours, makes of the archive.
std::string Unzip(const std::string& options, const std::filesystem::path& archive) {
    // std::system gives back only an exit status, so the output goes through a file beside the
    // archive. The single quotes keep a path with spaces in one piece.
    const std::filesystem::path output = archive.string() + ".txt";
    const std::string command = "unzip " + options + " '" + archive.string() + "' >'" + output.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return DiskFileSystem().Read(output);
}

class BugReportPackingTest : public testing::Test {
protected:
    BugReportPackingTest() {
        disk.CreateFolder(environment.DataFolder / "SaveData");
        disk.Write(environment.DataFolder / "SaveData/run.dat", "the run");
        // One byte more than the limit of 1000 that the first test packs with, so this file must
        // stay out of the archive.
        disk.Write(environment.DataFolder / "huge.log", std::string(1001, 'x'));
    }

    // The reference returned points into the task, so the caller has to hold its shared pointer
    // for as long as it reads the result.
    static const BugReportTask& Await(const std::shared_ptr<const BugReportTask>& task) {
        EXPECT_TRUE(AwaitRealWork([&] { return task->IsCompleted; }, FinishBackgroundTasks));
        return *task;
    }

    DiskFileSystem disk;
    // Must stay above the environment, whose initializer asks this folder for its path; members
    // are built in the order in which they are declared.
    TemporaryFolder folder;
    Services services;
    BugReportEnvironment environment{
        folder.Path() / "data", folder.Path() / "cache", "Game", "1.2", "3", "Linux", "English"};
};

TEST_F(BugReportPackingTest, TheArchiveHoldsTheDataTheSummaryAndTheExtrasButNothingOversize) {
    disk.Write(folder.Path() / "note.txt", "a note");
    // Atomic, so that the callback may store it on another thread than the one that reads it.
    std::atomic<float> progress = 0;
    const auto task =
        BugReportPackager::Pack(environment, "a/b", 1000, {folder.Path() / "note.txt", folder.Path() / "missing"},
                                [&](float fraction) { progress = fraction; });
    ASSERT_FALSE(Await(task).Error);

    // The slash in "a/b" becomes an underscore, as it would otherwise split the file name into a
    // folder and a file.
    EXPECT_THAT(task->Result.filename().string(), testing::MatchesRegex("a_b_[0-9]{8}_[0-9]{6}\\.zip"));
    // No folder named like the archive without its extension may remain beside it.
    EXPECT_FALSE(exists(task->Result.parent_path() / task->Result.stem()));
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(Unzip("-t", task->Result), HasSubstr("No errors detected"));
    // The absent extra is left out without failing the task, and huge.log is not listed.
    EXPECT_EQ(Unzip("-Z1", task->Result), "Extras/note.txt\nPersistentData/SaveData/run.dat\nenv.txt\n");
    // The contents follow one another with nothing between them, in the order of the names above,
    // hence "a notethe run".
    EXPECT_THAT(Unzip("-p", task->Result),
                testing::MatchesRegex("a notethe runProduct: Game\nVersion: 1.2\nEngine: 3\nPlatform: Linux\nUTC: "
                                      "[-0-9]+T[:.0-9]+Z\nSystemLanguage: English\n"));
}

TEST_F(BugReportPackingTest, AMissingDataFolderFailsTheTask) {
    environment.DataFolder /= "nowhere";
    const auto task = BugReportPackager::Pack(environment, "", 0, {}, {});
    // The failure arrives as the task's Error and not as an exception out of Pack.
    EXPECT_THAT(Await(task).Error, testing::Optional(HasSubstr("persistentDataPath not found: ")));
}

TEST_F(BugReportPackingTest, QuittingMeanwhileWaitsForTheWorkerAndGoesNoFurther) {
    const auto task = BugReportPackager::Pack(environment, "", 0, {}, {});
    // Abandoning comes before finishing: the call then still returns, but the task is not marked
    // as completed.
    AbandonBackgroundTasks();
    FinishBackgroundTasks();
    EXPECT_FALSE(task->IsCompleted);
}

} // namespace
