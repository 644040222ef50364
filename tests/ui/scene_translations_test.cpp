// The game's own scenes shown on a Japanese or Korean device: every label that is localised
// has both texts (an empty one would blank the label), and they fit the label's rectangle.
// On the screens every label is localised, apart from the few listed below with the reason.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_kinds.h"
#include "engine/content.h"
#include "engine/scene_loader.h"
#include "game/ui/text_localizer.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "tests/headless_engine.h"

namespace {

// Labels that stay as the scene or the code writes them, on every device.
const std::map<std::string, std::set<std::string>> kLabelsNotLocalised = {
    // The picked country's name, written by the picker from the country list.
    {"gdpr", {"Canvas/Picker/CountryName", "Canvas/Picker/CountryList/Caption"}},
    // The hint for the next step, written by the hint board in the device's language, and the
    // room's remark, written by the remark from its lines in the three languages.
    {"room1", {"Canvas/HINTwindow/HintText", "Canvas/Remark/Text"}},
};

// Scenes that may still carry labels without translations (their localised labels are
// checked all the same). Every scene of the game is localised throughout now; a scene that
// comes with placeholder labels is listed here until its texts are written.
const std::set<std::string> kScenesWithPlaceholderLabels = {};

struct LoadedScene {
    std::shared_ptr<platform::Object> root = std::make_shared<platform::Object>("");
    std::vector<std::shared_ptr<platform::Component>> components;
};

engine::Content gameContent() {
    static bool registered = (registerGameKinds(), true);
    (void)registered;
    return engine::Content(GAME_CONTENT_DIR);
}

// Built as the engine builds a scene, without starting it: labels keep the scene's texts. An
// engine over the same content runs meanwhile, since some kinds check their fields against
// the content it serves (the hint board its hint list).
LoadedScene load(const engine::Content& content, const std::string& name) {
    static HeadlessEngine running{GAME_CONTENT_DIR};
    LoadedScene scene;
    scene.components = engine::instantiate(engine::parseSceneFile(content, name), *scene.root);
    return scene;
}

void labelsBelow(platform::Object& o, std::vector<platform::Object*>& out) {
    if (o.get<platform::Label>()) out.push_back(&o);
    for (auto& child : o.children()) labelsBelow(*child, out);
}

std::vector<platform::Object*> labelsOf(const LoadedScene& scene) {
    std::vector<platform::Object*> labels;
    labelsBelow(*scene.root, labels);
    return labels;
}

// Width of a one-line text in units of its font size. Kana, kanji, hangul and full-width
// signs are one em wide in the CJK fonts; every other character is counted at 0.6 em, a
// little wider than most Latin glyphs, so the estimate errs towards "does not fit".
float emWidth(const std::string& utf8) {
    float width = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 1.0f : 0.6f;  // U+0800 on: CJK, hangul, full-width forms
        i += length;
    }
    return width;
}

struct Translation {
    const char* language;
    const std::string& text;
    int fontSize;
};

void expectTranslated(const platform::Object& o, const TextLocalizer& localizer,
                      const platform::Label& label) {
    const Translation translations[] = {
        {"Japanese", localizer.JapaneseText, localizer.JapaneseFontSize},
        {"Korean", localizer.koreanText, localizer.koreanFontSize},
    };
    for (const Translation& t : translations) {
        EXPECT_FALSE(t.text.empty()) << o.path() << " has no " << t.language << " text";
        int size = t.fontSize != 0 ? t.fontSize : label.fontSize;
        EXPECT_LE(emWidth(t.text) * size, o.size().x)
            << o.path() << ": the " << t.language << " text \"" << t.text << "\" at size " << size
            << " is wider than the label";
    }
}

