// Every label of every screen, in each language, stands out from what is drawn behind it by
// a contrast of at least 4.5:1 (relative luminance, as WCAG measures it) and lies on a calm
// ground (its own button or panel, or a plain stretch of the backdrop), not over a drawing.
// Each screen is played into the state it shows (headless, on the simulated clock), painted
// as the window paints it with SDL's software renderer, and painted again without each label
// in turn: where the two differ is the label's ink, and the box round the ink in the second
// is what lies behind it. A label hidden, parked off screen or covered is not measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/scene_painter.h"
#include "game/state/flag_manager.h"
#include "platform/widgets.h"
#include "tests/headless_engine.h"
#include "window_support.h"

namespace window_test {
namespace {

using platform::Language;

constexpr int kW = 1080, kH = 1920;
constexpr double kLeastContrast = 4.5;
// Of the ground round a label's ink, the share that may fall short of the contrast (a star
// of the night sky, the edge of a glyph's neighbour) and the share that may differ from the
// ground's main colour (what a drawing under the words would make far larger).
constexpr double kShortShare = 0.03, kBusyShare = 0.06;

double linear(double channel) {
    double c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;  // inclusive pixel bounds
    bool empty() const { return x1 < x0; }
    void add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    Box grown(int by) const {
        return {std::max(0, x0 - by), std::max(0, y0 - by), std::min(kW - 1, x1 + by),
                std::min(kH - 1, y1 + by)};
    }
};

// The painted pixels of a part of the canvas (only what is looked at is read back).
struct Frame {
    Box part;
    std::vector<SDL_Color> pixels;
    Frame(const MemoryCanvas& canvas, const Box& part)
        : part(part), pixels((part.x1 - part.x0 + 1) * (part.y1 - part.y0 + 1)) {
        for (int y = part.y0; y <= part.y1; y++)
            for (int x = part.x0; x <= part.x1; x++) pixels[index(x, y)] = canvas.pixel(x, y);
    }
    size_t index(int x, int y) const {
        return static_cast<size_t>((y - part.y0) * (part.x1 - part.x0 + 1) + (x - part.x0));
    }
    const SDL_Color& at(int x, int y) const { return pixels[index(x, y)]; }
};

// Where a label may have drawn: its rectangle, and with `spill` as much again above and below
// for lines that wrap past it.
Box reach(const platform::Rect& r, bool spill) {
    float extra = spill ? r.size.y : 0;
    int margin = spill ? 8 : 0;
    Box b;
    b.add(std::clamp(static_cast<int>(r.left() + kW / 2) - margin, 0, kW - 1),
          std::clamp(static_cast<int>(kH / 2 - r.top() - extra) - margin, 0, kH - 1));
    b.add(std::clamp(static_cast<int>(r.right() + kW / 2) + margin, 0, kW - 1),
          std::clamp(static_cast<int>(kH / 2 - r.bottom() + extra) + margin, 0, kH - 1));
    return b;
}

// The object whose label a text item draws ("" for a drop-down list's row).
std::string labelPath(engine::Engine& engine, const sdl::DrawItem& item) {
    std::string found;
    std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
        auto* label = o.get<platform::Label>();
        platform::Rect r = o.worldRect();
        if (label && label->text == item.text && r.center.x == item.rect.center.x &&
            r.center.y == item.rect.center.y && r.size.x == item.rect.size.x)
            found = o.path();
        for (auto& child : o.children()) visit(*child);
    };
    visit(engine.sceneRoot());
    visit(engine.keptRoot());
    return found.empty() ? "a row of the open drop-down list" : found;
}

// What is wrong with how one label reads against its ground, or "".
std::string judge(const sdl::DrawItem& item, const Frame& ground, const Box& ink) {
    Box box = ink.grown(3);
    box = {std::max(box.x0, ground.part.x0), std::max(box.y0, ground.part.y0),
           std::min(box.x1, ground.part.x1), std::min(box.y1, ground.part.y1)};
    double a = item.tint.a;
    std::vector<double> contrasts, grounds;
    for (int y = box.y0; y <= box.y1; y++)
        for (int x = box.x0; x <= box.x1; x++) {
            const SDL_Color& g = ground.at(x, y);
            double lg = luminance(g.r, g.g, g.b);
            double lt = luminance(255 * item.tint.r * a + g.r * (1 - a),
                                  255 * item.tint.g * a + g.g * (1 - a),
                                  255 * item.tint.b * a + g.b * (1 - a));
            contrasts.push_back(contrast(lt, lg));
            grounds.push_back(lg);
        }
    size_t n = contrasts.size();
    std::sort(contrasts.begin(), contrasts.end());
    double low = contrasts[static_cast<size_t>(n * kShortShare)];
    std::vector<double> sorted = grounds;
    std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.end());
    double main = sorted[n / 2];
    double busy = 0;
    for (double lg : grounds) busy += contrast(lg, main) > 1.5;
    busy /= n;
    std::ostringstream why;
    if (low < kLeastContrast)
        why << "contrast " << std::round(low * 10) / 10 << ":1 against its ground (at least "
            << kLeastContrast << " wanted) ";
    if (busy > kBusyShare)
        why << "lies over a drawing: " << std::round(busy * 100)
            << "% of its ground differs from the ground's main colour";
    return why.str();
}

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

