#pragma once

#include <string>

#include "engine/scene/Component.h"

class DeckDefinition;
class DifficultyDefinition;
class Image;
class Label;
class Toggle;
class UITextSpawner;

/// Shows one difficulty in whichever of its widgets are assigned.
class DifficultySelectEntry final : public Component {
public:
    Ref<Label> Name;
    Ref<Label> Description;
    Ref<class Image> Image;
    Ref<class Toggle> Toggle;

    static void Describe(Schema<DifficultySelectEntry>& type);
    void SetDifficulty(const Ref<DifficultyDefinition>& difficulty);
};

/// Shows the starting numbers of one fixed deck.
class HPDecks final : public Component {
public:
    static void Describe(Schema<HPDecks>& type);

private:
    void OnStarted() override;

    Ref<DeckDefinition> deckDefinition;
    Ref<Label> HpText;
    Ref<Label> jokerText;
    Ref<Label> deckAmountText;
    Ref<Label> consumbablesText;
};

/// Writes the text of its entity's text spawner into a label for as long as its entity's toggle is on.
class DescriptionDecks final : public Component {
public:
    static void Describe(Schema<DescriptionDecks>& type);

private:
    void OnStarted() override;
    void OnToggleChanged(bool isOn);

    std::string DefaultText;
    Ref<Label> myDescription;
    Ref<Toggle> myToggle;
    Ref<UITextSpawner> myOwner;
};
