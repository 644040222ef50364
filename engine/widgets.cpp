/*
 * Slider and Dropdown settle their own state before handing onChange to the current engine, so a
 * handler sees the new value. AudioSource keeps its volume and playing flag and passes the sound
 * itself to that engine's audio device under its own id. The two tap functions do nothing without
 * a current engine; playback needs one.
 */
#include "platform/widgets.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/audio.h"

namespace platform {

Object* tappedControl() {
    return engine::Engine::hasCurrent() ? engine::Engine::current().tappedControl() : nullptr;
}

void beforeEachTap(Component& owner, std::function<void()> call) {
    if (engine::Engine::hasCurrent())
        engine::Engine::current().beforeEachTap(owner, std::move(call));
}

void Slider::setValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping: 1.5 on a slider already at 1 becomes 1 and calls no onChange.
    if (v == value) return;
    value = v;
    engine::Engine::current().callBinding(onChange);
}

namespace {
// The caption always shows the option at `value` (empty when there are no options), also
// right after the options change, as a player sees it before any pick.
void showPicked(Dropdown& d) {
    const auto& options = d.options();
    // After clearOptions value is 0 and 0 < 0 fails, so the caption is blanked and nothing is
    // indexed.
    bool any = d.value >= 0 && d.value < static_cast<int>(options.size());
    if (Object* o = d.caption.get())
        if (auto* label = o->get<Label>()) label->text = any ? options[d.value].text : "";
    if (Object* o = d.captionImage.get())
        if (auto* image = o->get<Image>())
            image->picture = any ? options[d.value].picture : Picture{};
}
}  // namespace

void Dropdown::clearOptions() {
    options_.clear();
    value = 0;
    showPicked(*this);
}

void Dropdown::addOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    showPicked(*this);
}

void Dropdown::pick(int position) {
    if (position < 0 || position >= static_cast<int>(options_.size())) return;
    value = position;
    open = false;
    showPicked(*this);
    // Picking the option already chosen still calls onChange, unlike a slider set to its old
    // value.
    engine::Engine::current().callBinding(onChange, position);
}

namespace {
// Audio sources are told apart by the device through a number of their own.
int nextSourceId() {
    // Counted per thread from 1, so ids are distinct only within one thread.
    thread_local int next = 1;
    return next++;
}
engine::AudioDevice& device() {
    return engine::Engine::current().backend().audio();
}
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

AudioSource::~AudioSource() {
    // device() goes through the current engine, which may already be gone here.
    if (playing_ && engine::Engine::hasCurrent()) device().stop(id_);
}

void AudioSource::start() {
    if (playOnStart) play();
}

void AudioSource::play() {
    playing_ = true;
    if (!clip.name.empty()) device().play(id_, clip, loop, volume);
}

void AudioSource::stop() {
    playing_ = false;
    device().stop(id_);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    device().setVolume(id_, volume);
}

void AudioSource::playOneShot(const Clip& oneShot) {
    if (!oneShot.name.empty()) device().playOneShot(id_, oneShot, volume);
}

}  // namespace platform