// One finding per label that reads badly on the screen as the engine shows it now. The ground
// of a label that shares its place with no other comes from one painting without any text;
// one that lies on or under another label's place is painted without itself alone, and may
// have wrapped past its rectangle.
std::vector<std::string> badLabels(engine::Engine& engine, const std::string& where) {
    static MemoryCanvas canvas{kW, kH};
    sdl::ScenePainter painter(canvas.renderer(), engine.content(), [](const std::string&) {});
    sdl::Letterbox box(kW, kH);
    std::vector<sdl::DrawItem> items = sdl::buildDrawList(engine), pictures;
    auto isText = [](const sdl::DrawItem& item) { return item.kind == sdl::DrawItem::Kind::Text; };
    std::remove_copy_if(items.begin(), items.end(), std::back_inserter(pictures), isText);
    const Box everything{0, 0, kW - 1, kH - 1};
    painter.paintList(items, engine, box, 1);
    Frame full(canvas, everything);
    painter.paintList(pictures, engine, box, 1);
    Frame bare(canvas, everything);
    std::vector<std::string> found;
    int measured = 0;
    for (size_t i = 0; i < items.size(); i++) {
        if (!isText(items[i])) continue;
        bool alone = std::none_of(items.begin(), items.end(), [&](const sdl::DrawItem& other) {
            return &other != &items[i] && isText(other) && overlap(other.rect, items[i].rect);
        });
        std::optional<Frame> own;
        Box area = alone ? reach(items[i].rect, false) : reach(items[i].rect, true), ink;
        if (!alone) {
            std::vector<sdl::DrawItem> without = items;
            without.erase(without.begin() + static_cast<long>(i));
            painter.paintList(without, engine, box, 1);
            own.emplace(canvas, area);
        }
        const Frame& ground = own ? *own : bare;
        for (int y = area.y0; y <= area.y1; y++)
            for (int x = area.x0; x <= area.x1; x++)
                if (!same(full.at(x, y), ground.at(x, y))) ink.add(x, y);
        if (ink.empty()) continue;  // out of sight
        measured++;
        std::string why = judge(items[i], ground, ink);
        if (!why.empty())
            found.push_back(where + " " + labelPath(engine, items[i]) + " (\"" + items[i].text +
                            "\"): " + why);
    }
    if (measured == 0) found.push_back(where + ": no label in sight");
    return found;
}

