#pragma once

#include "platform/backend/FrameImage.h"

#include <filesystem>

namespace stopgo::app {

// Writes a drawn frame as an opaque RGB PNG; false, with an error line, when it cannot.
class ScreenshotWriter {
public:
    static bool WritePng(const platform::FrameImage& image, const std::filesystem::path& file);
};

} // namespace stopgo::app
