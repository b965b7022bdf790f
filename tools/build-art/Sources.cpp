/*
 * Gathers a content folder's SVG documents under their picture names and turns them into drawings.
 * One collector takes in the hand-drawn files first, then each YAML file's mentioned icons and
 * picture recipes, and puts them all into one map sorted by name. Whichever way a document comes
 * in, it ends up self-contained, with its placeholders replaced and its icons embedded as symbols.
 * A drawing file that cannot be completed throws and stops the run, whereas a recipe that cannot
 * be completed is reported and skipped.
 */
#include "Sources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    return files;
}

/// The icon names that follow `prefix` anywhere in a text.
std::set<std::string> NamesAfter(std::string_view prefix, const std::string& text) {
    std::set<std::string> names;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        // Stepping past the prefix keeps the search from finding the same place again. In
        // "icons/sword.png" the name is "sword", as the dot is not an allowed character. For a
        // name that runs to the end of the text the count is huge, and substr cuts it to what is
        // there.
        at += prefix.size();
        names.insert(text.substr(at, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", at) - at));
    }
    return names;
}

// A missing node gives an empty map. A value that is itself a map, such as a recipe's Colors,
// comes out as an empty string, so nested maps have to be read by a call of their own.
Values ReadValues(const YAML::Node& map) {
    Values values;
    if (map && map.IsMap())
        for (const auto& entry : map) values[entry.first.Scalar()] = entry.second.Scalar();
    return values;
}

// Replaces the two characters that would start an entity or a tag. Quotes stay as they are, so the
// result suits text between tags rather than an attribute value.
std::string EscapedForXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return escaped;
}

/// Turns what content says into complete SVG documents.
class Collector {
public:
    Collector(const fs::path& content, const fs::path& iconSet)
        : art(content / "art"),
          icons(nlohmann::json::parse(ReadFile(iconSet)).at("icons")),
          theme(ReadValues(YAML::LoadFile(content / "theme.yaml")["Theme"]["Colors"])) {}

    std::map<std::string, std::string> Documents;

    void AddDrawings() {
        for (const fs::path& file : FilesUnder(art, ".svg")) {
            // The path below the art folder without its extension, so art/cards/ace.svg becomes
            // "cards/ace". The generic form has forward slashes on every platform, which the test
            // for "frames/" relies on.
            const std::string name = file.lexically_relative(art).replace_extension().generic_string();
            // Frames are templates that AddPicture fills in, or the sheet frame inserted below, so
            // they are no drawings of their own.
            if (name.starts_with("frames/")) continue;
            std::string svg = ReadFile(file);
            // The sheet frame goes in before Complete runs, so that its placeholders and icons are
            // resolved along with the drawing's own. Where there is no closing tag, rfind gives
            // the largest value and min turns that into the end of the text.
            if (svg.find("data-joint") != std::string::npos)
                svg.insert(std::min(svg.rfind("</svg>"), svg.size()), ReadFile(art / "frames" / "sheet.svg"));
            if (const auto problem = Complete(svg, {})) throw std::runtime_error(file.string() + ": " + *problem);
            Documents[name] = svg;
        }
    }

    // An existing document stays as it is, because emplace does not overwrite. Art drawn by hand
    // under the same name therefore wins over the icon set, and repeated mentions change nothing.
    void AddMentionedIcons(const std::string& yaml) {
        for (const std::string& icon : NamesAfter("icons/", yaml))
            if (icons.contains(icon))
                Documents.emplace("icons/" + icon,
                                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" )"
                                  R"(viewBox="0 0 512 512" color="white">)" +
                                      Body(icon) + "</svg>");
    }

    void AddPictures(const std::string& yaml) {
        // A cheap search that spares most work on files without recipes, since parsing is needed
        // only for the tags.
        if (yaml.find("!Picture") == std::string::npos) return;
        try {
            for (const auto& entry : YAML::Load(yaml))
                if (entry.second.Tag() == "!Picture") AddPicture(entry.first.Scalar(), entry.second);
        } catch (const YAML::Exception&) {
            return; // Loading the content says what is wrong, and where.
        }
    }

private:
    std::string Body(const std::string& icon) const { return icons.at(icon).at("body"); }

