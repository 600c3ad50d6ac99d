#pragma once

namespace stopgo::toolkit {

// A chosen sub-range (MinValue..MaxValue) inside the range an editor slider allows.
class RangedFloat {
public:
    RangedFloat() = default;
    RangedFloat(float rangeMin, float rangeMax)
        : MinValue(rangeMin), MaxValue(rangeMax), _rangeMin(rangeMin), _rangeMax(rangeMax) {}

    float MinValue = 0.f;
    float MaxValue = 0.f;

    float RangeMin() const { return _rangeMin; }
    float RangeMax() const { return _rangeMax; }

private:
    float _rangeMin = 0.f;
    float _rangeMax = 0.f;
};

} // namespace stopgo::toolkit
