#pragma once

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace stopgo::toolkit::Probabilities {

// Draws one item from weighted items: an item's chance is its weight over the total. Entries are
// kept by running sum, so a draw is a binary search. Main thread only.
template <class T> class WeightedProbabilityTable {
public:
    using Entry = std::pair<float, T>; // running sum of weights up to and including this item, item

    // Adds an item with its weight. A weight of 0 leaves the item out (it can never be drawn);
    // a negative, non-finite or vanishing weight (one the running sum cannot hold) is logged and
    // left out too, so the running sums stay strictly ascending.
    void AddChanceFor(float chance, T item) {
        if (chance == 0.f) {
            return;
        }
        const float next = _totalSum + chance;
        if (!(chance > 0.f) || !std::isfinite(next) || !(next > _totalSum)) {
            platform::Log::Error("[WeightedProbabilityTable] weight " +
                                 platform::NumberText::FormatFloat(chance) +
                                 " left out: weights must be positive and finite");
            return;
        }
        _totalSum = next;
        _sortedProbabilities.emplace_back(_totalSum, std::move(item));
    }

    // A draw from [0, total] (the engine's random source); T{} for an empty table.
    T GetRandomItem() const {
        if (_sortedProbabilities.empty()) {
            return T{};
        }
        return ItemAt(platform::Random::Range(0.f, _totalSum));
    }

    // The item a draw picks: the first whose running sum is at least the draw, so a draw on a
    // boundary goes to the earlier item. Draws past the total give the last item; T{} when empty.
    T ItemAt(float draw) const {
        if (_sortedProbabilities.empty()) {
            return T{};
        }
        const auto it = std::lower_bound(_sortedProbabilities.begin(), _sortedProbabilities.end(), draw,
                                         [](const Entry& entry, float value) { return entry.first < value; });
        return it == _sortedProbabilities.end() ? _sortedProbabilities.back().second : it->second;
    }

    void Reset() {
        _sortedProbabilities.clear();
        _totalSum = 0.f;
    }

    // The entries in ascending key order. Transient: invalidated by AddChanceFor and Reset.
    std::span<const Entry> Probabilities() const { return _sortedProbabilities; }
    float TotalSum() const { return _totalSum; }
    std::size_t Count() const { return _sortedProbabilities.size(); }

private:
    std::vector<Entry> _sortedProbabilities;
    float _totalSum = 0.f;
};

} // namespace stopgo::toolkit::Probabilities