    void AddPicture(const std::string& name, const YAML::Node& recipe) {
        Values fields = ReadValues(recipe);
        const fs::path frame = art / "frames" / (fields["Frame"] + ".svg");
        if (!fs::exists(frame)) return;

        // Colors may name a theme color, while texts are taken literally and escaped. Texts are
        // stored second, so a text replaces a color with the same key.
        Values values = ReadValues(recipe["Colors"]);
        for (auto& [key, color] : values) color = ThemeColorOr(color);
        for (const auto& [key, text] : ReadValues(recipe["Text"])) values[key] = EscapedForXml(text);

        std::string svg = ReadFile(frame);
        std::optional<std::string> problem = Complete(svg, values);
        // The emblem gets the same id whichever icon it shows, so a frame can refer to it without
        // knowing the icon.
        if (!problem && !fields["Emblem"].empty()) problem = DefineIcon(svg, "emblem", fields["Emblem"]);
        if (problem) std::fprintf(stderr, "%s: %s\n", name.c_str(), problem->c_str());
        else Documents[name] = svg;
    }

    std::string ThemeColorOr(const std::string& text) const { return theme.contains(text) ? theme.at(text) : text; }

    /// Fills in the placeholders and the icons. Returns what is wrong, if anything is.
    std::optional<std::string> Complete(std::string& svg, const Values& values) const {
        // For "{{Main|gold}}" the inside has 9 characters and 13 are replaced, braces included.
        // The search goes on behind the inserted value, so braces within a value are not expanded
        // again and the loop cannot run forever on them.
        for (std::size_t open = svg.find("{{"); open != std::string::npos; open = svg.find("{{", open)) {
            const std::string inside = svg.substr(open + 2, svg.find("}}", open) - open - 2);
            const std::optional<std::string> value = ValueOf(inside, values);
            if (!value) return "nothing gives a value for {{" + inside + "}}";
            svg.replace(open, inside.size() + 4, *value);
            open += value->size();
        }
        // Runs after the placeholders, so a value may supply the name of an icon. The names are a
        // separate set, which makes it sound to change the text inside the loop and defines each
        // icon once.
        for (const std::string& icon : NamesAfter("#icon-", svg))
            if (auto problem = DefineIcon(svg, "icon-" + icon, icon)) return problem;
        return std::nullopt;
    }

    // The recipe's value comes first, then the default behind the bar, then the theme color named
    // by the key. With "Main|gold" and no value for Main, the result is the theme's gold, or the
    // word "gold" itself if the theme has none.
    std::optional<std::string> ValueOf(const std::string& placeholder, const Values& values) const {
        const std::size_t bar = placeholder.find('|');
        const std::string key = placeholder.substr(0, bar);
        if (values.contains(key)) return values.at(key);
        if (bar != std::string::npos) return ThemeColorOr(placeholder.substr(bar + 1));
        if (theme.contains(key)) return theme.at(key);
        return std::nullopt;
    }

    std::optional<std::string> DefineIcon(std::string& svg, const std::string& id, const std::string& icon) const {
        if (!icons.contains(icon)) return "there is no icon \"" + icon + "\"";
        svg.insert(std::min(svg.rfind("</svg>"), svg.size()),
                   "<symbol id=\"" + id + "\" viewBox=\"0 0 512 512\">" + Body(icon) + "</symbol>");
        return std::nullopt;
    }

    fs::path art;
    nlohmann::json icons;
    Values theme;
};

} // namespace

std::vector<Drawing> CollectDrawings(const fs::path& content, const fs::path& iconSet) {
    Collector collector(content, iconSet);
    collector.AddDrawings();
    for (const fs::path& file : FilesUnder(content, ".yaml")) {
        const std::string yaml = ReadFile(file);
        collector.AddMentionedIcons(yaml);
        collector.AddPictures(yaml);
    }

    std::vector<Drawing> drawings;
    for (const auto& [name, svg] : collector.Documents) {
        const Drawing whole(name, svg);
        const std::vector<Drawing> parts = whole.Parts();
        // A sheet is represented by its parts alone; the whole is kept only when there are none.
        if (parts.empty()) drawings.push_back(whole);
        drawings.insert(drawings.end(), parts.begin(), parts.end());
    }
    return drawings;
}
