/*
 * Turns layout JSON into a tree of WidgetDescription values, stopping with a ContentError at the
 * first bad field. ReadFile loads a file and ReadText parses it; ReadRoot then starts a descent in
 * which ReadWidget reads one widget and ReadChildren its children. An include leads ReadInclude
 * back to ReadFile, so the recursion spans files, with including_ as the stack of those being
 * read. The part readers, such as readRect and readImage, close with RejectUnknown, which has to
 * come after their last field is read.
 */
#include "views/LayoutReader.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "views/ContentFields.h"
#include "views/SpriteNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

using nlohmann::json;

namespace {

std::string widgetRecord(const std::string& name) {
    return "widget \"" + name + "\"";
}

lt::UiRect readRect(ContentFields fields) {
    if (fields.Has("stretch")) {
        std::vector<float> m = fields.Numbers("stretch", 4);
        // Called with only "stretch" read, so the stretch form and the anchor form are
        // alternatives and not to be mixed.
        fields.RejectUnknown();
        return lt::UiRect::stretched(m[0], m[1], m[2], m[3]);
    }
    lt::UiRect rect;
    // A shorthand that supplies the default for both anchors and the pivot: [0, 1] puts all three
    // at the bottom left, and an explicit "pivot" then moves the pivot alone.
    lt::Vec2 anchor = fields.Pair("anchor", {0.5f, 0.5f});
    rect.anchorMin = fields.Pair("anchorMin", anchor);
    rect.anchorMax = fields.Pair("anchorMax", anchor);
    rect.pivot = fields.Pair("pivot", anchor);
    rect.anchoredPosition = fields.Pair("position", {});
    rect.sizeDelta = fields.Pair("size", rect.sizeDelta);
    for (lt::Vec2 a : {rect.anchorMin, rect.anchorMax})
        if (a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) fields.Fail("anchor", "anchors must lie from 0 to 1");
    // Equal anchors pass and mean a single point or line.
    if (rect.anchorMin.x > rect.anchorMax.x || rect.anchorMin.y > rect.anchorMax.y)
        fields.Fail("anchorMax", "must not lie left of or above anchorMin");
    fields.RejectUnknown();
    return rect;
}

lt::FadeGroup readFade(ContentFields fields) {
    lt::FadeGroup fade;
    fade.alpha = fields.Fraction("alpha", 1);
    fade.interactable = fields.Flag("interactable", true);
    fade.blocksTouches = fields.Flag("blocksTouches", true);
    fields.RejectUnknown();
    return fade;
}

lt::UiImage readImage(ContentFields fields, const SpriteNames& sprites) {
    lt::UiImage image;
    image.sprite = fields.Text("sprite", "");
    // A missing sprite is valid and leaves a plain colour, so only a given name is looked up.
    if (!image.sprite.empty() && !sprites.contains(image.sprite))
        fields.Fail("sprite", "\"" + image.sprite + "\" is not in the sprite manifest");
    image.color = fields.Colour("color", image.color);
    // The position in this list is cast to the enum, so its order must match lt::UiImage::Fill.
    image.fill = static_cast<lt::UiImage::Fill>(
        fields.Choice("fill", {"whole", "horizontal", "vertical", "radial"}, 0));
    image.fillAmount = fields.Fraction("fillAmount", 1);
    image.fillReversed = fields.Flag("fillReversed", false);
    image.preserveAspect = fields.Flag("preserveAspect", false);
    image.catchesTouches = fields.Flag("catchesTouches", true);
    fields.RejectUnknown();
    return image;
}

lt::UiText readText(ContentFields fields) {
    lt::UiText text;
    text.text = fields.Text("text", "");
    text.fontSize = fields.Positive("fontSize", text.fontSize);
    text.color = fields.Colour("color", text.color);
    // Index 1 makes center the default, and middle below. These lists must follow their enums'
    // order too.
    text.alignment = static_cast<lt::TextAlign>(fields.Choice("align", {"left", "center", "right"}, 1));
    text.verticalAlignment =
        static_cast<lt::TextVerticalAlign>(fields.Choice("valign", {"top", "middle", "bottom"}, 1));
    text.wrap = fields.Flag("wrap", false);
    // Off by default, unlike for images, so a label drawn over a button does not take its touches.
    text.catchesTouches = fields.Flag("catchesTouches", false);
    fields.RejectUnknown();
    return text;
}

lt::VerticalList readList(ContentFields fields) {
    lt::VerticalList list;
    list.spacing = fields.Number("spacing", 0);
    if (fields.Has("padding")) {
        std::vector<float> p = fields.Numbers("padding", 4);
        list.paddingLeft = p[0];
        list.paddingTop = p[1];
        list.paddingRight = p[2];
        list.paddingBottom = p[3];
    }
    list.stretchWidth = fields.Flag("stretchWidth", true);
    list.clips = fields.Flag("clips", true);
    fields.RejectUnknown();
    return list;
}

bool isIdentifier(std::string_view word) {
    // The cast is needed because std::isalpha and std::isdigit are undefined for negative char
    // values, which bytes beyond ASCII can have.
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (word.empty() || !letter(word[0])) return false;
    return std::all_of(word.begin(), word.end(), [&](char c) { return letter(c) || digit(c); });
}

// "View.Operation": two identifiers joined by one dot.
bool isOperationName(std::string_view name) {
    // Splitting at the first dot is enough: "A.B.C" leaves "B.C", whose own dot fails the
    // identifier test.
    size_t dot = name.find('.');
    return dot != std::string_view::npos && isIdentifier(name.substr(0, dot)) &&
           isIdentifier(name.substr(dot + 1));
}

std::string readOperation(ContentFields& fields, const char* field) {
    std::string operation = fields.Name(field);
    if (!isOperationName(operation)) fields.Fail(field, "must name an operation as View.Operation");
    return operation;
}

WidgetDescription::Button readButton(ContentFields& widget) {
    // The short form, a bare string, gives an interactable button. This is why the function takes
    // the whole widget and not the "button" object.
    if (widget.At("button").is_string()) return {readOperation(widget, "button"), true};
    ContentFields fields = widget.Object("button");
    WidgetDescription::Button button{readOperation(fields, "operation"), fields.Flag("interactable", true)};
    fields.RejectUnknown();
    return button;
}

WidgetDescription::Slider readSlider(ContentFields fields) {
    WidgetDescription::Slider slider;
    // Optional, as a slider may merely display a value, like a progress bar.
    if (fields.Has("operation")) slider.operation = readOperation(fields, "operation");
    slider.value = fields.Fraction("value", 0);
    slider.interactable = fields.Flag("interactable", true);
    // The two paths are only stored here; checkSliderParts tests them once the children have been
    // read.
    slider.fill = fields.Text("fill", "");
    slider.handle = fields.Text("handle", "");
    fields.RejectUnknown();
    return slider;
}

// A path of child names below a widget, as "Track/Fill".
bool hasDescendant(const WidgetDescription& widget, const std::string& path) {
    const WidgetDescription* at = &widget;
    std::stringstream parts(path);
    // Goes down one level per part: for "Track/Fill" it finds Track among the widget's children,
    // then Fill among Track's. An empty path has no parts and would count as found, so the caller
    // skips it.
    for (std::string part; std::getline(parts, part, '/');) {
        auto it = std::find_if(at->children.begin(), at->children.end(),
                               [&](const WidgetDescription& child) { return child.name == part; });
        if (it == at->children.end()) return false;
        at = &*it;
    }
    return true;
}

void checkSliderParts(const WidgetDescription& widget, ContentFields& fields) {
    for (const auto& [path, field] :
         {std::pair{widget.slider->fill, "fill"}, {widget.slider->handle, "handle"}})
        if (!path.empty() && !hasDescendant(widget, path))
            fields.Fail(std::string("slider.") + field, "names no child widget \"" + path + "\"");
}

bool staysInside(const std::string& file) {
    std::filesystem::path path(file);
    // Works on the text of the path alone: "a/../b.json" passes as "b.json", while
    // "a/../../b.json" becomes "../b.json" and is refused. The empty test must come first, since
    // an empty path has no first part to look at.
    return !path.empty() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

} // namespace

WidgetDescription LayoutReader::ReadFile(const std::string& fileName) {
    // Lists only files still being read, so a file may be included twice side by side but may not
    // lead back to itself, which would recurse without end.
    if (std::find(including_.begin(), including_.end(), fileName) != including_.end())
        throw ContentError(fileName, "", "include", "includes itself");
    std::ifstream in(folder_ / fileName);
    if (!in) throw ContentError(fileName, "", "", "cannot be read from " + folder_.string());
    std::stringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), fileName);
}

