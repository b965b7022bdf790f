/*
 * Copies one displayable item into optional widgets. SetDisplayable stores the item and then calls
 * Refresh, which reads it back from the wrapper, so the order matters.
 */
#include "screens/menus/BasicUIDisplayable.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

void BasicUIDisplayable::Describe(Schema<BasicUIDisplayable>& type) {
    type.Field("Displayable", &BasicUIDisplayable::Displayable);
    type.Field("nameLabel", &BasicUIDisplayable::nameLabel);
    type.Field("descriptionLabel", &BasicUIDisplayable::descriptionLabel);
    type.Field("image", &BasicUIDisplayable::image);
    type.Field("refreshOnUpdate", &BasicUIDisplayable::refreshOnUpdate);
    type.Operation("Refresh", &BasicUIDisplayable::Refresh);
    type.Operation("SetDisplayableFromObject", &BasicUIDisplayable::SetDisplayableFromObject);
}

// Without an item the texts are blanked and the sprite is removed. An image left with no sprite is
// disabled, so it draws no empty box.
void BasicUIDisplayable::Refresh() {
    const Ref<IDisplayable> item = Displayable.Component();
    if (nameLabel) nameLabel->SetText(item ? item->Name() : "");
    if (descriptionLabel) descriptionLabel->SetText(item ? item->Description() : "");
    if (!image) return;
    image->SetSprite(item ? item->Image() : nullptr);
    image->SetEnabled(static_cast<bool>(image->GetSprite()));
}

// An object that is not displayable leaves the present item in place, whereas a null passed to
// SetDisplayable clears it.
void BasicUIDisplayable::SetDisplayableFromObject(const Ref<Object>& engineObject) {
    if (const Ref<IDisplayable> item = engineObject.As<IDisplayable>()) SetDisplayable(item);
}

void BasicUIDisplayable::SetDisplayable(const Ref<IDisplayable>& displayable) {
    Displayable.SetComponent(displayable);
    Refresh();
}

void BasicUIDisplayable::OnCreated() {
    // Goes through the virtual setter, so an override also sees the item assigned beforehand.
    if (const Ref<IDisplayable> item = Displayable.Component()) SetDisplayable(item);
}

void BasicUIDisplayable::Tick() {
    if (refreshOnUpdate) Refresh();
}
