/*
 * Turns strings into white textures and hands them out by request. A request becomes a key; a hit
 * in the cache returns the stored texture, and a miss breaks the string into lines, rasterises it
 * and stores the result. Fitting a box may repeat that lookup at smaller sizes. An image only
 * borrows its texture from the cache's entry, so draw it before further requests can push that
 * entry out.
 */
#include "platform/sdl/SdlText.h"

#include "platform/render/LineBreaker.h"

#include <cmath>

namespace lt {

namespace {

LineBreaker::Measure widthIn(TTF_Font* font) {
    return [font](std::string_view line) {
        int width = 0, height = 0;
        TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height);
        return width;
    };
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, size_t capacity, SdlFonts fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), cache_(capacity) {}

// The language is left out of the hash: keys that differ only there land together and are told
// apart by operator==.
size_t SdlText::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    size_t rest = static_cast<size_t>(key.script) * 31 + static_cast<size_t>(key.alignment);
    rest = rest * 1000003 + static_cast<size_t>(key.pixelSize) * 7919 + static_cast<size_t>(key.wrapWidth);
    return h ^ (rest + 0x9e3779b9 + (h << 6) + (h >> 2));
}

SdlText::Image SdlText::render(const Request& request) {
    if (request.text.empty() || request.pixelSize < 1) return {};
    probe_.text.assign(request.text);
    probe_.script = detectTextScript(request.text, request.language);
    probe_.pixelSize = request.pixelSize;
    probe_.wrapWidth = std::max(0, request.wrapWidth);
    probe_.alignment = request.alignment;
    probe_.language.assign(request.language);
    Entry* entry = cache_.find(probe_);
    // While the script's font is pending nothing is stored, so a later call tries again. After
    // that even a failed rasterising is stored, as an entry without a texture.
    if (!entry && fonts_.pending(probe_.script)) return {};
    if (!entry) entry = &cache_.insert(probe_, rasterise(probe_));
    return {entry->texture.get(), entry->width, entry->height};
}

SdlText::Fitted SdlText::fit(Request request, int boxWidth, int boxHeight) {
    const int full = request.pixelSize;
    // Rounded up, so the floor never falls below the share: 32 gives 27.2, hence 28.
    const int smallest = std::max(1, static_cast<int>(std::ceil(full * smallestShare)));
    auto fitsBox = [&](const Image& image) {
        return image.width <= boxWidth && (request.wrapWidth == 0 || image.height <= boxHeight);
    };
    Image image = render(request);
    if (!image.texture || fitsBox(image)) return {image, full, true};
    // One line shrinks in proportion at once; wrapped lines re-break at each smaller size.
    int size = request.wrapWidth == 0 ? std::max(smallest, full * boxWidth / std::max(1, image.width)) : full;
    // Wrapped text steps down by a twentieth of the full size, at least 1: from 32 it tries 31,
    // 30, 29 and 28, stopping at the first that fits.
    while (!fitsBox(image) && size > smallest) {
        size = request.wrapWidth == 0 ? size : std::max(smallest, size - std::max(1, full / 20));
        request.pixelSize = size;
        image = render(request);
        if (request.wrapWidth == 0) break;
    }
    return {image, size, fitsBox(image)};
}

SdlText::Entry SdlText::rasterise(const Key& key) {
    TTF_Font* font = fonts_.font(key.script, key.pixelSize);
    if (!font) return {};
    constexpr int alignments[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Alignment is a state of the font, so it is set before each rendering; the array's order must
    // match TextAlign's values.
    TTF_SetFontWrappedAlign(font, alignments[static_cast<int>(key.alignment)]);
    // Unicode's breaks, as the font library knows no rules for Chinese and Japanese; a wrap
    // width of 0 then breaks only at their line feeds.
    const std::string lines =
        key.wrapWidth > 0 ? LineBreaker::Shipped().Break(key.text, key.language, key.wrapWidth, widthIn(font))
                          : key.text;
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    if (!surface) return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), surface->w, surface->h};
}

} // namespace lt
