/*
 * Turns names in content into object pointers and bound calls. A reference is looked up as an
 * entity path from its owner, as a template or as an asset, depending on its tag and the target of
 * its type; `setObject` both stores a candidate and tells whether it fits. A call gathers possible
 * targets in a similar way, then needs exactly one object with an operation that suits the name
 * and argument. A reference without a match ends as null, and a call without a single match is
 * left out.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/loading/ContentLoader.h"
#include "engine/assets/loading/EntityPath.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/Yaml.h"

namespace {

using Target = TypeInfo::Target;

/// "Shop/Reroll:Button"
struct Address {
    // Both are views into the text given, which must outlive the address.
    std::string_view path;
    std::string_view kind;

    // Without a ":" the whole text is the path and `kind` stays empty.
    explicit Address(std::string_view text) : path(text.substr(0, text.find(':'))) {
        if (path.size() < text.size()) kind = text.substr(path.size() + 1);
    }
};

/// The entity and its components; with a `kind` such as "AudioSource" or "AudioSource#2", only that component.
std::vector<Ref<Object>> PartsOf(const Entity& entity, std::string_view kind) {
    std::vector<Ref<Object>> parts{const_cast<Entity*>(&entity)};
    parts.insert(parts.end(), entity.Components().begin(), entity.Components().end());
    if (kind.empty()) return parts;

    const std::string_view name = kind.substr(0, kind.find('#'));
    const std::vector<const TypeInfo*> types = TypeRegistry::Instance().Find(name);
    // A plain "AudioSource" takes the first one. For "AudioSource#2", the first makes `number` 1
    // and is passed over, and the second makes it 2 and matches; "#1" therefore means the same as
    // no suffix.
    int number = 0;
    for (const Ref<Object>& part : parts) {
        if (std::ranges::find(types, AnyValue::Of(part.Get()).type) == types.end()) continue;
        if (kind == name || kind == Format("{0}#{1}", name, ++number)) return {part};
    }
    return {};
}

// "~" stands for null, and text that starts with "[" or "!" is parsed as YAML. Other text is taken
// literally, so it needs no quoting.
DataNode ArgumentNode(const DataNode& call, const std::string& text) {
    DataNode argument{.kind = text == "~" ? DataNode::Kind::Null : DataNode::Kind::Scalar, .text = text};
    if (text.starts_with('[') || text.starts_with('!')) argument = ParseYaml(*call.location.file, text);
    // Lines within the parsed snippet mean nothing to an author, so mistakes in it are placed at
    // the call.
    argument.location = call.location;
    for (DataNode& part : argument.children) part.location = call.location;
    return argument;
}

} // namespace

// Null when the owner is an asset, which has no place in a hierarchy where a path could start.
Entity* ContentLoader::OwningEntity() const {
    const auto* component = dynamic_cast<const Component*>(owner);
    return component ? component->GetEntity().Get() : nullptr;
}

void ContentLoader::ReadReference(const DataNode& node, const TypeInfo& type, void* field) {
    // Cleared first, so that each early return below leaves null and not an earlier value.
    type.setObject(field, nullptr);
    if (node.IsNull()) return;
    if (!node.IsScalar()) return ReportWrongType(node, "the name of a " + type.name);
    if (type.target == Target::Asset) return ReadAssetReference(node, type, field);

    const Address address(node.text);
    const Entity* from = OwningEntity();
    // An asset has no entity to start from, so a scene object that it names is taken to be a
    // template, even without the tag.
    if (node.tag == "Template" || (!from && type.target == Target::SceneObject)) {
        if (const Ref<Entity> root = StoredTemplate(std::string(address.path), node.location))
            PickComponent(node, *root, address.kind, type, field);
        return;
    }

    // With `Target::Any`, entities come before assets: the name is tried as an asset only if no
    // entity fits, and an ambiguous path is reported instead. If the owner has no entity, the path
    // stays empty and the lookup goes straight to the assets.
    const EntityPath path = from ? EntityPath::Follow(*from, address.path) : EntityPath();
    if (path.Found) PickComponent(node, *path.Found, address.kind, type, field);
    else if (type.target == Target::Any && !path.IsAmbiguous) ReadAssetReference(node, type, field);
    else Report(node, path.Problem);
}

void ContentLoader::PickComponent(const DataNode& node, const Entity& entity, std::string_view kind,
                                  const TypeInfo& type, void* field) {
    // The first part that the field accepts is taken, so for a type that several components fit,
    // their order on the entity decides unless a kind is written.
    for (const Ref<Object>& part : PartsOf(entity, kind))
        if (type.setObject(field, part.Get())) return;
    Report(node, Format("{0} has no {1}", entity.Path(),
                        kind.empty() ? type.name : Format("{0} that is a {1}", kind, type.name)));
}

void ContentLoader::ReadAssetReference(const DataNode& node, const TypeInfo& type, void* field) {
    // Testing a candidate also stores it in the field, which the last line of this method has to
    // make good.
    const auto fits = [&](const Ref<Object>& candidate) {
        return candidate.Is<Asset>() && type.setObject(field, candidate.Get());
    };
    std::vector<Ref<Object>> matches = Resources::Named(node.text);
    std::erase_if(matches, std::not_fn(fits));

    // Having several matches is a mistake, but the field still gets the first of them.
    if (matches.size() > 1) Report(node, Format("more than one {0} is called {1}", type.name, node.text));
    if (matches.empty()) {
        std::vector<std::string> choices;
        for (const Pinned<Asset>& asset : Resources::Assets())
            if (fits(asset)) choices.push_back(asset->ObjectName());
        mistakes.ReportUnknown(node.location, type.name, node.text, std::move(choices));
    }
    // By now the field may hold the last candidate that was tried, even one tried just to list the
    // choices, so the real result or null is stored again.
    type.setObject(field, matches.empty() ? nullptr : matches.front().Get());
}

void ContentLoader::ReadDesignerEvent(const DataNode& node, const TypeInfo& type, BoundCalls& event) {
    if (!node.IsList() && !node.IsNull()) return ReportWrongType(node, "a list of calls");
    // A null node has no children and so empties the event, while a node of the wrong type returns
    // before this and leaves the calls alone. A faulty call is left out and the rest are kept.
    event.Calls.clear();
    for (const DataNode& written : node.children)
        if (std::optional<BoundCalls::Call> call = ReadCall(written, type.element))
            event.Calls.push_back(std::move(*call));
}

std::vector<Ref<Object>> ContentLoader::CallTargets(const DataNode& node, std::string_view target) {
    const Address address(target);
    const Entity* from = OwningEntity();
    const EntityPath path =
        from ? EntityPath::Follow(*from, address.path) : EntityPath{.Problem = Format("unknown asset \"{0}\"", target)};

    std::vector<Ref<Object>> targets;
    if (path.Found) targets = PartsOf(*path.Found, address.kind);
    // Assets are looked up by the whole target, including any ":", and come after the parts of the
    // entity, an order that `ReadCall` relies on. An ambiguous path adds none, so that it is
    // reported below.
    for (const Ref<Object>& asset : Resources::Named(target))
        if (asset.Is<Asset>() && !path.IsAmbiguous) targets.push_back(asset);
    if (targets.empty())
        Report(node, path.Found ? Format("{0} has no {1}", path.Found->Path(), address.kind) : path.Problem);
    return targets;
}

std::optional<BoundCalls::Call> ContentLoader::ReadCall(const DataNode& node, TypeGetter eventArgument) {
    const std::string& text = node.text;
    const std::size_t open = text.find('(');
    // Searching back from the "(" keeps a dot in the argument out of it. "Shop.Show(1.5)" has its
    // dot at 4 and "(" at 9, which gives the target "Shop", the name "Show" and the argument
    // "1.5".
    const std::size_t dot = text.rfind('.', open);
    if (dot == std::string::npos || (open != std::string::npos && !text.ends_with(')'))) {
        ReportWrongType(node, "Target.Operation or Target.Operation(argument)");
        return {};
    }
    const std::string target = text.substr(0, dot);
    // Without a "(" the count is far too large, and `substr` stops at the end of the text.
    const std::string name = text.substr(dot + 1, open - dot - 1);
    // "Show()" counts as having no argument, because `open + 2` is then the length of the text.
    const bool hasArgument = open != std::string::npos && open + 2 < text.size();

    // Of operations with one name, the one that can be given what it takes.
    const auto accepts = [&](const OperationInfo& operation) {
        // A written argument needs an operation with a parameter. Without one, an operation that
        // takes nothing fits, and so does one whose parameter is of the event's own argument type;
        // `argument` then stays unset.
        if (hasArgument || !operation.parameter) return hasArgument == (operation.parameter != nullptr);
        return eventArgument && &eventArgument() == &operation.parameter();
    };

    const std::vector<Ref<Object>> targets = CallTargets(node, target);
    std::vector<BoundCalls::Call> matches;
    std::vector<std::string> choices;
    for (const Ref<Object>& object : targets) {
        // A transform has `SetEnabled` like any component, but is never the one that is meant.
        if (object.Is<Transform>() || (!matches.empty() && object.Is<Asset>())) continue;
        // Each object adds at most one match, so two operations of one name on the same component
        // do not count as ambiguous. If several accept the call, the last one is used.
        const OperationInfo* match = nullptr;
        for (const OperationInfo& operation : AnyValue::Of(object.Get()).type->operations) {
            choices.emplace_back(operation.name);
            if (operation.name == name && accepts(operation)) match = &operation;
        }
        if (match) matches.emplace_back(object, match);
    }

    if (matches.size() > 1)
        Report(node, Format("several components of {0} have {1}; write {0}:Kind.{1}", target, name));
    // If the name exists but nothing matched, only the argument can be at fault. When there were
    // no targets at all, `CallTargets` has already reported it.
    if (matches.empty() && std::ranges::find(choices, name) != choices.end())
        Report(node, Format("{0} {1}", name, hasArgument ? "takes no argument" : "needs an argument"));
    else if (matches.empty() && !targets.empty())
        mistakes.ReportUnknown(node.location, "operation of " + target, name, std::move(choices));
    if (matches.size() != 1) return {};

    BoundCalls::Call& call = matches.front();
    if (hasArgument) {
        // The value must exist with the parameter's type before `ReadValue` can write into it.
        call.argument = AnyValue::Create(call.operation->parameter());
        ReadValue(ArgumentNode(node, text.substr(open + 1, text.size() - open - 2)), *call.argument.type,
                  call.argument.data);
    }
    return call;
}
