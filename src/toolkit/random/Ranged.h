#pragma once

namespace stopgo::toolkit {

// A chosen sub-range (MinValue..MaxValue) inside the range an editor slider allows.
template <class T> class Ranged {
public:
    Ranged() = default;
    Ranged(T rangeMin, T rangeMax)
        : MinValue(rangeMin), MaxValue(rangeMax), _rangeMin(rangeMin), _rangeMax(rangeMax) {}

    T MinValue{};
    T MaxValue{};

    T RangeMin() const { return _rangeMin; }
    T RangeMax() const { return _rangeMax; }

private:
    T _rangeMin{};
    T _rangeMax{};
};

} // namespace stopgo::toolkit
