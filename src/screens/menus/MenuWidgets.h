#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class Button;
class Label;

/// Lets a designer event work a button as if it had been tapped.
class ClickButton final : public Component {
public:
    /// The first one on or under the entity when left out.
    Ref<class Button> Button;

    static void Describe(Schema<ClickButton>& type);

    void Click();
};

/// Makes one label show the text of another.
class CopyText final : public Component {
public:
    Ref<Label> TextToCopyFrom;
    Ref<Label> TextToCopyTo;
    bool copyInUpdate = false;

    static void Describe(Schema<CopyText>& type);

    void Copy();

private:
    void OnActivated() override { Copy(); }
    void Tick() override;
};

/// Tells the first start of a launch from every later one, such as those after a scene reload.
class RunOncePerSession final : public Component {
public:
    DesignerEvent<> OnFirstRun;
    DesignerEvent<> OnSubsequentRuns;

    static void Describe(Schema<RunOncePerSession>& type);

private:
    void OnStarted() override;
};

/// Lets a button end the game.
class QuitGame final : public Component {
public:
    static void Describe(Schema<QuitGame>& type);

    void Quit();
};
