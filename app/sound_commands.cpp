// Runner commands about sound, music and the room's windows (links, labels).
#include <memory>

#include "app/runner.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "game/sound/audio_manager.h"
#include "game/sound/bgm_manager.h"
#include "platform/widgets.h"

namespace {
void addPrintSounds(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    // "sounds" and the effect numbers played since the previous "print sounds".
    runner.addCommand("print sounds", [&out](const ScenarioRunner::Args&) {
        auto& journal = AudioManager::journal();
        out << "sounds";
        for (int n : journal) out << " " << n;
        out << "\n";
        journal.clear();
        return std::string();
    });
}

// "music 0|1 VOLUME": whether the live BgmManager's music is playing, and its volume.
void addPrintMusic(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    runner.addCommand("print music", [&out](const ScenarioRunner::Args&) -> std::string {
        auto* bgm = platform::findComponent<BgmManager>();
        if (!bgm) return "no live BgmManager";
        platform::AudioSource* music = bgm->music();
        if (!music) return "the BgmManager has no music source";
        out << "music " << (music->playing() ? 1 : 0) << " " << music->volume << "\n";
        return "";
    });
}

// "links" and the addresses opened since the previous "print links".
void addPrintLinks(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    auto printed = std::make_shared<size_t>(0);
    runner.addCommand("print links", [&runner, &out, printed](const ScenarioRunner::Args&) {
        auto* headless = dynamic_cast<headless::HeadlessBackend*>(&runner.engine().backend());
        if (!headless) return std::string("links are recorded only in headless runs");
        const auto& urls = headless->openedUrls();
        out << "links";
        for (; *printed < urls.size(); ++*printed) out << " " << urls[*printed];
        out << "\n";
        return std::string();
    });
}

// "label OBJECT FONTSIZE TEXT" of the label on an object.
void addPrintLabel(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    runner.addCommand("print label", [&runner, &out](const ScenarioRunner::Args& a) -> std::string {
        if (a.size() != 1) return "usage: print label OBJECT";
        platform::Object* o = runner.engine().findObject(a[0]);
        if (!o) return "no object " + a[0];
        auto* label = o->get<platform::Label>();
        if (!label) return a[0] + " has no Label";
        out << "label " << a[0] << " " << label->fontSize << " " << label->text << "\n";
        return "";
    });
}

// Moves a slider to VALUE (0..1) as a player's drag would, notifying its handler.
void addSetSlider(ScenarioRunner& runner) {
    runner.addCommand("set slider", [&runner](const ScenarioRunner::Args& a) -> std::string {
        auto parsed = a.size() == 2 ? engine::parseFloat(a[1]) : std::nullopt;
        if (!parsed || !(*parsed >= 0 && *parsed <= 1))
            return "usage: set slider OBJECT VALUE (0..1)";
        float value = *parsed;
        platform::Object* o = runner.engine().findObject(a[0]);
        if (!o) return "no object " + a[0];
        auto* slider = o->get<platform::Slider>();
        if (!slider) return a[0] + " has no Slider";
        runner.engine().dispatch([&] { slider->setValue(value); });
        return "";
    });
}
}  // namespace

void addSoundCommands(ScenarioRunner& runner) {
    addPrintSounds(runner);
    addPrintMusic(runner);
    addPrintLinks(runner);
    addPrintLabel(runner);
    addSetSlider(runner);
}
