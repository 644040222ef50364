#include "backends/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "backends/sdl/dropdown_popup.h"
#include "backends/sdl/gui_cover.h"
#include "backends/sdl/scene_walk.h"
#include "engine/engine.h"
#include "platform/widgets.h"

namespace sdl {

using platform::Color;
using platform::Object;
using platform::Rect;
using Kind = DrawItem::Kind;

namespace {
// A held button without a picture of its own for that shows darker.
constexpr float kPressedShade = 0.7f;
const Color kKnobColor{0.95f, 0.95f, 0.95f, 1};
const Color kTrackColor{0.3f, 0.3f, 0.3f, 0.8f};
const Color kListColor{1, 1, 1, 1};
const Color kPickedRowColor{0.8f, 0.88f, 1, 1};
const Color kListTextColor{0, 0, 0, 1};

DrawItem fill(const Rect& r, const Rect& clip, Color c) {
    DrawItem item;
    item.kind = Kind::Fill;
    item.rect = r;
    item.clip = clip;
    item.tint = c;
    return item;
}

DrawItem picture(const Rect& r, const Rect& clip, const std::string& name, Color tint) {
    DrawItem item = fill(r, clip, tint);
    item.kind = Kind::Picture;
    item.picture = name;
    return item;
}

DrawItem text(const Rect& r, const Rect& clip, const platform::Label& label, const Object& owner) {
    DrawItem item = fill(r, clip, label.color);
    item.kind = Kind::Text;
    item.owner = &owner;
    item.text = label.text;
    item.fontSize = label.fontSize;
    item.align = label.align;
    return item;
}

void addImage(const Object& o, const Rect& clip, std::vector<DrawItem>& out) {
    auto* image = o.get<platform::Image>();
    // A button with no drawn image adds nothing here, so its pressed look depends on having one.
    if (!image || !image->drawn) return;
    Color tint = image->color;
    std::string name = image->picture.name;
    // A pressed picture replaces the name and leaves the tint alone. Without one the colour is
    // scaled, white becoming 0.7 in each channel, and alpha is kept so the button does not turn
    // more transparent.
    if (auto* button = o.get<platform::Button>(); button && button->pressed) {
        if (!button->pressedPicture.name.empty())
            name = button->pressedPicture.name;
        else
            tint = {tint.r * kPressedShade, tint.g * kPressedShade, tint.b * kPressedShade, tint.a};
    }
    // Tested after the pressed picture is chosen, so a button that is a plain rectangle at rest
    // can turn into a picture while held.
    DrawItem item =
        name.empty() ? fill(o.worldRect(), clip, tint) : picture(o.worldRect(), clip, name, tint);
    item.rotation = o.rotation();
    out.push_back(item);
}

// A slider whose content brings no parts of its own gets a plain track and knob.
void addSlider(const Object& o, const Rect& clip, std::vector<DrawItem>& out) {
    auto* slider = o.get<platform::Slider>();
    if (!slider || !o.children().empty()) return;
    Rect r = o.worldRect();
    out.push_back(fill({r.center, {r.size.x, r.size.y / 4}}, clip, kTrackColor));
    // The value is used as a fraction of the width: with the left edge at 0, width 200 and value
    // 0.25, the knob is centred at 50. At 0 and 1 half of the knob hangs over the end, 6 units for
    // a slider 20 high.
    float x = r.left() + slider->value * r.size.x;
    out.push_back(fill({{x, r.center.y}, {r.size.y * 0.6f, r.size.y}}, clip, kKnobColor));
}

void addPopup(engine::Engine& engine, std::vector<DrawItem>& out) {
    Object* control = openDropdown(engine);
    if (!control) return;
    auto& dropdown = *control->get<platform::Dropdown>();
    PopupLayout layout = layoutPopup(*control, dropdown);
    Rect clip = canvasRect();
    out.push_back(fill(layout.area, clip, kListColor));
    for (auto& row : layout.rows) {
        auto& option = dropdown.options()[row.option];
        if (row.option == dropdown.value) out.push_back(fill(row.rect, clip, kPickedRowColor));
        float h = row.rect.size.y;
        Rect icon{{row.rect.left() + h / 2, row.rect.center.y}, {h * 0.8f, h * 0.8f}};
        if (!option.picture.name.empty())
            out.push_back(picture(icon, clip, option.picture.name, {}));
        platform::Label label;
        label.text = option.text;
        label.fontSize = std::max(1, static_cast<int>(h * 0.4f));
        label.color = kListTextColor;
        label.align = "left";
        Rect textRect{{row.rect.center.x + h / 2, row.rect.center.y},
                      {row.rect.size.x - h * 1.2f, h}};
        // A long name wraps within its row and is cut there, never over its neighbours.
        out.push_back(
            text(textRect, intersection(clip, row.rect).value_or(row.rect), label, *control));
    }
}

void addObject(const Object& o, const Rect& clip, std::vector<DrawItem>& out) {
    // A label without a size still shows its text, centred on its position.
    auto* label = o.get<platform::Label>();
    if (label && !label->text.empty() && o.size().x == 0 && clip.contains(o.worldPosition()))
        out.push_back(text(o.worldRect(), clip, *label, o));
    if (!intersection(clip, o.worldRect())) return;
    addImage(o, clip, out);
    if (label && !label->text.empty()) out.push_back(text(o.worldRect(), clip, *label, o));
    addSlider(o, clip, out);
}

}  // namespace

// What of an item can reach the screen, as a rectangle: a turned one may reach as far as its
// diagonal.
std::optional<Rect> reach(const DrawItem& item) {
    Rect r = item.rect;
    if (item.rotation != 0) {
        float d = std::hypot(r.size.x, r.size.y);
        r.size = {d, d};
    }
    return intersection(r, item.clip);
}

bool covers(const DrawItem& item, const OpacityTest& opaque) {
    if (item.rotation != 0 || item.tint.a < 1) return false;
    if (item.kind == Kind::Fill) return true;
    return item.kind == Kind::Picture && opaque && opaque(item.picture);
}

namespace {
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.bottom() >= outer.bottom() && inner.top() <= outer.top();
}
}  // namespace

