/*
 * Turns a number of items into pages and rebuilds the visible page when it changes. Browse and
 * SetPage both end in Refresh, which calls the derived class's Clear and FillPage, so a derived
 * class must have its items ready before it calls Browse.
 */
#include "screens/collections/PagedCollection.h"

#include "cards/definitions/ICollectionDisplayable.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "run/progression/Unlock.h"
#include "utilities/UIUtils.h"
#include "utilities/Utils.h"

// Being locked wins: an item that is discovered but not unlocked counts as Locked.
CollectionState CollectionStateOf(const ICollectionDisplayable& item) {
    if (!item.IsUnlocked()) return CollectionState::Locked;
    return item.IsDiscovered() ? CollectionState::Discovered : CollectionState::Undiscovered;
}

void PagedCollection::Describe(Schema<PagedCollection>& type) {
    type.Field("GameManager", &PagedCollection::GameManager);
    type.Field("HiddenUnlockText", &PagedCollection::HiddenUnlockText);
    type.Field("UndiscoveredText", &PagedCollection::UndiscoveredText);
    type.Field("PageCount", &PagedCollection::PageCount);
    type.Operation("SetPage", &PagedCollection::SetPage);
    type.Operation("NextPage", &PagedCollection::NextPage);
    type.Operation("PreviousPage", &PagedCollection::PreviousPage);
    type.Operation("Refresh", &PagedCollection::Refresh);
    type.Operation("Clear", &PagedCollection::Clear);
}

void PagedCollection::Browse(std::size_t itemCount) {
    PageIndex = 0;
    totalCards = static_cast<int>(itemCount);
    // Rounds up, so 31 items at 15 a page give (31 + 14) / 15 = 3 pages. A page size of zero gives
    // no pages instead of a division by zero.
    maxPages = PageSize() > 0 ? (totalCards + PageSize() - 1) / PageSize() : 0;
    Refresh();
}

void PagedCollection::SetPage(int page) {
    if (maxPages == 0) return;
    // With 3 pages, page 3 becomes 0 and page -1 becomes 2.
    PageIndex = Utils::WrapIndex(page, maxPages);
    Refresh();
}

void PagedCollection::Refresh() {
    Clear();
    UIUtils::TrySetText(PageCount, Format("{0}/{1}", PageIndex + 1, maxPages));
    FillPage();
}

std::string PagedCollection::UnlockHint(const ICollectionDisplayable& item) const {
    const Ref<Unlock> unlock = item.GetUnlockRequirement();
    // An item with no unlock at all gets the same text as one whose unlock is hidden.
    return unlock && !unlock->UnlockHidden ? unlock->UnlockDescription.Text(0) : HiddenUnlockText.Text();
}

// Inactive children are left alone, so a template kept switched off under the parent survives.
void PagedCollection::DestroyPlaceholders(const Transform& parent) {
    for (const Transform* child : parent.Children())
        if (child->GetEntity()->ActiveSelf()) Destroy(child->GetEntity());
}

void PagedCollection::Details::ShowIn(const Ref<Label>& name, const Ref<Label>& description,
                                      const Ref<Image>& image) const {
    UIUtils::TrySetText(name, Name);
    UIUtils::TrySetText(description, Description);
    if (!image) return;
    image->SetSprite(Picture);
    // An image without a sprite is switched off rather than left showing an empty picture.
    image->SetEnabled(static_cast<bool>(Picture));
}
