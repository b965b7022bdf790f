/*
 * Records lifecycle callbacks as lines of one journal service, so that a test can compare their
 * order across several probes. The overrides all go through `Note`, and `TakeJournal` hands the
 * lines over and leaves the journal empty for the next check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

/// A component that writes its callbacks into a journal that all probes of a launch share, as "Name.Callback".
class Probe final : public Component {
public:
    struct Journal {
        std::vector<std::string> lines;
    };

    // Optional. It gets the bare callback name, such as "Tick", where the journal gets
    // "Name.Tick".
    std::function<void(std::string_view callback)> OnAny;

    using Component::SetLateTicking;

    static Ref<Probe> Create(std::string name, const Ref<Probe>& parent = {}) {
        return Entity::Create(std::move(name), parent ? parent->GetTransform() : nullptr)->AddComponent<Probe>();
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().lines, {}); }

private:
    void Note(std::string_view callback) {
        // The line is written before the hook runs, so callbacks that the hook itself sets off
        // come after it.
        Service<Journal>().lines.push_back(ObjectName() + '.' + std::string(callback));
        if (OnAny) OnAny(callback);
    }

    void OnCreated() override { Note("Created"); }
    void OnActivated() override { Note("Activated"); }
    void OnStarted() override { Note("Started"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void OnDeactivated() override { Note("Deactivated"); }
    void OnRemoved() override { Note("Removed"); }
};