WidgetDescription LayoutReader::ReadText(const std::string& text, const std::string& fileName) {
    json document = ParseContentJson(text, fileName);
    // Pushed before the descent, so that nested includes see this file and ReadRoot can tell its
    // depth from the stack's size.
    including_.push_back(fileName);
    WidgetDescription root = ReadRoot(document, fileName);
    including_.pop_back();
    return root;
}

WidgetDescription LayoutReader::ReadRoot(const json& document, const std::string& fileName) {
    ContentFields fields(document, fileName, "");
    WidgetDescription root = ReadWidget(fields.At("root"), fileName, "root");
    if (fields.Has("settings")) {
        const json& settings = fields.At("settings");
        if (!settings.is_object()) fields.Fail("settings", "must be an object of named values");
        // The root has been read by now and its includes popped again, so a size of 1 means the
        // outermost file and 2 or more an included one.
        if (including_.size() > 1)
            fields.Fail("settings", "belong to the view's own file, not an included one");
        settings_ = settings;
    }
    fields.RejectUnknown();
    return root;
}

WidgetDescription LayoutReader::ReadWidget(const json& value, const std::string& file,
                                           const std::string& where) {
    WidgetDescription widget;
    widget.file = file;
    // The name is read twice. This first read reports errors under the caller's description of the
    // place, as no name is known yet; the second uses a record that carries the name, which makes
    // later errors easier to find.
    std::string name = ContentFields(value, file, where).Name("name");
    ContentFields fields(value, file, widgetRecord(name));
    widget.name = fields.Name("name");
    widget.active = fields.Flag("active", true);
    if (fields.Has("rect")) widget.rect.emplace(readRect(fields.Object("rect")));
    if (fields.Has("fade")) widget.fade.emplace(readFade(fields.Object("fade")));
    if (fields.Has("image")) widget.image.emplace(readImage(fields.Object("image"), sprites_));
    if (fields.Has("text")) widget.text.emplace(readText(fields.Object("text")));
    if (fields.Has("list")) widget.list.emplace(readList(fields.Object("list")));
    if (fields.Has("button")) widget.button.emplace(readButton(fields));
    if (fields.Has("slider")) widget.slider.emplace(readSlider(fields.Object("slider")));
    if (widget.button && widget.slider) fields.Fail("slider", "a widget is a button or a slider, not both");
    if (fields.Has("children")) {
        const json& children = fields.At("children");
        if (!children.is_array()) fields.Fail("children", "must be a list of widgets");
        ReadChildren(children, widget);
    }
    // Has to follow the children, since "fill" and "handle" name widgets below this one.
    if (widget.slider) checkSliderParts(widget, fields);
    fields.RejectUnknown();
    return widget;
}

void LayoutReader::ReadChildren(const json& list, WidgetDescription& widget) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Identifies the child by its position, counted from 0, until its name is known: child 2
        // is the third.
        std::string where = widgetRecord(widget.name) + " child " + std::to_string(i);
        const json& child = list[i];
        if (child.is_object() && child.contains("include"))
            widget.children.push_back(ReadInclude(child, widget));
        else
            widget.children.push_back(ReadWidget(child, widget.file, where));
    }
}

WidgetDescription LayoutReader::ReadInclude(const json& value, const WidgetDescription& parent) {
    // An include object has no name of its own, so its errors are reported under the parent
    // widget.
    ContentFields fields(value, parent.file, widgetRecord(parent.name));
    std::string file = fields.Name("include");
    fields.RejectUnknown();
    // Must come before ReadFile, where joining an absolute path would replace folder_. The name is
    // relative to that folder, not to the including file's own place.
    if (!staysInside(file)) fields.Fail("include", "must name a file of the layout folder");
    return ReadFile(file);
}
