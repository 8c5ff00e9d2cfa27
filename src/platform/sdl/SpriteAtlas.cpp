#include "platform/sdl/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace lt {

namespace {

// The page side the renderer can hold, up to the preferred one.
int sideFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    int side = SpriteAtlas::pageSide;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    return side;
}

} // namespace

SpriteAtlas::Region& SpriteAtlas::Region::operator=(Region&& other) noexcept {
    if (this != &other) {
        giveBack();
        atlas_ = std::exchange(other.atlas_, nullptr);
        page_ = other.page_;
        generation_ = other.generation_;
        rect_ = other.rect_;
    }
    return *this;
}

bool SpriteAtlas::Region::stale() const {
    return atlas_ && atlas_->pages_[static_cast<size_t>(page_)].generation != generation_;
}

SDL_Texture* SpriteAtlas::Region::texture() const {
    return atlas_ ? atlas_->pages_[static_cast<size_t>(page_)].texture.get() : nullptr;
}

void SpriteAtlas::Region::giveBack() {
    if (SpriteAtlas* atlas = std::exchange(atlas_, nullptr)) atlas->giveBack(page_, generation_);
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, Uint32 format, int pages)
    : renderer_(renderer), format_(format), side_(sideFor(renderer)), mostPages_(pages) {}

int SpriteAtlas::liveRegions() const {
    int live = 0;
    for (const Page& page : pages_)
        live += page.live;
    return live;
}

bool SpriteAtlas::fits(int width, int height) const {
    const int largest = std::min(largestSide, side_);
    return width > 0 && height > 0 && width <= largest && height <= largest;
}

SpriteAtlas::Region SpriteAtlas::place(const SDL_Surface& surface, const SDL_Rect& part) {
    if (surface.format->format != format_ || !fits(part.w, part.h)) return {};
    SDL_Rect rect{0, 0, part.w, part.h};
    Page* page = roomFor(part.w, part.h, rect);
    const Uint8* pixels = static_cast<const Uint8*>(surface.pixels) + part.y * surface.pitch +
                          part.x * surface.format->BytesPerPixel;
    if (!page || SDL_UpdateTexture(page->texture.get(), &rect, pixels, surface.pitch) != 0) return {};
    ++page->live;
    page->lastUsed = frame_;
    return {this, static_cast<int>(page - pages_.data()), page->generation, rect};
}

// A page with room, a new page, or the page emptied for it.
SpriteAtlas::Page* SpriteAtlas::roomFor(int width, int height, SDL_Rect& rect) {
    for (Page& page : pages_)
        if (allocate(page, width, height, rect)) return &page;
    Page* page = newPage();
    if (!page) page = pageToEmpty();
    return page && allocate(*page, width, height, rect) ? page : nullptr;
}

// On the lowest shelf tall enough and not too tall, else on a new shelf of the sprite's height.
bool SpriteAtlas::allocate(Page& page, int width, int height, SDL_Rect& rect) const {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= height && shelf.height <= height + height / 4 + 2 && shelf.x + width <= side_ &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (page.bottom + height > side_) return false;
        page.shelves.push_back({page.bottom, height, 0});
        page.bottom += height + gap;
        best = &page.shelves.back();
    }
    rect = {best->x, best->y, width, height};
    best->x += width + gap;
    return true;
}

SpriteAtlas::Page* SpriteAtlas::newPage() {
    if (pageCount() >= mostPages_) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, side_, side_));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    pages_.push_back({std::move(texture), {}, 0, 0, 0, -1});
    return &pages_.back();
}

// The page used longest ago, emptied; none when every page is in the frame being drawn and
// one was emptied lately.
SpriteAtlas::Page* SpriteAtlas::pageToEmpty() {
    auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                   [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    if (oldest == pages_.end() || (oldest->lastUsed >= frame_ && frame_ - lastEmptied_ < settleFrames))
        return nullptr;
    lastEmptied_ = frame_;
    ++oldest->generation;
    oldest->live = 0;
    empty(*oldest);
    return &*oldest;
}

void SpriteAtlas::empty(Page& page) {
    page.shelves.clear();
    page.bottom = 0;
}

// A page left with no regions is filled again from the top; its pixels are written over as
// new regions come, and SDL draws what was sent from it before each write.
void SpriteAtlas::giveBack(int index, long generation) {
    Page& page = pages_[static_cast<size_t>(index)];
    if (page.generation != generation || --page.live > 0) return;
    empty(page);
}

} // namespace lt
