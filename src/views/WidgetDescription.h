#pragma once

#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalList.h"

#include <optional>
#include <string>
#include <vector>

// One widget of a view layout as read from its file: what the builder puts on its entity.
struct WidgetDescription {
    struct Button {
        std::string operation; // "View.Operation"
        bool interactable = true;
    };
    struct Slider {
        std::string operation; // run on every value change; empty: none
        float value = 0;
        bool interactable = true;
        std::string fill;   // path of the fill image below the slider; empty: none
        std::string handle; // path of the handle widget below the slider; empty: none
    };

    std::string name;
    std::string file; // the layout file it was written in, for messages
    bool active = true;
    std::optional<lt::UiRect> rect; // none: the widget fills its parent
    std::optional<lt::FadeGroup> fade;
    std::optional<lt::UiImage> image;
    std::optional<lt::UiText> text;
    std::optional<lt::VerticalList> list;
    std::optional<Button> button;
    std::optional<Slider> slider;
    std::vector<WidgetDescription> children;
};
