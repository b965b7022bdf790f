/*
 * Tests event channels, which are assets that pass a trigger on to listeners in the scene. The
 * listeners write into a `Diary` on the scene's root, and `Take` empties it, so each check sees
 * only what came since the last one. Channel types and `Diary` have to be registered before YAML
 * that names them is loaded.
 */
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"
#include "utilities/events/GlobalCountingEvent.h"
#include "utilities/events/GlobalEvent.h"

using testing::ElementsAre;

namespace {

struct Diary : Component {
    std::vector<std::string> lines;

    // Makes `Write` callable from YAML, as in `Scene.Write(a)`. Where a string event calls
    // `Scene.Write` without an argument, the event's own value is written.
    static void Describe(Schema<Diary>& type) { type.Operation("Write", &Diary::Write); }
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

class EventChannelTest : public EngineTest {
protected:
    EventChannelTest() {
        RegisterEventChannels(TypeRegistry::Instance());
        TypeRegistry::Instance().Add<Diary>();
    }

    static std::vector<std::string> Take() { return std::exchange(At<Diary>("Scene")->lines, {}); }
};

TEST_F(EventChannelTest, AListenerThatIsDisabledMeanwhileIsGoneFromTheNextDispatch) {
    LoadSceneYaml(R"(
Bell: !GlobalEvent {}
Word: !GlobalStringEvent {}
Scene: !Template
  Diary: {}
  Children:
    A: {GlobalEventListener: {GlobalEvent: Bell, OnTrigger: [Scene.Write(a), B.SetActive(false), Speaker.Trigger]}}
    B: {GlobalEventListener: {GlobalEvent: Bell, OnTrigger: [Scene.Write(b)]}}
    Ear: {GlobalStringEventListener: {GlobalEvent: Word, OnTrigger: [Scene.Write]}}
    Speaker: {GlobalStringEventTrigger: {GlobalEvent: Word, Value: hello}}
    Ringer: {GlobalEventTriggerBase: {GlobalEvent: Bell, TriggerOnEnable: true}})");
    // `Ringer` rings the bell as the scene loads. A writes "a", switches B off and has `Speaker`
    // send "hello" through `Ear`. B still writes "b", because the dispatch that includes it is
    // already under way.
    EXPECT_THAT(Take(), ElementsAre("a", "hello", "b"));
    Resources::Load<GlobalEvent<>>("Bell")->Trigger();
    EXPECT_THAT(Take(), ElementsAre("a", "hello"));
}

TEST_F(EventChannelTest, ALeavingListenerTakesOneOfItsPlacesAndALoadedChannelHasNone) {
    LoadSceneYaml(R"(
Bell: !GlobalEvent {}
Keys: !GlobalCountingEvent {}
Scene: !Template
  Diary: {}
  Children:
    Ear: {GlobalEventListener: {GlobalEvent: Bell, OnTrigger: [Scene.Write(rung)]}}
    Door:
      GlobalCountingEventListener:
        GlobalCountingEvent: Keys
        Events: [{Comparison: GreaterThan, RequiredCount: 0, OnTriggered: [Scene.Write(opened)]}])");
    const Ref<GlobalEvent<>> bell = Resources::Load<GlobalEvent<>>("Bell");
    const Ref<GlobalCountingEvent> keys = Resources::Load<GlobalCountingEvent>("Keys");
    // A listener that was pointed elsewhere while it was off comes back to a channel that still holds it.
    const auto enrolTwice = [](auto& listener, auto& channel) {
        // While the field is empty, switching the listener off finds no channel to leave, so the
        // old place stays. Switching it on with the channel back adds a second.
        const auto own = std::exchange(channel, {});
        listener->Component::SetEnabled(false);
        channel = own;
        listener->Component::SetEnabled(true);
    };
    const Ref<GlobalEventListener<>> ear = At<GlobalEventListener<>>("Ear");
    const Ref<GlobalCountingEventListener> door = At<GlobalCountingEventListener>("Door");
    enrolTwice(ear, ear->GlobalEvent);
    enrolTwice(door, door->GlobalCountingEvent);
    ASSERT_EQ(bell->Listeners.size(), 2u);
    ASSERT_EQ(keys->Listeners.size(), 2u);

    // Each listener gives up one of its two places, so a single trigger writes its line once, not
    // twice or never.
    ear->SetEnabled(false);
    door->Component::SetEnabled(false);
    bell->Trigger();
    // Lifts the count above 0, which meets `GreaterThan` 0 and opens the door.
    keys->Add(1);
    EXPECT_THAT(Take(), ElementsAre("rung", "opened"));

    // Loading clears the channel's listeners, so the next trigger reaches nobody.
    bell->OnLoaded();
    bell->Trigger();
    EXPECT_THAT(Take(), testing::IsEmpty());
}

TEST_F(EventChannelTest, ACountMeetsThresholdsAndSurvivesARelaunch) {
    const std::string yaml = R"(
Keys: !GlobalCountingEvent {Guid: keys, count: 3, initialEnabled: false, SaveInPreferences: true}
Scene: !Template
  Diary: {}
  Children:
    Once:
      GlobalCountingEventListener:
        GlobalCountingEvent: Keys
        Events: [{RequiredCount: 5, OnTriggered: [Scene.Write(once), self.SetActive(false)]}]
    Door:
      GlobalCountingEventListener:
        GlobalCountingEvent: Keys
        Events:
          - {Comparison: GreaterThanOrEqual, RequiredCount: 5, OnTriggered: [Scene.Write(open)], OnAlreadyTriggered: [Scene.Write(was open)]}
          - {Comparison: GreaterThan, RequiredCount: 4, TriggerOnce: true, OnTriggered: [Scene.Write(first)]})";
    LoadSceneYaml(yaml);
    Ref<GlobalCountingEvent> keys = Resources::Load<GlobalCountingEvent>("Keys");
    // The channel starts disabled, so the count stays at 3.
    EXPECT_EQ(keys->Add(2), 3);
    keys->SetEnabled(true);
    // The count goes from 3 to 5, which writes "once", "open" and "first". At 6 only "open" comes
    // again: `Once` has switched itself off, and "first" has `TriggerOnce`.
    keys->Add(2);
    keys->Add(1);
    EXPECT_THAT(Take(), ElementsAre("once", "open", "first", "open"));

    Restart();
    LoadSceneYaml(yaml);
    // The earlier reference belongs to the application that has quit, so the channel is looked up
    // again.
    keys = Resources::Load<GlobalCountingEvent>("Keys");
    // The saved count of 6 already meets the first threshold of `Door` on load, so its
    // `OnAlreadyTriggered` runs in place of `OnTriggered`. `Once` stays silent, since it wants
    // exactly 5.
    EXPECT_THAT(Take(), ElementsAre("was open"));
    // Going from 6 to 7 without a call to `SetEnabled` shows that the enabled state was kept as
    // well.
    EXPECT_EQ(keys->Add(1), 7);
    keys->ResetToInitial();
    // The reset brings back both the count of 3 and the disabled state, so adding has no effect
    // again.
    EXPECT_EQ(keys->Add(1), 3);
    // The channel's `Guid` is the key for the count, and "_Enabled" is added for the state. The
    // reset removes both.
    EXPECT_FALSE(Preferences::HasKey("keys") || Preferences::HasKey("keys_Enabled"));
}

} // namespace
