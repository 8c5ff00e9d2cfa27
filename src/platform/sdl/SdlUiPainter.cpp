/*
 * Paints the interface of one frame. The scene is flattened into a list of nodes, and the images
 * and labels of each visible node are drawn in list order through the canvas, each under its
 * node's clip. Images are cut to their fill, sliced or fanned; labels are fitted to their box, and
 * a single line that overflows may move onto several lines in the free room of its column. The
 * reports on labels are cleared when painting starts, so they describe the latest paint alone.
 */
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
    // Only a button on the same entity tints the image, and it counts as interactable only when
    // its own flag and the node's are both set.
    if (const auto* button = node.entity->getComponent<UiButton>())
        color = multiply(color, button->tint(button->interactable && node.interactable));
    color.a *= node.alpha;
    return color;
}

// Expresses the part in shares of the area: a part 50 wide at the left edge of an area 200 wide
// gives x 0 and width 0.25. The area's sides are divisors, so they must not be 0.
CanvasRect fractionOf(const CanvasRect& part, const CanvasRect& area) {
    return {(part.x - area.x) / area.w, (part.y - area.y) / area.h, part.w / area.w, part.h / area.h};
}

} // namespace

void SdlUiPainter::paint(const Scene& scene) {
    tree_.rebuild(scene);
    const Localization* table = scene.services().localization;
    // Kept in a member because the text requests made during the paint only hold views of it.
    // Without a localization it is empty.
    language_ = table ? languageTag(table->language()) : "";
    overflows_.clear();
    drawnTexts_ = 0;
    relaid_.clear();
    const std::vector<UiTree::Node>& nodes = tree_.nodes();
    for (size_t index = 0; index < nodes.size(); ++index) {
        const UiTree::Node& node = nodes[index];
        // A skipped node does not take its children with it: each node is judged by its own alpha
        // and bounds.
        if (node.alpha <= 0 || node.bounds.w <= 0 || node.bounds.h <= 0) continue;
        canvas_.setClip(node.clip);
        for (const auto& component : node.entity->components()) {
            if (const auto* i = component->as<UiImage>())
                image(node, *i);
            else if (const auto* t = component->as<UiText>())
                text(index, *t);
        }
    }
}

void SdlUiPainter::image(const UiTree::Node& node, const UiImage& image) {
    Color color = imageColor(node, image);
    if (color.a <= 0) return;
    const SpriteManifest::Sprite* info = image.sprite.empty() ? nullptr : sprites_.find(image.sprite);
    CanvasRect area =
        image.preserveAspect && info ? ImageFill::fitAspect(node.bounds, info->size) : node.bounds;
    // A radial fill is drawn as a fan of the plain texture, so it passes by the slicing even when
    // the sprite has a slice border.
    if (info && info->slice > 0 && image.fill != UiImage::Fill::Radial) {
        slicedImage(node, *info, image, area, color);
        return;
    }
    const SDL_Point pixels = canvas_.outputSize(area);
    SDL_Texture* texture =
        image.sprite.empty() ? nullptr : sprites_.texture(image.sprite, pixels.x, pixels.y);
    // No sprite name means a plain coloured shape, for which a null texture is right. A named
    // sprite without a texture is left out instead of showing as a solid block.
    if (!texture && !image.sprite.empty()) return;
    if (image.fill == UiImage::Fill::Radial) {
        canvas_.fan(texture, ImageFill::radialFan(area, image.fillAmount, image.fillReversed), area, color);
        return;
    }
    CanvasRect part = ImageFill::linearPart(area, image);
    if (part.w <= 0 || part.h <= 0) return;
    // A partial fill takes the same share of the texture as of the area, so the picture is cut off
    // and not squeezed.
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
    // Held to half of each side so that opposite corners cannot overlap: a border of 24 in an area
    // of 100 by 40 becomes 20.
    const float border = std::min({sprite.slice * node.scale, area.w / 2, area.h / 2});
    const SDL_Point raster =
        canvas_.outputSize({0, 0, sprite.size.x * node.scale, sprite.size.y * node.scale});
    SDL_Texture* texture = sprites_.sliced(image.sprite, canvas_.outputSize(area), raster,
                                           canvas_.outputSize({0, 0, border, border}).x);
    if (!texture) return;
    // The texture is made for the whole area, so a partial fill is cut by the clip. It is
    // intersected with the node's own clip, so a list still cuts the bar, and put back afterwards
    // for the node's next component.
    if (part != area) canvas_.setClip(node.clip.intersection(part));
    canvas_.image(texture, area, color);
    if (part != area) canvas_.setClip(node.clip);
}

// The result holds views of the label's strings and of language_, so it must be used while they
// live unchanged.
SdlText::Request SdlUiPainter::request(const UiTree::Node& node, const UiText& text) const {
    const float density = canvas_.density();
    const float scale = node.scale > 0 ? node.scale : 1;
    // Takes the node's scale out of its bounds and goes to output pixels: 300 wide at scale 1.5
    // and density 2 gives 400.
    const int width = static_cast<int>(node.bounds.w / scale * density);
    return {text.text, text.language.empty() ? language_ : text.language,
            static_cast<int>(std::lround(text.fontSize * density)), text.wrap ? width : 0, text.alignment};
}

