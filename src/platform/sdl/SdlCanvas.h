#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/sdl/SpriteImage.h"
#include "platform/ui/CanvasRect.h"

#include <SDL.h>

#include <vector>

namespace lt {

// Drawing on the logical canvas: tinted textures, filled rectangles and triangle fans, all
// in canvas pixels, with a clip rectangle. SDL scales the canvas into the letterbox.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    // Output pixels per canvas pixel, as measured at the start of the frame.
    float density() const { return density_; }
    // The whole output pixels an area's copy covers, as the renderer cuts it: each side scaled
    // and cut on its own. A texture of that size is copied pixel for pixel.
    SDL_Point outputSize(const CanvasRect& area) const;
    // The canvas size whose copy covers exactly the given output pixels.
    Vec2 canvasSize(int pixelWidth, int pixelHeight) const;

    // Clears the letterbox to black; the canvas gets the background colour under the first draw
    // that does not hide the whole of it (an opaque image over the whole canvas does).
    void beginFrame(Color background);
    // After the frame's last draw: a frame of no draws shows the background.
    void endFrame();
    // Limits drawing to a rectangle; the whole canvas lifts the limit.
    void setClip(const CanvasRect& clip);

    void fill(const CanvasRect& area, Color color);
    void image(SDL_Texture* texture, const CanvasRect& area, Color color);
    void image(const SpriteImage& image, const CanvasRect& area, Color color);
    // The image at its own size, its top-left corner `offset` output pixels from a canvas point.
    void imageAt(const SpriteImage& image, Vec2 point, SDL_Point offset, Color color);
    // Draws the part of the texture given as fractions of its size.
    void imagePart(SDL_Texture* texture, const CanvasRect& part, const CanvasRect& area, Color color);
    // A triangle fan; texture coordinates come from where each point lies in uvArea.
    void fan(SDL_Texture* texture, const std::vector<Vec2>& points, const CanvasRect& uvArea, Color color);

    static SDL_Color toSdl(Color color);

    // A draw from a texture as the renderer's output receives it, for weighing a frame against
    // plain copies of the same textures.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source; // the texture's pixels drawn
        SDL_Rect output; // output pixels
        SDL_Color color;
        bool plain; // the image's own pixels, neither scaled nor cut
    };
    // Every later draw from a texture is appended to the list, until null is given.
    void recordCopies(std::vector<Copy>* copies) { copies_ = copies; }

private:
    SDL_Renderer* renderer_;
    bool cutsToPixels_; // the renderer places each copy at whole output pixels, cut down
    float density_ = 1;
    float scaleX_ = 1, scaleY_ = 1; // the renderer's, from canvas to output pixels
    CanvasRect clip_{};
    bool clipped_ = false;
    Color background_{};
    bool backgroundDue_ = false; // not painted yet this frame
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Copy>* copies_ = nullptr;

    // `whole`: the image's own pixels, not a part of them.
    void copy(SDL_Texture* texture, const SDL_Rect* source, const CanvasRect& area, Color color, bool whole);
    CanvasRect partArea(SDL_Point size, const SDL_Rect& part, const CanvasRect& area) const;
    static float cutCorner(float at, int pixels, float scale);
    void record(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& area, SDL_Color color,
                bool whole);
    void paintBackgroundUnless(bool hidden);
    void applyClip(const CanvasRect& clip);
};

} // namespace lt
