/*
 * Fills a tooltip from a card, a definition, a displayable, a tag or plain text, and keeps a
 * changing description up to date. The fills go through SetText, which forgets the followed
 * description and the shown card, so SetCard and SetDisplayable record theirs only after it. Chips
 * and notes are copied from templates and remembered, so that the next card or definition, or
 * Clear, can destroy them. Tick rewrites the description while its source is dynamic.
 */
#include "screens/tooltips/Tooltip.h"

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/IAdditionalSubTooltips.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/TagTooltip.h"
#include "utilities/UIUtils.h"

namespace {

// A tag without a description still gets its chip, but no note.
bool IsDescribed(const Ref<ITooltipTag>& tag) { return tag && !IsBlankText(tag->TagDescription()); }

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // Without a sprite the image is switched off, which is how ShowPicture hides the parts it has
    // no use for.
    image->SetEnabled(static_cast<bool>(sprite));
}

void DestroyAll(std::vector<Ref<Entity>>& entities) {
    // The exchange empties the caller's list first, so it is ready for new entries and keeps none
    // of the old.
    for (const Ref<Entity>& entity : std::exchange(entities, {})) {
        // Out of the layout at once, since destruction waits for the end of the frame's work.
        if (entity) entity->SetActive(false);
        Destroy(entity);
    }
}

} // namespace

void Tooltip::Describe(Schema<Tooltip>& type) {
    type.Field("NameText", &Tooltip::NameText);
    type.Field("DescriptionText", &Tooltip::DescriptionText);
    type.Field("TagTemplate", &Tooltip::TagTemplate);
    type.Field("TagParent", &Tooltip::TagParent);
    type.Field("RarityBadgeActiveObject", &Tooltip::RarityBadgeActiveObject);
    type.Field("SubTooltip", &Tooltip::SubTooltip);
    type.Field("SubTooltipParent", &Tooltip::SubTooltipParent);
    type.Field("ExplainsEveryTag", &Tooltip::ExplainsEveryTag);
    type.Field("Picture", &Tooltip::Picture);
    type.Field("PictureBackground", &Tooltip::PictureBackground);
    type.Field("PictureLayers", &Tooltip::PictureLayers);
    type.Operation("Clear", &Tooltip::Clear);
}

void Tooltip::SetCard(const Ref<Card>& card) {
    // What was shown before stays as it was.
    if (!card || !card->CardDefinition()) return;
    gameManager = card->GameManager;
    mobileTooltipHandler = MobileTooltipHandler::Find();

    std::string text = card->GetTooltipText();
    if (text.ends_with('\n')) text.pop_back();
    SetText(card->Name(), text);
    ShowRarityBadge(card->CardDefinition()->Rarity);
    const Image& background = *card->Visual->FrontBG;
    // A background that is disabled on the card is passed as none, so the tooltip hides its own.
    ShowPicture(card->Visual->FrontImage->GetSprite(), background.Enabled() ? background.GetSprite() : nullptr,
                card->Visual.Get());

    DestroySpawned();
    Ref<ITooltipTag> noted;
    // Take described tags A, B and C. Normally A and B get sub-tooltips, each when the next one
    // displaces it, and C goes to the shared note. With ExplainsEveryTag all three get
    // sub-tooltips, and C is in the shared note as well.
    for (const Ref<ITooltipTag>& tag : card->GetTooltipTags()) {
        AddChip(*tag);
        if (!IsDescribed(tag)) continue;
        // The shared note holds only the last tag, so those that it gives up are explained beside it.
        if (ExplainsEveryTag) AddSubTooltip(tag);
        else if (noted) AddSubTooltip(noted);
        noted = tag;
    }
    // With no described tag this is empty, which hides the note left by an earlier card.
    ShowTagNote(noted);
    AddAdditionalSubTooltips(card->CardDefinition());
    shownCard = card;
}

void Tooltip::SetDefinition(const Ref<CardDefinition>& definition) {
    SetDisplayable(definition);
    if (!definition) return;
    ShowRarityBadge(definition->Rarity);
    ShowPicture(definition->Image(), {});

    DestroySpawned();
    // Every described tag gets a sub-tooltip here, so the shared note is put away. The handler is
    // set only by SetCard, so a tooltip that has shown no card leaves the note alone.
    ShowTagNote({});
    for (const Ref<ITooltipTag>& tag : definition->GetTooltipTags(false)) {
        AddChip(*tag);
        AddSubTooltip(tag);
    }
    AddAdditionalSubTooltips(definition);
}

