// A wrapped label drawn for the first time (nothing cached), at growing lengths: the time
// per character stays flat when the layout measures each character once.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/sdl/font_files.h"
#include "backends/sdl/text_cache.h"

namespace {

std::vector<std::filesystem::path> fonts() {
    auto dir = std::filesystem::temp_directory_path() / "escape-text-bench";
    std::filesystem::create_directories(dir);
    engine::Content content(dir);
    return sdl::findFontFiles(
        content, [](const std::string&) {}, sdl::standardFontFolders());
}

void wrappedText(benchmark::State& state, const std::string& piece) {
    auto files = fonts();
    if (files.empty()) {
        state.SkipWithError("no font installed");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::TextCache texts(renderer, files, [](const std::string&) {});
        std::string text;
        while (text.size() < static_cast<size_t>(state.range(0))) text += piece;
        for (auto _ : state) {
            // Small letters in a wide label, so every line of the longest text is laid out.
            benchmark::DoNotOptimize(texts.text(text, 8, 4000, "left").texture);
            texts.endFrame();
            texts.endFrame();  // nothing kept: the next round draws afresh
        }
        state.SetComplexityN(state.range(0));
        state.SetBytesProcessed(state.iterations() * state.range(0));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_WrappedLatin(benchmark::State& state) {
    wrappedText(state, "lorem ipsum dolor ");
}
void BM_WrappedJapanese(benchmark::State& state) {
    wrappedText(state, "あいうえおかきくけこ");
}

BENCHMARK(BM_WrappedLatin)->RangeMultiplier(2)->Range(1 << 10, 1 << 15)->Complexity();
BENCHMARK(BM_WrappedJapanese)->RangeMultiplier(2)->Range(1 << 10, 1 << 15)->Complexity();

}  // namespace

BENCHMARK_MAIN();
