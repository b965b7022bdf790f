#include "Atlas.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include <stb_rect_pack.h>

namespace {

// One page holds nearly everything, so that a screen needs few draw calls. What the title shows has a page of its own.
constexpr int PageSize = 4096;
// Sprites lie on a grid of this pitch with a gutter as wide around each, which keeps two mipmap levels from bleeding.
constexpr int Gutter = 4;
// Anything with more pixels gets a page of its own, which is loaded only while it is shown.
constexpr int LargestSharedArea = 500'000;

struct Placement {
    const Drawing* drawing = nullptr;
    int x = 0;
    int y = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    int gutter = 0;
    std::vector<Placement> placements;
};

int Cells(int pixels) { return (pixels + Gutter - 1) / Gutter + 2; }

bool SharesPage(const Drawing& drawing) {
    return drawing.PixelWidth * drawing.PixelHeight <= LargestSharedArea &&
           std::max(drawing.PixelWidth, drawing.PixelHeight) <= PageSize / 2;
}

/// Takes as many drawings out of `waiting` as fit on one page of at most that size.
Page FillPage(std::vector<const Drawing*>& waiting, int width = PageSize, int height = PageSize) {
    std::vector<stbrp_rect> rects;
    rects.reserve(waiting.size());
    for (const Drawing* drawing : waiting)
        rects.push_back({.w = Cells(drawing->PixelWidth), .h = Cells(drawing->PixelHeight)});
    std::vector<stbrp_node> nodes(width / Gutter);
    stbrp_context packer;
    stbrp_init_target(&packer, width / Gutter, height / Gutter, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Page page{.gutter = Gutter};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) continue;
        page.placements.push_back({std::exchange(waiting[i], nullptr), (rect.x + 1) * Gutter, (rect.y + 1) * Gutter});
        page.width = std::max(page.width, (rect.x + rect.w) * Gutter);
        page.height = std::max(page.height, (rect.y + rect.h) * Gutter);
    }
    std::erase(waiting, nullptr);
    return page;
}

/// The page of least area that takes all of them, if one does: the packer would otherwise leave a long strip, whose
/// empty corners would cost as much device memory as the pictures on it.
Page FillSmallestPage(std::vector<const Drawing*>& waiting) {
    constexpr int Step = 32;
    std::optional<Page> best;
    for (int width = Step; width <= PageSize; width += Step) {
        for (int height = Step; height <= PageSize; height += Step) {
            if (best && width * height >= best->width * best->height) break;
            std::vector<const Drawing*> trial = waiting;
            if (Page page = FillPage(trial, width, height); trial.empty()) {
                best = std::move(page);
                break;
            }
        }
    }
    if (!best) return FillPage(waiting);
    waiting.clear();
    return *best;
}

std::vector<Page> Arrange(const std::vector<Drawing>& drawings, const TitleSprites& title) {
    std::vector<Page> pages;
    std::vector<const Drawing*> titles, small;
    for (const Drawing& drawing : drawings) {
        if (!SharesPage(drawing)) {
            pages.push_back({drawing.PixelWidth, drawing.PixelHeight, 0, {{&drawing}}});
            continue;
        }
        // On the big page as well, where they batch with the cards once it is in.
        small.push_back(&drawing);
        if (title.Contains(drawing.Name)) titles.push_back(&drawing);
    }
    while (!titles.empty()) pages.push_back(FillSmallestPage(titles));
    while (!small.empty()) pages.push_back(FillPage(small));
    return pages;
}

/// A sprite's edge pixels are repeated across its gutter, so that filtering at the edge finds nothing else.
std::string Paint(const Page& page) {
    std::string pixels(std::size_t{4} * page.width * page.height, '\0');
    for (const auto& [drawing, left, top] : page.placements) {
        const int width = drawing->PixelWidth, height = drawing->PixelHeight;
        for (int y = -page.gutter; y < height + page.gutter; ++y) {
            const std::uint8_t* from = &drawing->Pixels[std::size_t{4} * width * std::clamp(y, 0, height - 1)];
            char* to = &pixels[4 * (static_cast<std::size_t>(top + y) * page.width + left)];
            for (int x = -page.gutter; x < width + page.gutter; ++x)
                std::memcpy(to + 4 * x, from + 4 * std::clamp(x, 0, width - 1), 4);
        }
    }
    return pixels;
}

using PagePlace = std::pair<std::string, const Placement*>;

void DescribeSprite(std::ostream& yaml, const std::string& pageName, const Placement& placement,
                    const PagePlace* early = nullptr) {
    const Drawing& d = *placement.drawing;
    yaml << '"' << d.Name << "\": !Sprite {Page: " << pageName;
    yaml << ", Region: [" << placement.x << ", " << placement.y << ", " << d.PixelWidth << ", " << d.PixelHeight;
    yaml << "], Size: [" << d.Width << ", " << d.Height;
    yaml << "], Pivot: [" << d.Pivot[0] / d.Width << ", " << 1 - d.Pivot[1] / d.Height;
    yaml << "], Border: [" << d.Border[0] << ", " << d.Border[1] << ", " << d.Border[2] << ", " << d.Border[3] << "]";
    if (early)
        yaml << ", EarlyPage: " << early->first << ", EarlyRegion: [" << early->second->x << ", " << early->second->y
             << ", " << d.PixelWidth << ", " << d.PixelHeight << "]";
    yaml << "}\n";
}

} // namespace

bool TitleSprites::Contains(const std::string& sprite) const {
    return std::ranges::any_of(names, [&](const std::string& name) {
        return name.ends_with('/') ? sprite.starts_with(name) : sprite == name;
    });
}

TitleSprites TitleSprites::Read(const std::filesystem::path& list) {
    TitleSprites title;
    std::istringstream lines(ReadFile(list));
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && !line.starts_with('#')) title.names.push_back(line);
    }
    return title;
}

std::string WriteAtlas(const std::vector<Drawing>& drawings, const TitleSprites& title,
                       const std::filesystem::path& folder) {
    // A title sprite is described once, on the big page, and told where it lies on the title's.
    std::map<const Drawing*, PagePlace> onTitlePage, onBigPage;
    std::ostringstream yaml;
    const std::vector<Page> pages = Arrange(drawings, title);
    for (int number = 0; const Page& page : pages) {
        const std::string file = "page-" + std::to_string(number++) + ".rgba";
        const std::string name = (folder.filename() / file).generic_string();
        WriteFile(folder / file, Paint(page));
        yaml << name << ": !Texture {File: " << name << ", Width: " << page.width << ", Height: " << page.height
             << ", Mipmaps: " << std::boolalpha << (page.gutter > 0) << "}\n";
        for (const Placement& placement : page.placements) {
            if (!title.Contains(placement.drawing->Name) || page.gutter == 0) DescribeSprite(yaml, name, placement);
            else
                (onTitlePage.contains(placement.drawing) ? onBigPage : onTitlePage)[placement.drawing] = {name,
                                                                                                          &placement};
        }
    }
    for (const auto& [drawing, place] : onBigPage)
        DescribeSprite(yaml, place.first, *place.second, &onTitlePage.at(drawing));
    return yaml.str();
}
