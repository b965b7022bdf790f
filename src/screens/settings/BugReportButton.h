#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

class Button;

/// Packs a bug report, uploads it when there is an address, and hands it to the player to send. It belongs on an entity
/// that stays active, so that closing the screen does not drop the report.
class BugReportButton final : public Component {
public:
    Ref<Button> button;
    /// Empty for no upload.
    std::string uploadUrl;

    static void Describe(Schema<BugReportButton>& type);

    Routine Run();
    static void ShareZipFile(const std::filesystem::path& zipFilePath);

private:
    void OnCreated() override;
    void OnClicked();
    Routine RunWithButtonDimmed();
};
