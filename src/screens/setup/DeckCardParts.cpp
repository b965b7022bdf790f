/*
 * Fills small groups of labels on the deck setup screen from definitions. DifficultySelectEntry is
 * filled by whoever calls SetDifficulty, while the other two components fill themselves when they
 * start. DescriptionDecks also keeps listening to its toggle and swaps its label between two
 * texts.
 */
#include "screens/setup/DeckCardParts.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "presentation/widgets/UITextSpawner.h"
#include "utilities/UIUtils.h"

void DifficultySelectEntry::Describe(Schema<DifficultySelectEntry>& type) {
    type.Field("Name", &DifficultySelectEntry::Name);
    type.Field("Description", &DifficultySelectEntry::Description);
    type.Field("Image", &DifficultySelectEntry::Image);
    type.Field("Toggle", &DifficultySelectEntry::Toggle);
}

// The difficulty must not be empty, since it is read without a check. The widgets may be.
void DifficultySelectEntry::SetDifficulty(const Ref<DifficultyDefinition>& difficulty) {
    UIUtils::TrySetText(Name, difficulty->Name());
    UIUtils::TrySetText(Description, difficulty->Description());
    if (Image) Image->SetSprite(difficulty->Sprite);
}

void HPDecks::Describe(Schema<HPDecks>& type) {
    type.Field("deckDefinition", &HPDecks::deckDefinition).Required();
    type.Field("HpText", &HPDecks::HpText);
    type.Field("jokerText", &HPDecks::jokerText);
    type.Field("deckAmountText", &HPDecks::deckAmountText);
    type.Field("consumbablesText", &HPDecks::consumbablesText);
}

void HPDecks::OnStarted() {
    // The deck is read unchecked, which relies on the field being marked as required in Describe.
    UIUtils::TrySetText(jokerText, deckDefinition->JokerCount);
    UIUtils::TrySetText(deckAmountText, deckDefinition->Cards.size());
    UIUtils::TrySetText(consumbablesText, deckDefinition->ConsumableCount);
    UIUtils::TrySetText(HpText, deckDefinition->HP);
}

void DescriptionDecks::Describe(Schema<DescriptionDecks>& type) {
    type.Field("DefaultText", &DescriptionDecks::DefaultText);
    type.Field("myDescription", &DescriptionDecks::myDescription);
}

void DescriptionDecks::OnStarted() {
    myToggle = GetComponent<Toggle>();
    myOwner = GetComponent<UITextSpawner>();
    // The default is written before the toggle is looked at, so an entity without a toggle keeps
    // showing it.
    UIUtils::TrySetText(myDescription, DefaultText);
    if (!myToggle) return;
    myToggle->OnValueChanged.Add(this, &DescriptionDecks::OnToggleChanged);
    // The event reports later changes only, so the state the toggle starts in is handled by hand.
    OnToggleChanged(myToggle->IsOn());
}

void DescriptionDecks::OnToggleChanged(bool isOn) {
    if (myOwner) UIUtils::TrySetText(myDescription, isOn ? myOwner->TextToDisplay() : DefaultText);
}
