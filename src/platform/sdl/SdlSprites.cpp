#include "platform/sdl/SdlSprites.h"

#include "platform/base/Log.h"
#include "platform/sdl/OpaqueTexture.h"
#include "platform/sdl/SurfaceTransform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace lt {

namespace {

constexpr int largestRaster = 4096; // output pixels a side
constexpr int tileSide = 32;        // pixels of the squares a sprite with clear ones is copied as

bool isVector(const SpriteManifest::Sprite& sprite) {
    return sprite.file.native().ends_with(".svg");
}

// The format the renderer keeps textures in when it is given the choice; unknown when that
// has no alpha channel, and sprites keep the format they were read in.
Uint32 nativeFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_UNKNOWN;
    const Uint32 first = info.texture_formats[0];
    return SDL_ISPIXELFORMAT_ALPHA(first) && SDL_BYTESPERPIXEL(first) == 4 ? first
                                                                           : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

// Pixel work needs four bytes a pixel.
SurfacePtr fourBytes(SurfacePtr surface) {
    if (surface && surface->format->BytesPerPixel != 4)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return surface;
}

// Software renderers copy from any texture at the same cost; GPU ones draw a run of copies
// from one texture at once.
bool drawsRunsAtOnce(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

int turnOf(float degrees) {
    const int steps = static_cast<int>(std::lround(degrees / 360 * SdlSprites::turnSteps));
    return ((steps % SdlSprites::turnSteps) + SdlSprites::turnSteps) % SdlSprites::turnSteps;
}

} // namespace

SdlSprites::SdlSprites(SDL_Renderer* renderer, SpriteManifest manifest, size_t capacity)
    : renderer_(renderer), format_(nativeFormat(renderer)), manifest_(std::move(manifest)),
      capacity_(capacity), cache_(capacity), uprights_(uprightCapacity) {
    setPacking(drawsRunsAtOnce(renderer));
}

const SpriteManifest::Sprite* SdlSprites::spriteOf(const SpriteName& name) {
    auto found = byName_.find(name);
    if (found == byName_.end()) found = byName_.emplace(name, manifest_.find(name.str())).first;
    return found->second;
}

// Pages take up to half the budget of pixels between them; packing needs the renderer's own
// four-byte format, the one sprites are made in.
void SdlSprites::setPacking(bool packed) {
    cache_.clear();
    atlas_.reset();
    if (!packed || format_ == SDL_PIXELFORMAT_UNKNOWN) return;
    const size_t pagePixels = size_t{SpriteAtlas::pageSide} * SpriteAtlas::pageSide;
    atlas_ = std::make_unique<SpriteAtlas>(renderer_, format_,
                                           static_cast<int>(std::max(size_t{1}, capacity_ / 2 / pagePixels)));
}

size_t SdlSprites::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<const void*>{}(key.sprite);
    size_t rest = static_cast<size_t>(key.width) * 8191 + static_cast<size_t>(key.height);
    rest = rest * 8 + (key.mirror.x ? 1 : 0) + (key.mirror.y ? 2 : 0) + (key.packed ? 4 : 0);
    rest =
        rest * 131 + static_cast<size_t>(key.slice.border) * 31 + static_cast<size_t>(key.slice.rasterWidth);
    rest = rest * turnSteps + static_cast<size_t>(key.turn);
    return h ^ (rest + 0x9e3779b9 + (h << 6) + (h >> 2));
}

SDL_Texture* SdlSprites::texture(const std::string& name, int pixelWidth, int pixelHeight, Mirror mirror) {
    const Entry* found = entry(name, {nullptr, pixelWidth, pixelHeight, mirror, {0, 0, 0}, 0, false});
    return found ? found->texture.get() : nullptr;
}

SpriteImage SdlSprites::image(const SpriteManifest::Sprite* sprite, const SpriteName& name, int pixelWidth,
                              int pixelHeight, Mirror mirror) {
    const Entry* found =
        entry(sprite, name.str(), {nullptr, pixelWidth, pixelHeight, mirror, {0, 0, 0}, 0, true});
    return found ? found->image : SpriteImage{};
}

SdlSprites::Turned SdlSprites::turned(const SpriteManifest::Sprite* sprite, const SpriteName& name,
                                      int pixelWidth, int pixelHeight, Mirror mirror, float degrees) {
    const int turn = turnOf(degrees);
    const Entry* found =
        entry(sprite, name.str(), {nullptr, pixelWidth, pixelHeight, mirror, {0, 0, 0}, turn, true});
    if (!found) return {{}, {0, 0}};
    if (turn != 0) return {found->image, found->origin};
    // Too little to turn: the upright sprite, placed round its pivot.
    return {found->image,
            {-static_cast<int>(std::lround(sprite->pivot.x * static_cast<float>(pixelWidth))),
             -static_cast<int>(std::lround(sprite->pivot.y * static_cast<float>(pixelHeight)))}};
}

