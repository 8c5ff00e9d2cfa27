#pragma once

#include "platform/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace lt {
class Entity;
class FadeGroup;
class UiButton;
class UiImage;
class UiRect;
class UiSlider;
class UiText;
} // namespace lt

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

    ViewWidgets(std::string file, ViewOperations& operations)
        : file_(std::move(file)), operations_(operations) {}

    const std::string& file() const { return file_; }
    lt::Entity& root() const { return *root_; }
    ViewOperations& operations() const { return operations_; }
    const std::vector<Control>& buttons() const { return buttons_; }
    bool has(const std::string& name) const { return entities_.count(name) != 0; }

    lt::Entity& entity(const std::string& name) const;
    lt::UiRect& rect(const std::string& name) const;
    lt::UiText& text(const std::string& name) const;
    lt::UiImage& image(const std::string& name) const;
    lt::UiButton& button(const std::string& name) const;
    lt::UiSlider& slider(const std::string& name) const;
    lt::FadeGroup& fade(const std::string& name) const;

    // Used by the builder.
    void setRoot(lt::Entity& root) { root_ = &root; }
    void addWidget(const std::string& name, const std::string& file, lt::Entity& entity);
    void addButton(Control control) { buttons_.push_back(std::move(control)); }

private:
    template <class T> T& part(const std::string& name, const char* kind) const;
    std::string fileOf(const std::string& name) const;

    std::string file_;
    ViewOperations& operations_;
    lt::Entity* root_ = nullptr;
    std::map<std::string, lt::Entity*> entities_;
    std::map<std::string, std::string> files_; // the file each widget was written in
    std::vector<Control> buttons_;
};
