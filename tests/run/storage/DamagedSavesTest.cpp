// Save folders damaged as a player's disk damages them, each launched in the real game with the shipped content.

#include <csignal>
#include <fstream>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cards/definitions/DeckDefinition.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Label.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/storage/GameSaveData.h"
#include "screens/notifications/NotificationUI.h"
#include "support/game/GameTest.h"
#include "support/game/SaveFiles.h"

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& name) { return SaveFiles::PathOf(name); }

/// The folder that every row starts from: a profile with 4 dungeon points, whose backups hold 3, 2 and 1, and a run
/// with 13 money, whose backups hold 12, 11 and 10.
class SaveFolder : public GameTest {
protected:
    // Looked up on each call, so no test holds on to a manager from before a launch or a reload of
    // the scene.
    static Ref<GameManager> Game() { return Scene::Find<GameManager>(); }
    static int Points() { return PlayerDataManager::Profile().DungeonPoints(); }

    void PrepareFolder() {
        Launch();
        Game()->StartGameWithDeck(ObjectLookupTable::GetObject<DeckDefinition>(0), 0);
        Step(3);
        // Each save pushes the one before it into the backups. After 10, 11, 12 and 13 the file
        // holds 13, .bak0 holds 12, .bak1 holds 11 and .bak2 holds 10. The steps between keep the
        // saves from falling together into one write.
        for (int money = 10; money <= 13; ++money) {
            Game()->SetMoney(money);
            Game()->Save(false);
            Step(2);
        }
        // The same for the profile: 4 in the file, then 3, 2 and 1 in the backups.
        for (int points = 1; points <= 4; ++points) {
            PlayerDataManager::Profile().SetDungeonPoints(points);
            Step(2);
        }
        // The cards that the run discovered may unlock others, whose notices are not what the rows look for.
        Preferences::DeleteKey("UnlockQueue");
        Preferences::Save();
        // Comes last, so that a test can damage the files between two launches and not under a
        // running game.
        Restart();
    }

    /// The money of the run that the game would resume, or -1 for none.
    static int SavedMoney() {
        const GameSaveData run = Game()->ReadSavedRun();
        return run.IsInGame ? run.Money : -1;
    }

    /// The title of the notice of the saves that is shown, or empty for none.
    static std::string Notice() {
        const Ref<Entity> notice = Scene::FindByPath("Notifications/Notice");
        return notice->ActiveSelf() ? Scene::FindByPath("Notifications/Saves/Title")->GetComponent<Label>()->Text()
                                    : "";
    }

