/*
 * Measures what the scene renderer costs over bare SDL. A BattleFrame, built once and shared by
 * both benchmarks, fills a scene and records each sprite and text as it goes; after one real draw
 * it turns these records into texture copies with their final pixel areas. One benchmark draws the
 * scene through SdlRenderer, the other replays the copies, and each flushes so that the pixel work
 * falls inside the timed loop.
 */
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace lt;

// Appended rather than added: GCC 12 warns falsely about a literal plus a temporary string.
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// A battle-sized frame on the offscreen software renderer at 720x1280: 300 sprites, 200
// small ones, 50 world texts and a HUD of 41 widgets. Beside the scene it keeps the same
// frame as a plain list of texture copies in drawing order, for the baseline.
class BattleFrame {
public:
    BattleFrame() {
        // Must come before the libraries start, since SDL picks its drivers then. The final 0
        // keeps a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        libraries_ = SdlLibraries::start(error);
        window_ = libraries_ ? SdlWindow::open({"bench", 720, 1280, false}, error) : nullptr;
        // Without a window there is nothing to measure, so a failed start of either ends the
        // program.
        if (!window_) std::abort();
        folder_ = std::filesystem::temp_directory_path() / "lt-render-bench";
        std::filesystem::create_directories(folder_);
        SpriteManifest manifest;
        for (const char* name : {"enemy", "coin", "panel"}) {
            SpriteManifest::Sprite sprite;
            sprite.file = writeSvg(name);
            sprite.size = {64, 64};
            manifest.add(name, sprite);
        }
        renderer = std::make_unique<SdlRenderer>(window_->renderer(), manifest);
        build();
        renderer->draw(scene); // rasterise every sprite and text once
        // Needs the finished scene records and the renderer, whose textures the copies point to.
        planCopies();
    }
    ~BattleFrame() {
        // The order matters: textures go before the window's SDL renderer, and the window before
        // the libraries. Left to member order, renderer would be destroyed last, because it is
        // declared first of the three.
        renderer.reset();
        window_.reset();
        libraries_.reset();
        std::filesystem::remove_all(folder_);
    }
    SDL_Renderer* sdl() const { return window_->renderer(); }

    // Borrows its texture from the renderer's caches and must not free it.
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect area;
    };

    Scene scene{Services{}};
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<Copy> copies;