void SdlUiPainter::text(size_t index, const UiText& text) {
    const UiTree::Node& node = tree_.nodes()[index];
    Color color = text.color;
    color.a *= node.alpha;
    if (color.a <= 0) return;
    float density = canvas_.density();
    // Rasterised at the unscaled size, so a widget that pops in by scale reuses one texture.
    float scale = node.scale > 0 ? node.scale : 1;
    int width = static_cast<int>(node.bounds.w / scale * density);
    CanvasRect box = node.bounds;
    SdlText::Request asked = request(node, text);
    SdlText::Fitted fitted = text_.fit(asked, width, static_cast<int>(box.h / scale * density));
    // When the new lines fit, this replaces both the fitted image and the box, so the overflow
    // report and the placement below work on the re-laid label. Otherwise both stay as they were.
    if (!fitted.fits && !text.wrap) relay(index, asked, fitted, box);
    ++drawnTexts_;
    if (!fitted.fits) overflows_.push_back({node.entity->name, text.text});
    const SdlText::Image& image = fitted.image;
    if (!image.texture) return;
    const Vec2 natural = canvas_.canvasSize(image.width, image.height);
    // Puts back the scale that was divided out for fitting, so the label grows and shrinks with
    // its widget.
    float w = natural.x * scale, h = natural.y * scale;
    // An image wider than its box sticks out on the side away from its alignment, or equally on
    // both sides when centred.
    float x = text.alignment == TextAlign::Left    ? box.x
              : text.alignment == TextAlign::Right ? box.right() - w
                                                   : box.x + (box.w - w) / 2;
    float y = text.verticalAlignment == TextVerticalAlign::Top      ? box.y
              : text.verticalAlignment == TextVerticalAlign::Bottom ? box.bottom() - h
                                                                    : box.y + (box.h - h) / 2;
    canvas_.image(image.texture, {x, y, w, h}, color);
}

// A one-line label too long for its box even at the smallest size takes lines of its own,
// broken between words, in the height its row leaves it; only the drawing changes, so touches
// land where they always do.
void SdlUiPainter::relay(size_t index, SdlText::Request asked, SdlText::Fitted& fitted, CanvasRect& box) {
    const UiTree::Node& node = tree_.nodes()[index];
    const CanvasRect row = roomInRow(index);
    const float margin = row.h * relaidMargin;
    // A row 80 high keeps 8 clear above and below, which leaves 64 for the lines.
    const CanvasRect room{row.x, row.y + margin, row.w, row.h - 2 * margin};
    const float density = canvas_.density();
    const float scale = node.scale > 0 ? node.scale : 1;
    asked.wrapWidth = static_cast<int>(node.bounds.w / scale * density);
    // The request still carries the label's full size, as fitting works on a copy; the lines
    // therefore start from that size and not from the shrunken one.
    const SdlText::Fitted lines =
        text_.fit(asked, asked.wrapWidth, static_cast<int>(room.h / scale * density));
    if (!lines.fits) return;
    fitted = lines;
    box = room;
    relaid_.push_back({node.entity->name, std::string(asked.text)});
}

// The label's column within its parent widget, grown up and down until it meets a sibling
// widget in the same column or the parent's edge. A sibling over the label itself leaves it
// no room beyond its own box.
CanvasRect SdlUiPainter::roomInRow(size_t index) const {
    // Siblings are found by scanning the list after the parent and comparing parent indices, since
    // deeper descendants may lie between them. Only bounds are compared, so a fully faded sibling
    // still takes up room.
    const std::vector<UiTree::Node>& nodes = tree_.nodes();
    const UiTree::Node& label = nodes[index];
    const CanvasRect& own = label.bounds;
    if (label.parent < 0) return own;
    const CanvasRect& row = nodes[static_cast<size_t>(label.parent)].bounds;
    // Starts from the parent's edges, widened where the label itself pokes out, so the result is
    // never smaller than the label's own box.
    float top = std::min(row.y, own.y), bottom = std::max(row.bottom(), own.bottom());
    for (size_t i = static_cast<size_t>(label.parent) + 1; i < nodes.size(); ++i) {
        const CanvasRect& other = nodes[i].bounds;
        if (i == index || nodes[i].parent != label.parent) continue;
        if (other.right() <= own.x || other.x >= own.right() || other.w <= 0 || other.h <= 0) continue;
        if (other.bottom() <= own.y)
            top = std::max(top, other.bottom());
        else if (other.y >= own.bottom())
            bottom = std::min(bottom, other.y);
        else
            return own;
    }
    // With a parent from 0 to 100, a label from 40 to 60, one sibling ending at 30 and another
    // starting at 80, the room runs from 30 to 80.
    return {own.x, top, own.w, bottom - top};
}

} // namespace lt