// A game on the real content, in one language, played by its handlers as a player would.
struct Play {
    HeadlessEngine game{GAME_CONTENT_DIR};
    explicit Play(Language language) { game.engine.device().language = language; }
    // The scene loaded and started: its labels localised, the country list filled.
    void load(const std::string& scene) {
        ASSERT_TRUE(game.engine.loadSceneNow(scene)) << scene;
        wait(1.0f / 60);
    }
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) game.engine.frame(1.0f / 60);
    }
    void tap(const std::string& kind, const std::string& handler) {
        game.engine.callBinding({kind, handler});
        wait(1);
    }
    platform::Object& object(const std::string& path) {
        platform::Object* o = game.engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void show(const std::string& path) { object(path).setShown(true); }
    void hide(const std::string& path) { object(path).setShown(false); }
    void moveOnScreen(const std::string& path) { object(path).setLocalPosition({0, 0}); }
    void pick(const std::string& dropdown, bool widest) {
        auto* list = object(dropdown).get<platform::Dropdown>();
        size_t best = 0;
        for (size_t k = 0; widest && k < list->options().size(); k++)
            if (list->options()[k].text.size() > list->options()[best].text.size()) best = k;
        list->pick(static_cast<int>(best));
        wait(0.1f);
    }
    // The room past its opening windows and its loading cover.
    void intoRoom() {
        load("room1");
        wait(2);
        tap("MovesWindow", "CloseStory");
        tap("MovesWindow", "HowToCL");
    }
    void showView(int view) {
        object("Canvas/Frame/PanelRooms").setLocalPosition({-1500.0f * (view - 1), 0});
        wait(0.1f);
    }
};

struct Screen {
    std::string name;
    std::function<void(Play&)> setUp;
    friend void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }
};

std::vector<Screen> screens() {
    std::vector<Screen> all = {
        {"splash", [](Play& p) { p.load("splash"), p.wait(0.1f); }},
        {"consent", [](Play& p) { p.load("gdpr"), p.wait(0.1f); }},
        {"consent_longest_country",
         [](Play& p) { p.load("gdpr"), p.pick("Canvas/Picker/CountryList", true); }},
        {"consent_list_open",
         [](Play& p) {
             p.load("gdpr"), p.wait(0.1f);
             p.object("Canvas/Picker/CountryList").get<platform::Dropdown>()->open = true;
         }},
        {"consent_question", [](Play& p) { p.load("gdpr"), p.show("Canvas/Gdad"); }},
        {"consent_end_question", [](Play& p) { p.load("gdpr"), p.show("Canvas/Append"); }},
        {"consent_thanks", [](Play& p) { p.load("gdpr"), p.show("Canvas/Tank"); }},
        {"title_loading", [](Play& p) { p.load("titel"), p.wait(0.1f); }},
        {"title", [](Play& p) { p.load("titel"), p.hide("Canvas/NowLoding1"), p.wait(0.1f); }},
        {"title_offline",
         [](Play& p) {
             p.load("titel"), p.hide("Canvas/NowLoding1");
             p.game.engine.device().network = false;
             p.wait(0.1f);
         }},
        {"title_quit",
         [](Play& p) {
             p.load("titel"), p.hide("Canvas/NowLoding1"), p.moveOnScreen("Canvas/End1");
             p.wait(0.1f);
         }},
        {"room_loading", [](Play& p) { p.load("room1"), p.wait(0.1f); }},
        {"room_story", [](Play& p) { p.load("room1"), p.wait(2); }},
        {"room_how_to",
         [](Play& p) { p.load("room1"), p.wait(2), p.tap("MovesWindow", "CloseStory"); }},
        {"room", [](Play& p) { p.intoRoom(); }},
        {"room_offline",
         [](Play& p) {
             p.intoRoom(), p.game.engine.device().network = false;
             p.wait(0.1f);
         }},
        {"room_menu_saved",
         [](Play& p) {
             p.intoRoom(), p.tap("MovesWindow", "MenuOP"), p.tap("MovesWindow", "Save");
         }},
        {"room_menu_not_saved",
         [](Play& p) {
             p.intoRoom(), p.tap("MovesWindow", "MenuOP"), p.show("Canvas/MenuWindow/SaveFailed");
         }},
        {"room_follow", [](Play& p) { p.intoRoom(), p.tap("MovesWindow", "SNSOpen"); }},
        {"room_hints", [](Play& p) { p.intoRoom(), p.tap("MovesWindow", "HINTOpen"); }},
        {"room_music", [](Play& p) { p.intoRoom(), p.tap("BgmManager", "OpenBgmWindow"); }},
        {"room_quit", [](Play& p) { p.intoRoom(), p.moveOnScreen("Canvas/End1"), p.wait(0.1f); }},
    };
    for (const char* ending : {"ending1", "ending2"}) {
        std::string e = ending;
        all.push_back({e + "_start", [e](Play& p) { p.load(e), p.wait(0.1f); }});
        all.push_back({e + "_thanks", [e](Play& p) { p.load(e), p.wait(4.5f); }});
        all.push_back({e, [e](Play& p) { p.load(e), p.wait(7); }});
        all.push_back({e + "_quit", [e](Play& p) {
                           p.load(e), p.wait(7), p.moveOnScreen("Canvas/End1"), p.wait(0.1f);
                       }});
    }
    return all;
}

