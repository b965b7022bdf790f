/*
 * Shows one collection item as a tile that can be selected. SetDisplayable fills in the texts and
 * icon and raises the event for the item's state. SetIsOn is the one way to change the selection,
 * whether it comes from the player's toggle or from the owning display, and it tells listeners
 * through OnValueChanged.
 */
#include "screens/collections/GenericCollectionEntry.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "screens/collections/GenericDisplayableList.h"
#include "screens/collections/PagedCollection.h"
#include "utilities/UIUtils.h"

void GenericCollectionEntry::Describe(Schema<GenericCollectionEntry>& type) {
    type.Base<CollectionSlot>();
    type.Field("Name", &GenericCollectionEntry::Name);
    type.Field("Description", &GenericCollectionEntry::Description);
    type.Field("Icon", &GenericCollectionEntry::Icon);
    type.Field("SelectedActiveObject", &GenericCollectionEntry::SelectedActiveObject);
    type.Field("toggle", &GenericCollectionEntry::toggle);
    type.Field("Locked", &GenericCollectionEntry::Locked);
    type.Field("Undiscovered", &GenericCollectionEntry::Undiscovered);
    type.Field("UnlockedAndDiscovered", &GenericCollectionEntry::UnlockedAndDiscovered);
}

void GenericCollectionEntry::OnCreated() {
    // Content may leave the toggle out, in which case the first one among the children is used.
    // With none at all, the tile can still be selected through SetIsOn.
    if (!toggle) toggle = GetComponentInChildren<Toggle>();
    if (toggle) toggle->OnValueChanged.Add(this, &GenericCollectionEntry::SetIsOn);
}

// The item must not be null, since it is dereferenced at once.
void GenericCollectionEntry::SetDisplayable(const Ref<ICollectionDisplayable>& item) {
    displayable = item;
    UIUtils::TrySetText(Name, item->Name());
    UIUtils::TrySetText(Description, item->Description());
    if (Icon) Icon->SetSprite(item->Image());
    // Runs after the sprite is set, because an icon without one is hidden. An undiscovered item's
    // icon is hidden as well.
    UpdateIconVisibility();

    switch (CollectionStateOf(*item)) {
    case CollectionState::Locked: return Locked.Invoke();
    case CollectionState::Undiscovered: return Undiscovered.Invoke();
    case CollectionState::Discovered: return UnlockedAndDiscovered.Invoke();
    }
}

void GenericCollectionEntry::ApplyStyle(const Ref<GenericDisplayableList>& list) {
    _style = list;
    // The base slot sprite decides for the whole style: a list without one leaves the hover and
    // active images alone too.
    if (baseSlotTarget && _style && _style->baseSlotSprite()) Wear(*_style->genericStyleCollection);
}

// An image without a sprite would be drawn as a plain rectangle.
void GenericCollectionEntry::UpdateIconVisibility() const {
    if (Icon) Icon->SetEnabled(displayable && displayable->IsDiscovered() && Icon->GetSprite());
}

void GenericCollectionEntry::SetIsOn(bool value) {
    // The new value is stored before anything is called. The toggle's own report, set off by the
    // last line, then finds the value unchanged and returns here, which ends the loop between the
    // two.
    if (std::exchange(isOn, value) == value) return;
    if (SelectedActiveObject) SelectedActiveObject->SetActive(isOn);
    OnValueChanged.Invoke(this, isOn);
    // Brings the toggle in line when the change came from code, such as the display turning off
    // the other tiles.
    if (toggle) toggle->SetIsOn(isOn);
}
