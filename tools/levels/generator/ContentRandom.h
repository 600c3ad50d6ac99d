#pragma once

#include <cstdint>
#include <random>

namespace stopgo::tools::levels {

// The generator's own seeded source: the same seed writes the same level, on every machine
// (the distributions are computed here, not by the standard library's unspecified ones).
class ContentRandom {
public:
    explicit ContentRandom(std::uint32_t seed) : _engine(seed) {}

    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(_engine()) / 4294967296.0; }
    float Range(float min, float max) { return min + static_cast<float>(Unit()) * (max - min); }
    // Uniform in [min, max] (both included).
    int Int(int min, int max) { return min + static_cast<int>(Unit() * static_cast<double>(max - min + 1)); }
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::mt19937 _engine;
};

} // namespace stopgo::tools::levels
