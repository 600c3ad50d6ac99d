// Checks a screenshot the game wrote: the expected size, and a real picture rather than one flat
// colour (a window that never drew, or drew only its clear colour, fails).
//
//     stopgo_screenshot_check FILE WIDTH HEIGHT
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int wantWidth = std::atoi(argv[2]);
    const int wantHeight = std::atoi(argv[3]);
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(argv[1], &width, &height, &channels, 3),
                                                           stbi_image_free);
    if (!pixels) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != wantWidth || height != wantHeight) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], width, height, wantWidth, wantHeight);
        return 1;
    }
    // A vertical sky gradient alone has many colours but each row is one of them, so also ask for
    // something drawn over it: pixels clearly apart from the first pixel of their row.
    std::set<int> colours;
    std::size_t drawnOver = 0;
    const unsigned char* p = pixels.get();
    const auto pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixelCount; ++i) {
        const unsigned char* c = p + i * 3;
        const unsigned char* rowStart = p + (i - i % static_cast<std::size_t>(width)) * 3;
        colours.insert(c[0] << 16 | c[1] << 8 | c[2]);
        const int diff =
            std::abs(c[0] - rowStart[0]) + std::abs(c[1] - rowStart[1]) + std::abs(c[2] - rowStart[2]);
        drawnOver += diff > 60 ? 1 : 0;
    }
    std::printf("%s: %dx%d, %zu colours, %zu pixels drawn over the sky\n", argv[1], width, height,
                colours.size(), drawnOver);
    if (colours.size() < 2) {
        std::fprintf(stderr, "%s: one flat colour\n", argv[1]);
        return 1;
    }
    if (drawnOver < pixelCount / 100) {
        std::fprintf(stderr, "%s: nothing drawn over the background\n", argv[1]);
        return 1;
    }
    return 0;
}