void Tooltip::SetDisplayable(const Ref<IDisplayable>& displayable) {
    if (!displayable) return SetText({}, {});
    SetText(displayable->Name(), displayable->Description());
    // Tick writes to the label without checking it, so nothing may be followed when there is none.
    if (DescriptionText) Follow(displayable);
}

void Tooltip::SetText(const std::string& name, const std::string& description) {
    UIUtils::TrySetText(NameText, name);
    UIUtils::TrySetText(DescriptionText, description);
    iDescription = {};
    shownCard = {};
}

void Tooltip::SetTag(const Ref<ITooltipTag>& tag) {
    if (!tag) return;
    SetText(tag->TooltipTagName(), tag->TagDescription());
    AddChip(*tag);
}

void Tooltip::Clear() {
    // No badge has the index -1, so all are hidden, as they are for a rarity beyond the list.
    ShowRarityBadge(-1);
    ShowPicture({}, {});
    SetText({}, {});
    DestroySpawned();
}

void Tooltip::Follow(const Ref<IDescription>& source) {
    iDescription = source;
    // Only a dynamic description needs the game manager, and one that SetCard supplied is kept.
    if (!gameManager && source->IsDynamic()) gameManager = Scene::Find<GameManager>();
}

void Tooltip::Tick() {
    if (iDescription && iDescription->IsDynamic())
        DescriptionText->SetText(iDescription->GetDynamicDescription(gameManager));
}

void Tooltip::ShowTagNote(const Ref<ITooltipTag>& tag) {
    if (mobileTooltipHandler) mobileTooltipHandler->ShowTag(tag);
}

void Tooltip::ShowRarityBadge(int rarity) {
    for (int i = 0; i < std::ssize(RarityBadgeActiveObject); ++i)
        if (RarityBadgeActiveObject[i]) RarityBadgeActiveObject[i]->SetActive(i == rarity);
}

void Tooltip::ShowPicture(const Ref<Sprite>& face, const Ref<Sprite>& background, const CardVisual* layers) {
    ShowSprite(Picture, face);
    ShowSprite(PictureBackground, background);
    // Runs over the tooltip's layers, not the card's, so surplus ones are cleared: with three here
    // and one on the card, the second and third are hidden.
    for (std::size_t i = 0; i < PictureLayers.size(); ++i) {
        const bool shown =
            layers && i < layers->CustomLayers.size() && layers->CustomLayers[i] && layers->CustomLayers[i]->Enabled();
        ShowSprite(PictureLayers[i], shown ? layers->CustomLayers[i]->GetSprite() : nullptr);
    }
}

void Tooltip::DestroySpawned() {
    DestroyAll(spawnedTags);
    DestroyAll(spawnedSubTooltips);
}

void Tooltip::AddChip(const ITooltipTag& tag) {
    if (!TagTemplate || !TagParent) return;
    const Ref<TooltipTag> chip = Instantiate(TagTemplate, TagParent);
    chip->Show(tag);
    // Switched on only once filled, and explicitly, since the template may itself be inactive.
    chip->GetEntity()->SetActive(true);
    spawnedTags.push_back(chip->GetEntity());
}

void Tooltip::AddSubTooltip(const Ref<ITooltipTag>& tag) {
    // SetDefinition passes its tags unfiltered and relies on this check to leave out those with
    // nothing to explain.
    if (!SubTooltip || !SubTooltipParent || !IsDescribed(tag)) return;
    const Ref<TagTooltip> note = Instantiate(SubTooltip, SubTooltipParent);
    note->SetTag(tag);
    note->GetEntity()->SetActive(true);
    spawnedSubTooltips.push_back(note->GetEntity());
}

void Tooltip::AddAdditionalSubTooltips(const Ref<CardDefinition>& definition) {
    if (const auto source = definition.As<IAdditionalSubTooltips>())
        for (const Ref<ITooltipTag>& tag : source->GetAdditionalTooltipTags()) AddSubTooltip(tag);
}