private:
    // For a sprite or HUD label the area is a full box in pixels; for a world text it is only the
    // centre point, with no size until the text is rendered.
    struct Planned {
        int order;
        std::string sprite; // or the text when sprite is empty
        SDL_FRect area;
    };

    std::filesystem::path writeSvg(const std::string& name) {
        std::filesystem::path file = folder_ / (name + ".svg");
        std::ofstream(file)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
               "<circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"#c84\" stroke=\"#fff\" stroke-width=\"3\"/>"
               "</svg>";
        return file;
    }
    void sprite(const char* name, Vec3 at, float size, int order) {
        Entity& e = scene.createEntity(name);
        e.setPosition(at);
        auto& s = e.addComponent<SpriteRenderer>();
        s.sprite = name;
        s.size = {size, size};
        s.sortingOrder = order;
        // Uses camera_, so build() makes the camera before any sprite. The position is the
        // sprite's centre: at 100 pixels per unit a size of 0.5 is 50 pixels, and the box starts
        // 25 left of and above it.
        Vec2 c = camera_->worldToCanvas(at);
        float px = size * camera_->pixelsPerUnit();
        world_.push_back({order, name, {c.x - px / 2, c.y - px / 2, px, px}});
    }
    void text(const std::string& content, Vec3 at) {
        Entity& e = scene.createEntity("floating");
        e.setPosition(at);
        auto& t = e.addComponent<TextRenderer>();
        t.text = content;
        t.fontSize = 24;
        t.sortingOrder = 2000;
        Vec2 c = camera_->worldToCanvas(at);
        world_.push_back({2000, "", {c.x, c.y, 0, 0}});
        // Texts are kept in the same order as their records, because planCopies() takes them one
        // after another.
        texts_.push_back(content);
    }
    void build() {
        camera_ = &scene.createEntity("camera").addComponent<Camera>();
        // A grid of 20 columns and 15 rows: enemy 45 is in column 5, row 2, at (-1.2, -3.3). The
        // falling order draws later enemies first, so creation order is the reverse of drawing
        // order.
        for (int i = 0; i < 300; ++i)
            sprite("enemy", {-2.5f + (i % 20) * 0.26f, -4.5f + (i / 20) * 0.6f}, 0.5f, -i);
        for (int i = 0; i < 200; ++i)
            sprite("coin", {-2.7f + (i % 25) * 0.22f, -4.8f + (i / 25) * 1.2f}, 0.15f, 1000);
        for (int i = 0; i < 50; ++i)
            text(numbered("+", 10 + i), {-2.5f + (i % 10) * 0.5f, -3 + (i / 10) * 1.3f});
        // Comes last so that the labels follow the world texts in texts_.
        buildHud();
    }
    void buildHud() {
        Entity& hud = scene.createEntity("hud");
        hud.addComponent<UiRect>(UiRect::stretched());
        hud.addComponent<FadeGroup>();
        for (int i = 0; i < 20; ++i) {
            // Five columns and four rows: button 7 is in column 2, row 1, at (300, 990). The last
            // one ends at (700, 1240), inside the window.
            SDL_FRect area{20.0f + (i % 5) * 140, 900.0f + (i / 5) * 90, 120, 70};
            Entity& button = scene.createEntity("button", &hud);
            button.addComponent<UiRect>(UiRect::fixed({0, 0}, {area.x, area.y}, {area.w, area.h}));
            button.addComponent<UiImage>().sprite = "panel";
            button.addComponent<UiButton>();
            Entity& label = scene.createEntity("label", &button);
            label.addComponent<UiRect>(UiRect::stretched());
            label.addComponent<UiText>().text = numbered("Upgrade ", i);
            // The panel is recorded before its label, so the label is copied on top. This list is
            // not sorted later.
            hud_.push_back({0, "panel", area});
            hud_.push_back({0, "", area});
            texts_.push_back(numbered("Upgrade ", i));
        }
    }
    // Textures from the renderer's caches, in the order the frame draws them.
    void planCopies() {
        // A stable sort keeps equal orders as they were recorded. All world texts share 2000, so a
        // plain sort could pair them with the wrong strings.
        std::stable_sort(world_.begin(), world_.end(), [](auto& a, auto& b) { return a.order < b.order; });
        size_t nextText = 0;
        for (auto* list : {&world_, &hud_})
            for (const Planned& p : *list) {
                if (!p.sprite.empty()) {
                    copies.push_back({renderer->sprites().texture(p.sprite, p.area.w, p.area.h), p.area});
                    continue;
                }
                // 24 has to match the font size set in text().
                int size = list == &world_ ? 24 : 32;
                SdlText::Image image =
                    renderer->text().render({texts_[nextText++], "", size, 0, TextAlign::Center});
                // A world text is centred on its point: 360 with an image 30 wide starts at 345. A
                // label is centred in its box: 120 wide from 20, with an image of 80, starts at
                // 40.
                float x =
                    list == &world_ ? p.area.x - image.width / 2.0f : p.area.x + (p.area.w - image.width) / 2;
                float y = list == &world_ ? p.area.y - image.height / 2.0f
                                          : p.area.y + (p.area.h - image.height) / 2;
                copies.push_back({image.texture, {x, y, float(image.width), float(image.height)}});
            }
    }

    std::unique_ptr<SdlLibraries> libraries_;
    std::unique_ptr<SdlWindow> window_;
    std::filesystem::path folder_;
    Camera* camera_ = nullptr;
    std::vector<Planned> world_, hud_;
    std::vector<std::string> texts_;
};

// Built on the first call, which both benchmarks make before their timed loops, so setup isn't
// measured.
BattleFrame& battle() {
    static BattleFrame instance;
    return instance;
}

// SDL queues draws in batches: a flush makes each iteration write its pixels.
void BM_SceneFrame(benchmark::State& state) {
    BattleFrame& f = battle();
    for (auto _ : state) {
        f.renderer->draw(f.scene);
        SDL_RenderFlush(f.sdl());
    }
    // One for each record: 300 + 200 + 50 in the world and 40 in the HUD make 590.
    state.counters["copies"] = double(f.copies.size());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// The same frame as plain SDL_RenderCopyF calls from ready textures: no scene walk, no
// sorting, no widget layout, no cache lookups.
void BM_PlainSdlCopies(benchmark::State& state) {
    BattleFrame& f = battle();
    for (auto _ : state) {
        // SDL_RenderClear fills with the current draw colour, so this comes first.
        SDL_SetRenderDrawColor(f.sdl(), 18, 20, 28, 255);
        SDL_RenderClear(f.sdl());
        // The list is in drawing order; later copies cover earlier ones.
        for (const auto& copy : f.copies)
            SDL_RenderCopyF(f.sdl(), copy.texture, nullptr, &copy.area);
        SDL_RenderFlush(f.sdl());
    }
    state.counters["copies"] = double(f.copies.size());
}
BENCHMARK(BM_PlainSdlCopies)->Unit(benchmark::kMillisecond);

} // namespace