    /// Makes every write beyond this many bytes fail, as a full disk does.
    static void FillDisk(rlim_t bytes) {
        // By default the signal for a file grown too large ends the process. Ignored, it leaves
        // the write to fail with an error, which is what the game has to cope with.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes, because a process may raise that again up to the hard one.
        // The limit applies to the size of a single file: with 64, a text of 20 bytes can still be
        // written, and files can still be renamed and removed.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for the whole process and not just for the game, so a test lifts it again as
    // soon as the failing part is over.
    static void EmptyDisk() { FillDisk(RLIM_INFINITY); }
};

// Writes straight to the disk without the game's storage, so no backup is made. A link at the path
// is followed, and the file it leads to is overwritten.
void WriteRaw(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// Takes the place of the link first and its target second, the reverse of create_symlink.
void Link(const fs::path& at, const fs::path& target) { fs::create_symlink(target, at); }

/// A file of the player's own, outside the save folder.
fs::path Sideline() { return Application::Current().Options().DataFolder / "elsewhere"; }

/// Gives every card of a saved run an id that no card has.
void WithUnknownCards(const std::string& name) {
    std::string run = SaveFiles::Read(name);
    // The key with its quotes and colon is 19 characters long, so the insertion lands right before
    // the number: an id of 12 becomes 7712. The next search starts there, past the key just
    // handled, and so comes to an end.
    for (std::size_t at = 0; (at = run.find("\"CardDefinitionId\":", at)) != std::string::npos;)
        run.insert(at += 19, "77");
    WriteRaw(PathOf(name), run);
}

/// The saved record with the first match of `pattern` replaced.
void Rewrite(const std::string& name, const std::string& pattern, const std::string& replacement) {
    const std::string text = SaveFiles::Read(name);
    const std::string changed =
        std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
    // A pattern that matches nothing would leave the save undamaged, and the row would then test
    // something else; this stops it instead.
    ASSERT_NE(changed, text) << pattern;
    WriteRaw(PathOf(name), changed);
}

/// The real disk, but with the game kept out of one file, or out of a whole folder, by the player's rights over them.
class LockedDisk final : public DiskFileSystem {
public:
    // File refuses only the reading of one saved file. Folder refuses whatever lies below a
    // folder, though the folder itself can still be seen. Writes lets reading pass and refuses
    // changes. Under File, writes, renames and removals go through, so a file found unchanged was
    // spared by the game and not by this class.
    enum class Lock { File, Folder, Writes };

    LockedDisk(fs::path at, Lock lock) : locked(std::move(at)), lock(lock) {}

    // A flush guards against a loss of power, which no test here stages, and it does not change
    // what is read back.
    void FlushFile(const Path&) override {}
    void FlushFolder(const Path&) override {}

    // Only the Folder lock hides an entry. Under File the name is seen as usual and the refusal
    // comes when the file is read, as with a file that has no read permission.
    Entry EntryAt(const Path& path) override { return Inside(path) ? Entry::Denied : DiskFileSystem::EntryAt(path); }
    std::string ReadSaved(const Path& file, Links links) override {
        if (Inside(file) || (lock == Lock::File && file == locked)) Deny(file);
        return DiskFileSystem::ReadSaved(file, links);
    }
    void Write(const Path& file, std::string_view bytes) override {
        Refuse(file);
        DiskFileSystem::Write(file, bytes);
    }
    void Rename(const Path& from, const Path& to) override {
        // Both ends are checked, since a rename changes the folder it takes from as well as the
        // one it puts into.
        Refuse(from), Refuse(to);
        DiskFileSystem::Rename(from, to);
    }
    void Remove(const Path& file) override {
        Refuse(file);
        DiskFileSystem::Remove(file);
    }
    void CreateFolder(const Path& folder) override {
        Refuse(folder / "");
        DiskFileSystem::CreateFolder(folder);
    }
    bool IsReadOnly(const Path& folder) override {
        // Answers true under Writes alone, so the game can learn of a read-only disk before it
        // tries to write.
        return lock == Lock::Writes && folder.lexically_normal().string().starts_with(locked.string());
    }

private:
    bool Inside(const Path& path) const {
        if (lock != Lock::Folder) return false;
        const std::string name = path.lexically_normal().string();
        // With "/s" locked, "/s/a" is inside. "/s/" is not, as it names the folder itself, and
        // "/sx" is not, thanks to the slash.
        return name.starts_with(locked.string() + "/") && name.size() > locked.string().size() + 1;
    }
    [[noreturn]] static void Deny(const Path& path) {
        // The Denied cause lets a caller tell a file that may not be opened from one whose content
        // is bad: the first is left where it is, the second is set aside.
        throw FileError("Cannot open " + path.string() + ": Permission denied", FileError::Cause::Denied);
    }
    void Refuse(const Path& path) const {
        if (Inside(path)) Deny(path);
        // Unlike Inside, this takes in the folder itself, so creating it is refused too. The error
        // is thrown without the Denied cause.
        if (lock == Lock::Writes && path.lexically_normal().string().starts_with(locked.string()))
            throw FileError("Cannot write " + path.string() + ": Read-only file system");
    }

    fs::path locked;
    Lock lock;
};

// One way of damaging the folder and what the next launch must make of it. The rows fill the
// fields by position and may stop early, so a new field belongs at the end and needs a default;
// one put in between would shift the values of every row.
struct Damage {
    const char* way;
    // Runs after the game has been shut down and before the launch that is tested.
    std::function<void()> damage;
    /// Dungeon points and run money after the launch; -1 for no run.
    int points = 4;
    int money = 13;
    /// Names beside the saves that must be there afterwards, and what they hold ("" for anything, "*" for a link, "-"
    /// for a name that must not be there).
    std::vector<std::pair<std::string, std::string>> left;
    /// A line that the launch logs, with its level.
    LogLevel level = LogLevel::Warning;
    const char* logged = "";
    /// The heading of the notice that the player is shown, if any.
    const char* notice = "";
    /// Play on and save after the launch, which must then succeed.
    bool saveAfter = false;
};

const std::vector<Damage>& Damages() {
    using enum LogLevel;
    const auto write = [](std::string name, std::string text) {
        // Captured by value, because the function returned here runs long after this call and its
        // arguments are gone.
        return [=] { WriteRaw(SaveFiles::PathOf(name), text); };
    };
    const auto remove = [](std::string name) { return [=] { fs::remove(SaveFiles::PathOf(name)); }; };
    const auto folderAt = [](std::string name) {
        // The name is cleared first, since a folder cannot be created where a file stands;
        // removing a name that is not there is no error.
        return [=] { fs::remove(PathOf(name)), fs::create_directory(PathOf(name)); };
    };
    // Through a link, a careless save would write over a file of the player's outside the folder.
    const auto linkAt = [](std::string name) {
        return [=] {
            // The player's file is written first and directly. Its text "mine" is compared at the
            // end of the test, so a save that went through the link would be noticed.
            WriteRaw(Sideline(), "mine");
            fs::remove(PathOf(name)), Link(PathOf(name), Sideline());
        };
    };
    // Something other than a file of the game's, at a name that the next save writes, which must then succeed.
    const auto inTheWay = [](const char* way, std::function<void()> damage, const std::string& name,
                             std::string setAside) {
        // Expects both records as they were, 4 points and 13 money, no notice to the player, and
        // the obstacle moved to its own name with ".damaged" added.
        return Damage{way,
                      std::move(damage),
                      4,
                      13,
                      {{name + ".damaged", std::move(setAside)}},
                      LogLevel::Warning,
                      "not a file that the game made",
                      "",
                      true};
    };
    // A journal that cannot be applied whole applies nothing, and both records stay as they were.
    const auto badJournal = [](const char* way, std::function<void()> damage, std::string setAside,
                               bool saveAfter = false) {
        // Expects 4 points and 13 money although a staged record may lie ready, and the journal
        // itself set aside. The player gets no notice, as nothing was lost.
        return Damage{way,
                      std::move(damage),
                      4,
                      13,
                      {{"journal.damaged", std::move(setAside)}},
                      LogLevel::Error,
                      "journal, so the records",
                      "",
                      saveAfter};
    };
    // A profile of the right shape with a value that the game never writes, which is damage.
    const auto absurdProfile = [](const char* way, std::string pattern, std::string replacement) {
        // The text still parses, so only a check of the values can reject it. The profile then
        // comes from .bak0 with 3 points, while the run keeps its 13.
        return Damage{way,
                      [=] { Rewrite(SaveFiles::Profile, pattern, replacement); },
                      3,
                      13,
                      {{"playerStats.dat.damaged", ""}},
                      LogLevel::Warning,
                      "playerStats.dat from",
                      "Progress restored"};
    };
    // The same of a run save.
    const auto absurdRun = [](const char* way, std::string pattern, std::string replacement) {
        // Here the run falls back to .bak0 with 12 money, and the profile keeps its 4 points.
        return Damage{way,
                      [=] { Rewrite(SaveFiles::Run, pattern, replacement); },
                      4,
                      12,
                      {{"devSave.dat.damaged", ""}},
                      LogLevel::Warning,
                      "devSave.dat from",
                      "Run restored"};
    };
    // Built once, on the first call, and shared by the registration of the tests and by their
    // bodies, which refer to a row by its index. Most rows damage one record and expect it from
    // .bak0 while the other stays as it was. Two rows mark the border of damage: a profile without
    // init still loads with its 4 points, and a run without IsInGame counts as no run (-1). In
    // both, "-" demands that nothing was set aside.
    static const std::vector<Damage> damages = {
        {"profile that is an empty object",
         write(SaveFiles::Profile, "{}"),
         3,
         13,
         {{"playerStats.dat.damaged", "{}"}},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        {"profile whose every key is null",
         write(SaveFiles::Profile, R"({"init":null,"UnlockedCards":null,"Stats":null,"PrestigePerks":null})"),
         3,
         13,
         {{"playerStats.dat.damaged", ""}},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        {"profile that is deleted",
         remove(SaveFiles::Profile),
         3,
         13,
         {},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        {"profile that is a dangling link",
         [] { fs::remove(PathOf(SaveFiles::Profile)), Link(PathOf(SaveFiles::Profile), "gone"); },
         3,
         13,
         {{"playerStats.dat.damaged", "*"}},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        {"profile and every backup unparseable",
         [] {
             // With the file and its three backups all cut short there is nothing to fall back on,
             // so the points start at 0. The run does not suffer and keeps 13.
             for (const char* name :
                  {"playerStats.dat", "playerStats.dat.bak0", "playerStats.dat.bak1", "playerStats.dat.bak2"})
                 WriteRaw(PathOf(name), "{\"init\":tr");
         },
         0,
         13,
         {{"playerStats.dat.damaged", ""}, {"playerStats.dat.bak2.damaged", ""}},
         Warning,
         "No backup of",
         "Progress lost"},
        {"run that does not parse",
         write(SaveFiles::Run, R"({"RunStats":{"Def)"),
         4,
         12,
         {{"devSave.dat.damaged", ""}},
         Warning,
         "devSave.dat from",
         "Run restored"},
        {"run that is an empty object",
         write(SaveFiles::Run, "{}"),
         4,
         12,
         {{"devSave.dat.damaged", "{}"}},
         Warning,
         "devSave.dat from",
         "Run restored"},
        {"run that is deleted", remove(SaveFiles::Run), 4, 12, {}, Warning, "devSave.dat from", "Run restored"},
        {"run whose every card is unknown",
         [] { WithUnknownCards(SaveFiles::Run); },
         4,
         12,
         {{"devSave.dat.damaged", ""}},
         Warning,
         "devSave.dat from",
         "Run restored"},
        inTheWay("link at the run's scratch name", linkAt("devSave.dat.tmp"), "devSave.dat.tmp", "*"),
        inTheWay("link at a backup's scratch name", linkAt("devSave.dat.bak0.tmp"), "devSave.dat.bak0.tmp", "*"),
        badJournal("folder at the journal", folderAt("journal"), "", true),
        inTheWay("folder at a staged record", folderAt("playerStats.dat.next"), "playerStats.dat.next", ""),
        inTheWay("folder at a backup", folderAt("devSave.dat.bak1"), "devSave.dat.bak1", ""),
        inTheWay("folder at a scratch name", folderAt("devSave.dat.tmp"), "devSave.dat.tmp", ""),
        badJournal(
            "journal whose first line is not a record",
            [] {
                // The staged run is the oldest backup, with 10 money. Had the good second line of
                // the journal been applied on its own, the money would be 10 and not 13.
                WriteRaw(PathOf("devSave.dat.next"), SaveFiles::Read("devSave.dat.bak2"));
                WriteRaw(PathOf("journal"), "pl@yerStats\ndevSave\n");
            },
            "pl@yerStats\ndevSave\n"),
        badJournal(
            "journal cut after its first line",
            [] {
                // The staged profile is sound and holds 1 point. A whole journal names both
                // records, so this one must not be applied, and the points stay at 4.
                WriteRaw(PathOf("playerStats.dat.next"), SaveFiles::Read("playerStats.dat.bak2"));
                WriteRaw(PathOf("journal"), "playerStats\n");
            },
            "playerStats\n"),
        {"pipe at the profile",
         [] { fs::remove(PathOf(SaveFiles::Profile)), mkfifo(PathOf(SaveFiles::Profile).c_str(), 0600); },
         3,
         13,
         {{"playerStats.dat.damaged", ""}},
         Error,
         "not a regular file",
         "Progress restored"},
        {"profile of 200 MB",
         [] { fs::resize_file(PathOf(SaveFiles::Profile), std::uintmax_t{200} << 20); },
         3,
         13,
         {{"playerStats.dat.damaged", ""}},
         Error,
         "far too large",
         "Progress restored"},
        badJournal(
            "journal whose staged run is damaged",
            [] {
                // The staged profile is good and the staged run is cut short. Applying just the
                // good one would give 1 point beside a run from another moment, so the expected
                // values are still 4 and 13.
                WriteRaw(PathOf("playerStats.dat.next"), SaveFiles::Read("playerStats.dat.bak2"));
                WriteRaw(PathOf("devSave.dat.next"), "{\"RunSt");
                WriteRaw(PathOf("journal"), "playerStats\ndevSave\n");
            },
            ""),
        {"run unparseable, and its newest backup without cards",
         [] {
             // The newest backup parses but names only cards that do not exist, so it is passed
             // over as well and the run comes from .bak1 with 11 money.
             WithUnknownCards("devSave.dat.bak0");
             WriteRaw(PathOf(SaveFiles::Run), "{\"Ru");
         },
         4,
         11,
         {{"devSave.dat.damaged", ""}},
         Warning,
         "devSave.dat from",
         "Run restored"},
        {"run that is a link to a file outside",
         linkAt(SaveFiles::Run),
         4,
         12,
         {{"devSave.dat.damaged", "*"}},
         Warning,
         "devSave.dat from",
         "Run restored",
         true},
        {"profile with nulls where its records go",
         write(SaveFiles::Profile,
               R"({"init":true,"UnlockedCards":null,"Stats":null,"PrestigePerks":null,"dungeonPoints":null})"),
         3,
         13,
         {{"playerStats.dat.damaged", ""}},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        {"run whose health is not a number",
         [] {
             std::string run = SaveFiles::Read(SaveFiles::Run);
             // The key with its quotes and colon has 9 characters, which puts the position on the
             // first digit. All up to the next comma is replaced, so 100 would become the string
             // "NaN" and the rest of the record stays valid.
             const auto at = run.find("\"Health\":") + 9;
             run.replace(at, run.find(',', at) - at, "\"NaN\"");
             WriteRaw(PathOf(SaveFiles::Run), run);
         },
         4,
         12,
         {{"devSave.dat.damaged", ""}},
         Warning,
         "devSave.dat from",
         "Run restored"},
        {"profile written without init",
         [] { Rewrite(SaveFiles::Profile, R"("init":true,)", ""); },
         4,
         13,
         {{"playerStats.dat.damaged", "-"}},
         Info,
         "Load from"},
        {"run saved without IsInGame",
         [] { Rewrite(SaveFiles::Run, R"("IsInGame":true,)", ""); },
         4,
         -1,
         {{"devSave.dat.damaged", "-"}},
         Info,
         "Load from"},
        {"profile that holds no key of a profile",
         write(SaveFiles::Profile, R"({"Points":4,"Stat":[1]})"),
         3,
         13,
         {{"playerStats.dat.damaged", R"({"Points":4,"Stat":[1]})"}},
         Warning,
         "playerStats.dat from",
         "Progress restored"},
        absurdProfile("profile that has beaten a difficulty of 2147483647", R"("HighestBeatenDifficulties":\[[^\]]*\])",
                      R"("HighestBeatenDifficulties":[0,2147483647])"),
        absurdProfile("profile with a count of -1", R"("Stats":\{"_serializedList":\[[^\]]*\]\})",
                      R"("Stats":{"_serializedList":[{"Key":0,"Value":-1}]})"),
        absurdProfile("profile with a count of 1e308", R"("PlayedHands":\{"_serializedList":\[[^\]]*\]\})",
                      R"("PlayedHands":{"_serializedList":[{"Key":0,"Value":1e308}]})"),
        absurdProfile("profile with a count that is not a number", R"("Stats":\{"_serializedList":\[[^\]]*\]\})",
                      R"("Stats":{"_serializedList":[{"Key":1000,"Value":"NaN"}]})"),
        absurdProfile("profile with a total of 1e308", R"("FloatStats":\{"_serializedList":\[[^\]]*\]\})",
                      R"("FloatStats":{"_serializedList":[{"Key":0,"Value":1e308}]})"),
        absurdProfile("profile with a total that is not a number", R"("FloatStats":\{"_serializedList":\[[^\]]*\]\})",
                      R"("FloatStats":{"_serializedList":[{"Key":1,"Value":"NaN"}]})"),
        absurdRun("run with a difficulty of 2147483647, whose win would damage the profile",
                  R"("DifficultyIndex":-?\d+)", R"("DifficultyIndex":2147483647)"),
        absurdRun("run that has no plays", R"("MaxPlays":\d+)", R"("MaxPlays":0)"),
        {"preferences linked to an endless device",
         [] {
             // Reading this device never reaches an end, so the launch finishes only if the
             // preferences are not simply read to the end of the file. The saves are untouched,
             // hence 4 and 13.
             const fs::path preferences = Application::Current().Options().DataFolder / "preferences.json";
             fs::remove(preferences), Link(preferences, "/dev/zero");
         },
         4,
         13,
         {},
         Warning,
         "The preferences cannot be read"},
    };
    return damages;
}

// The parameter is an index into Damages and not a row, so a test is known by its position and
// named by the row's text.
class DamagedSavesTest : public SaveFolder, public testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedSavesTest, LeavesTheNewestGoodRecordInPlaceAndTheDamageAside) {
    // The damage falls between the shutdown that ends PrepareFolder and the launch below, so the
    // game meets it as it would on a player's disk.
    const Damage& row = Damages()[GetParam()];
    SCOPED_TRACE(row.way);
    PrepareFolder();
    row.damage();
    Launch();

    EXPECT_EQ(Points(), row.points);
    EXPECT_EQ(SavedMoney(), row.money);
    EXPECT_EQ(Notice(), row.notice);
    // Repairing at launch is not enough if the next save trips over the same obstacle. These rows
    // resume the run, save it in both ways, and relaunch to see that 20 money and 5 points reached
    // the disk.
    if (row.saveAfter) {
        Game()->Load();
        Step(3);
        // Once alone, and once with the profile, which a change of money reaches.
        PlayerDataManager::Instance()->Save(true);
        Game()->Save(true);
        Game()->SetMoney(20);
        PlayerDataManager::Profile().SetDungeonPoints(5);
        Game()->Save(true);
        Step(2);
        Relaunch();
        EXPECT_EQ(SavedMoney(), 20);
        EXPECT_EQ(Points(), 5);
    }
    EXPECT_GE(TakeLog(row.level, row.logged), 1) << row.logged;
    for (const auto& [name, text] : row.left) {
        const fs::path path = PathOf(name);
        if (text == std::string("-")) {
            // The status of the name itself is asked for. A plain exists follows links and would
            // call a dangling one absent.
            EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << name;
            continue;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << name;
        if (text == std::string("*")) EXPECT_TRUE(fs::is_symlink(path)) << name;
        else if (!text.empty()) EXPECT_EQ(SaveFiles::Read(name), text) << name;
    }
    // Only the rows that place a link create this file.
    if (fs::exists(Sideline())) {
        std::ifstream outside(Sideline());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "mine");
    }
    // A scratch file left behind would mean a write that was neither finished nor cleaned up. An
    // obstacle set aside as "devSave.dat.tmp.damaged" passes, because its extension is ".damaged".
    for (const auto& entry : fs::directory_iterator(PathOf("")))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    // Takes further errors that some rows log besides the line checked above, without requiring
    // them.
    TakeLog(LogLevel::Error, "Cannot read");
    TakeLog(LogLevel::Error, "journal");
}

INSTANTIATE_TEST_SUITE_P(EachWayOfFailing, DamagedSavesTest, testing::Range<std::size_t>(0, Damages().size()),
                         [](const auto& info) {
                             std::string name = Damages()[info.param].way;
                             // Names of tests may hold only letters, digits and underscores, so
                             // "count of -1" turns into "count_of__1". They must also differ, so
                             // two rows may not be told apart by punctuation alone.
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

class SavesTest : public SaveFolder {
protected:
    /// Launches with the game kept out of `at` as `lock` says.
    void LaunchLocked(const fs::path& at, LockedDisk::Lock lock) {
        // The disk is swapped before the launch, so the very first look at the saves already goes
        // through the lock. After a Restart it has to be put in place again.
        app->GetServices().Provide<FileSystem>(std::make_shared<LockedDisk>(at, lock));
        Launch();
    }
    /// Launches, resumes the saved run and loses it.
    void LoseTheSavedRun() {
        Launch();
        // The run has to be resumed first, as game over ends the run being played and not the one
        // on disk. The steps after it let the save be written.
        Game()->Load();
        Step(3);
        Game()->OnGameOver();
        Step(3);
    }
};

TEST_F(SavesTest, ALostRunNeverComesBackFromABackup) {
    PrepareFolder();
    LoseTheSavedRun();
    Relaunch();
    EXPECT_EQ(SavedMoney(), -1);
    EXPECT_FALSE(fs::exists(PathOf("devSave.dat.damaged")));

    Restart();
    // With the record gone too, a backup is the one place left from which the lost run could
    // return. None of 12, 11 or 10 may come back; the game logs the missing file and shows the
    // player nothing.
    fs::remove(PathOf(SaveFiles::Run));
    Launch();
    EXPECT_EQ(SavedMoney(), -1);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(TakeLog(LogLevel::Error, "it is missing, though it has backups"), 1);
}

TEST_F(SavesTest, AFailedSaveLeavesTheFileAndEveryBackupAsTheyWere) {
    PrepareFolder();
    Launch();
    std::map<std::string, std::string> before;
    for (const char* name : {"playerStats.dat", "playerStats.dat.bak0", "playerStats.dat.bak1", "playerStats.dat.bak2"})
        before[name] = SaveFiles::Read(name);
    // Any profile is longer than 64 bytes, so this save fails part of the way through.
    FillDisk(64);
    PlayerDataManager::Profile().SetDungeonPoints(9);
    Step(2);
    EmptyDisk();
    EXPECT_GE(TakeLog(LogLevel::Error, "playerStats.dat"), 1);
    for (const auto& [name, text] : before) EXPECT_EQ(SaveFiles::Read(name), text) << name;
    // The half-written scratch file must be gone as well.
    for (const auto& entry : fs::directory_iterator(PathOf("")))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

    PlayerDataManager::Profile().SetDungeonPoints(10);
    Step(2);
    // The next good save pushes the profile from before the failure, with 4 points, into .bak0.
    // The 9 that was never saved leaves no trace among the backups.
    EXPECT_EQ(SaveFiles::Read("playerStats.dat.bak0"), before["playerStats.dat"]);
}

TEST_F(SavesTest, OnAFullDiskTheBackupIsReadButNotSaidToBeInPlace) {
    PrepareFolder();
    WriteRaw(PathOf(SaveFiles::Profile), "{}");
    FillDisk(64);
    Launch();
    // Lifted right after the launch, whose repair is the part that has to fail.
    EmptyDisk();
    EXPECT_EQ(Points(), 3);
    // The wording differs from "Progress restored", because the file on disk is still the damaged
    // one.
    EXPECT_EQ(Notice(), "Progress read from a backup");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Restored"), 0);
    EXPECT_GE(TakeLog(LogLevel::Warning, "cannot put it in place yet"), 1);
    // A rename would succeed even on the full disk. That the file keeps its name shows it is not
    // set aside before a backup can take its place.
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Profile), "{}");
    TakeLog(LogLevel::Error, "playerStats.dat");
}

// Killed after the journal of game over was written: the launch finishes that save, and must drop the lost run's
// backups as the save would have.
TEST_F(SavesTest, AGameOverFinishedAtLaunchStillDropsTheLostRun) {
    PrepareFolder();
    // A default record holds no run, so it stands for the save that game over makes. The journal
    // below names both staged records, one to a line, which makes it complete and fit to be
    // applied.
    WriteRaw(PathOf("devSave.dat.next"), Json::ToText(GameSaveData{}));
    WriteRaw(PathOf("playerStats.dat.next"), SaveFiles::Read(SaveFiles::Profile));
    WriteRaw(PathOf("journal"), "playerStats\ndevSave\n");
    Launch();
    EXPECT_EQ(SavedMoney(), -1);

    Restart();
    // Removing the record makes the launch look to the backups, where the run with 12 money would
    // still be found had they been kept.
    fs::remove(PathOf(SaveFiles::Run));
    Launch();
    EXPECT_EQ(SavedMoney(), -1);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(TakeLog(LogLevel::Error, "it is missing, though it has backups"), 1);
}

// The player keeps the profile in a folder of their own, and the save folder holds a link to it.
TEST_F(SavesTest, AProfileThatIsALinkIsReadThroughAndThenReplacedByAFileOfTheGamesOwn) {
    PrepareFolder();
    const fs::path copy = Application::Current().Options().DataFolder / "synced" / "playerStats.dat";
    fs::create_directories(copy.parent_path());
    // The 9 occurs in none of the backups, so the points read after the launch can only have come
    // through the link.
    Rewrite(SaveFiles::Profile, R"("dungeonPoints":4)", R"("dungeonPoints":9)");
    // The file is moved and not copied, which frees its name for the link.
    fs::rename(PathOf(SaveFiles::Profile), copy);
    Link(PathOf(SaveFiles::Profile), copy);
    const std::string copied = SaveFiles::Read(SaveFiles::Profile);
    Launch();
    EXPECT_EQ(Points(), 9);
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(fs::exists(PathOf("playerStats.dat.damaged")));

    PlayerDataManager::Profile().SetDungeonPoints(10);
    Step(2);
    // Asks about the name itself, since following a link would report a regular file in either
    // case.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf(SaveFiles::Profile))));
    EXPECT_EQ(SaveFiles::Read("playerStats.dat.bak0"), copied);
    std::ifstream outside(copy);
    // The save replaced the link and did not write through it, so the player's own copy still
    // holds 9 points while .bak0 has the text that was read from it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), copied);
    Relaunch();
    EXPECT_EQ(Points(), 10);
}

// One record that cannot be opened: the file, what the launch gives instead, and what the player
// is told.
struct Unopened {
    std::string record;
    /// Dungeon points and run money after the launch.
    int points;
    int money;
    const char* notice;
};

class UnopenedSaveTest : public SavesTest, public testing::WithParamInterface<Unopened> {};

// As for a file of mode 000, or one of another owner.
TEST_P(UnopenedSaveTest, IsLeftAsItIsAndPlayedOnFromItsBackupWhileTheOtherRecordIsSaved) {
    const Unopened& row = GetParam();
    PrepareFolder();
    const std::string before = SaveFiles::Read(row.record);
    // The locked record comes from .bak0, so a locked profile gives 3 points beside 13 money, and
    // a locked run gives 4 points beside 12.
    LaunchLocked(PathOf(row.record), LockedDisk::Lock::File);
    EXPECT_EQ(Points(), row.points);
    EXPECT_EQ(SavedMoney(), row.money);
    EXPECT_EQ(Notice(), row.notice);

    Game()->Load();
    Step(3);
    // Both records are changed, so that one save has to be held back while the other goes through.
    Game()->SetMoney(30);
    Game()->Save(false);
    PlayerDataManager::Profile().SetDungeonPoints(7);
    Step(3);
    // The lock would let a write pass, so the unchanged text shows that the game kept from
    // replacing a file it could not read.
    EXPECT_EQ(SaveFiles::Read(row.record), before);
    if (row.record == SaveFiles::Profile)
        EXPECT_EQ(Json::FromText<GameSaveData>(SaveFiles::Read(SaveFiles::Run)).Money, 30);
    else EXPECT_EQ(Json::FromText<PlayerStats>(SaveFiles::Read(SaveFiles::Profile)).DungeonPoints(), 7);
    // Not being allowed to read a file says nothing about its content, so it is not treated as
    // damaged.
    EXPECT_FALSE(fs::exists(PathOf(row.record + ".damaged")));
    EXPECT_GE(TakeLog(LogLevel::Warning, "nothing is saved over it"), 1);
}

INSTANTIATE_TEST_SUITE_P(ProfileOrRun, UnopenedSaveTest,
                         testing::Values(Unopened{SaveFiles::Profile, 3, 13, "Progress not opened"},
                                         Unopened{SaveFiles::Run, 4, 12, "Run not opened"}),
                         [](const auto& info) { return info.param.record == SaveFiles::Profile ? "Profile" : "Run"; });

// The run played on from the backup of a run save that cannot be opened is lost as any other, and the file stays.
TEST_F(SavesTest, ARunPlayedFromTheBackupOfARunSaveNotOpenedNeverComesBackOnceLost) {
    PrepareFolder();
    const std::string before = SaveFiles::Read(SaveFiles::Run);
    LaunchLocked(PathOf(SaveFiles::Run), LockedDisk::Lock::File);
    Game()->Load();
    Step(3);
    Game()->OnGameOver();
    Step(3);
    // The reload reads the saves again within the same launch, and must not offer the backup's 12
    // money once more.
    Game()->ReloadScene();
    Step(3);
    EXPECT_EQ(SavedMoney(), -1) << "in the same launch";
    Restart();
    // The locked file still holds the run with 13 money and may not be rewritten, so its end has
    // to be remembered somewhere else to last until this launch.
    LaunchLocked(PathOf(SaveFiles::Run), LockedDisk::Lock::File);
    EXPECT_EQ(SavedMoney(), -1) << "at the next launch";
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Run), before);
    TakeLog(LogLevel::Warning, "nothing is saved over it");
}

// As for a save folder of mode 000, which not even its names can be read from.
TEST_F(SavesTest, ASaveFolderThatCannotBeSearchedStillLetsTheGameStart) {
    PrepareFolder();
    // Called on the empty name, PathOf gives the folder with a closing slash. The parent of that
    // is the folder itself, without the slash that the lock's comparison adds.
    LaunchLocked(PathOf("").parent_path(), LockedDisk::Lock::Folder);
    // The backups lie in the same folder and are out of reach too, so there are neither points nor
    // a run, and the game has to come up at its main menu.
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(SavedMoney(), -1);
    EXPECT_EQ(Notice(), "Progress not opened");
    EXPECT_TRUE(Game()->OnMainMenu());
    TakeLog(LogLevel::Warning, "cannot be searched");
}

// The folders of the saves, made into files from outside.
TEST_F(SavesTest, AFileWhereTheSaveFolderBelongsIsSetAsideForTheFolder) {
    // First the save folder itself is a file, then the folder above it. The second case makes the
    // game create two levels again.
    for (const fs::path& blocked : {PathOf("").parent_path(), PathOf("").parent_path().parent_path()}) {
        SCOPED_TRACE(blocked.string());
        // The game from the round before must be shut down before its folders are deleted.
        Restart();
        fs::remove_all(PathOf("").parent_path().parent_path());
        fs::create_directories(blocked.parent_path());
        WriteRaw(blocked, "not a folder");
        Launch();
        Game()->StartGameWithDeck(ObjectLookupTable::GetObject<DeckDefinition>(0), 0);
        Step(3);
        Game()->SetMoney(17);
        Game()->Save(true);
        Relaunch();
        EXPECT_EQ(SavedMoney(), 17);
        std::ifstream aside(blocked.string() + ".damaged");
        // The file in the way is renamed and not deleted, so its text can still be found.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not a folder");
        EXPECT_GE(TakeLog(LogLevel::Warning, "where a folder of the saves belongs"), 1);
    }
}

// After a real game over no run was in progress, so a damaged record of no run takes nothing from the player.
TEST_F(SavesTest, ADamagedRecordOfNoRunIsNotToldAsALostRun) {
    PrepareFolder();
    LoseTheSavedRun();
    Restart();
    // Cut off inside the word false, so the record itself can no longer say that no run was in
    // progress.
    WriteRaw(PathOf(SaveFiles::Run), R"({"IsInGame":fa)");
    Launch();
    EXPECT_EQ(SavedMoney(), -1);
    // Neither a restored nor a lost run may be announced, since the last one had already ended.
    EXPECT_EQ(Notice(), "");
    TakeLog(LogLevel::Error, "Cannot read");
}

TEST_F(SavesTest, ANoticeOfABackupThatCannotBePutInPlaceIsToldOnceInALaunch) {
    PrepareFolder();
    WriteRaw(PathOf(SaveFiles::Run), "{\"RunSt");
    FillDisk(64);
    Launch();
    EXPECT_EQ(Notice(), "Run read from a backup");
    EXPECT_EQ(SavedMoney(), 12);
    NotificationUI::Instance()->OnSkip();
    // The file could not be replaced on the full disk, so the reload meets the same damage and
    // reads the same backup. The notice was dismissed before that and must not return.
    Game()->ReloadScene();
    Step(3);
    EmptyDisk();
    EXPECT_EQ(Notice(), "");
    TakeLog(LogLevel::Error, "");
}

// The disk takes no more, or no writes at all, from some moment in a run on.
class FailingDiskTest : public SaveFolder, public testing::WithParamInterface<bool> {
protected:
    bool ReadOnly() const { return GetParam(); }
    // The two ways differ in what still works. A full disk takes files of up to 64 bytes and
    // removals, while a read-only one refuses both.
    void FailDisk() {
        if (ReadOnly())
            app->GetServices().Provide<FileSystem>(
                std::make_shared<LockedDisk>(PathOf("").parent_path(), LockedDisk::Lock::Writes));
        else FillDisk(64);
    }
    // Undoes the failure in the way it was caused: the file system is a service of the
    // application, the size limit belongs to the process.
    void Mend() {
        if (ReadOnly()) app->GetServices().Provide<FileSystem>(std::make_shared<UnflushedFileSystem>());
        else EmptyDisk();
    }
};

TEST_P(FailingDiskTest, ASaveThatFailsIsToldOnceAndAgainAtTheEndOfTheRunWhichStaysOver) {
    PrepareFolder();
    Launch();
    Game()->Load();
    Step(3);
    FailDisk();
    Game()->SetMoney(40);
    Game()->Save(false);
    Step(2);
    EXPECT_EQ(Notice(), "Not saved");
    NotificationUI::Instance()->OnSkip();
    // Gives the dismissed notice time to go, so that the check below sees a new one or none.
    StepSeconds(1);
    Game()->SetMoney(41);
    Game()->Save(false);
    Step(2);
    // The second save fails just as the first did, but repeating the notice at each save would
    // only disturb the player.
    EXPECT_EQ(Notice(), "");

    Game()->OnGameOver();
    Step(3);
    // At the end of a run the failure matters again, because the finished run could otherwise be
    // resumed.
    EXPECT_EQ(Notice(), "Not saved");
    Game()->ReloadScene();
    Step(3);
    EXPECT_EQ(SavedMoney(), -1) << "in the same launch";
    // A full disk still lets the run's file be removed; a read-only one takes the record once it can be written to,
    // here as the game quits.
    if (ReadOnly()) Mend();
    // On a full disk the game quits while writes still fail, so the end of the run must already be
    // settled by then.
    Restart();
    // Needed after the restart in both cases: it lifts the size limit, or gives the restarted
    // application a disk that can be written to.
    Mend();
    Launch();
    EXPECT_EQ(SavedMoney(), -1) << "at the next launch";
    TakeLog(LogLevel::Error, "");
}

TEST_P(FailingDiskTest, ASaveThatStillFailsIsToldAgainWhenTheRunIsWon) {
    PrepareFolder();
    Launch();
    Game()->Load();
    Step(3);
    FailDisk();
    Game()->Save(true);
    Step(2);
    EXPECT_EQ(Notice(), "Not saved");
    NotificationUI::Instance()->OnSkip();
    StepSeconds(1);

    // Sets the run just before its end instead of playing up to it. The active WinBanner below
    // confirms that these calls really reach the win.
    Game()->GameOverAnte = Game()->Ante + 1;
    Game()->BlindSelectIndex = 2;
    Game()->OnMatchWin();
    Game()->ShowMatchSelectMenu();
    Game()->OnRewardsContinue();
    Step(3);
    EXPECT_TRUE(Scene::FindByPath("WinBanner")->ActiveSelf());
    EXPECT_EQ(Notice(), "Not saved");
    Mend();
    TakeLog(LogLevel::Error, "");
}

// There the game-over save fails, and so does the removal of the run it ends, as on a read-only disk.
TEST(DiskTest, AFolderThatThePlayerMayNotWriteToTakesNoWrites) {
    if (::geteuid() == 0) GTEST_SKIP() << "the rights over a folder do not hold for root";
    const TemporaryFolder scratch;
    const fs::path locked = scratch.Path() / "0";
    fs::create_directory(locked);
    // Asked first with the usual rights, so that the later answer is known to come from the change
    // of rights alone.
    EXPECT_FALSE(DiskFileSystem().IsReadOnly(locked));
    // Reading and searching stay allowed and only writing is taken away.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(DiskFileSystem().IsReadOnly(locked));
    // The rights are given back before the temporary folder goes out of scope.
    fs::permissions(locked, fs::perms::owner_all);
}

// Nothing on such a disk can say that the run it holds has ended since, so the player is warned.
TEST_F(SavesTest, ARunOnADiskThatTakesNoWritesIsOfferedWithAWarning) {
    PrepareFolder();
    LaunchLocked(PathOf("").parent_path(), LockedDisk::Lock::Writes);
    // The run is read from its own file and not from a backup, as reading works; the warning is
    // about writing alone.
    EXPECT_EQ(SavedMoney(), 13);
    EXPECT_EQ(Notice(), "Saves cannot be written");
}

// False stands for the full disk and true for the read-only one, so both tests of the fixture run
// in each way.
INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, FailingDiskTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ReadOnly" : "Full"; });

} // namespace