SDL_Texture* SdlSprites::sliced(const std::string& name, SDL_Point size, SDL_Point raster, int border) {
    Slice slice{std::clamp(border, 1, std::max(1, std::min(size.x, size.y) / 2)),
                std::clamp(raster.x, 1, largestRaster), std::clamp(raster.y, 1, largestRaster)};
    const Entry* found = entry(name, {nullptr, size.x, size.y, {false, false}, slice, 0, false});
    return found ? found->texture.get() : nullptr;
}

const SdlSprites::Entry* SdlSprites::entry(const std::string& name, Key key) {
    return entry(manifest_.find(name), name, key);
}

const SdlSprites::Entry* SdlSprites::entry(const SpriteManifest::Sprite* sprite, const std::string& name,
                                           Key key) {
    key.sprite = sprite;
    key.packed = key.packed && atlas_;
    if (!key.sprite) {
        reportOnce(name, "is not in the sprite manifest");
        return nullptr;
    }
    // A composed sprite has the size asked for; a raster only when it comes from an SVG.
    const bool sized = key.slice.border > 0 || isVector(*key.sprite);
    key.width = sized ? std::clamp(key.width, 1, largestRaster) : 0;
    key.height = sized ? std::clamp(key.height, 1, largestRaster) : 0;
    if (Entry* cached = cache_.find(key)) {
        if (!cached->region) return cached;
        // A sprite whose page was emptied for others is made again.
        if (!cached->region.stale()) {
            atlas_->used(cached->region);
            return cached;
        }
    }
    // A sprite that fails is remembered as failed, so it is not read again every frame.
    Entry made = make(name, key);
    const SDL_Rect& size = made.image.source;
    return &cache_.insert(key, std::move(made),
                          std::max(size_t{1}, static_cast<size_t>(size.w) * static_cast<size_t>(size.h)));
}

SdlSprites::Entry SdlSprites::make(const std::string& name, const Key& key) {
    ++loads_;
    SDL_Point origin{0, 0};
    SurfacePtr surface;
    if (key.slice.border > 0) {
        surface = compose(key);
    } else if (key.turn == 0) {
        surface = upright(key);
    } else if (const SDL_Surface* raster = uprightToTurn(key)) {
        const Vec2 pivot{key.sprite->pivot.x * static_cast<float>(raster->w),
                         key.sprite->pivot.y * static_cast<float>(raster->h)};
        const float degrees = 360.0f * static_cast<float>(key.turn) / turnSteps;
        surface = SurfaceTransform::turn(*raster, pivot, degrees, origin);
    }
    SDL_Rect kept{};
    if (SpriteAtlas::Region region = surface ? pack(*surface, key, kept) : SpriteAtlas::Region{}) {
        Entry made{nullptr, std::move(region), {}, origin, tilesOf(*surface, kept, key)};
        made.image = {made.region.texture(),
                      made.region.rect(),
                      {surface->w, surface->h},
                      {kept.x, kept.y},
                      made.tiles};
        return made;
    }
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    if (!texture) {
        reportOnce(name, key.sprite->file.string() + ": " + SDL_GetError());
        return {};
    }
    describe(texture.get(), *surface, key);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    Entry made{std::move(texture), {}, {}, origin, tilesOf(*surface, whole, key)};
    made.image = {made.texture.get(), whole, {whole.w, whole.h}, {0, 0}, made.tiles};
    return made;
}

// Only a raster made at its drawn size is packed, as pages are copied without filtering. An
// opaque one is copied blended from its page, which leaves the same pixels. Only the part
// inside the raster's clear rim is kept, with a clear pixel round it: a crowd's sprites, turned
// ones most, are largely clear, and a GPU without its own memory blends every pixel it is
// given, clear or not. The pixel round the part takes the samples that fall either side of its
// edge.
SpriteAtlas::Region SdlSprites::pack(const SDL_Surface& surface, const Key& key, SDL_Rect& kept) {
    if (!key.packed || key.width == 0) return {};
    kept = SurfaceTransform::visibleBounds(surface, 1);
    return atlas_->place(surface, kept);
}

// A world sprite of a GPU renderer with clear squares inside what it keeps (a ring round the
// turret, a long shape turned) is copied as the squares that are not, when they leave out a
// quarter of its pixels or more; the pixel round each takes the samples either side of its
// edge, as round the kept part.
std::vector<SDL_Rect> SdlSprites::tilesOf(const SDL_Surface& surface, const SDL_Rect& kept, const Key& key) {
    if (!key.packed || key.width == 0) return {};
    std::vector<SDL_Rect> tiles = SurfaceTransform::visibleTiles(surface, kept, tileSide, 1);
    long pixels = 0;
    for (const SDL_Rect& tile : tiles)
        pixels += long{tile.w} * tile.h;
    if (tiles.size() < 2 || 4 * pixels > 3 * long{kept.w} * kept.h) return {};
    return tiles;
}

