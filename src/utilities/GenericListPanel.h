/*
 * Keeps the clones it makes in a list, in order of creation, so that iteration and `Clear` cover
 * the entries made since the last clearing. `Init` switches off a template that sits in the scene.
 */
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "utilities/SceneTemplateHelperExtensions.h"

namespace Quorvel::Utilkit {

/// Fills a layout parent with clones of an entry template, and clears them again.
template <class T>
class GenericListPanel {
public:
    Ref<T> Template;
    Ref<Transform> Parent;
    std::vector<Ref<T>> SpawnedEntries;

    static void Describe(Schema<GenericListPanel>& type) {
        type.Field("Template", &GenericListPanel::Template);
        type.Field("Parent", &GenericListPanel::Parent);
    }

    void Init() { SceneTemplateHelperExtensions::DisableIfSceneObject(Template); }

    Ref<T> CreateEntry(const Ref<T>& templateOverride = {}) {
        const Ref<T> entry = Instantiate(templateOverride ? templateOverride : Template, Parent);
        // `Init` may have switched off the template this was cloned from, so the clone is switched
        // on explicitly.
        entry->GetEntity()->SetActive(true);
        SpawnedEntries.push_back(entry);
        return entry;
    }

    void Clear() {
        // Empty references are skipped. The entry's whole entity is destroyed, not just its `T`.
        for (const Ref<T>& entry : SpawnedEntries)
            if (entry) Destroy(entry->GetEntity());
        SpawnedEntries.clear();
    }

    auto begin() const { return SpawnedEntries.begin(); }
    auto end() const { return SpawnedEntries.end(); }
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::GenericListPanel;
