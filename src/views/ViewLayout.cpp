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

lt::Entity& buildWidget(lt::Scene& scene, const WidgetDescription& description, lt::Entity* parent,
                        ViewWidgets& out, ViewOperations& operations);

void addButton(lt::Entity& entity, const WidgetDescription& description, ViewWidgets& out,
               ViewOperations& operations) {
    auto& button = entity.addComponent<lt::UiButton>();
    button.interactable = description.button->interactable;
    std::string operation = description.button->operation;
    button.onClick.addListener([&operations, operation] { operations.invoke(operation); });
    out.addButton({operation, lt::Ref<lt::UiButton>(button), description.name, description.file});
    out.addBinding({operation, description.name, description.file});
}

// After the children, so the slider finds its fill and handle.
void addSlider(lt::Entity& entity, const WidgetDescription& description, ViewWidgets& out,
               ViewOperations& operations) {
    auto& slider = entity.addComponent<lt::UiSlider>();
    slider.interactable = description.slider->interactable;
    slider.fillPath = description.slider->fill;
    slider.handlePath = description.slider->handle;
    slider.setValueWithoutNotify(description.slider->value);
    if (std::string operation = description.slider->operation; !operation.empty()) {
        slider.onValueChanged.addListener([&operations, operation](float) { operations.invoke(operation); });
        out.addBinding({operation, description.name, description.file});
    }
}

lt::Entity& buildWidget(lt::Scene& scene, const WidgetDescription& description, lt::Entity* parent,
                        ViewWidgets& out, ViewOperations& operations) {
    lt::Entity& entity = scene.createEntity(description.name, parent);
    entity.addComponent<lt::UiRect>(description.rect ? *description.rect : lt::UiRect::stretched());
    if (description.fade) entity.addComponent<lt::FadeGroup>(*description.fade);
    if (description.image) entity.addComponent<lt::UiImage>(*description.image);
    if (description.text) entity.addComponent<lt::UiText>(*description.text);
    if (description.list) entity.addComponent<lt::VerticalList>(*description.list);
    if (description.button) addButton(entity, description, out, operations);
    out.addWidget(description.name, description.file, entity);
    for (const WidgetDescription& child : description.children)
        buildWidget(scene, child, &entity, out, operations);
    if (description.slider) addSlider(entity, description, out, operations);
    entity.setActive(description.active);
    return entity;
}

} // namespace

ViewLayout ViewLayout::Load(const std::filesystem::path& folder, const std::string& fileName,
                            const SpriteNames& sprites) {
    LayoutReader reader(sprites, folder);
    WidgetDescription root = reader.ReadFile(fileName);
    ViewLayout layout(fileName, std::move(root), reader.Settings(), sprites);
    layout.CheckUniqueNames();
    return layout;
}

ViewLayout ViewLayout::Parse(const std::string& text, const std::string& fileName,
                             const std::filesystem::path& folder, const SpriteNames& sprites) {
    LayoutReader reader(sprites, folder);
    WidgetDescription root = reader.ReadText(text, fileName);
    ViewLayout layout(fileName, std::move(root), reader.Settings(), sprites);
    layout.CheckUniqueNames();
    return layout;
}

void ViewLayout::CheckUniqueNames() const {
    std::map<std::string, std::string> fileOf;
    std::function<void(const WidgetDescription&)> visit = [&](const WidgetDescription& widget) {
        auto [it, fresh] = fileOf.emplace(widget.name, widget.file);
        if (!fresh)
            throw ContentError(widget.file, "widget \"" + widget.name + "\"", "name",
                               "is already the name of a widget in " + it->second);
        for (const WidgetDescription& child : widget.children)
            visit(child);
    };
    visit(root_);
}

ViewWidgets ViewLayout::Build(lt::Scene& scene, lt::Entity* parent, ViewOperations& operations) const {
    ViewWidgets widgets(file_, operations, settings_, *sprites_);
    widgets.setRoot(buildWidget(scene, root_, parent, widgets, operations));
    return widgets;
}
