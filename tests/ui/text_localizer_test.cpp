/*
 * Checks that labels take the text and font size of the device's language as a scene starts, and
 * that the scene loader turns down a negative size. Two tests set the language on the engine's
 * device, load "uiroom", run frames and compare what its labels hold. The last parses a scene
 * built in memory and looks into the LoadError it throws.
 */
#include <gtest/gtest.h>

#include "engine/scene_loader.h"
#include "platform/widgets.h"
#include "tests/ui/ui_engine.h"

namespace {

using platform::Language;

struct Shown {
    std::string text;
    int fontSize;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown labelOf(UiEngine& ui, const std::string& path) {
    auto* label = ui.object(path).get<platform::Label>();
    return {label->text, label->fontSize};
}

// "Title" has both texts, a Japanese size and Korean size 0; "HintCaption" has an empty
// Korean text with a Korean size, and no Japanese size.
TEST(TextLocalizer, EachLanguageShowsItsTextAndSize) {
    struct Case {
        Language language;
        Shown title, hint;
    };
    // A size that is 0 or absent leaves the label's own, so the Korean Title stays at 48 and the
    // Japanese hint at 40. An empty text is still applied: the Korean hint goes blank.
    const Case cases[] = {
        {Language::Other, {"Escape", 48}, {"Hint", 40}},
        {Language::Japanese, {"脱出", 60}, {"ヒント", 40}},
        {Language::Korean, {"탈출", 48}, {"", 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        UiEngine ui;
        ui.engine.device().language = c.language;
        ASSERT_TRUE(ui.load("uiroom"));
        ui.frames(1);
        EXPECT_EQ(labelOf(ui, "Canvas/Room/Title"), c.title);
        EXPECT_EQ(labelOf(ui, "Canvas/Room/HintCaption"), c.hint);
    }
}

TEST(TextLocalizer, LanguageIsReadOnlyAtSceneStart) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    // The scene has already started, so this takes effect only with the second load.
    ui.engine.device().language = Language::Japanese;
    ui.frames(5);
    EXPECT_EQ(labelOf(ui, "Canvas/Room/Title"), (Shown{"Escape", 48}));
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    EXPECT_EQ(labelOf(ui, "Canvas/Room/Title"), (Shown{"脱出", 60}));
}

TEST(TextLocalizer, LoaderRefusesANegativeFontSize) {
    UiEngine ui;
    for (const char* field : {"JapaneseFontSize", "koreanFontSize"}) {
        SCOPED_TRACE(field);
        nlohmann::json scene = {{"objects",
                                 {{{"name", "Caption"},
                                   {"components",
                                    {{{"kind", "Label"}, {"text", "Hint"}},
                                     {{"kind", "TextLocalizer"}, {field, -1}}}}}}}};
        try {
            engine::parseScene(ui.engine.content(), "captions.json", scene);
            // Records the failure without leaving the loop, so the other field is still tried.
            ADD_FAILURE() << "a negative size was accepted";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
