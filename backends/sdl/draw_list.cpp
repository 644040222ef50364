#include "backends/sdl/draw_list.h"

#include <algorithm>

#include "backends/sdl/dropdown_popup.h"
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
    if (!image || !image->drawn) return;
    Color tint = image->color;
    std::string name = image->picture.name;
    if (auto* button = o.get<platform::Button>(); button && button->pressed) {
        if (!button->pressedPicture.name.empty())
            name = button->pressedPicture.name;
        else
            tint = {tint.r * kPressedShade, tint.g * kPressedShade, tint.b * kPressedShade, tint.a};
    }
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
}  // namespace

std::vector<DrawItem> buildDrawList(engine::Engine& engine) {
    std::vector<DrawItem> out;
    walkShown(engine, [&](const Object& o, const Rect& clip) {
        // A label without a size still shows its text, centred on its position.
        auto* label = o.get<platform::Label>();
        if (label && !label->text.empty() && o.size().x == 0 && clip.contains(o.worldPosition()))
            out.push_back(text(o.worldRect(), clip, *label, o));
        if (!intersection(clip, o.worldRect())) return;
        addImage(o, clip, out);
        if (label && !label->text.empty()) out.push_back(text(o.worldRect(), clip, *label, o));
        addSlider(o, clip, out);
    });
    addPopup(engine, out);
    return out;
}

}  // namespace sdl
