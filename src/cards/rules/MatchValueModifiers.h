#pragma once

#include "cards/rules/WholeNumberModifier.h"

class MatchManager;
class Suit;

// Changes that last for one match.

class ModifyDiscardCount final : public WholeNumberModifier<MatchManager> {
public:
    void DoModification(const Ref<MatchManager>& match) const override;
};

class ModifyPlayCount final : public WholeNumberModifier<MatchManager> {
public:
    void DoModification(const Ref<MatchManager>& match) const override;
};

class ModifyHandSize final : public IntModifier<MatchManager> {
    int& GetValueRef(const Ref<MatchManager>& match) const override;
};

/// Changes how many cards may be played or discarded at once.
class ModifySelectAmount final : public IntModifier<MatchManager> {
    int& GetValueRef(const Ref<MatchManager>& match) const override;
};

/// Changes the factor on the damage of hands that score in one suit alone.
class ModifySuitMultiplier final : public FloatModifier<MatchManager> {
public:
    Ref<Suit> suit;

    static void Describe(Schema<ModifySuitMultiplier>& type);
    std::string ToString() const override;

private:
    float& GetValueRef(const Ref<MatchManager>& match) const override;
};
