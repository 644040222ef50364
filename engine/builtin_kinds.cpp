/*
 * Tells the registry which fields content may set on the engine's own components, pairing each
 * field name with a member pointer. Some kinds add a check that returns a complaint, or an empty
 * string when the values are acceptable. The checks of Button and Slider go through plainHandler,
 * which asks the registry when the check runs, so a kind registered after these is found as well.
 */
#include "engine/builtin_kinds.h"

#include "platform/audio.h"
#include "platform/kinds.h"
#include "platform/widgets.h"

namespace engine {

using namespace platform;

namespace {
// A tap or a slider calls its handler with no argument; one that takes a number would never
// run, so the scene is refused instead of a control that silently does nothing.
std::string plainHandler(const char* field, const Binding& b) {
    // An unset binding draws no complaint, since a control may do nothing when used.
    if (b.empty()) return "";
    const KindInfo* kind = Registry::instance().find(b.kind);
    // A kind the registry does not know passes here without a complaint; this test is about the
    // handlers of known kinds.
    if (!kind || kind->handlers.count(b.handler)) return "";
    return std::string(field) + ": " + b.kind + "." + b.handler +
           " takes a number; this control calls a handler without one";
}
}  // namespace

void registerBuiltinKinds() {
    registerKind(Kind<Image>("Image")
                     .field("picture", &Image::picture)
                     .field("color", &Image::color)
                     .field("drawn", &Image::drawn)
                     .field("blocksTaps", &Image::blocksTaps));
    registerKind(Kind<Label>("Label")
                     .field("text", &Label::text)
                     .field("fontSize", &Label::fontSize)
                     .field("color", &Label::color)
                     .field("align", &Label::align)
                     .check([](const Label& l) -> std::string {
                         // The first problem found is the one returned: a label with fontSize 0
                         // and align "middle" reports the font size alone.
                         if (l.fontSize <= 0) return "fontSize: must be positive";
                         if (l.align != "left" && l.align != "center" && l.align != "right")
                             return "align: must be left, center or right";
                         return "";
                     }));
    registerKind(Kind<Button>("Button")
                     .field("onTap", &Button::onTap)
                     .field("thenTap", &Button::thenTap)
                     .field("pressedPicture", &Button::pressedPicture)
                     .check([](const Button& b) -> std::string {
                         // Engine::operate calls onTap and then thenTap, so a thenTap alone has
                         // nothing to follow and is refused.
                         if (b.onTap.empty() && !b.thenTap.empty())
                             return "thenTap: comes after an onTap, and there is none";
                         // thenTap is looked up only when onTap passes, so one complaint comes
                         // back at a time.
                         std::string problem = plainHandler("onTap", b.onTap);
                         return problem.empty() ? plainHandler("thenTap", b.thenTap) : problem;
                     }));
    registerKind(Kind<Slider>("Slider")
                     .field("value", &Slider::value)
                     .field("onChange", &Slider::onChange)
                     .check([](const Slider& s) -> std::string {
                         // Both ends belong to the range: 0 and 1 pass, 1.01 is refused.
                         if (s.value < 0 || s.value > 1) return "value: must lie in 0..1";
                         return plainHandler("onChange", s.onChange);
                     }));
    // No plainHandler check here, so an onChange handler that takes a number is accepted.
    registerKind(Kind<Dropdown>("Dropdown")
                     .field("onChange", &Dropdown::onChange)
                     .field("caption", &Dropdown::caption)
                     .field("captionImage", &Dropdown::captionImage));
    registerKind(Kind<AudioSource>("AudioSource")
                     .field("clip", &AudioSource::clip)
                     .field("loop", &AudioSource::loop)
                     .field("playOnStart", &AudioSource::playOnStart)
                     .field("volume", &AudioSource::volume)
                     .check([](const AudioSource& a) -> std::string {
                         return a.volume < 0 || a.volume > 1 ? "volume: must lie in 0..1" : "";
                     }));
}

}  // namespace engine
