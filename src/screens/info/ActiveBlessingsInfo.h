#pragma once

#include "screens/info/TooltipIcon.h"
#include "utilities/GenericListPanel.h"

class BlessingDefinition;
class GameManager;
class Image;

/// The picture of one of the run's blessings.
class ActiveBlessingEntry final : public TooltipIcon {
public:
    static void Describe(Schema<ActiveBlessingEntry>& type);

    const Ref<BlessingDefinition>& Blessing() const { return blessing; }
    void SetBlessing(const Ref<BlessingDefinition>& value);

private:
    Ref<Image> image;
    Ref<BlessingDefinition> blessing;
};

/// Lists the run's blessings whenever it is shown.
class ActiveBlessingsInfo final : public Component {
public:
    GenericListPanel<ActiveBlessingEntry> ListPanel;
    /// Leaves out a blessing whose upgrade is active too.
    bool hidePreRequisites = true;

    static void Describe(Schema<ActiveBlessingsInfo>& type);

    void Refresh();

private:
    void OnCreated() override;
    void OnActivated() override { Refresh(); }

    Ref<GameManager> gameManager;
    /// Shown while there is no blessing.
    Ref<Entity> emptyNote;
};
