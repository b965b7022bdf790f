#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// What the build wrote about itself.
struct BuildInfoData {
    std::string version;
    std::string branch;
    std::string commit;
    std::string dateUTC;
    std::string target;
    std::string buildNumber;
    /// "dirty" or "clean".
    std::string dirty;
    /// How many files differed from the commit.
    int changed = 0;

    static void Describe(Schema<BuildInfoData>& type);

    bool IsDirty() const { return dirty == "dirty"; }
    std::string ToString() const;
};

/// Says which build is running, in a label and in the log.
class BuildInfoLabel final : public Component {
public:
    Ref<Label> text;
    /// 0 version, 1 branch, 2 short commit, 3 long commit, 4 star or empty, 5 build number, 6 target, 7 date,
    /// 8 change count.
    std::string format = "v{0} • {1}@{2}{4} • #{5} • {6} • {7}{8}";
    bool onlyInDevelopmentBuild = false;
    bool hideIfClean = false;
    bool hideIfMissing = false;

    static void Describe(Schema<BuildInfoLabel>& type);

    /// What the label shows for a record, or for a build that has none.
    std::string TextFor(const std::optional<BuildInfoData>& record) const;

private:
    void OnStarted() override;
};
