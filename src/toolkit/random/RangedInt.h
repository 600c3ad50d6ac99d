#pragma once

namespace stopgo::toolkit {

// A chosen sub-range (MinValue..MaxValue) inside the range an editor slider allows.
class RangedInt {
public:
    RangedInt() = default;
    RangedInt(int rangeMin, int rangeMax)
        : MinValue(rangeMin), MaxValue(rangeMax), _rangeMin(rangeMin), _rangeMax(rangeMax) {}

    int MinValue = 0;
    int MaxValue = 0;

    int RangeMin() const { return _rangeMin; }
    int RangeMax() const { return _rangeMax; }

private:
    int _rangeMin = 0;
    int _rangeMax = 0;
};

} // namespace stopgo::toolkit
