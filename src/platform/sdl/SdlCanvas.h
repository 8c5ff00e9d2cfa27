#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/ui/CanvasRect.h"

#include <SDL.h>

#include <vector>

namespace lt {

// Drawing on the logical canvas: tinted textures, filled rectangles and triangle fans, all
// in canvas pixels, with a clip rectangle. SDL scales the canvas into the letterbox.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer() const { return renderer_; }
    // Output pixels per canvas pixel, as measured at the start of the frame.
    float density() const { return density_; }

    // Clears the letterbox to black and the canvas to the background colour.
    void beginFrame(Color background);
    // Limits drawing to a rectangle; the whole canvas lifts the limit.
    void setClip(const CanvasRect& clip);

    void fill(const CanvasRect& area, Color color);
    struct Placement {
        float angle = 0; // degrees clockwise on the canvas
        Vec2 pivot{};    // centre of rotation, relative to the area's top-left corner
        bool flipX = false, flipY = false;
    };
    void image(SDL_Texture* texture, const CanvasRect& area, Color color, const Placement& placement);
    void image(SDL_Texture* texture, const CanvasRect& area, Color color) { image(texture, area, color, {}); }
    // Draws the part of the texture given as fractions of its size.
    void imagePart(SDL_Texture* texture, const CanvasRect& part, const CanvasRect& area, Color color);
    // A nine-part image: corners keep their size (border canvas pixels, the given fraction
    // of the texture), edges stretch one way and the middle both.
    void sliced(SDL_Texture* texture, const CanvasRect& area, float border, Vec2 textureBorder, Color color);
    // A triangle fan; texture coordinates come from where each point lies in uvArea.
    void fan(SDL_Texture* texture, const std::vector<Vec2>& points, const CanvasRect& uvArea, Color color);

    static SDL_Color toSdl(Color color);

private:
    SDL_Renderer* renderer_;
    float density_ = 1;
    CanvasRect clip_{};
    bool clipped_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace lt
