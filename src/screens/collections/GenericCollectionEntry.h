#pragma once

#include "engine/serialization/DesignerEvent.h"
#include "screens/collections/CollectionSlot.h"

class GenericDisplayableList;
class ICollectionDisplayable;
class Label;
class Toggle;

/// The tile of one item that is not a card. Its three designer events give it the look of the item's state.
class GenericCollectionEntry final : public CollectionSlot {
public:
    Ref<Label> Name;
    Ref<Label> Description;
    Ref<Image> Icon;
    Ref<Entity> SelectedActiveObject;
    /// The first one on or under the entity when left out.
    Ref<Toggle> toggle;
    DesignerEvent<> Locked;
    DesignerEvent<> Undiscovered;
    DesignerEvent<> UnlockedAndDiscovered;
    Event<Ref<GenericCollectionEntry>, bool> OnValueChanged;

    static void Describe(Schema<GenericCollectionEntry>& type);

    const Ref<ICollectionDisplayable>& Displayable() const { return displayable; }
    void SetDisplayable(const Ref<ICollectionDisplayable>& item);
    void ApplyStyle(const Ref<GenericDisplayableList>& list);
    void UpdateIconVisibility() const;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

private:
    void OnCreated() override;
    void OnStarted() override { UpdateIconVisibility(); }

    Ref<ICollectionDisplayable> displayable;
    Ref<GenericDisplayableList> _style;
    bool isOn = false;
};
