/*
 * Runs the save store against both the ordinary test files and an in-memory disk that can fail at
 * a chosen operation. The breakdown tests share one loop: fill a new disk, set its failing
 * operation, run a save or a recovery, mend the disk and check what is left, then move the failure
 * one operation later until the action gets through. What survives depends on two layers the disk
 * keeps, the current state and the flushed state, so a missing flush in the store shows up as a
 * lost or empty record.
 */
#include "run/storage/SaveLoadManager.h"

#include <map>

#include "support/engine/EngineTest.h"
#include "support/game/SaveFiles.h"

using testing::AnyOf;

namespace {

struct Note {
    int Number = 0;

    // The name given here becomes the key in the stored text, which the tests compare literally,
    // as in {"Number":5}.
    static void Describe(Schema<Note>& type) { type.Field("Number", &Note::Number); }
};

/// A disk in memory that knows what has really reached it, and that breaks down at a chosen operation.
class FragileDisk final : public FileSystem {
public:
    enum class Mishap { OneFailure, PowerCutKeepingNames, PowerCutLosingNames };

    // Lets `operations` operations succeed and fails the next one, so 0 breaks the very first.
    void BreakAfter(int operations, Mishap kind) {
        countdown = operations;
        mishap = kind;
    }

    /// Mends the disk, and says whether it had broken down.
    bool Reboot() {
        countdown = -1;
        // After a power cut each file falls back to its flushed bytes, and one that was never
        // flushed comes back empty. Names fall back to the last folder flush only for
        // PowerCutLosingNames. A single failure loses nothing.
        if (broken && mishap != Mishap::OneFailure) {
            if (mishap == Mishap::PowerCutLosingNames) names = flushedNames;
            for (const auto& [path, file] : names) file->bytes = file->flushedBytes;
            // What survived the cut is on the disk for good, so it becomes the flushed state that
            // a later cut would return to.
            flushedNames = names;
        }
        return std::exchange(broken, false);
    }

    // Asking about a name does not count as an operation and still works on a dead disk, so a file
    // can be seen there while reading it throws.
    bool Exists(const Path& path) override { return names.contains(path); }
    Entry EntryAt(const Path& path) override { return names.contains(path) ? Entry::File : Entry::Missing; }
    std::string Read(const Path& file) override {
        Operate();
        return names.at(file)->bytes;
    }
    std::string ReadSaved(const Path& file, Links) override { return Read(file); }
    void Write(const Path& file, std::string_view bytes) override {
        // Checked before anything is touched, because the lines below change the disk before they
        // reach Operate.
        if (IsDead()) throw FileError("the disk broke down");
        // A write cannot replace a file in place. A leftover from a broken save therefore blocks
        // the next one that wants the same name, unless it is removed or renamed first.
        if (names.contains(file)) throw FileError("a file stands in the way");
        std::shared_ptr<File>& target = names[file];
        if (!target) target = std::make_shared<File>();
        target->flushedBytes.clear();
        // Half of the bytes are in place when the operation may fail, so a breakdown here leaves a
        // torn file behind.
        target->bytes = bytes.substr(0, bytes.size() / 2);
        Operate();
        target->bytes = bytes;
    }
    void FlushFile(const Path& file) override {
        Operate();
        names.at(file)->flushedBytes = names.at(file)->bytes;
    }
    void Rename(const Path& from, const Path& to) override {
        Operate();
        // Replaces whatever stood at `to`. The flushed bytes move along with the file, but the new
        // name outlasts a name-losing cut only after FlushFolder.
        names[to] = names.extract(from).mapped();
    }
    void FlushFolder(const Path&) override {
        Operate();
        flushedNames = names;
    }
    void CreateFolder(const Path&) override { Operate(); }
    bool IsReadOnly(const Path&) override { return false; }
    void Remove(const Path& file) override {
        Operate();
        // The name stays in `flushedNames` until the next folder flush, so a name-losing cut
        // brings the file back.
        names.erase(file);
    }

private:
    struct File {
        std::string bytes;
        std::string flushedBytes;
    };

