#pragma once

#include "cards/definitions/JokerDefinition.h"
#include "cards/jokers/Joker.h"

/// Notes on a joker, for as long as it lives, that an effect is copying on that joker's behalf. Copying that comes
/// round to the same effect and joker again would never end, and stops there.
class CopyInProgress {
public:
    CopyInProgress(const Ref<Joker>& copier, const Polymorphic* running);
    CopyInProgress(const CopyInProgress&) = delete;
    CopyInProgress& operator=(const CopyInProgress&) = delete;
    ~CopyInProgress();

    static bool Exists(const Joker& copier, const Polymorphic* running);

private:
    Pinned<Joker> joker;
    const Polymorphic* effect;
};

/// The definition of the joker at that offset. Any other card there is an error, and gives none.
Ref<JokerDefinition> DefinitionToCopy(const Joker& joker, int spotsToTheRight);

/// Calls `hook` of the effect that the neighbour at that offset has in `slot`, with the copying joker as its joker. An
/// effect that is itself of the kind `Copy` is not copied.
template <class Copy, class Effect, class... Arguments>
Routine RunCopied(int spotsToTheRight, Inline<Effect> JokerDefinition::* slot,
                  Routine (Effect::*hook)(Ref<Joker>, Arguments...) const, Ref<Joker> joker, Arguments... arguments) {
    const Ref<JokerDefinition> target = DefinitionToCopy(*joker, spotsToTheRight);
    const Effect* effect = target ? std::invoke(slot, *target).get() : nullptr;
    if (!effect || dynamic_cast<const Copy*>(effect) || CopyInProgress::Exists(*joker, effect)) co_return;

    const CopyInProgress inProgress(joker, effect);
    co_await std::invoke(hook, effect, joker, arguments...);
}
