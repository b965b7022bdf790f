#pragma once

#include "screens/collections/PagedCollection.h"

class GenericCollectionEntry;
class GenericDisplayableList;

/// The part of the collection that shows a list of decks, gambits or modifiers as tiles.
class GenericCollectionDisplay final : public PagedCollection {
public:
    Ref<GenericCollectionEntry> GenericEntryTemplate;
    // Where one of these two is left out, the item goes by its own name.
    LocalizedString LockedEntryName;
    LocalizedString UndiscoveredEntryName;
    Ref<Transform> EntryParent;
    Ref<Label> SelectEntryNameText;
    Ref<Label> SelectedEntryDescriptionText;
    Ref<Image> SelectedEntryDisplayImage;
    int ItemsPerPage = 15;
    std::vector<Ref<GenericCollectionEntry>> SpawnedEntries;

    static void Describe(Schema<GenericCollectionDisplay>& type);

    void ShowDisplayableList(const Ref<GenericDisplayableList>& list);
    void ShowCards(std::vector<Ref<ICollectionDisplayable>> items);
    void Clear() override;

    void OnSelect(const Ref<ICollectionDisplayable>& item);
    void OnEntrySelected(const Ref<GenericCollectionEntry>& entry, bool selected);

    // These let each list bring its own wording.
    void SetLockedNameEntryReference(const std::string& key) { LockedEntryName = LocalizedString(key); }
    void SetUndiscoveredNameEntryReference(const std::string& key) { UndiscoveredEntryName = LocalizedString(key); }
    void SetLockedTextEntryReference(const std::string& key) { HiddenUnlockText = LocalizedString(key); }
    void SetUndiscoveredTextEntryReference(const std::string& key) { UndiscoveredText = LocalizedString(key); }

private:
    void OnCreated() override;
    int PageSize() const override { return ItemsPerPage; }
    void FillPage() override;
    Details DetailsOf(const ICollectionDisplayable& item) const;

    Ref<GenericDisplayableList> _currentList;
    std::vector<Ref<ICollectionDisplayable>> shownItems;
};
