#pragma once

#include <string>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"

class Canvas;

/// Places one text on the interface, over some object.
class UITextSpawner final : public Component {
public:
    static void Describe(Schema<UITextSpawner>& type);

    std::string TextToDisplay() const { return localizedText.IsEmpty() ? textToDisplay : localizedText.Text(); }
    /// Does nothing while the last text is still there.
    void SpawnText();
    void DestroyText();

private:
    bool FindCanvas();

    Ref<Entity> textTemplate;
    Ref<Canvas> canvas;
    std::string canvasTag = "UICanvas";
    LocalizedString localizedText;
    std::string textToDisplay = "Hola mundo";
    Ref<Transform> targetTransform;
    Vec2 offset{0};
    Vec2 customPivot{0.5f};
    bool needTransform = true;

    Ref<Entity> currentInstance;
};
