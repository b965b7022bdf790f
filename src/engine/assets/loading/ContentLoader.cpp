/*
 * Loads content in stages that share the queue `unread`. Declaring makes an empty object for each
 * asset and hands templates to the library. `ReadAll` then builds the templates, which queues
 * their transforms and components, and fills each queued object from its node; the hooks come
 * after that. As the objects exist before their fields are read, a reference can point at
 * something that is declared later.
 */
#include "engine/assets/loading/ContentLoader.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Transform.h"

namespace {

bool IsAsset(const Object& object) { return dynamic_cast<const Asset*>(&object) != nullptr; }

// Entities are made with their transform, so it is not a component that content can add by its
// kind.
bool IsComponent(const Object& object) {
    return dynamic_cast<const Component*>(&object) != nullptr && dynamic_cast<const Transform*>(&object) == nullptr;
}

} // namespace

void ContentLoader::Declare(const DataNode& file) {
    if (file.IsNull()) return;
    if (!file.IsMap()) return Report(file, "a content file is a map from names to assets");
    for (const DataNode& entry : file.children) {
        if (entry.tag == "Template") library.Add(entry);
        else if (entry.tag.empty())
            Report(entry, Format("{0} needs a tag, such as !Template, to say what it is", entry.key));
        else DeclareAsset(entry);
    }
}

void ContentLoader::DeclareAsset(const DataNode& entry) {
    const Pinned<Object> asset = CreateObject(entry.tag, "kind of asset", IsAsset, entry);
    if (!asset) return;
    // Only the same type counts as a duplicate, so assets of two kinds may share a name. The one
    // that was there first stays, and the new one is dropped before it enters the store.
    for (const Ref<Object>& other : Resources::Named(entry.key))
        if (AnyValue::Of(other.Get()).type == AnyValue::Of(asset.Get()).type)
            return Report(entry, Format("there is already a {0} called {1}", entry.tag, entry.key));

    Resources::Add(entry.key, asset.As<Asset>());
    assets.emplace_back(asset, &entry);
    // Colours are looked up as they are read, so the theme goes first.
    if (asset.Is<Theme>()) unread.emplace_front(asset, &entry);
    else unread.emplace_back(asset, &entry);
}

Pinned<Object> ContentLoader::CreateObject(std::string_view kind, std::string_view family,
                                           bool (*belongs)(const Object&), const DataNode& node) {
    // The family is known only from an instance, so one is made to ask. A type that cannot be
    // created, or is of another family, gives null.
    const auto create = [&](const TypeInfo* type) {
        const Pinned<Object> object = type->createObject ? type->createObject() : nullptr;
        return object && belongs(*object) ? object : nullptr;
    };
    for (const TypeInfo* type : TypeRegistry::Instance().Find(kind))
        if (Pinned<Object> object = create(type)) return object;

    std::vector<std::string> choices;
    // Makes a throwaway object of each registered type, which is acceptable because it happens
    // only after a mistake.
    for (const auto& [name, type] : TypeRegistry::Instance().All())
        if (create(type)) choices.push_back(name);
    mistakes.ReportUnknown(node.location, family, kind, std::move(choices));
    return {};
}

void ContentLoader::ReadAll() {
    // A template that is placed in another may refer to what lies around it there, so it is stored only on demand.
    const std::vector<std::string> names = library.Names();
    // A template may be placed by one that comes later in `names`, so all are expanded before
    // `IsPlaced` is asked of any.
    for (const std::string& name : names) library.Expand(name, {});
    for (const std::string& name : names)
        if (!library.IsPlaced(name)) StoredTemplate(name, {});

    // Reading a reference can build a template on demand, which adds to the back of the queue, so
    // the loop runs until nothing new appears. The front is popped only after it has been read.
    for (; !unread.empty(); unread.pop_front()) ReadObject(unread.front());
    owner = nullptr;
}

