#include "platform/sdl/SdlUiPainter.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/TextScript.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlText.h"
#include "platform/services/Localization.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The image's colour with the tint of the button it belongs to, faded with its groups.
Color imageColor(const UiTree::Node& node, const UiImage& image) {
    Color color = image.color;
    if (const auto* button = node.entity->getComponent<UiButton>())
        color = multiply(color, button->tint(button->interactable && node.interactable));
    color.a *= node.alpha;
    return color;
}

CanvasRect fractionOf(const CanvasRect& part, const CanvasRect& area) {
    return {(part.x - area.x) / area.w, (part.y - area.y) / area.h, part.w / area.w, part.h / area.h};
}

} // namespace

void SdlUiPainter::paint(const Scene& scene) {
    tree_.rebuild(scene);
    const Localization* table = scene.services().localization;
    language_ = table ? languageTag(table->language()) : "";
    overflows_.clear();
    drawnTexts_ = 0;
    for (const UiTree::Node& node : tree_.nodes()) {
        if (node.alpha <= 0 || node.bounds.w <= 0 || node.bounds.h <= 0) continue;
        canvas_.setClip(node.clip);
        for (const auto& component : node.entity->components()) {
            if (const auto* i = component->as<UiImage>())
                image(node, *i);
            else if (const auto* t = component->as<UiText>())
                text(node, *t);
        }
    }
}

void SdlUiPainter::image(const UiTree::Node& node, const UiImage& image) {
    Color color = imageColor(node, image);
    if (color.a <= 0) return;
    const SpriteManifest::Sprite* info = image.sprite.empty() ? nullptr : sprites_.find(image.sprite);
    CanvasRect area =
        image.preserveAspect && info ? ImageFill::fitAspect(node.bounds, info->size) : node.bounds;
    if (info && info->slice > 0 && image.fill != UiImage::Fill::Radial) {
        slicedImage(node, *info, image, area, color);
        return;
    }
    const SDL_Point pixels = canvas_.outputSize(area);
    SDL_Texture* texture =
        image.sprite.empty() ? nullptr : sprites_.texture(image.sprite, pixels.x, pixels.y);
    if (!texture && !image.sprite.empty()) return;
    if (image.fill == UiImage::Fill::Radial) {
        canvas_.fan(texture, ImageFill::radialFan(area, image.fillAmount, image.fillReversed), area, color);
        return;
    }
    CanvasRect part = ImageFill::linearPart(area, image);
    if (part.w <= 0 || part.h <= 0) return;
    if (!texture)
        canvas_.fill(part, color);
    else if (part == area)
        canvas_.image(texture, area, color);
    else
        canvas_.imagePart(texture, fractionOf(part, area), part, color);
}

// Its corners come from the sprite rasterised at its own size, so they stay as drawn. A
// sliced bar that is partly filled shows its whole shape cut off at the fill.
void SdlUiPainter::slicedImage(const UiTree::Node& node, const SpriteManifest::Sprite& sprite,
                               const UiImage& image, const CanvasRect& area, Color color) {
    const CanvasRect part = ImageFill::linearPart(area, image);
    if (part.w <= 0 || part.h <= 0) return;
    const float border = std::min({sprite.slice * node.scale, area.w / 2, area.h / 2});
    const SDL_Point raster =
        canvas_.outputSize({0, 0, sprite.size.x * node.scale, sprite.size.y * node.scale});
    SDL_Texture* texture = sprites_.sliced(image.sprite, canvas_.outputSize(area), raster,
                                           canvas_.outputSize({0, 0, border, border}).x);
    if (!texture) return;
    if (part != area) canvas_.setClip(node.clip.intersection(part));
    canvas_.image(texture, area, color);
    if (part != area) canvas_.setClip(node.clip);
}

SdlText::Request SdlUiPainter::request(const UiTree::Node& node, const UiText& text) const {
    const float density = canvas_.density();
    const float scale = node.scale > 0 ? node.scale : 1;
    const int width = static_cast<int>(node.bounds.w / scale * density);
    return {text.text, text.language.empty() ? language_ : text.language,
            static_cast<int>(std::lround(text.fontSize * density)), text.wrap ? width : 0, text.alignment};
}

void SdlUiPainter::text(const UiTree::Node& node, const UiText& text) {
    Color color = text.color;
    color.a *= node.alpha;
    if (color.a <= 0) return;
    float density = canvas_.density();
    // Rasterised at the unscaled size, so a widget that pops in by scale reuses one texture.
    float scale = node.scale > 0 ? node.scale : 1;
    int width = static_cast<int>(node.bounds.w / scale * density);
    const SdlText::Fitted fitted =
        text_.fit(request(node, text), width, static_cast<int>(node.bounds.h / scale * density));
    ++drawnTexts_;
    if (!fitted.fits) overflows_.push_back({node.entity->name, text.text});
    const SdlText::Image& image = fitted.image;
    if (!image.texture) return;
    const Vec2 natural = canvas_.canvasSize(image.width, image.height);
    float w = natural.x * scale, h = natural.y * scale;
    const CanvasRect& box = node.bounds;
    float x = text.alignment == TextAlign::Left    ? box.x
              : text.alignment == TextAlign::Right ? box.right() - w
                                                   : box.x + (box.w - w) / 2;
    float y = text.verticalAlignment == TextVerticalAlign::Top      ? box.y
              : text.verticalAlignment == TextVerticalAlign::Bottom ? box.bottom() - h
                                                                    : box.y + (box.h - h) / 2;
    canvas_.image(image.texture, {x, y, w, h}, color);
}

} // namespace lt
