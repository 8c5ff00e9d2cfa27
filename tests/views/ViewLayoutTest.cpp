/*
 * Follows a layout from JSON text to live widgets. Parse() resolves includes, checks the fields
 * and throws a ContentError that names the file, the widget and the field; Build() then creates
 * the entities in a scene and ties buttons to operations; ViewWidgets finds the parts by widget
 * name. Settings are the exception, as they are checked only when they are read. Most cases
 * compare whole messages, so a change of wording has to be made here too.
 */
#include "views/ViewLayout.h"

#include "game/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/headless/NullServices.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/SpriteNames.h"
#include "views/ViewOperations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Holds each kind of part once or more: fade, image, button, text, slider and an inactive widget.
// The root starts transparent and closed to touches, which the tap test has to undo first.
const char* const goodLayout = R"({
  "root": {
    "name": "HomeView",
    "fade": {"alpha": 0, "interactable": false, "blocksTouches": false},
    "children": [
      {"name": "battleBtn", "rect": {"anchor": [0.5, 1], "position": [0, -200], "size": [300, 100]},
       "image": {"sprite": "btn_green"}, "button": "HomeView.GoBattle",
       "children": [{"name": "battleTxt", "text": {"text": "Battle", "fontSize": 44, "color": "#ffcc00"}}]},
      {"name": "timerSlider", "rect": {"stretch": [40, 300, 40, 940]}, "slider": {"value": 0.25, "fill": "Fill"},
       "children": [{"name": "Fill", "image": {"fill": "horizontal"}}]},
      {"name": "hiddenThing", "active": false}
    ]
  }
})";

class ViewLayoutTest : public ::testing::Test {
protected:
    // The manifest's only sprite, so btn_pink and tab_grey in the layouts below count as unknown.
    ViewLayoutTest() { sprites.add("btn_green"); }
    ViewLayout parse(const std::string& text, const std::string& file = "home_view.json") {
        return ViewLayout::Parse(text, file, folder, sprites);
    }
    // The message of the ContentError that loading the text throws.
    std::string problemOf(const std::string& text) {
        try {
            parse(text);
        } catch (const ContentError& error) {
            return error.what();
        }
        // A plain string instead of a failure here: when a check stops firing, the comparison
        // shows "no error" beside the expected message.
        return "no error";
    }

    SpriteNames sprites;
    // Included files are looked up here. The layout text itself is handed over directly, so most
    // tests read no file.
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    lt::Scene scene{lt::nullServices()};
    // Stays empty unless a test adds to it. Build() accepts a button whose operation is not
    // registered and just reports its name through buttons().
    ViewOperations operations;
};

TEST_F(ViewLayoutTest, BuildsTheWidgetTreeWithItsParts) {
    ViewWidgets widgets = parse(goodLayout).Build(scene, nullptr, operations);
    EXPECT_EQ(widgets.root().name, "HomeView");
    EXPECT_EQ(widgets.fade("HomeView").alpha, 0);
    EXPECT_EQ(widgets.text("battleTxt").text, "Battle");
    EXPECT_EQ(widgets.text("battleTxt").fontSize, 44);
    // The green part of #ffcc00 is cc, or 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(widgets.text("battleTxt").color.g, 0.8f, 1e-6f);
    EXPECT_EQ(widgets.entity("battleTxt").parent(), &widgets.entity("battleBtn"));
    EXPECT_EQ(widgets.image("battleBtn").sprite, "btn_green");
    EXPECT_EQ(widgets.slider("timerSlider").value(), 0.25f);
    EXPECT_EQ(widgets.image("Fill").fillAmount, 0.25f) << "the slider drives its fill";
    EXPECT_FALSE(widgets.entity("hiddenThing").activeSelf());
    ASSERT_EQ(widgets.buttons().size(), 1u);
    EXPECT_EQ(widgets.buttons()[0].operation, "HomeView.GoBattle");
}

TEST_F(ViewLayoutTest, AButtonRunsItsOperationThroughTheHitTest) {
    int battles = 0;
    operations.add("HomeView.GoBattle", [&] { ++battles; });
    ViewWidgets widgets = parse(goodLayout).Build(scene, nullptr, operations);
    lt::FadeGroup& fade = widgets.fade("HomeView");
    // The tap goes through the hit test, which would not reach the button while the root has the
    // closed fade from the layout.
    fade.alpha = 1;
    fade.interactable = fade.blocksTouches = true;
    lt::UiPointerRouter router(scene);
    EXPECT_TRUE(router.tap(widgets.entity("battleBtn")));
    EXPECT_EQ(battles, 1);
}