// The room's views that carry labels of their own (clues, a box's instructions).
std::vector<int> viewsWithLabels() {
    Play p(Language::Other);
    p.load("room1");
    std::vector<int> views;
    for (auto& view : p.object("Canvas/Frame/PanelRooms").children()) {
        bool labelled = false;
        std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
            labelled = labelled || o.get<platform::Label>();
            for (auto& child : o.children()) visit(*child);
        };
        visit(*view);
        if (labelled && view->name().rfind("View", 0) == 0)
            views.push_back(std::stoi(view->name().substr(4)));
    }
    return views;
}

const std::pair<Language, const char*> kLanguages[] = {
    {Language::Other, "en"}, {Language::Japanese, "ja"}, {Language::Korean, "ko"}};

class LabelContrast : public ::testing::TestWithParam<Screen> {};

TEST_P(LabelContrast, EveryLabelReadsAgainstItsGround) {
    for (const auto& [language, code] : kLanguages) {
        Play play(language);
        GetParam().setUp(play);
        for (const std::string& fault : badLabels(play.game.engine, GetParam().name + " " + code))
            ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelContrast, ::testing::ValuesIn(screens()),
                         [](const auto& info) { return info.param.name; });

class LabelContrastRoom : public ::testing::TestWithParam<std::pair<Language, const char*>> {};

TEST_P(LabelContrastRoom, EveryLabelOfTheRoomsViewsReads) {
    std::vector<int> views = viewsWithLabels();
    ASSERT_FALSE(views.empty());
    const auto& [language, code] = GetParam();
    Play play(language);
    play.intoRoom();
    for (int view : views) {
        play.showView(view);
        for (const std::string& fault : badLabels(
                 play.game.engine, std::string("room view ") + std::to_string(view) + " " + code))
            ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelContrastRoom, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.second); });

// The measure itself: a dark label on the night sky, and a light one over the great tree's
// crown, are named; the same screen as it is passes.
TEST(LabelContrastCheck, NamesADarkLabelOnTheSkyAndALabelOverADrawing) {
    Play play(Language::Other);
    play.load("titel"), play.hide("Canvas/NowLoding1"), play.wait(0.1f);
    EXPECT_EQ(badLabels(play.game.engine, "title"), std::vector<std::string>{});
    auto& logo = play.object("Canvas/Logo");
    logo.get<platform::Label>()->color = {0.1f, 0.1f, 0.15f, 1};
    auto dark = badLabels(play.game.engine, "title");
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_NE(dark[0].find("title Canvas/Logo (\"ESCAPE\"): contrast"), std::string::npos)
        << dark[0];
    logo.get<platform::Label>()->color = {1, 1, 1, 1};
    logo.setLocalPosition({260, 60});  // over the crown of the tree behind the house
    auto over = badLabels(play.game.engine, "title");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_NE(over[0].find("title Canvas/Logo (\"ESCAPE\"): "), std::string::npos) << over[0];
    EXPECT_NE(over[0].find("lies over a drawing"), std::string::npos) << over[0];
}

}  // namespace
}  // namespace window_test
