#pragma once

namespace stopgo::frame {

// The static-data assets, loaded once per process; later calls of Load do nothing.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;
    virtual void Load() = 0;
};

} // namespace stopgo::frame
