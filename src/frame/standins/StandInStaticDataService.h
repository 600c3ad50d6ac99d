#pragma once

#include "frame/staticdata/IStaticDataService.h"

namespace stopgo::frame {

// Loads no assets yet; remembers that loading was asked for.
class StandInStaticDataService final : public IStaticDataService {
public:
    void Load() override { _isLoaded = true; }
    bool IsLoaded() const { return _isLoaded; }

private:
    bool _isLoaded = false;
};

} // namespace stopgo::frame