    bool IsDead() const { return broken && mishap != Mishap::OneFailure; }
    void Operate() {
        // The countdown drops only while the disk lives. Once it has passed zero it stays
        // negative, so after OneFailure later operations succeed, while after a power cut each one
        // throws until Reboot.
        if (!IsDead() && countdown-- != 0) return;
        broken = true;
        throw FileError("the disk broke down");
    }

    std::map<Path, std::shared_ptr<File>> names;
    // Shares its File objects with `names`, so flushing a file's bytes counts under its old name
    // as well as under its new one.
    std::map<Path, std::shared_ptr<File>> flushedNames;
    int countdown = -1;
    Mishap mishap = Mishap::OneFailure;
    bool broken = false;
};

class SaveLoadManagerTest : public EngineTest {
protected:
    void SaveNumbers(int last) {
        for (int number = 1; number <= last; ++number) store->Save("note", Note{number});
    }

    /// Runs `action` once for each way of breaking down at each of its operations, on a disk that `prepare` has filled.
    int AtEveryBreakdown(auto prepare, auto action, auto check) {
        using enum FragileDisk::Mishap;
        int breakdowns = 0;
        for (const auto mishap : {OneFailure, PowerCutKeepingNames, PowerCutLosingNames})
            for (int operations = 0;; ++operations, ++breakdowns) {
                SCOPED_TRACE(Format("mishap {0} after {1} operations", mishap, operations));
                const auto disk = std::make_shared<FragileDisk>();
                // The store outlives the rounds while the disk is replaced in each, so these tests
                // rely on the store using the file system provided last.
                app->GetServices().Provide<FileSystem>(disk);
                prepare();
                // Set only after `prepare`, so that the operations which fill the disk are not
                // counted.
                disk->BreakAfter(operations, mishap);
                action();
                // An action that got through unbroken has no operations left to fail, which ends
                // this mishap. One with 8 operations breaks in rounds 0 to 7 and passes in round
                // 8, adding 8 to the count.
                if (!disk->Reboot()) break;
                check();
            }
        return breakdowns;
    }

    Note Recover() {
        SaveLoadManager::Recovery outcome{};
        return store->LoadOrRecover<Note>("note", outcome);
    }

