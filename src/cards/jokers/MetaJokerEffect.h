#pragma once

#include <vector>

#include "cards/rules/AddCardModifier.h"
#include "utilities/ValueModification.h"

class Joker;
class MatchManager;

/// A standing rule that holds while its joker is in the joker row. The two calls always come in pairs.
class MetaJokerEffect : public Polymorphic {
public:
    virtual void OnJokerAdded(const Ref<Joker>&, const Ref<GameManager>&) const {}
    virtual void OnJokerRemoved(const Ref<Joker>&, const Ref<GameManager>&) const {}
};

/// Lets the player spend money that they do not have.
class AllowDebt final : public MetaJokerEffect {
public:
    int AllowDebtAmount = 20;

    static void Describe(Schema<AllowDebt>& type);
    void OnJokerAdded(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnJokerRemoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
};

/// Lets the run offer jokers that the player already owns.
class AllowDuplicateJokers final : public MetaJokerEffect {
public:
    void OnJokerAdded(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnJokerRemoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
};

/// Applies a neighbour's standing rule a second time, for as long as it is the neighbour.
class CopyMetaJokerEffect final : public MetaJokerEffect {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyMetaJokerEffect>& type);
    void OnJokerAdded(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnJokerRemoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnJokerMoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const { OnJokerAdded(joker, game); }
};

/// Keeps modifiers on the matching cards of the deck. Leaving, it takes them off every card, whoever put them there.
class ModifyDeck final : public MetaJokerEffect {
public:
    std::vector<AddCardModifier> CardModifiers;

    static void Describe(Schema<ModifyDeck>& type);
    void OnJokerAdded(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnJokerRemoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const override;
    void OnCardAddedToDeck(const Ref<GameManager>& game, const Ref<Card>& card) const;
};

/// Changes the values of each match, which applies these itself as it starts. A copy of it therefore does nothing.
class ModifyMatchValuesJokerEffect final : public MetaJokerEffect {
public:
    std::vector<Inline<ValueModifier<MatchManager>>> valueModifiers;

    static void Describe(Schema<ModifyMatchValuesJokerEffect>& type);
};
