/*
 * Runs coroutines on probe objects and checks in which frame they go on, and what ends them. The
 * small routines of the fixture write to a shared list of notes stamped with the frame number, so
 * one comparison covers both order and timing. The last tests send work to other threads and check
 * that its continuation comes back on the main thread in a stepped frame.
 */
#include <thread>

#include "engine/core/BackgroundTask.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RoutineTest : public EngineTest {
protected:
    void Note(std::string_view what) { notes.push_back(Format("{0}@{1}", what, Time::FrameCount())); }

    Routine After(RoutineWait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    Routine AfterRoutine(Routine routine, std::string what) {
        co_await routine;
        Note(what);
    }
    Routine AfterHandle(RoutineHandle handle, std::string what) {
        co_await handle;
        Note(what);
    }
    // Waits a frame first, so that the action runs inside a resumed routine and not within
    // StartRoutine. "ran on" shows that the body went on after the action, "resumed" that it also
    // survived the next wait.
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        Note("ran on");
        co_await NextFrame();
        Note("resumed");
    }
    // The vector is taken by value because a coroutine keeps its parameters across waits; a
    // reference to the caller's temporary would dangle after the first one.
    Routine ReadLater(std::vector<Ref<Probe>> probes) {
        co_await WaitSeconds(0.05);
        Note(probes[0]->ObjectName() + (probes[0] ? " lives" : " is gone"));
    }

    Ref<Probe> owner = Probe::Create("Owner");
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Time::SetScale(2);
    // Creating a routine does not run it, so "never" must not appear in the notes.
    const Routine neverStarted = After(NextFrame(), "never");
    owner->StartRoutine(After(WaitUntil([] { return true; }), "at once"));
    owner->StartRoutine(After(EndOfFrame(), "end"));
    owner->StartRoutine(After(WaitSeconds(0), "zero"));
    owner->StartRoutine(AfterRoutine({}, "empty"));
    owner->StartRoutine(After(WaitUntil([] { return Time::FrameCount() == 4; }), "condition"));
    owner->StartRoutine(AfterRoutine(After(WaitSeconds(0.1), "scaled"), "nested"));
    owner->StartRoutine(AfterHandle(owner->StartRoutine(After(WaitRealSeconds(0.1), "real")), "handle"));
    Step(10);
    // At scale 2 a frame of 1/60 s is 1/30 s of game time, so 0.1 s takes 3 frames, while 0.1 real
    // seconds take 6. A condition that already holds does not wait at all, hence frame 0. Whoever
    // awaits a routine goes on in the frame in which that routine ends.
    EXPECT_THAT(notes, ElementsAre("at once@0", "zero@1", "empty@1", "end@1", "scaled@3", "nested@3", "condition@4",
                                   "real@6", "handle@6"));
}

TEST_F(RoutineTest, ItEndsWithItsOwnerAndFreesWhoeverAwaitsIt) {
    const Ref<Probe> sleeper = Probe::Create("Sleeper");
    const Ref<Probe> watcher = Probe::Create("Watcher");
    sleeper->StartRoutine(After(WaitSeconds(1), "deactivated"));
    watcher->StartRoutine(AfterHandle(owner->StartRoutine(After(WaitSeconds(1), "destroyed")), "watcher"));
    sleeper->GetEntity()->SetActive(false);
    // Activating the entity again does not bring back the routine that its deactivation ended.
    sleeper->GetEntity()->SetActive(true);
    Destroy(owner);
    StepSeconds(2);
    // The 2 s outlast both waits of 1 s, so the two ended routines would have left notes by now.
    // The watcher goes on although the routine it awaited never finished.
    EXPECT_THAT(notes, ElementsAre("watcher@2"));
}

TEST_F(RoutineTest, WhatItWasPassedCanStillBeReadAfterItsDestruction) {
    const Ref<Probe> card = Probe::Create("Card");
    owner->StartRoutine(ReadLater({card}));
    Destroy(card->GetEntity());
    Step(4);
    // The reference tests as false after the destruction, yet the name can still be read through
    // it. The wait of 0.05 s is 3 frames.
    EXPECT_THAT(notes, ElementsAre("Card is gone@3"));
    EXPECT_EQ(card.Peek(), nullptr);
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    const std::function<void(const Ref<Probe>&)> ways[] = {
        [](const Ref<Probe>& self) { self->StopAllRoutines(); },
        [](const Ref<Probe>& self) { self->GetEntity()->SetActive(false); },
        [](const Ref<Probe>& self) { Destroy(self->GetEntity()); },
    };
    for (const auto& stop : ways) {
        notes.clear();
        const Ref<Probe> self = Probe::Create("Self");
        // The action holds references to locals of this loop, so the steps that run it must come
        // before the iteration ends.
        self->StartRoutine(AfterRoutine(Do([&] { stop(self); }), "outer"));
        Step(4);
        // A single note means that neither "resumed" nor "outer" followed. The frame number is
        // left open because frames go on counting from one way to the next.
        EXPECT_THAT(notes, ElementsAre(testing::StartsWith("ran on")));
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainWithOneErrorLine) {
    owner->StartRoutine(AfterRoutine(Do([] { throw std::runtime_error("broken"); }), "outer"));
    Step(4);
    // The throw skips "ran on", and the awaiting outer routine ends as well without its note.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(TakeLog(LogLevel::Error, "Owner (Probe): broken"), 1);
}

TEST_F(RoutineTest, BackgroundWorkContinuesOnTheMainThreadAtTheNextFrameAndIsStoppedByQuitting) {
    // The default id stands for no thread, so it also tells that the continuation has not run yet.
    std::thread::id continuedOn;
    RunInBackground(
        owner, [](const std::stop_token&) { throw std::runtime_error("failed"); },
        [&](const std::exception_ptr& failure) {
            EXPECT_TRUE(failure);
            continuedOn = std::this_thread::get_id();
        });
    const std::int64_t started = Time::FrameCount();
    ASSERT_TRUE(AwaitRealWork([&] { return continuedOn != std::thread::id(); }));
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
    EXPECT_EQ(Time::FrameCount(), started + 1) << "Awaited work reports back at the very next frame";

    // This work ends when a stop is requested and not before, so the short wait below has to time
    // out. Restart must request that stop, and the continuation must not run even then.
    RunInBackground(
        {},
        [](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
        },
        [](const std::exception_ptr&) { FAIL(); });
    EXPECT_FALSE(AwaitBackgroundTasks(std::chrono::milliseconds(1)));
    Restart();
}

TEST_F(RoutineTest, WorkThatAContinuationStartsReportsBackAtTheFrameAfterHoweverSoonItEnds) {
    RunInBackground(
        {}, [](const std::stop_token&) {},
        [this](const std::exception_ptr&) {
            Note("first");
            RunInBackground({}, [](const std::stop_token&) {}, [this](const std::exception_ptr&) { Note("second"); });
            // As a busy machine may have it: the second is done before the frame has gone on.
            ASSERT_TRUE(AwaitBackgroundTasks(std::chrono::minutes(1)));
        });
    // The first work is done before any step, so its continuation runs in frame 1. The second is
    // also done within that frame, but must still wait for frame 2.
    ASSERT_TRUE(AwaitBackgroundTasks(std::chrono::minutes(1)));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("first@1", "second@2"));
}

} // namespace
