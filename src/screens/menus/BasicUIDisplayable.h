#pragma once

#include "cards/definitions/IDisplayable.h"
#include "engine/scene/Component.h"
#include "utilities/ComponentWrapper.h"

class Image;
class Label;

/// Shows the name, description and picture of one item of content in whichever of its widgets are assigned.
class BasicUIDisplayable : public Component {
public:
    ComponentWrapper<IDisplayable> Displayable;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Image> image;
    bool refreshOnUpdate = false;

    static void Describe(Schema<BasicUIDisplayable>& type);

    virtual void Refresh();
    virtual void SetDisplayableFromObject(const Ref<Object>& engineObject);
    virtual void SetDisplayable(const Ref<IDisplayable>& displayable);

protected:
    void OnCreated() override;
    void Tick() override;
};
