/*
 * Plays out what happens to a card over time: scoring, discarding, popups and destruction. Trigger
 * scores the card's own numbers and then awaits the modifiers' hooks one after another, while
 * OnTrigger shows the visual punch and a text popup side by side. DestroySelf marks the card first
 * and then starts a single routine that lets the effect play before the card leaves its holder.
 * Helper routines run on the owner that RoutineOwner picks.
 */
#include "cards/Card.h"
#include "cards/effects/ScoringSteps.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "run/match/CurrentHandData.h"
#include "utilities/Utils.h"

namespace {

// Together with the pause below, this makes ShowTextPopup last 0.8 + 0.2 = 1 second.
constexpr double PopupSeconds = 0.8;
constexpr double PauseAfterPopup = 0.2;
constexpr double CrumbleSeconds = 1.3;

} // namespace

// The run's manager is preferred because it does not depend on the card's screen staying open;
// without a run the card itself has to do.
Ref<Component> Card::RoutineOwner() { return GameManager ? Ref<Component>(GameManager) : Ref<Component>(this); }

Routine Card::Trigger(Ref<CurrentHandData> currentHandData) {
    const Ref<Card> self = this;
    const std::string heading = Log::IsEnabled(LogLevel::Info) ? Format("Triggered {0}", self) : std::string();
    // A disabled card still gets its visual response, but neither its numbers nor its modifiers'
    // hooks are run.
    if (ScoringDisabled()) {
        Log::Info(heading + " <color=grey>DISABLED</color>");
        if (Visual) co_await Visual->OnTrigger(disabledTriggeredAudio);
        co_return;
    }

    // Taken once, so the log line at the end reports the same numbers that were scored, even if a
    // hook changes the card's data.
    const ScoredNumbers numbers = ScoredNumbers::Of(data);
    co_await ScoreNumbers(self, currentHandData, numbers, scoringTriggeredAudio);

    // The copy keeps the loop valid while hooks change the list across awaits, and HasModifier
    // skips what has gone since. If the first of three removes the second, the third still runs;
    // one added meanwhile does not.
    for (const auto snapshot = cardModifiers; const Ref<CardModifier>& modifier : snapshot)
        if (const auto hook = modifier.As<IOnCardTriggered>(); hook && HasModifier(modifier))
            co_await hook->OnCardTriggered(currentHandData->MatchManager, self);
    Log::Info("{0}{1}", heading, numbers);
}

Routine Card::OnDiscard(Ref<MatchManager> matchManager) {
    if (ScoringDisabled()) co_return;
    for (const auto snapshot = cardModifiers; const Ref<CardModifier>& modifier : snapshot)
        if (const auto hook = modifier.As<IOnCardDiscarded>(); hook && HasModifier(modifier))
            co_await hook->OnDiscard(matchManager, this);
}

Routine Card::OnTrigger(std::string text, Color color, Ref<AudioClip> audio) {
    // This method is no coroutine itself, so the check and the call on Visual happen at once, when
    // it is called. Visual must be set.
    if (IsDestroyed()) return {};
    Routine punch = Visual->OnTrigger(std::move(audio));
    return Utils::WaitAll(RoutineOwner(), std::move(punch), ShowTextPopup(std::move(text), PopupColorOf(color)));
}

Routine Card::ShowTextPopup(std::string text, Color color) {
    const Ref<Entity> popup = SpawnPopup(text, color);
    // Both waits run even when SpawnPopup returned nothing, so the pace of scoring does not depend
    // on a popup being shown.
    co_await WaitSeconds(PopupSeconds);
    Destroy(popup);
    co_await WaitSeconds(PauseAfterPopup);
}

Ref<Entity> Card::SpawnPopup(const std::string& text, Color color) {
    if (IsDestroyed() || !TextPopupTemplate) return {};

    // A row that keeps its tooltips below the cards has no room above them.
    const bool below = TooltipPositioner && TooltipPositioner->LocalPosition().y < 0;
    const Ref<Label> popup = Instantiate(TextPopupTemplate, GetTransform(), [&](Transform& root) {
        // Mirrors the popup's height to the other side of the card: a local y of 2 becomes -2.
        if (below) root.SetLocalPosition(root.LocalPosition() * Vec3(1, -1, 1));
    });
    if (const Ref<ParticleSystem> sparks = Visual->cardCountFX) {
        if (sparks->GetEntity()->ActiveSelf()) sparks->Play();
        else sparks->GetEntity()->SetActive(true);
    }
    popup->SetText(text);
    popup->SetColor(color);
    popup->GetEntity()->SetActive(true);
    return popup->GetEntity();
}

void Card::SetIsDestroying(bool value) {
    // Setting the value it already has does nothing, so a repeated call neither touches the
    // movement nor saves again.
    if (std::exchange(isDestroying, value) == value) return;
    if (value && Movement) {
        Movement->EndDrag();
        Movement->Deselect();
        Movement->ClearAllButtons();
    }
    if (GameManager) GameManager->Save(false);
}

RoutineHandle Card::DestroySelf() {
    if (IsDestroyed()) return {};
    SetIsDestroying(true);
    // The handle is kept so that a second call returns the destruction under way instead of
    // starting another.
    if (!destruction) destruction = Utils::RunRoutine(RoutineOwner(), DestroySelfRoutine());
    return destruction;
}

Routine Card::DestroySelfRoutine() {
    // Not run on the card: its screen may close meanwhile, and the card must go all the same.
    Utils::RunRoutine(RoutineOwner(), Visual->DoDestroyEffect(GetEntity()));
    if (destroyingTriggeredAudio && Visual->AudioSource) {
        Visual->AudioSource->SetClip(destroyingTriggeredAudio);
        Visual->AudioSource->Play();
    }
    // The effect above was started but not awaited, so this fixed wait is what gives it time
    // before the card is removed.
    co_await WaitSeconds(CrumbleSeconds);
    // Read after the wait, so a card that changed holders meanwhile leaves the one it is in now.
    if (currentHolder) currentHolder->RemoveCard(this);
}
