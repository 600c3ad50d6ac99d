#pragma once

#include "gameplay/levels/LevelsStorage.h"

namespace stopgo::bench {

// The largest level file of storage, or best when that is larger (null: none yet), so the
// benchmarks measure the worst shipped case.
inline const gameplay::LevelsStorage::TextAsset* LargestLevel(const gameplay::LevelsStorage& storage,
                                                              const gameplay::LevelsStorage::TextAsset* best) {
    for (std::size_t i = 0; i < storage.Count(); ++i) {
        if (best == nullptr || storage[i].text.size() > best->text.size()) {
            best = &storage[i];
        }
    }
    return best;
}

} // namespace stopgo::bench