TEST(SceneTranslations, EveryLocalisedLabelHasBothTextsThatFit) {
    engine::Content content = gameContent();
    int localised = 0;
    for (const std::string& name : content.sceneNames()) {
        SCOPED_TRACE(name);
        LoadedScene scene = load(content, name);
        for (const auto& component : scene.components) {
            auto* localizer = dynamic_cast<TextLocalizer*>(component.get());
            if (!localizer) continue;
            const platform::Object& o = localizer->object();
            auto* label = o.get<platform::Label>();
            if (!label) {
                ADD_FAILURE() << o.path() << " has a TextLocalizer but no label";
                continue;
            }
            expectTranslated(o, *localizer, *label);
            localised++;
        }
    }
    EXPECT_GT(localised, 0) << "no label of the game is localised";
}

TEST(SceneTranslations, EveryLabelOfTheScreensIsLocalised) {
    engine::Content content = gameContent();
    for (const std::string& name : content.sceneNames()) {
        if (kScenesWithPlaceholderLabels.count(name)) continue;
        SCOPED_TRACE(name);
        auto listed = kLabelsNotLocalised.find(name);
        LoadedScene scene = load(content, name);
        for (platform::Object* o : labelsOf(scene)) {
            bool exempt = listed != kLabelsNotLocalised.end() && listed->second.count(o->path());
            if (exempt) continue;
            EXPECT_NE(o->get<TextLocalizer>(), nullptr)
                << o->path() << " (\"" << o->get<platform::Label>()->text
                << "\") has no Japanese and Korean texts";
        }
    }
}

// The buttons that stand side by side under one parent (the room's bar, a window's or a
// screen's controls) show their words at one size in each language, so that none reads as
// lesser than its neighbours: a text too long for its button is made shorter instead.
TEST(SceneTranslations, ButtonsSideBySideShareOneTextSize) {
    engine::Content content = gameContent();
    for (const std::string& name : content.sceneNames()) {
        SCOPED_TRACE(name);
        LoadedScene scene = load(content, name);
        // parent's path -> language -> size -> the first button with it
        std::map<std::string, std::map<std::string, std::map<int, std::string>>> rows;
        for (platform::Object* o : labelsOf(scene)) {
            platform::Object* button = o->parent();
            if (!button || !button->get<platform::Button>() || !button->parent()) continue;
            const platform::Label& label = *o->get<platform::Label>();
            auto* localizer = o->get<TextLocalizer>();
            auto& row = rows[button->parent()->path()];
            row["English"].emplace(label.fontSize, button->path());
            if (!localizer) continue;
            for (const auto& [language, size] : {std::pair{"Japanese", localizer->JapaneseFontSize},
                                                 std::pair{"Korean", localizer->koreanFontSize}})
                row[language].emplace(size != 0 ? size : label.fontSize, button->path());
        }
        for (const auto& [parent, languages] : rows)
            for (const auto& [language, sizes] : languages)
                EXPECT_EQ(sizes.size(), 1u)
                    << "the buttons under " << parent << " show " << language << " text at "
                    << sizes.size() << " sizes: " << sizes.begin()->first << " on "
                    << sizes.begin()->second << ", " << sizes.rbegin()->first << " on "
                    << sizes.rbegin()->second;
    }
}

// The exemptions must name what is there, so that they do not outlive the labels they were
// made for and hide a new label that comes under the same name.
TEST(SceneTranslations, ExemptionsNameExistingUnlocalisedLabels) {
    engine::Content content = gameContent();
    for (const std::string& name : kScenesWithPlaceholderLabels)
        EXPECT_TRUE(content.hasScene(name)) << name;
    for (const auto& [name, paths] : kLabelsNotLocalised) {
        ASSERT_TRUE(content.hasScene(name)) << name;
        LoadedScene scene = load(content, name);
        for (const std::string& path : paths) {
            platform::Object* o = scene.root->find(path);
            ASSERT_NE(o, nullptr) << name << ": " << path;
            EXPECT_NE(o->get<platform::Label>(), nullptr) << name << ": " << path;
            EXPECT_EQ(o->get<TextLocalizer>(), nullptr)
                << name << ": " << path << " is localised after all";
        }
    }
}

}  // namespace
