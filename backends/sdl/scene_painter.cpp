/*
 * Draws the engine's scene and its GUI through an SDL renderer, as a whole frame or only the area
 * that changed since the last painted one. The draw list becomes items painted from back to front,
 * each cut to its own clip and to the bands that nothing opaque covers, with the GUI on top. Both
 * ways of painting set the picture scale before they look up a texture and finish with the caches'
 * end-of-frame work, so textures are let go only once the frame has used them.
 */
#include "backends/sdl/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/font_files.h"
#include "backends/sdl/frame_damage.h"
#include "backends/sdl/residency.h"
#include "backends/sdl/uncovered_bands.h"
#include "engine/engine.h"

namespace sdl {

namespace {
// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

SDL_FRect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The modulation stays on the texture, which several items may share, so it is set again before
// every copy.
void tint(SDL_Texture* texture, platform::Color c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}
}  // namespace

// The draw list asks the picture cache about opacity by name; a picture not decoded yet answers
// false, so it hides nothing.
ScenePainter::ScenePainter(SDL_Renderer* renderer, const engine::Content& content, LogSink log)
    : renderer_(renderer),
      pictures_(renderer, content, log),
      list_([this](const std::string& name) { return pictures_.opaque(name); }),
      texts_(renderer, findFontFiles(content, log, standardFontFolders()), log),
      gui_(renderer) {}

void ScenePainter::paint(engine::Engine& engine, const Letterbox& box, float guiScale) {
    paintList(list_.build(engine), engine, box, guiScale);
}

// Returns false, with nothing drawn, when the new look equals the last painted one. The look is
// stored only after painting, since both the comparison and the damaged area need the previous
// one.
bool ScenePainter::paintIfChanged(engine::Engine& engine, const Letterbox& box) {
    FrameLook look = lookOf(list_.build(engine), engine, box);
    if (painted_ && sameLook(*painted_, look)) return false;
    std::optional<SDL_Rect> part;
    if (painted_) part = damagedArea(*painted_, look, box);
    changedInPart_ = part.has_value();
    repainted_.reset();
    // A known damaged area is not enough: the rest of the frame must still hold the last picture,
    // or everything is painted.
    if (part && kept_.holdsLastFrame(renderer_)) {
        paintPart(look, engine, box, *part);
        repainted_ = part;
    } else {
        paintList(look.items, engine, box, 1);
    }
    painted_ = std::move(look);
    return true;
}

// The part is cleared as the whole frame is, then every item and GUI draw that reaches into
// it is painted again in order, cut to it. The texts outside it are still on screen: they
// are kept as drawn.
void ScenePainter::paintPart(const FrameLook& look, engine::Engine& engine, const Letterbox& box,
                             const SDL_Rect& part) {
    pictures_.setDrawScale(box.scale());
    SDL_RenderSetClipRect(renderer_, &part);
    // SDL_RenderClear ignores the clip rectangle and would wipe the whole frame, so the part is
    // filled instead; without blending the black replaces what was there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &part);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < look.items.size(); i++) {
        const DrawItem& item = look.items[i];
        SDL_Rect reach = paintedPixels(item, box);
        if (SDL_HasIntersection(&reach, &part))
            paintShowing(look.items, i, box, &part);
        else if (item.kind == DrawItem::Kind::Text)
            keepText(item, box);
    }
    // Painting the items left the clip at the last item's rectangle, so the part is set again
    // before the GUI is drawn.
    SDL_RenderSetClipRect(renderer_, &part);
    paintGui(engine, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    endFrame(engine);
}

void ScenePainter::paintList(const std::vector<DrawItem>& items, engine::Engine& engine,
                             const Letterbox& box, float guiScale) {
    // Must come before any texture lookup: growing past half size releases the half-size copies,
    // and the lookups then decode the full pictures.
    pictures_.setDrawScale(box.scale());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < items.size(); i++) paintShowing(items, i, box, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    paintGui(engine, guiScale);
    endFrame(engine);
}

// No value from uncoveredBands means the item is painted in one go; an empty list of bands paints
// nothing. Each band is a copy, because the intersection with `within` is written back into it.
void ScenePainter::paintShowing(const std::vector<DrawItem>& items, size_t index,
                                const Letterbox& box, const SDL_Rect* within) {
    auto bands = uncoveredBands(items, index, box,
                                [this](const std::string& name) { return pictures_.opaque(name); });
    if (!bands) {
        paintItem(items[index], box, within);
        return;
    }
    for (SDL_Rect band : *bands)
        if (!within || SDL_IntersectRect(&band, within, &band)) paintItem(items[index], box, &band);
}

void ScenePainter::endFrame(engine::Engine& engine) {
    // Runs after the drawing, so a picture decoded for this frame but not near sight is released
    // here; whether it was opaque stays known.
    pictures_.keepOnly(picturesNearSight(engine));
    texts_.endFrame();
    gui_.endFrame();
}

// Forgetting the last look as well makes the next paintIfChanged paint a whole frame, which fills
// the emptied caches again.
void ScenePainter::forgetTextures() {
    painted_.reset();
    pictures_.clear();
    texts_.clear();
    gui_.clear();
}

// Clip rectangles are whole pixels with the frame's edges rounded inwards (a thousandth of a
// pixel of slack keeps an edge already on a pixel where it is), so a neighbouring view never
// bleeds in by a pixel.
bool ScenePainter::setClip(const platform::Rect& clip, const Letterbox& box,
                           const SDL_Rect* within) {
    // For example, x = 10.4 and w = 20 give x0 = 11 and x1 = 30, so 19 whole pixels. A frame
    // narrower than a pixel can put x1 below x0, hence the floor of 0 on the size.
    PixelRect p = box.toPixels(clip);
    int x0 = static_cast<int>(std::ceil(p.x - 0.001f)),
        y0 = static_cast<int>(std::ceil(p.y - 0.001f));
    int x1 = static_cast<int>(std::floor(p.x + p.w + 0.001f));
    int y1 = static_cast<int>(std::floor(p.y + p.h + 0.001f));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // False tells the caller to skip the item: nothing of its clip lies within the area, and the
    // renderer's clip is left as it was.
    if (within && !SDL_IntersectRect(&r, within, &r)) return false;
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

void ScenePainter::paintItem(const DrawItem& item, const Letterbox& box, const SDL_Rect* within) {
    if (!setClip(item.clip, box, within)) return;
    // Only the clip is rounded to whole pixels; the item itself keeps its fractional position and
    // size.
    SDL_FRect dst = toSdl(box.toPixels(item.rect));
    switch (item.kind) {
        case DrawItem::Kind::Fill:
            SDL_SetRenderDrawColor(renderer_, channel(item.tint.r), channel(item.tint.g),
                                   channel(item.tint.b), channel(item.tint.a));
            SDL_RenderFillRectF(renderer_, &dst);
            break;
        case DrawItem::Kind::Picture:
            paintPicture(item, dst);
            break;
        case DrawItem::Kind::Text:
            paintText(item, box, dst);
            break;
    }
}

void ScenePainter::paintPicture(const DrawItem& item, const SDL_FRect& dst) {
    SDL_Texture* texture = pictures_.texture(item.picture);
    if (!texture) return;
    tint(texture, item.tint);
    // The null centre makes SDL turn the picture about the middle of `dst`.
    if (item.rotation == 0)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    else  // SDL turns clockwise; the scene's rotation is counter-clockwise
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -item.rotation, nullptr,
                          SDL_FLIP_NONE);
}

namespace {
// Painting and keeping a text both come through here, so they ask the cache with the same size and
// width. The font size is rounded to whole pixels: 25 units at scale 0.5 are 12.5, so 13. The
// owner's path is built only if the cache calls for it.
TextCache::Drawn drawnText(TextCache& texts, const DrawItem& item, const Letterbox& box,
                           const SDL_FRect& dst) {
    int pixelSize = static_cast<int>(std::lround(item.fontSize * box.scale()));
    return texts.text(item.text, pixelSize, static_cast<int>(dst.w), item.align,
                      [&item] { return item.owner ? item.owner->path() : "?"; });
}
}  // namespace

void ScenePainter::keepText(const DrawItem& item, const Letterbox& box) {
    drawnText(texts_, item, box, toSdl(box.toPixels(item.rect)));
}

void ScenePainter::paintText(const DrawItem& item, const Letterbox& box, const SDL_FRect& dst) {
    auto drawn = drawnText(texts_, item, box, dst);
    if (!drawn.texture) return;
    tint(drawn.texture, item.tint);
    float w = static_cast<float>(drawn.width), h = static_cast<float>(drawn.height);
    // An alignment other than "left" or "right" is centred.
    float x = item.align == "left"    ? dst.x
              : item.align == "right" ? dst.x + dst.w - w
                                      : dst.x + (dst.w - w) / 2;
    // A text taller than its box spills out equally above and below: 30 pixels in a box of 20
    // start 5 above it. Only the clip cuts it.
    SDL_FRect at{x, dst.y + (dst.h - h) / 2, w, h};
    SDL_RenderCopyF(renderer_, drawn.texture, nullptr, &at);
}

// GUI positions are multiplied by `scale` alone and do not pass through the letterbox. Draws
// without a texture are skipped.
void ScenePainter::paintGui(engine::Engine& engine, float scale) {
    for (const engine::GuiDraw& draw : engine.guiDraws()) {
        if (!draw.texture) continue;
        SDL_Texture* texture = gui_.texture(*draw.texture);
        if (!texture) continue;
        tint(texture, draw.tint);
        SDL_FRect dst{draw.x * scale, draw.y * scale, draw.width * scale, draw.height * scale};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
}

}  // namespace sdl