// An exception ends the reading of this object only; it is reported at the object's node and the
// queue goes on.
void ContentLoader::ReadObject(const Written& written) {
    owner = written.object.Get();
    const AnyValue value = AnyValue::Of(owner);
    try {
        ReadValue(*written.node, *value.type, value.data);
    } catch (const std::exception& error) {
        Report(*written.node, error.what());
    }
}

Ref<Entity> ContentLoader::StoredTemplate(const std::string& name, const SourceLocation& where) {
    if (const auto built = storedTemplates.find(name); built != storedTemplates.end()) return built->second;
    // A template that an earlier load left in the store serves references only. `ReadAll` passes a
    // location without a file, so a template that is declared again is built anew and replaces the
    // old one.
    if (Ref<Entity> loadedEarlier = Resources::Load<Entity>(name); loadedEarlier && where.file) return loadedEarlier;

    const DataNode* expanded = library.Expand(name, where);
    if (!expanded) return {};
    const Ref<Entity> root = BuildEntity(*expanded, {});
    Resources::AddTemplate(root);
    // `BuildEntity` only queues components, so a component that refers back to this template is
    // read once it is in the map, and does not build it again.
    return storedTemplates[name] = root;
}

Ref<Entity> ContentLoader::BuildEntity(const DataNode& node, const Ref<Transform>& parent) {
    // An entity that gives neither "Rect" nor "Transform" under a rect parent gets a rect
    // stretched over it: anchors from 0 to 1 and no size added.
    const bool fillsParent = !node.Find("Rect") && !node.Find("Transform") && parent && parent->AsRect();
    Ref<Entity> entity = Entity::CreateStored(node.key, fillsParent || node.Find("Rect"), parent);
    if (fillsParent) {
        entity->GetRectTransform()->SetAnchors(Vec2(0), Vec2(1));
        entity->GetRectTransform()->SetSizeDelta(Vec2(0));
    }

    bool active = true;
    for (const DataNode& entry : node.children) {
        if (entry.key == "Active") Read(entry, active);
        else if (entry.key == "Tag") Read(entry, entity->Tag);
        else if (entry.key == "Layer") Read(entry, entity->Layer);
        else if (entry.key == "Rect" || entry.key == "Transform") unread.emplace_back(entity->GetTransform(), &entry);
        else if (entry.key != "Children") AddComponent(*entity, entry);
    }
    // "Active" may stand anywhere among the keys, but takes effect only when all components are
    // attached.
    entity->SetActive(active);

    // Children come after the loop above, so a parent's parts stand before those of its children
    // in `unread`.
    if (const DataNode* children = node.Find("Children"))
        for (const DataNode& child : children->children) BuildEntity(child, entity->GetTransform());
    return entity;
}

void ContentLoader::AddComponent(Entity& entity, const DataNode& node) {
    // The key "AudioSource#2" gives the kind "AudioSource"; the suffix lets one entity hold
    // several components of a kind under different keys.
    const Pinned<Object> component =
        CreateObject(node.key.substr(0, node.key.find('#')), "component", IsComponent, node);
    if (!component) return;
    // Attached before its fields are read, because entity paths in them start from the owning
    // entity.
    entity.Attach(component.As<Component>());
    unread.emplace_back(component, &node);
}

void ContentLoader::CheckEachAsset(const std::function<void(const Ref<Object>&, ContentProblems&)>& check) {
    for (const Written& asset : assets)
        mistakes.Check(asset.node->location, [&](ContentProblems& problems) { check(asset.object, problems); });
}

void ContentLoader::RunLoadHooks() {
    CheckEachAsset([](const Ref<Object>& asset, ContentProblems& problems) { asset.As<Asset>()->Enlist(problems); });
    CheckEachAsset([](const Ref<Object>& asset, ContentProblems&) { asset.As<Asset>()->OnLoaded(); });
    // Checks that were put off during reading run last, when every asset has been through
    // `OnLoaded`.
    for (const auto& [where, check] : laterChecks) mistakes.Check(where, check);
}

void ContentLoader::RunAuthoringHooks() {
    CheckEachAsset([](const Ref<Object>& asset, ContentProblems&) { asset.As<Asset>()->OnEdited(); });
}
