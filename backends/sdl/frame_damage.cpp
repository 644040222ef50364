#include "backends/sdl/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/scene_walk.h"

namespace sdl {

namespace {
// A partial repaint beyond this share of the output costs about what a whole one does.
constexpr double kLargestDamageShare = 0.35;
// Linear filtering reaches a pixel past a picture's edge.
constexpr int kFilterMargin = 1;

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Everything of the items in [from, to) that touches pixels, together.
SDL_Rect areaOf(const std::vector<DrawItem>& items, size_t from, size_t to, const Letterbox& box) {
    SDL_Rect area{0, 0, 0, 0};
    for (size_t i = from; i < to; i++) area = unite(area, paintedPixels(items[i], box));
    return area;
}
}  // namespace

SDL_Rect paintedPixels(const DrawItem& item, const Letterbox& box) {
    platform::Rect r = item.rect;
    if (item.rotation != 0) {
        float d = std::hypot(r.size.x, r.size.y);
        r.size = {d, d};
    }
    std::optional<platform::Rect> seen =
        item.kind == DrawItem::Kind::Text ? item.clip : intersection(r, item.clip);
    if (!seen) return {0, 0, 0, 0};
    PixelRect p = box.toPixels(*seen);
    int x0 = static_cast<int>(std::floor(p.x)) - kFilterMargin;
    int y0 = static_cast<int>(std::floor(p.y)) - kFilterMargin;
    int x1 = static_cast<int>(std::ceil(p.x + p.w)) + kFilterMargin;
    int y1 = static_cast<int>(std::ceil(p.y + p.h)) + kFilterMargin;
    SDL_Rect out{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect output{0, 0, box.outputWidth(), box.outputHeight()};
    SDL_Rect cut;
    return SDL_IntersectRect(&out, &output, &cut) ? cut : SDL_Rect{0, 0, 0, 0};
}

// The lists are matched from both ends; what lies between the common start and the common
// end, before and now, is what changed (an item that moved, turned, appeared or went).
std::optional<SDL_Rect> damagedArea(const FrameLook& before, const FrameLook& after,
                                    const Letterbox& box) {
    if (before.outputWidth != after.outputWidth || before.outputHeight != after.outputHeight)
        return std::nullopt;
    if (!sameGui(before, after)) return std::nullopt;
    const auto &a = before.items, &b = after.items;
    size_t head = 0;
    while (head < a.size() && head < b.size() && sameItem(a[head], b[head])) head++;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           sameItem(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        tail++;
    SDL_Rect area =
        unite(areaOf(a, head, a.size() - tail, box), areaOf(b, head, b.size() - tail, box));
    double share = static_cast<double>(area.w) * area.h /
                   (static_cast<double>(after.outputWidth) * after.outputHeight);
    if (share > kLargestDamageShare) return std::nullopt;
    return area;
}

}  // namespace sdl
