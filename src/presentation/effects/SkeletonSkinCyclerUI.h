#pragma once

#include <map>

#include "engine/scene/Component.h"

class Button;
class Label;
class SkeletonView;

/// Dresses a rig in one skin for each part of its body, which a pair of buttons steps through.
class SkeletonSkinCyclerUI final : public Component {
public:
    enum class Part { BaseBody, Head, Torso, Pants, Weapon };

    struct PartUI {
        Part part = Part::BaseBody;
        std::vector<std::string> skins;
        int startIndex = 0;
        Ref<Button> leftButton;
        Ref<Button> rightButton;
        Ref<Label> label;

        static void Describe(Schema<PartUI>& type);
    };

    /// What a designer event gives `SetIndex`, which takes two things where an event passes one: `[Head, 2]`.
    struct PartIndex {
        Part part = Part::BaseBody;
        int index = 0;

        static void Describe(Schema<PartIndex>& type);
    };

    /// By default the one on its own entity.
    Ref<SkeletonView> skeletonView;
    std::vector<PartUI> parts;
    bool includeNoneOption = true;
    std::string noneLabel = "(None)";
    bool applyOnStart = true;

    static void Describe(Schema<SkeletonSkinCyclerUI>& type);

    void Next(Part part) { SetIndex(part, _indices[part] + 1); }
    void Prev(Part part) { SetIndex(part, _indices[part] - 1); }
    /// Wraps around in both directions.
    void SetIndex(Part part, int index);
    void SetIndex(PartIndex choice) { SetIndex(choice.part, choice.index); }
    void RebuildAndApplyCombinedSkin();

private:
    void OnCreated() override;
    void OnStarted() override;
    bool HasSkeleton() const;
    bool IsNone(const std::string& name) const { return name.empty() || (includeNoneOption && name == noneLabel); }
    std::string SelectedSkin(const PartUI& entry);
    void Select(const PartUI& entry, int index);

    std::map<Part, int> _indices;
};

void Describe(Schema<SkeletonSkinCyclerUI::Part>& type);