    Ref<SaveLoadManager> store = Entity::Create("FileStore")->AddComponent<SaveLoadManager>();
};

TEST_F(SaveLoadManagerTest, KeepsTheLastFourRecordsNewestFirst) {
    // Each save pushes the older records down one place, so after five saves number 1 has dropped
    // off the end.
    SaveNumbers(5);
    EXPECT_EQ(SaveFiles::Read("note.dat"), R"({"Number":5})");
    EXPECT_EQ(SaveFiles::Read("note.dat.bak0"), R"({"Number":4})");
    EXPECT_EQ(SaveFiles::Read("note.dat.bak1"), R"({"Number":3})");
    EXPECT_EQ(SaveFiles::Read("note.dat.bak2"), R"({"Number":2})");
    EXPECT_EQ(SaveFiles::Read("note.dat.bak3"), "");
}

TEST_F(SaveLoadManagerTest, ASaveThatBreaksDownAnywhereLeavesTheOldRecordOrTheNew) {
    bool reportedSuccess = false;
    const int breakdowns =
        AtEveryBreakdown([&] { SaveNumbers(4); }, [&] { reportedSuccess = store->Save("note", Note{5}); },
                         [&] {
                             EXPECT_FALSE(reportedSuccess);
                             EXPECT_EQ(TakeLog(LogLevel::Error, "the disk broke down"), 1);
                             EXPECT_THAT(store->Load<Note>("note", false).Number, AnyOf(4, 5));
                             // Saving again proves that nothing the broken save left behind stands
                             // in the way of the next one.
                             EXPECT_TRUE(store->Save("note", Note{6}));
                             EXPECT_EQ(store->Load<Note>("note", false).Number, 6);
                         });
    // Guards against a loop that hardly ran: three mishaps with at least eight operations each on
    // average.
    EXPECT_GE(breakdowns, 3 * 8);
}

TEST_F(SaveLoadManagerTest, RecordsSavedTogetherAreBothOldOrBothNewAndNeverComeBackOverALaterOne) {
    const auto saveBoth = [&](int number) { store->SaveTogether("note", Note{number}, "twin", Note{number}); };
    const auto number = [&](const char* name) { return store->Load<Note>(name, false).Number; };
    AtEveryBreakdown([&] { saveBoth(1); }, [&] { saveBoth(2); },
                     [&] {
                         EXPECT_THAT(number("note"), AnyOf(1, 2));
                         EXPECT_EQ(number("twin"), number("note"));
                     });
    AtEveryBreakdown([&] { saveBoth(1); }, [&] { saveBoth(2); },
                     [&] {
                         // If the broken joint save were completed only after this one, it would
                         // put 1 or 2 back over the 3.
                         store->Save("twin", Note{3});
                         EXPECT_EQ(number("twin"), 3);
                     });
    TakeLog(LogLevel::Error, "the disk broke down");
}

TEST_F(SaveLoadManagerTest, ADiskThatIsOutOfReachIsNotTakenForAFreshStart) {
    const auto disk = std::make_shared<FragileDisk>();
    app->GetServices().Provide<FileSystem>(disk);
    SaveNumbers(2);
    disk->BreakAfter(0, FragileDisk::Mishap::PowerCutKeepingNames);
    // The exception matters: a default Note here would pass an unreachable record off as a new
    // game.
    EXPECT_THROW(Recover(), FileError);
    disk->Reboot();
    EXPECT_EQ(Recover().Number, 2);
    TakeLog(LogLevel::Error, "the disk broke down");
}

TEST_F(SaveLoadManagerTest, ARecoveryThatBreaksDownAnywhereIsFinishedByTheNextLoad) {
    const auto prepare = [&] {
        SaveNumbers(4);
        // Cuts the newest record short, so that recovery has to fall back on number 3, the first
        // backup.
        SaveFiles::Write("note.dat", R"({"Numb)");
    };
    const auto recover = [&] { Guarded(nullptr, [&] { Recover(); }); };
    AtEveryBreakdown(prepare, recover, [&] {
        EXPECT_EQ(Recover().Number, 3);
        EXPECT_EQ(SaveFiles::Read("note.dat.damaged"), R"({"Numb)");
    });
    TakeLog(LogLevel::Error, "");
}

TEST_F(SaveLoadManagerTest, AMissingFileIsAFreshRecordAndAnUnreadableOneIsKeptAside) {
    EXPECT_EQ(store->Load<Note>("note", false).Number, 0);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No Note save file found at path"), 1);

    SaveFiles::Write("note.dat", "ashes");
    EXPECT_THAT([&] { store->Load<Note>("note", false); },
                testing::ThrowsMessage<std::runtime_error>("Failed to load"));
    EXPECT_EQ(store->Load<Note>("note", true).Number, 0);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Cannot read"), 2);
    // Five saves would have pushed the unreadable text out of the backups, so it must be kept
    // apart from them.
    SaveNumbers(5);
    EXPECT_EQ(SaveFiles::Read("note.dat.damaged"), "ashes");
}

struct Meddler {
    int Number = 0;

    static void Describe(Schema<Meddler>& type) { type.Field("Number", &Meddler::Number); }
    void OnBeforeSerialize() {
        SaveLoadManager::Instance()->Save("note", Note{9});
        // Refused like the save above, the load yields a default Note. Number stays 0, where a
        // load that ran would have brought 1 or 9.
        Number = SaveLoadManager::Instance()->Load<Note>("note", true).Number;
    }
};

TEST_F(SaveLoadManagerTest, RefusesASaveOrALoadFromWithinAnother) {
    SaveNumbers(1);
    EXPECT_TRUE(store->Save("meddler", Meddler{}));
    EXPECT_EQ(SaveFiles::Read("meddler.dat"), R"({"Number":0})");
    EXPECT_EQ(SaveFiles::Read("note.dat"), R"({"Number":1})");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Operation already in progress"), 2);
}

} // namespace
