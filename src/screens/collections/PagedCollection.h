#pragma once

#include <string>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"

class GameManager;
class ICollectionDisplayable;
class Image;
class Label;
class Sprite;

/// How much of an item the player may see.
enum class CollectionState { Locked, Undiscovered, Discovered };
CollectionState CollectionStateOf(const ICollectionDisplayable& item);

/// What the collection screens share: turning pages, and the panel that tells of the selected item.
class PagedCollection : public Component {
public:
    Ref<class GameManager> GameManager;
    LocalizedString HiddenUnlockText;
    LocalizedString UndiscoveredText;
    Ref<Label> PageCount;
    int PageIndex = 0;
    int totalCards = 0;
    int maxPages = 0;

    static void Describe(Schema<PagedCollection>& type);

    /// Wraps around in both directions. Does nothing when there are no pages.
    void SetPage(int page);
    void NextPage() { SetPage(PageIndex + 1); }
    void PreviousPage() { SetPage(PageIndex - 1); }
    void Refresh();
    virtual void Clear() = 0;

protected:
    struct Details {
        std::string Name;
        std::string Description;
        Ref<Sprite> Picture;

        void ShowIn(const Ref<Label>& name, const Ref<Label>& description, const Ref<Image>& image) const;
    };

    virtual int PageSize() const = 0;
    virtual void FillPage() = 0;

    /// Opens the first page of that many items.
    void Browse(std::size_t itemCount);
    /// What must be done to unlock the item, unless that is a secret.
    std::string UnlockHint(const ICollectionDisplayable& item) const;
    static void DestroyPlaceholders(const Transform& parent);

    template <class Item>
    std::vector<Item> PageOf(const std::vector<Item>& items) const {
        const int count = static_cast<int>(items.size());
        const int first = Clamp(PageSize() * PageIndex, 0, count);
        return {items.begin() + first, items.begin() + Clamp(first + PageSize(), first, count)};
    }

private:
    void OnDeactivated() override { Clear(); }
};
