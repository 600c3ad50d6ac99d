/*
 * Drops the alpha byte from each RGBA pixel and has stb_image_write encode the remaining three
 * channels, reporting a failure through both the log and the return value.
 */
#include "app/ScreenshotWriter.h"

#include "platform/core/Log.h"

#include <stb_image_write.h>

#include <vector>

namespace stopgo::app {

bool ScreenshotWriter::WritePng(const platform::FrameImage& image, const std::filesystem::path& file) {
    const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // The copy loop below indexes rgba unchecked, so the size must match exactly: a 2 x 2 image
    // needs 16 bytes.
    if (image.IsEmpty() || image.rgba.size() != pixels * 4) {
        platform::Log::Error("[Screenshot] no frame to write to " + file.string());
        return false;
    }
    // Alpha in the frame buffer is not part of the picture.
    std::vector<unsigned char> rgb(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        rgb[i * 3 + 0] = image.rgba[i * 4 + 0];
        rgb[i * 3 + 1] = image.rgba[i * 4 + 1];
        rgb[i * 3 + 2] = image.rgba[i * 4 + 2];
    }
    if (stbi_write_png(file.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) == 0) {
        platform::Log::Error("[Screenshot] could not write " + file.string());
        return false;
    }
    return true;
}

} // namespace stopgo::app
