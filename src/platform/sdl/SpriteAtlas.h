#pragma once

#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <vector>

namespace lt {

// Small sprites packed side by side into a few shared textures, the pages. A GPU renderer
// draws a run of copies from one texture as a single draw, so a crowd whose kinds, sizes,
// mirrors and turns share a page is drawn in a few draws instead of one a sprite. Each page
// is filled in shelves, left to right; a region is given back when its sprite is dropped, and
// a page whose regions are all given back is filled again from the top. When every page is
// full, the one used longest ago is emptied for the new sprite: its regions go stale, and their
// sprites are made again when next asked for. A page the frame being drawn uses too is emptied
// only when none was for a while (sprites of a size no longer drawn can fill every page that
// the crowd also uses); a crowd that needs more than every page would otherwise be made again
// every frame. A sprite that does not fit (too large, or no page to spare) keeps a texture of
// its own.
class SpriteAtlas {
public:
    static constexpr int pageSide = 2048;     // pixels
    static constexpr int largestSide = 256;   // pixels a side of a packed sprite
    static constexpr int gap = 1;             // pixels between regions, so no copy can reach its neighbour's
    static constexpr long settleFrames = 120; // between emptying pages in use

    // A sprite's place on a page, given back when it is destroyed.
    class Region {
    public:
        Region() = default;
        Region(Region&& other) noexcept { *this = std::move(other); }
        Region& operator=(Region&& other) noexcept;
        ~Region() { giveBack(); }

        explicit operator bool() const { return atlas_ != nullptr; }
        // Whether its page was emptied for others since it was placed.
        bool stale() const;
        SDL_Texture* texture() const;
        const SDL_Rect& rect() const { return rect_; }

    private:
        friend class SpriteAtlas;
        Region(SpriteAtlas* atlas, int page, long generation, SDL_Rect rect)
            : atlas_(atlas), page_(page), generation_(generation), rect_(rect) {}
        void giveBack();

        SpriteAtlas* atlas_ = nullptr;
        int page_ = 0;
        long generation_ = 0; // of its page when placed
        SDL_Rect rect_{};
    };

    // Pages in the given pixel format (four bytes a pixel), at most `pages` of them.
    SpriteAtlas(SDL_Renderer* renderer, Uint32 format, int pages);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // A region holding a copy of the surface's pixels, copied blended; empty when the surface
    // is too large or in another format, or no page has room.
    Region place(const SDL_Surface& surface) { return place(surface, {0, 0, surface.w, surface.h}); }
    // The same for a part of the surface.
    Region place(const SDL_Surface& surface, const SDL_Rect& part);
    // The region's page is in use in the frame being drawn.
    void used(const Region& region) { pages_[static_cast<size_t>(region.page_)].lastUsed = frame_; }
    // After every frame drawn.
    void frameShown() { ++frame_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Regions placed and neither given back nor gone stale.
    int liveRegions() const;

private:
    struct Shelf {
        int y, height, x; // x: where the next region goes
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int bottom = 0; // where the next shelf goes
        int live = 0;
        long generation = 0; // how many times it was emptied for others
        long lastUsed = -1;  // frame
    };

    bool fits(int width, int height) const;
    bool allocate(Page& page, int width, int height, SDL_Rect& rect) const;
    Page* roomFor(int width, int height, SDL_Rect& rect);
    Page* newPage();
    Page* pageToEmpty();
    static void empty(Page& page);
    void giveBack(int page, long generation);

    SDL_Renderer* renderer_;
    Uint32 format_;
    int side_;
    int mostPages_;
    long frame_ = 0;
    long lastEmptied_ = 0; // frame
    std::vector<Page> pages_;
};

} // namespace lt