TEST_F(ViewLayoutTest, AMissingWidgetNamesTheFileAndTheWidget) {
    ViewWidgets widgets = parse(goodLayout).Build(scene, nullptr, operations);
    // Caught by hand because the message matters. battleBtn exists but its label is the child
    // battleTxt, so the error has to name the missing part and not the widget.
    try {
        widgets.text("battleBtn");
        FAIL() << "a button without a text";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "home_view.json: widget \"battleBtn\".text: is missing");
    }
    EXPECT_THROW(widgets.entity("noSuchWidget"), ContentError);
}

// A layout with one mistake and the full message expected for it. The home_view.json at the front
// of the messages is the default file name of parse().
struct BrokenCase {
    const char* layout;
    const char* message;
};

// The message names the broken field; the layouts hold brackets and quotes, which read badly in a list.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.message;
}

class ViewLayoutBroken : public ViewLayoutTest, public ::testing::WithParamInterface<BrokenCase> {};

// Parse() alone must find the mistake; nothing is built.
TEST_P(ViewLayoutBroken, NamesFileWidgetAndField) {
    EXPECT_EQ(problemOf(GetParam().layout), GetParam().message);
}

// Each row pins a check together with the path in its message. A widget without a name is reported
// through its parent and its position, as in widget "A" child 0. Field names are matched by case,
// so fontsize is unknown although fontSize is a field. Numbers have limits as well: an anchor of
// 1.5 or an alpha of 2 is refused for lying above 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewLayoutBroken,
    ::testing::Values(
        BrokenCase{"{", "home_view.json: is not valid JSON"},
        BrokenCase{R"({"widgets": {}})", "home_view.json: root: is missing"},
        BrokenCase{R"({"root": {"name": "A", "text": {"fontSize": 0}}})",
                   "home_view.json: widget \"A\".text.fontSize: must be above 0"},
        BrokenCase{R"({"root": {"name": "A", "text": {"fontsize": 20}}})",
                   "home_view.json: widget \"A\".text.fontsize: is not a known field"},
        BrokenCase{R"({"root": {"name": "A", "image": {"sprite": "btn_pink"}}})",
                   "home_view.json: widget \"A\".image.sprite: \"btn_pink\" is not in the sprite manifest"},
        BrokenCase{R"({"root": {"name": "A", "image": {"color": "red"}}})",
                   "home_view.json: widget \"A\".image.color: must be a colour written #rrggbb or #rrggbbaa"},
        BrokenCase{R"({"root": {"name": "A", "rect": {"anchor": [0.5, 1.5]}}})",
                   "home_view.json: widget \"A\".rect.anchor: anchors must lie from 0 to 1"},
        BrokenCase{R"({"root": {"name": "A", "rect": {"size": [10]}}})",
                   "home_view.json: widget \"A\".rect.size: must be a list of 2 numbers"},
        BrokenCase{R"({"root": {"name": "A", "button": "GoBattle"}})",
                   "home_view.json: widget \"A\".button: must name an operation as View.Operation"},
        BrokenCase{R"({"root": {"name": "A", "slider": {"fill": "Fill"}}})",
                   "home_view.json: widget \"A\".slider.fill: names no child widget \"Fill\""},
        BrokenCase{R"({"root": {"name": "A", "fade": {"alpha": 2}}})",
                   "home_view.json: widget \"A\".fade.alpha: must be from 0 to 1"},
        BrokenCase{R"({"root": {"name": "A", "children": [{"text": {}}]}})",
                   "home_view.json: widget \"A\" child 0.name: is missing"},
        BrokenCase{R"({"root": {"name": "A", "children": [{"name": "B"}, {"name": "B"}]}})",
                   "home_view.json: widget \"B\".name: is already the name of a widget in home_view.json"},
        BrokenCase{R"({"root": {"name": "A", "text": {"align": "justified"}}})",
                   "home_view.json: widget \"A\".text.align: must be one of left, center, right"},
        BrokenCase{R"({"root": {"name": "A", "children": [{"include": "../secret.json"}]}})",
                   "home_view.json: widget \"A\".include: must name a file of the layout folder"}));

