/*
 * Turns the text of a single YAML document into a `DataNode` tree. Lists and maps wait on a stack
 * until their end event; a finished node goes to the container on top, or becomes the root when
 * the stack is empty. Within a map, finished nodes are taken in turn as key and value. Anchored
 * nodes are kept as copies for later aliases, and `<<` entries are merged in when their map
 * closes.
 */
#include "engine/serialization/Yaml.h"

#include <map>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace {

using Kind = DataNode::Kind;
using YAML::anchor_t;
using YAML::Mark;

/// Builds the tree straight from the parser's events, which is several times faster than by way of its own nodes.
class TreeBuilder final : public YAML::EventHandler {
public:
    DataNode Root;

    explicit TreeBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, anchor_t anchor) override { Finish(NewNode(Kind::Null, mark, ""), anchor); }
    void OnAlias(const Mark& mark, anchor_t anchor) override {
        // A node is recorded under its anchor only once it is finished, so in `&a [*a]` the alias
        // finds nothing and is refused.
        if (!anchored.contains(anchor)) throw YAML::ParserException(mark, "an alias cannot stand inside what it names");
        Finish(anchored[anchor], YAML::NullAnchor);
    }
    void OnScalar(const Mark& mark, const std::string& tag, anchor_t anchor, const std::string& value) override {
        DataNode node = NewNode(Kind::Scalar, mark, tag);
        node.text = value;
        Finish(std::move(node), anchor);
    }
    void OnSequenceStart(const Mark& mark, const std::string& tag, anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.emplace_back(NewNode(Kind::List, mark, tag), anchor);
    }
    void OnMapStart(const Mark& mark, const std::string& tag, anchor_t anchor, YAML::EmitterStyle::value) override {
        open.emplace_back(NewNode(Kind::Map, mark, tag), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        DataNode node;
        anchor_t anchor = 0;
        // Holds a map's key until its value is finished; stays empty in a list.
        std::optional<DataNode> pendingKey;
        // Held back until the map closes, so that the map's own keys win wherever `<<` stands
        // among them.
        std::vector<DataNode> merged;
    };

    DataNode NewNode(Kind kind, const Mark& mark, const std::string& tag) const {
        // Only tags with a leading '!' are kept, without it: "!Kind" becomes "Kind". The parser
        // counts lines from 0, locations from 1.
        return {.kind = kind, .tag = tag.starts_with('!') ? tag.substr(1) : "", .location = {file, mark.line + 1}};
    }

    void Close() {
        // Taken off the stack before `Finish`, which must find the enclosing container on top.
        Container closed = std::move(open.back());
        open.pop_back();
        // What is merged in comes first, since the order of a map's entries can matter.
        std::ptrdiff_t place = 0;
        // Merging {a: 2, b: 3} into {a: 1, c: 4} gives b, a, c with a still 1. Entries already
        // inserted are searched too, so the first of several merged maps wins.
        for (DataNode& entry : closed.merged)
            if (!closed.node.Find(entry.key))
                closed.node.children.insert(closed.node.children.begin() + place++, std::move(entry));
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(DataNode node, anchor_t anchor) {
        // Copied before the node is moved on and given a key, so each alias starts from the bare
        // value.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) Root = std::move(node);
        else if (open.back().node.IsList()) open.back().node.children.push_back(std::move(node));
        else if (!open.back().pendingKey) open.back().pendingKey = std::move(node);
        else AddEntry(open.back(), *std::exchange(open.back().pendingKey, {}), std::move(node));
    }

    static void AddEntry(Container& map, const DataNode& key, DataNode value) {
        value.key = key.IsNull() ? "~" : key.text;
        // An entry is located at its key, since a nested value may start on a later line.
        value.location = key.location;
        // With a value that is neither map nor list, `<<` stays an ordinary entry.
        if (value.key == "<<" && value.IsMap()) map.merged = std::move(value.children);
        else if (value.key == "<<" && value.IsList())
            for (const DataNode& part : value.children)
                map.merged.insert(map.merged.end(), part.children.begin(), part.children.end());
        else map.node.children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file;
    std::vector<Container> open;
    std::map<anchor_t, DataNode> anchored;
};

} // namespace

DataNode ParseYaml(const std::string& fileName, const std::string& text) {
    std::istringstream stream(text);
    TreeBuilder builder(fileName);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // A second builder keeps the first tree intact while looking for another document. The
        // error thrown here is not a `YAML::Exception`, so the handler below leaves it alone, and
        // its line already counts from 1.
        if (TreeBuilder next(fileName); parser.HandleNextDocument(next))
            throw YamlError(fileName + ':' + std::to_string(next.Root.location.line) +
                            ": a file holds one document only");
    } catch (const YAML::Exception& error) {
        throw YamlError(fileName + ':' + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    return std::move(builder.Root);
}
