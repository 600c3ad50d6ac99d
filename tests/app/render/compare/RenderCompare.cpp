// Compares a screenshot with its reference picture, allowing the small differences another Mesa
// version or CPU gives (rounding in blending, edge antialiasing), but not a changed picture:
//   - the same size;
//   - not one flat colour (a window that drew nothing);
//   - mean absolute difference over all channels at most --mean (0-255 scale);
//   - at most --bad-fraction of the pixels differing by more than --tolerance in some channel.
// Writes a difference picture with --diff, for looking at what changed.
//
//     stopgo_render_compare ACTUAL REFERENCE [--mean 3] [--tolerance 40] [--bad-fraction 0.01] [--diff OUT]
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Pixels = std::unique_ptr<unsigned char, void (*)(void*)>;

Pixels Load(const char* path, int& width, int& height) {
    int channels = 0;
    Pixels pixels(stbi_load(path, &width, &height, &channels, 3), stbi_image_free);
    if (!pixels) {
        std::fprintf(stderr, "%s: cannot read: %s\n", path, stbi_failure_reason());
    }
    return pixels;
}

bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: %s ACTUAL REFERENCE [--mean M] [--tolerance T] [--bad-fraction F] [--diff OUT]\n",
            argv[0]);
        return 2;
    }
    double meanLimit = 3.0;
    double tolerance = 40.0;
    double badLimit = 0.01;
    const char* diffPath = nullptr;
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", flag.c_str());
            return 2;
        }
        const char* value = argv[++i];
        double number = 0.0;
        if (flag == "--diff") {
            diffPath = value;
        } else if (!ReadNumber(value, number)) {
            std::fprintf(stderr, "%s needs a number, not '%s'\n", flag.c_str(), value);
            return 2;
        } else if (flag == "--mean") {
            meanLimit = number;
        } else if (flag == "--tolerance") {
            tolerance = number;
        } else if (flag == "--bad-fraction") {
            badLimit = number;
        } else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }

    int width = 0;
    int height = 0;
    int refWidth = 0;
    int refHeight = 0;
    const Pixels actual = Load(argv[1], width, height);
    const Pixels reference = Load(argv[2], refWidth, refHeight);
    if (!actual || !reference) {
        return 1;
    }
    if (width != refWidth || height != refHeight) {
        std::fprintf(stderr, "%s is %dx%d but the reference is %dx%d\n", argv[1], width, height, refWidth,
                     refHeight);
        return 1;
    }

    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const unsigned char* a = actual.get();
    const unsigned char* r = reference.get();
    std::vector<unsigned char> diff(count * 3);
    double sum = 0.0;
    std::size_t bad = 0;
    bool flat = true;
    for (std::size_t i = 0; i < count; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(a[i * 3 + c] - r[i * 3 + c]);
            sum += d;
            worst = std::max(worst, d);
            flat = flat && a[i * 3 + c] == a[c];
        }
        bad += worst > tolerance ? 1 : 0;
        // Grey where the pictures agree, red where they differ, brighter for bigger differences.
        const auto shade = static_cast<unsigned char>((a[i * 3] + a[i * 3 + 1] + a[i * 3 + 2]) / 12);
        diff[i * 3] = static_cast<unsigned char>(std::min(255, shade + worst * 4));
        diff[i * 3 + 1] = shade;
        diff[i * 3 + 2] = shade;
    }
    const double mean = sum / static_cast<double>(count * 3);
    const double badFraction = static_cast<double>(bad) / static_cast<double>(count);
    std::printf(
        "%s: mean difference %.3f (at most %.3f), %.4f%% of pixels off by more than %.0f (at most %.4f%%)\n",
        argv[1], mean, meanLimit, badFraction * 100.0, tolerance, badLimit * 100.0);
    if (diffPath && !stbi_write_png(diffPath, width, height, 3, diff.data(), width * 3)) {
        std::fprintf(stderr, "%s: cannot write the difference picture\n", diffPath);
    }
    if (flat) {
        std::fprintf(stderr, "%s: one flat colour\n", argv[1]);
        return 1;
    }
    if (mean > meanLimit || badFraction > badLimit) {
        std::fprintf(stderr, "%s: differs from the reference %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
