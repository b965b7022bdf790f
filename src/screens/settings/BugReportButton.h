#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class Button;
class Label;

/// Packs a bug report, uploads it when there is an address, and hands it to the player to send. It belongs on an entity
/// that stays active, so that closing the screen does not drop the report.
class BugReportButton final : public Component {
public:
    Ref<Button> button;
    /// Empty for no upload.
    std::string uploadUrl;
    /// Where a device that can neither share the report nor open its folder tells the player the file's place.
    Ref<Label> placeLabel;
    DesignerEvent<> OnCannotOpen;

    static void Describe(Schema<BugReportButton>& type);

    Routine Run();
    static void ShareZipFile(const std::filesystem::path& zipFilePath, Platform::Outcome done = {});
    /// Shows the folder that the game keeps its saves and its log in.
    void OpenDataFolder();

private:
    void OnCreated() override;
    void OnClicked();
    Routine RunWithButtonDimmed();
    /// When the device could not open `place` for the player.
    Platform::Outcome ToldOtherwise(const std::filesystem::path& place);
};
