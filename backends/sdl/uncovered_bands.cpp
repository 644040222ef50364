/*
 * Finds which horizontal bands of one draw item still need painting, given the items that come
 * later in the list and so lie over it. Text, small items and items without a full-width cover get
 * no band list. Otherwise the covers' row spans are gathered and sorted, and one downward sweep
 * turns the gaps between them into rectangles.
 */
#include "backends/sdl/uncovered_bands.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/frame_damage.h"

namespace sdl {

namespace {
// Smaller items are painted whole: cutting them saves less than the extra draws cost.
constexpr double kLeastShareOfOutput = 0.125;

struct Rows {
    int from, to;  // [from, to)
};

// The whole pixels an opaque item paints, rows and columns whose centres lie inside it.
std::optional<SDL_Rect> coveredPixels(const DrawItem& item, const Letterbox& box) {
    std::optional<platform::Rect> r = reach(item);
    if (!r) return std::nullopt;
    PixelRect p = box.toPixels(*r);
    // Rounding goes inwards, so a cover from y 10.4 to 20.6 counts for rows 11 to 19 and its
    // partly covered edge rows stay in a band.
    int x0 = static_cast<int>(std::ceil(p.x)), y0 = static_cast<int>(std::ceil(p.y));
    int x1 = static_cast<int>(std::floor(p.x + p.w)), y1 = static_cast<int>(std::floor(p.y + p.h));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rows> coveringRows(const std::vector<DrawItem>& items, size_t index,
                               const SDL_Rect& area, const Letterbox& box,
                               const OpacityTest& opaque) {
    std::vector<Rows> rows;
    for (size_t j = index + 1; j < items.size(); j++) {
        if (!covers(items[j], opaque)) continue;
        std::optional<SDL_Rect> c = coveredPixels(items[j], box);
        if (c && c->x <= area.x && c->x + c->w >= area.x + area.w)
            rows.push_back({c->y, c->y + c->h});
    }
    std::sort(rows.begin(), rows.end(), [](Rows a, Rows b) { return a.from < b.from; });
    return rows;
}
}  // namespace

std::optional<std::vector<SDL_Rect>> uncoveredBands(const std::vector<DrawItem>& items,
                                                    size_t index, const Letterbox& box,
                                                    const OpacityTest& opaque) {
    const DrawItem& item = items[index];
    if (item.kind == DrawItem::Kind::Text) return std::nullopt;
    SDL_Rect area = paintedPixels(item, box);
    if (static_cast<double>(area.w) * area.h <
        kLeastShareOfOutput * box.outputWidth() * box.outputHeight())
        return std::nullopt;
    std::vector<Rows> covered = coveringRows(items, index, area, box, opaque);
    if (covered.empty()) return std::nullopt;
    std::vector<SDL_Rect> bands;
    int y = area.y, end = area.y + area.h;
    // The sweep relies on the spans being sorted by their first row; y is the first row not yet
    // settled. With area rows 0 to 99 and covers [20, 50) and [40, 70), the bands are [0, 20) and
    // [70, 100). The max keeps y from moving back when a span ends inside an earlier one.
    for (const Rows& c : covered) {
        if (c.from > y) bands.push_back({area.x, y, area.w, std::min(c.from, end) - y});
        y = std::max(y, c.to);
        if (y >= end) break;
    }
    if (y < end) bands.push_back({area.x, y, area.w, end - y});
    return bands;
}

}  // namespace sdl
