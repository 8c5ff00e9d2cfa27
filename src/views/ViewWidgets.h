#pragma once

#include "platform/core/Ref.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace lt {
class Entity;
class FadeGroup;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
} // namespace lt

class SpriteNames;
class ViewOperations;

// The widgets of one built view layout, found by name. A view binds its fields through
// these lookups; a widget that is missing or lacks the part asked for throws ContentError
// naming the layout file and the widget, so a broken layout stops the start.
class ViewWidgets {
public:
    // A button of the layout and the operation it is bound to.
    struct Control {
        std::string operation;
        lt::Ref<lt::UiButton> button;
        std::string widget;
        std::string file;
    };
    // Any control bound to an operation: a button or a slider.
    struct Binding {
        std::string operation;
        std::string widget;
        std::string file;
    };

    ViewWidgets(std::string file, ViewOperations& operations, nlohmann::json settings,
                const SpriteNames& sprites)
        : file_(std::move(file)), operations_(operations), settings_(std::move(settings)), sprites_(sprites) {
    }

    const std::string& file() const { return file_; }
    lt::Entity& root() const { return *root_; }
    ViewOperations& operations() const { return operations_; }
    const std::vector<Control>& buttons() const { return buttons_; }
    const std::vector<Binding>& bindings() const { return bindings_; }
    // Throws ContentError for the first control whose operation is not in the operations.
    void CheckBindings() const;

    lt::Entity& entity(const std::string& name) const;
    lt::UiText& text(const std::string& name) const;
    lt::UiImage& image(const std::string& name) const;
    lt::UiButton& button(const std::string& name) const;
    lt::UiSlider& slider(const std::string& name) const;
    lt::FadeGroup& fade(const std::string& name) const;

    // The layout file's settings: a sprite name of the manifest, or a list of them.
    std::string spriteSetting(const std::string& name) const;
    std::vector<std::string> spriteListSetting(const std::string& name, size_t count) const;
    // A number of the settings, from 0 up.
    float distanceSetting(const std::string& name) const;

    // Used by the builder.
    void setRoot(lt::Entity& root) { root_ = &root; }
    void addWidget(const std::string& name, const std::string& file, lt::Entity& entity);
    void addButton(Control control) { buttons_.push_back(std::move(control)); }
    void addBinding(Binding binding) { bindings_.push_back(std::move(binding)); }

private:
    template <class T> T& part(const std::string& name, const char* kind) const;
    std::string fileOf(const std::string& name) const;

    const nlohmann::json& setting(const std::string& name) const;
    std::string checkedSprite(const nlohmann::json& value, const std::string& name) const;

    std::string file_;
    ViewOperations& operations_;
    nlohmann::json settings_;
    const SpriteNames& sprites_;
    lt::Entity* root_ = nullptr;
    std::map<std::string, lt::Entity*> entities_;
    std::map<std::string, std::string> files_; // the file each widget was written in
    std::vector<Control> buttons_;
    std::vector<Binding> bindings_;
};
