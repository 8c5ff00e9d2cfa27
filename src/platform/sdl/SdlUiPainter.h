#pragma once

#include "platform/base/Color.h"
#include "platform/render/SpriteManifest.h"
#include "platform/sdl/SdlText.h"
#include "platform/ui/UiTree.h"

#include <string>
#include <vector>

#include <SDL.h>

namespace lt {

class Scene;
class SdlCanvas;
class SdlSprites;
class SdlText;
class UiImage;
class UiText;

// Draws the widget tree over the world in hierarchy order, faded by its fade groups and
// clipped by its lists.
class SdlUiPainter {
public:
    // Of the height a re-laid label takes in its row, the share kept clear above and below its
    // lines, so they stay off a button's rim.
    static constexpr float relaidMargin = 0.1f;

    SdlUiPainter(SdlCanvas& canvas, SdlSprites& sprites, SdlText& text)
        : canvas_(canvas), sprites_(sprites), text_(text) {}

    struct Overflow {
        std::string widget; // the label's entity name
        std::string text;
    };

    void paint(const Scene& scene);
    // The labels of the last frame that did not fit even at SdlText::smallestShare, neither on
    // their one line nor re-laid onto lines of their own in their row.
    const std::vector<Overflow>& overflows() const { return overflows_; }
    // The one-line labels of the last frame that were re-laid onto lines of their own.
    const std::vector<Overflow>& relaid() const { return relaid_; }
    // How many labels the last frame drew.
    int drawnTexts() const { return drawnTexts_; }

private:
    void image(const UiTree::Node& node, const UiImage& image);
    void slicedImage(const UiTree::Node& node, const SpriteManifest::Sprite& sprite, const UiImage& image,
                     const CanvasRect& area, Color color);
    void text(size_t index, const UiText& text);
    void relay(size_t index, SdlText::Request asked, SdlText::Fitted& fitted, CanvasRect& box);
    CanvasRect roomInRow(size_t index) const;
    // What a label asks of the text renderer: its text at its size, in the interface's
    // language when it names none (which decides where its lines may break).
    SdlText::Request request(const UiTree::Node& node, const UiText& text) const;
    SdlCanvas& canvas_;
    SdlSprites& sprites_;
    SdlText& text_;
    UiTree tree_;
    std::string language_; // the interface's, as a tag such as "ja"
    std::vector<Overflow> overflows_;
    std::vector<Overflow> relaid_;
    int drawnTexts_ = 0;
};

} // namespace lt