TEST_F(ViewLayoutTest, SettingsAreCheckedWhenTheViewReadsThem) {
    // tab_grey is not in the manifest, yet Parse() and Build() both succeed. What a setting has to
    // be follows only from the call that reads it, so the error waits for spriteSetting().
    ViewLayout layout = parse(R"({"root": {"name": "A"},
        "settings": {"tabOn": "btn_green", "tabOff": "tab_grey", "flags": ["btn_green"]}})");
    ViewWidgets widgets = layout.Build(scene, nullptr, operations);
    EXPECT_EQ(widgets.spriteSetting("tabOn"), "btn_green");
    // The second argument is the exact length wanted: the list of one passes with 1 and is refused
    // with 11 further down.
    EXPECT_EQ(widgets.spriteListSetting("flags", 1), std::vector<std::string>{"btn_green"});
    // Takes any callable, so that both kinds of read can share the same catch.
    auto problem = [&](auto read) -> std::string {
        try {
            read();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(problem([&] { widgets.spriteSetting("tabOff"); }),
              "home_view.json: settings.tabOff: \"tab_grey\" is not in the sprite manifest");
    EXPECT_EQ(problem([&] { widgets.spriteSetting("tabMid"); }),
              "home_view.json: settings.tabMid: is missing");
    EXPECT_EQ(problem([&] { widgets.spriteListSetting("flags", 11); }),
              "home_view.json: settings.flags: must be a list of 11 sprite names");
}

TEST_F(ViewLayoutTest, AnIncludePutsAnotherFilesRootInPlace) {
    // A folder of its own keeps the included files apart from the rest of the temporary folder and
    // lets the end of the test remove them together.
    std::filesystem::path dir = folder / "lt_view_layout_include";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before Parse() reads it.
    std::ofstream(dir / "board.json")
        << R"({"root": {"name": "mainBoard", "children": [{"name": "atkTab"}]}})";
    // Includes itself. Without a check, following the includes would never end.
    std::ofstream(dir / "loop.json")
        << R"({"root": {"name": "loop", "children": [{"include": "loop.json"}]}})";
    std::ofstream(dir / "bad.json") << R"({"root": {"name": "bad", "text": {"wrap": 1}}})";
    std::ofstream(dir / "set.json") << R"({"root": {"name": "set"}, "settings": {"a": 1}})";
    ViewLayout layout =
        ViewLayout::Parse(R"({"root": {"name": "GameView", "children": [{"include": "board.json"}]}})",
                          "game_view.json", dir, sprites);
    ViewWidgets widgets = layout.Build(scene, nullptr, operations);
    // The included root takes the place of the include entry: mainBoard hangs under GameView and
    // keeps its own child. Widgets from both files are found through the same lookup.
    EXPECT_EQ(widgets.entity("atkTab").parent(), &widgets.entity("mainBoard"));
    EXPECT_EQ(widgets.entity("mainBoard").parent(), &widgets.root());

    auto problem = [&](const char* text) -> std::string {
        try {
            // Needs no Build(), because includes are read and checked while parsing.
            ViewLayout::Parse(text, "game_view.json", dir, sprites);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(problem(R"({"root": {"name": "G", "children": [{"include": "bad.json"}]}})"),
              "bad.json: widget \"bad\".text.wrap: must be true or false")
        << "a problem in an included file names that file";
    // The first include of loop.json is allowed. The one inside it is refused, and so the message
    // names loop.json and not game_view.json.
    EXPECT_EQ(problem(R"({"root": {"name": "G", "children": [{"include": "loop.json"}]}})"),
              "loop.json: include: includes itself");
    EXPECT_EQ(problem(R"({"root": {"name": "G", "children": [{"include": "set.json"}]}})"),
              "set.json: settings: belong to the view's own file, not an included one");
    // The message ends with the folder, which differs between machines and is therefore put
    // together here.
    EXPECT_EQ(problem(R"({"root": {"name": "G", "children": [{"include": "none.json"}]}})"),
              "none.json: cannot be read from " + dir.string());
    std::filesystem::remove_all(dir);
}

} // namespace
