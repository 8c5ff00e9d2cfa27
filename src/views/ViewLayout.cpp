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

lt::Entity& buildWidget(lt::Scene& scene, const WidgetSpec& spec, lt::Entity* parent, ViewWidgets& out,
                        ViewOperations& operations);

void addButton(lt::Entity& entity, const WidgetSpec& spec, ViewWidgets& out, ViewOperations& operations) {
    auto& button = entity.addComponent<lt::UiButton>();
    button.interactable = spec.button->interactable;
    std::string operation = spec.button->operation;
    button.onClick.addListener([&operations, operation] { operations.invoke(operation); });
    out.addButton({operation, lt::Ref<lt::UiButton>(button), spec.name, spec.file});
    out.addBinding({operation, spec.name, spec.file});
}

// After the children, so the slider finds its fill and handle.
void addSlider(lt::Entity& entity, const WidgetSpec& spec, ViewWidgets& out, ViewOperations& operations) {
    auto& slider = entity.addComponent<lt::UiSlider>();
    slider.interactable = spec.slider->interactable;
    slider.fillPath = spec.slider->fill;
    slider.handlePath = spec.slider->handle;
    slider.setValueWithoutNotify(spec.slider->value);
    if (std::string operation = spec.slider->operation; !operation.empty()) {
        slider.onValueChanged.addListener([&operations, operation](float) { operations.invoke(operation); });
        out.addBinding({operation, spec.name, spec.file});
    }
}

lt::Entity& buildWidget(lt::Scene& scene, const WidgetSpec& spec, lt::Entity* parent, ViewWidgets& out,
                        ViewOperations& operations) {
    lt::Entity& entity = scene.createEntity(spec.name, parent);
    entity.addComponent<lt::UiRect>(spec.rect ? *spec.rect : lt::UiRect::stretched());
    if (spec.fade) entity.addComponent<lt::FadeGroup>(*spec.fade);
    if (spec.image) entity.addComponent<lt::UiImage>(*spec.image);
    if (spec.text) entity.addComponent<lt::UiText>(*spec.text);
    if (spec.list) entity.addComponent<lt::VerticalList>(*spec.list);
    if (spec.button) addButton(entity, spec, out, operations);
    out.addWidget(spec.name, spec.file, entity);
    for (const WidgetSpec& child : spec.children)
        buildWidget(scene, child, &entity, out, operations);
    if (spec.slider) addSlider(entity, spec, out, operations);
    entity.setActive(spec.active);
    return entity;
}

} // namespace

ViewLayout ViewLayout::Load(const std::filesystem::path& folder, const std::string& fileName,
                            const SpriteNames& sprites) {
    LayoutReader reader(sprites, folder);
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
    widgets.setRoot(buildWidget(scene, root_, parent, widgets, operations));
    return widgets;
}
