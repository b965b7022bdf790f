#pragma once

#include "engine/ui/Button.h"
#include "screens/developer/DeveloperCommands.h"
#include "utilities/GenericListPanel.h"

struct PointerInput;

/// Offers the developer commands as buttons. The middle mouse button, or a third finger, opens and closes it.
/// In the release build it takes itself out of the scene.
class DeveloperPanel final : public Component {
public:
    static void Describe(Schema<DeveloperPanel>& type);

private:
    void OnCreated() override;
    void OnPointer(const PointerInput& input);
    void Open();
    void ShowPage(const DeveloperPage& page);

    Ref<GameManager> gameManager;
    Ref<Entity> Window;
    GenericListPanel<Button> Tabs;
    GenericListPanel<Button> Commands;
};
