/*
 * Shows a list of collection items as a page of tiles, with the details of the selected one beside
 * them. ShowDisplayableList gathers the items and ShowCards stores them and starts browsing;
 * FillPage then makes the tiles of the current page from that store. A tile reports its changes to
 * OnEntrySelected, which keeps a single tile on and passes its item to OnSelect. What is shown of
 * an item depends on whether it is locked, undiscovered or discovered.
 */
#include "screens/collections/GenericCollectionDisplay.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "screens/collections/GenericCollectionEntry.h"
#include "screens/collections/GenericDisplayableList.h"
#include "utilities/SceneTemplateHelperExtensions.h"

void GenericCollectionDisplay::Describe(Schema<GenericCollectionDisplay>& type) {
    using Display = GenericCollectionDisplay;
    type.Base<PagedCollection>();
    type.Field("GenericEntryTemplate", &Display::GenericEntryTemplate).Required();
    type.Field("LockedEntryName", &Display::LockedEntryName);
    type.Field("UndiscoveredEntryName", &Display::UndiscoveredEntryName);
    type.Field("EntryParent", &Display::EntryParent).Required();
    type.Field("SelectEntryNameText", &Display::SelectEntryNameText);
    type.Field("SelectedEntryDescriptionText", &Display::SelectedEntryDescriptionText);
    type.Field("SelectedEntryDisplayImage", &Display::SelectedEntryDisplayImage);
    type.Field("ItemsPerPage", &Display::ItemsPerPage);
    type.Operation("ShowDisplayableList", &Display::ShowDisplayableList);
    type.Operation("SetLockedNameEntryReference", &Display::SetLockedNameEntryReference);
    type.Operation("SetUndiscoveredNameEntryReference", &Display::SetUndiscoveredNameEntryReference);
    type.Operation("SetLockedTextEntryReference", &Display::SetLockedTextEntryReference);
    type.Operation("SetUndiscoveredTextEntryReference", &Display::SetUndiscoveredTextEntryReference);
}

void GenericCollectionDisplay::OnCreated() {
    // A template that lives in the scene is switched off so that it does not show as a tile
    // itself. That is why FillPage activates each copy.
    SceneTemplateHelperExtensions::DisableIfSceneObject(GenericEntryTemplate);
    DestroyPlaceholders(*EntryParent);
}

void GenericCollectionDisplay::ShowDisplayableList(const Ref<GenericDisplayableList>& list) {
    std::vector<Ref<ICollectionDisplayable>> items;
    // Wrappers that hold no component are left out, so the code further on can dereference every
    // item.
    for (const ComponentWrapper<ICollectionDisplayable>& item : list->Displayables)
        if (item.Component()) items.push_back(item.Component());
    // Set before ShowCards, because FillPage takes the tiles' style from it. Calling ShowCards
    // directly keeps the style of the last list.
    _currentList = list;
    ShowCards(std::move(items));
}

void GenericCollectionDisplay::ShowCards(std::vector<Ref<ICollectionDisplayable>> items) {
    // Kept as a member because FillPage reads from it for every page. With 15 items per page, 32
    // items make pages of 15, 15 and 2.
    shownItems = std::move(items);
    Browse(shownItems.size());
}

void GenericCollectionDisplay::Clear() {
    // The list is emptied before the first tile is destroyed, so nothing called on the way finds a
    // dying tile in it.
    for (const Ref<GenericCollectionEntry>& entry : std::exchange(SpawnedEntries, {}))
        if (entry) Destroy(entry->GetEntity());
    OnSelect({});
}

void GenericCollectionDisplay::FillPage() {
    for (const Ref<ICollectionDisplayable>& item : PageOf(shownItems)) {
        const Ref<GenericCollectionEntry> entry = Instantiate(GenericEntryTemplate, EntryParent);
        entry->GetEntity()->SetActive(true);
        entry->SetDisplayable(item);
        if (_currentList) entry->ApplyStyle(_currentList);
        // Has to be in place before the first tile is turned on below, or that selection would not
        // reach the details.
        entry->OnValueChanged.Add(this, &GenericCollectionDisplay::OnEntrySelected);
        SpawnedEntries.push_back(entry);
    }
    // A page that has tiles starts with its first one selected, so the details are filled at once.
    if (!SpawnedEntries.empty()) SpawnedEntries.front()->SetIsOn(true);
}

void GenericCollectionDisplay::OnEntrySelected(const Ref<GenericCollectionEntry>& entry, bool selected) {
    if (!selected) return OnSelect({});
    // Turning the others off calls this method again for each one that was on, which empties the
    // details. If A is on and B is picked, A reports false and blanks them, then the last line
    // fills in B. That line must therefore stay after the loop.
    for (const Ref<GenericCollectionEntry>& other : SpawnedEntries)
        if (other != entry) other->SetIsOn(false);
    OnSelect(entry->Displayable());
}

void GenericCollectionDisplay::OnSelect(const Ref<ICollectionDisplayable>& item) {
    // No item gives empty details, which is how a deselection or Clear wipes the texts and the
    // image.
    const Details details = item ? DetailsOf(*item) : Details();
    details.ShowIn(SelectEntryNameText, SelectedEntryDescriptionText, SelectedEntryDisplayImage);
}

PagedCollection::Details GenericCollectionDisplay::DetailsOf(const ICollectionDisplayable& item) const {
    const auto nameOr = [&](const LocalizedString& standIn) {
        return standIn.IsEmpty() ? item.Name() : standIn.Text();
    };
    switch (CollectionStateOf(item)) {
    case CollectionState::Locked: return {nameOr(LockedEntryName), UnlockHint(item), item.GetLockedImage()};
    case CollectionState::Undiscovered:
        return {nameOr(UndiscoveredEntryName), UndiscoveredText.Text(), item.GetUndiscoveredImage()};
    default: return {item.Name(), item.Description(), item.Image()};
    }
}
