/*
 * Reads a layout into a widget tree, refuses repeated names and turns the tree into entities of a
 * scene. Load and Parse differ only in where the text comes from; both end in the name check, so
 * Build works on a tree with unique names. Build walks the tree recursively, records each entity
 * in a ViewWidgets and connects buttons and sliders to operations by name. The sprite names and
 * the operations are referred to, not owned, so they must outlive what is made here.
 */
#include "views/ViewLayout.h"

#include "game/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "views/LayoutReader.h"
#include "views/ViewOperations.h"

#include <functional>
#include <map>

namespace {

lt::Entity& buildWidget(lt::Scene& scene, const WidgetSpec& widget, lt::Entity* parent, ViewWidgets& out,
                        ViewOperations& operations);

void addButton(lt::Entity& entity, const WidgetSpec& widget, ViewWidgets& out, ViewOperations& operations) {
    auto& button = entity.addComponent<lt::UiButton>();
    button.interactable = widget.button->interactable;
    std::string operation = widget.button->operation;
    // The name is captured by value, because the widget description may be gone when the click
    // comes. The operations are captured by reference and must live as long as the button can be
    // clicked.
    button.onClick.addListener([&operations, operation] { operations.invoke(operation); });
    out.addButton({operation, lt::Ref<lt::UiButton>(button), widget.name, widget.file});
    // Recorded a second time as a binding, the list that CheckBindings walks for buttons and
    // sliders alike.
    out.addBinding({operation, widget.name, widget.file});
}

// After the children, so the slider finds its fill and handle.
void addSlider(lt::Entity& entity, const WidgetSpec& widget, ViewWidgets& out, ViewOperations& operations) {
    auto& slider = entity.addComponent<lt::UiSlider>();
    slider.interactable = widget.slider->interactable;
    slider.fillPath = widget.slider->fill;
    slider.handlePath = widget.slider->handle;
    // Set without notifying and before the listener is added, so the starting value runs no
    // operation.
    slider.setValueWithoutNotify(widget.slider->value);
    // A slider without an operation gets neither listener nor binding, so CheckBindings has
    // nothing to look up for it.
    if (std::string operation = widget.slider->operation; !operation.empty()) {
        // The new value is dropped here, since operations take no arguments.
        slider.onValueChanged.addListener([&operations, operation](float) { operations.invoke(operation); });
        out.addBinding({operation, widget.name, widget.file});
    }
}

lt::Entity& buildWidget(lt::Scene& scene, const WidgetSpec& widget, lt::Entity* parent, ViewWidgets& out,
                        ViewOperations& operations) {
    lt::Entity& entity = scene.createEntity(widget.name, parent);
    entity.addComponent<lt::UiRect>(widget.rect ? *widget.rect : lt::UiRect::stretched());
    if (widget.fade) entity.addComponent<lt::FadeGroup>(*widget.fade);
    if (widget.image) entity.addComponent<lt::UiImage>(*widget.image);
    if (widget.text) entity.addComponent<lt::UiText>(*widget.text);
    if (widget.list) entity.addComponent<lt::VerticalList>(*widget.list);
    if (widget.button) addButton(entity, widget, out, operations);
    out.addWidget(widget.name, widget.file, entity);
    for (const WidgetSpec& child : widget.children)
        buildWidget(scene, child, &entity, out, operations);
    if (widget.slider) addSlider(entity, widget, out, operations);
    // Comes last, so an inactive widget is switched off only once its parts and children are in
    // place.
    entity.setActive(widget.active);
    return entity;
}

} // namespace

ViewLayout ViewLayout::Load(const std::filesystem::path& folder, const std::string& fileName,
                            const SpriteNames& sprites) {
    LayoutReader reader(sprites, folder);
    // Read in a statement of its own: the settings are asked of the reader afterwards, and the
    // order in which the arguments of one call are evaluated is not fixed.
    WidgetSpec root = reader.ReadFile(fileName);
    ViewLayout layout(fileName, std::move(root), reader.Settings(), sprites);
    layout.CheckUniqueNames();
    return layout;
}

ViewLayout ViewLayout::Parse(const std::string& text, const std::string& fileName,
                             const std::filesystem::path& folder, const SpriteNames& sprites) {
    LayoutReader reader(sprites, folder);
    WidgetSpec root = reader.ReadText(text, fileName);
    ViewLayout layout(fileName, std::move(root), reader.Settings(), sprites);
    layout.CheckUniqueNames();
    return layout;
}

void ViewLayout::CheckUniqueNames() const {
    std::map<std::string, std::string> fileOf;
    std::function<void(const WidgetSpec&)> visit = [&](const WidgetSpec& widget) {
        // On a repeated name emplace keeps the first entry, so the error is reported for the later
        // widget and its text names the file of the earlier one.
        auto [it, fresh] = fileOf.emplace(widget.name, widget.file);
        if (!fresh)
            throw ContentError(widget.file, "widget \"" + widget.name + "\"", "name",
                               "is already the name of a widget in " + it->second);
        for (const WidgetSpec& child : widget.children)
            visit(child);
    };
    visit(root_);
}

ViewWidgets ViewLayout::Build(lt::Scene& scene, lt::Entity* parent, ViewOperations& operations) const {
    ViewWidgets widgets(file_, operations, settings_, *sprites_);
    // The bindings are not checked here, because the view that adds the operations is bound only
    // after its widgets exist.
    widgets.setRoot(buildWidget(scene, root_, parent, widgets, operations));
    return widgets;
}
