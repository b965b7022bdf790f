/*
 * Holds the state of one load, in which objects are first made and queued, then filled from their
 * nodes, then checked. Call `Declare` for each file, then `ReadAll` once, then the hooks;
 * `MistakeLines` gives what has been reported up to that point. The class is privately its own
 * `ContentReader` and overrides the calls that read values and report mistakes.
 */
#pragma once

#include <deque>
#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/loading/TemplateLibrary.h"
#include "engine/scene/Entity.h"
#include "engine/serialization/ContentReader.h"
#include "engine/serialization/DesignerEvent.h"

/// Turns parsed content into assets and stored templates. Everything is made before anything is read, so that the
/// order of the files does not matter.
class ContentLoader final : private ContentReader {
public:
    // The file must outlive the loader, because queued objects point at its nodes.
    void Declare(const DataNode& file);
    void ReadAll();
    void RunLoadHooks();
    void RunAuthoringHooks();
    // Covers the assets that this loader declared, but neither templates nor assets that were
    // already in the store.
    void CheckEachAsset(const std::function<void(const Ref<Object>&, ContentProblems&)>& check);

    std::vector<std::string> MistakeLines() const { return mistakes.Lines(); }

private:
    /// An asset or a component, with the node that its fields come from.
    struct Written {
        Ref<Object> object;
        // Not owned. It points into a parsed file or an expanded template.
        const DataNode* node = nullptr;
    };

    // ContentLoader.cpp: assets and entities
    void DeclareAsset(const DataNode& entry);
    // `where` is the place that refers to the template, and has no file when `ReadAll` itself
    // wants it stored. Empty when the template cannot be expanded.
    Ref<Entity> StoredTemplate(const std::string& name, const SourceLocation& where);
    Ref<Entity> BuildEntity(const DataNode& node, const Ref<Transform>& parent);
    void AddComponent(Entity& entity, const DataNode& node);
    // Gives the first object of a type called `kind` that `belongs` accepts, or null after
    // reporting the kind as unknown. `family` is only wording for that report.
    Pinned<Object> CreateObject(std::string_view kind, std::string_view family, bool (*belongs)(const Object&),
                                const DataNode& node);
    void ReadObject(const Written& written);

    // ReadValues.cpp
    void ReadValue(const DataNode& node, const TypeInfo& type, void* value) override;
    void ReadFields(const DataNode& node, const TypeInfo& type, void* record) override;
    void Report(const DataNode& node, std::string whatIsWrong) override;
    void CheckLater(const DataNode& node, std::function<void(ContentProblems&)> check) override;
    Object* Owner() const override { return owner; }
    template <class Number>
    void ReadNumber(const DataNode& node, void* value, std::string_view wanted);
    void ReadBool(const DataNode& node, bool& value);
    void ReadEnum(const DataNode& node, const TypeInfo& type, int& value);
    void ReadColor(const DataNode& node, Color& color);
    void ReadRecord(const DataNode& node, const TypeInfo& type, void* record);
    void ReadPositional(const DataNode& node, const TypeInfo& type, void* record);
    void ReadList(const DataNode& node, const TypeInfo& type, void* list);
    void ReadInline(const DataNode& node, const TypeInfo& type, void* field);
    void ReportWrongType(const DataNode& node, std::string_view wanted);

    // ReadReferences.cpp
    Entity* OwningEntity() const;
    void ReadReference(const DataNode& node, const TypeInfo& type, void* field);
    void ReadAssetReference(const DataNode& node, const TypeInfo& type, void* field);
    void PickComponent(const DataNode& node, const Entity& entity, std::string_view kind, const TypeInfo& type,
                       void* field);
    void ReadDesignerEvent(const DataNode& node, const TypeInfo& type, BoundCalls& event);
    std::optional<BoundCalls::Call> ReadCall(const DataNode& node, TypeGetter eventArgument);
    std::vector<Ref<Object>> CallTargets(const DataNode& node, std::string_view target);

    // Must stay above `library`, which is constructed with it, as members are initialised in the
    // order of their declaration.
    Mistakes mistakes;
    TemplateLibrary library{mistakes};
    std::map<std::string, Ref<Entity>> storedTemplates;
    // Kept in the order of declaring for the hooks, whereas `unread` puts the theme first.
    std::vector<Written> assets;
    // A deque, because the front element is in use by reference while reading adds to the back,
    // which would invalidate it in a vector.
    std::deque<Written> unread;
    std::vector<std::pair<SourceLocation, std::function<void(ContentProblems&)>>> laterChecks;
    // The object whose fields are being read, from whose entity paths start. Null before and after
    // `ReadAll`.
    Object* owner = nullptr;
};