// How the canvas copies the texture: blended unless it is opaque, and without filtering when
// it was made at the size it is drawn at, so each copy takes its pixels one for one.
void SdlSprites::describe(SDL_Texture* texture, const SDL_Surface& surface, const Key& key) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (SurfaceTransform::opaque(surface)) OpaqueTexture::mark(texture);
    if (key.width > 0) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

SurfacePtr SdlSprites::upright(const Key& key) {
    SurfacePtr surface = load(*key.sprite, key.width, key.height);
    if (!key.mirror.x && !key.mirror.y) return surface;
    surface = fourBytes(std::move(surface));
    if (surface) SurfaceTransform::mirror(*surface, key.mirror.x, key.mirror.y);
    return surface;
}

const SDL_Surface* SdlSprites::uprightToTurn(const Key& key) {
    Key upright = key;
    upright.turn = 0;
    if (SurfacePtr* kept = uprights_.find(upright)) return kept->get();
    SurfacePtr surface = fourBytes(this->upright(upright));
    const size_t pixels = surface ? static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) : 1;
    return uprights_.insert(upright, std::move(surface), pixels).get();
}

// In the renderer's own format, so that neither the texture nor a copy of it converts pixels.
SurfacePtr SdlSprites::load(const SpriteManifest::Sprite& sprite, int width, int height) {
    if (width > 0) return rasterise(sprite, width, height);
    return inRendererFormat(SurfacePtr(IMG_Load(sprite.file.string().c_str())));
}

SurfacePtr SdlSprites::inRendererFormat(SurfacePtr surface) const {
    if (surface && format_ != SDL_PIXELFORMAT_UNKNOWN && surface->format->format != format_)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format_, 0));
    return surface;
}

SurfacePtr SdlSprites::rasterise(const SpriteManifest::Sprite& sprite, int width, int height) {
    // Only a raster the cache may keep needs the SVG's bytes for its key.
    const bool keepable = format_ != SDL_PIXELFORMAT_UNKNOWN && rasters_.keeps(width, height);
    std::string svg;
    uint64_t key = 0;
    if (keepable) {
        std::ifstream in(sprite.file, std::ios::binary);
        svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in) {
            SDL_SetError("cannot read the file");
            return nullptr;
        }
        key = RasterCache::keyOf(svg, width, height, format_);
        if (SurfacePtr kept = rasters_.find(key, width, height, format_)) return kept;
    }
    SDL_RWops* source = keepable ? SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))
                                 : SDL_RWFromFile(sprite.file.string().c_str(), "rb");
    if (!source) return nullptr;
    ++rasterisations_;
    SurfacePtr surface = inRendererFormat(SurfacePtr(IMG_LoadSizedSVG_RW(source, width, height)));
    SDL_RWclose(source);
    // The SVG reader keeps the picture's proportions; a sprite drawn out of them is stretched
    // here, once, to exactly its drawn size.
    if (surface && (surface->w != width || surface->h != height)) {
        surface = fourBytes(std::move(surface));
        SurfacePtr exact(surface
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format)
                             : nullptr);
        if (!exact || SDL_SoftStretchLinear(surface.get(), nullptr, exact.get(), nullptr) != 0)
            return surface;
        surface = std::move(exact);
    }
    if (surface && keepable && surface->format->format == format_) rasters_.keep(key, *surface);
    return surface;
}

SurfacePtr SdlSprites::compose(const Key& key) {
    const SpriteManifest::Sprite& sprite = *key.sprite;
    const Slice& slice = key.slice;
    SurfacePtr raster = fourBytes(isVector(sprite) ? load(sprite, slice.rasterWidth, slice.rasterHeight)
                                                   : load(sprite, 0, 0));
    if (!raster) return nullptr;
    // At least a pixel of the raster's middle is left to stretch over the widget's middle.
    auto corner = [&](int pixels, float size) {
        const float share = size > 0 ? sprite.slice / size : 0;
        return std::clamp(static_cast<int>(std::lround(share * static_cast<float>(pixels))), 0,
                          (pixels - 1) / 2);
    };
    return SurfaceTransform::compose(*raster,
                                     {corner(raster->w, sprite.size.x), corner(raster->h, sprite.size.y)},
                                     {key.width, key.height}, slice.border);
}

void SdlSprites::reportOnce(const std::string& name, const std::string& problem) {
    if (reported_.insert(name).second) Log::warning("sprite \"" + name + "\" " + problem + "; not drawn");
}

} // namespace lt
