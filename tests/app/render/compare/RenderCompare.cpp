// Compares a screenshot with its reference picture, allowing the small differences another Mesa
// version or CPU gives (rounding in blending, edge antialiasing), but not a changed picture:
//   - the same size;
//   - not one flat colour (a window that drew nothing);
//   - mean absolute difference over all channels at most --mean (0-255 scale);
//   - at most --bad-fraction of the pixels differing by more than --tolerance in some channel;
//   - for each --text X,Y,W,H box (pixels, origin top-left): something drawn there (at least
//     --text-share of its pixels off its most common colour by more than --tolerance), and its own
//     mean difference at most --text-mean, so a missing or moved text is caught even when it is too
//     small to move the whole picture's numbers.
// On failure writes a difference picture to --diff, for looking at what changed.
//
//     stopgo_render_compare ACTUAL REFERENCE [--mean 3] [--tolerance 40] [--bad-fraction 0.01]
//                           [--text X,Y,W,H ...] [--text-share 0.02] [--text-mean 12] [--diff OUT]
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

bool ReadBox(const char* text, Box& box) {
    char tail = 0;
    return std::sscanf(text, "%d,%d,%d,%d%c", &box.x, &box.y, &box.width, &box.height, &tail) == 4 &&
           box.width > 0 && box.height > 0;
}

int Worst(const unsigned char* a, const unsigned char* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// Whether the box shows something drawn, and how far it is from the reference there. False, with
// the reason printed, when it fails.
bool CheckText(const Box& box, const unsigned char* a, const unsigned char* r, int width, int height,
               double tolerance, double shareLimit, double meanLimit) {
    const int x0 = std::max(box.x, 0);
    const int y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.width, width);
    const int y1 = std::min(box.y + box.height, height);
    if (x0 >= x1 || y0 >= y1) {
        std::fprintf(stderr, "text box %d,%d,%d,%d lies outside the picture\n", box.x, box.y, box.width,
                     box.height);
        return false;
    }
    std::map<int, int> colours;
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = a + (static_cast<std::size_t>(y) * width + x) * 3;
            const unsigned char* q = r + (static_cast<std::size_t>(y) * width + x) * 3;
            ++colours[p[0] << 16 | p[1] << 8 | p[2]];
            sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
        }
    }
    int background = 0;
    int most = 0;
    for (const auto& [colour, count] : colours) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    const unsigned char bg[3] = {static_cast<unsigned char>(background >> 16),
                                 static_cast<unsigned char>(background >> 8),
                                 static_cast<unsigned char>(background)};
    std::size_t drawn = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            drawn += Worst(a + (static_cast<std::size_t>(y) * width + x) * 3, bg) > tolerance ? 1 : 0;
        }
    }
    const auto area = static_cast<double>((x1 - x0) * (y1 - y0));
    const double share = static_cast<double>(drawn) / area;
    const double mean = sum / (area * 3.0);
    if (share < shareLimit) {
        std::fprintf(
            stderr,
            "text box %d,%d,%d,%d is flat: %.2f%% of it drawn over its background (at least %.2f%%)\n", box.x,
            box.y, box.width, box.height, share * 100.0, shareLimit * 100.0);
        return false;
    }
    if (mean > meanLimit) {
        std::fprintf(stderr, "text box %d,%d,%d,%d differs from the reference: mean %.3f (at most %.3f)\n",
                     box.x, box.y, box.width, box.height, mean, meanLimit);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: %s ACTUAL REFERENCE [--mean M] [--tolerance T] [--bad-fraction F] [--text X,Y,W,H ...]\n"
            "       [--text-share S] [--text-mean M] [--diff OUT]\n",
            argv[0]);
        return 2;
    }
    double meanLimit = 3.0;
    double tolerance = 40.0;
    double badLimit = 0.01;
    double textShare = 0.02;
    double textMean = 12.0;
    std::vector<Box> texts;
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
        } else if (flag == "--text") {
            Box box;
            if (!ReadBox(value, box)) {
                std::fprintf(stderr, "--text needs X,Y,W,H with a positive size, not '%s'\n", value);
                return 2;
            }
            texts.push_back(box);
        } else if (!ReadNumber(value, number)) {
            std::fprintf(stderr, "%s needs a number, not '%s'\n", flag.c_str(), value);
            return 2;
        } else if (flag == "--mean") {
            meanLimit = number;
        } else if (flag == "--tolerance") {
            tolerance = number;
        } else if (flag == "--bad-fraction") {
            badLimit = number;
        } else if (flag == "--text-share") {
            textShare = number;
        } else if (flag == "--text-mean") {
            textMean = number;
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
    bool failed = false;
    if (flat) {
        std::fprintf(stderr, "%s: one flat colour\n", argv[1]);
        failed = true;
    }
    if (mean > meanLimit || badFraction > badLimit) {
        std::fprintf(stderr, "%s: differs from the reference %s\n", argv[1], argv[2]);
        failed = true;
    }
    for (const Box& box : texts) {
        failed = !CheckText(box, a, r, width, height, tolerance, textShare, textMean) || failed;
    }
    if (!texts.empty()) {
        std::printf("%s: %zu text boxes checked\n", argv[1], texts.size());
    }
    if (failed && diffPath) {
        if (stbi_write_png(diffPath, width, height, 3, diff.data(), width * 3)) {
            std::fprintf(stderr, "difference picture: %s\n", diffPath);
        } else {
            std::fprintf(stderr, "%s: cannot write the difference picture\n", diffPath);
        }
    }
    return failed ? 1 : 0;
}