void dropCovered(std::vector<DrawItem>& items, const OpacityTest& opaque) {
    std::vector<Rect> covering;  // of the items drawn later
    std::vector<bool> hidden(items.size(), false);
    for (size_t i = items.size(); i-- > 0;) {
        std::optional<Rect> r = reach(items[i]);
        hidden[i] = !r || std::any_of(covering.begin(), covering.end(),
                                      [&](const Rect& c) { return inside(*r, c); });
        if (!hidden[i] && covers(items[i], opaque)) covering.push_back(*r);
    }
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); i++) {
        if (hidden[i]) continue;
        if (kept != i) items[kept] = std::move(items[i]);
        kept++;
    }
    items.resize(kept);
}

// Whether an object's own picture or rectangle hides the whole canvas, whatever was drawn
// before it.
bool DrawList::coversCanvas(const Object& o, const Rect& clip) const {
    std::vector<DrawItem> own;
    addImage(o, clip, own);
    if (own.empty() || !covers(own.front(), opaque_)) return false;
    std::optional<Rect> r = reach(own.front());
    return r && inside(canvasRect(), *r);
}

// Only what can be inside its frames is kept: the children of a frame with nothing of it
// left in sight are not visited. The trees are walked from the last drawn back to the first,
// and the walk ends at an object that hides the whole canvas (a full-screen window): what is
// drawn before it is not looked at.
void DrawList::findSeen(engine::Engine& engine) {
    seen_.clear();
    cover_ = nullptr;
    walks_++;
    visits_ = 0;
    std::function<void(const Object&, const Rect&)> walk = [&](const Object& o, const Rect& clip) {
        if (cover_ || o.destroyed() || !o.shown()) return;
        visits_++;
        Rect inner = clip;
        bool childrenSeen = true;
        if (o.clipsChildren()) {
            auto cut = intersection(clip, o.worldRect());
            childrenSeen = cut.has_value();
            if (cut) inner = *cut;
        }
        if (childrenSeen)
            for (auto child = o.children().rbegin(); child != o.children().rend(); ++child)
                walk(**child, inner);
        if (cover_) return;
        // Only an object whose rectangle (or, without a size, whose centre) lies in its
        // frames can be drawn: the rest of a strip is not looked at again until it moves.
        if (intersection(clip, o.worldRect()) ||
            (o.size().x == 0 && clip.contains(o.worldPosition())))
            seen_.push_back({&o, clip});
        if (coversCanvas(o, clip)) cover_ = &o;
    };
    walk(engine.keptRoot(), canvasRect());
    walk(engine.sceneRoot(), canvasRect());
    std::reverse(seen_.begin(), seen_.end());
}

// The cover found by the last walk may stop hiding the canvas with no change of layout (its
// colour fades, its picture changes): then the trees are walked again.
bool DrawList::seenIsCurrent(engine::Engine& engine) const {
    const void* roots[2] = {&engine.sceneRoot(), &engine.keptRoot()};
    if (version_ != platform::layoutVersion() || roots[0] != roots_[0] || roots[1] != roots_[1])
        return false;
    return !cover_ || coversCanvas(*cover_, seen_.front().clip);
}

std::vector<DrawItem> DrawList::build(engine::Engine& engine) {
    if (guiCoversWindow(engine)) return {};
    if (!seenIsCurrent(engine)) {
        findSeen(engine);
        version_ = platform::layoutVersion();
        roots_[0] = &engine.sceneRoot();
        roots_[1] = &engine.keptRoot();
    }
    std::vector<DrawItem> out;
    for (const Seen& s : seen_) addObject(*s.object, s.clip, out);
    dropCovered(out, opaque_);
    addPopup(engine, out);
    return out;
}

std::vector<DrawItem> buildDrawList(engine::Engine& engine) {
    return DrawList().build(engine);
}

}  // namespace sdl
