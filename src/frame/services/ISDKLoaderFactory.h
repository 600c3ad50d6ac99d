#pragma once

#include "frame/services/ISDKLoader.h"

#include <memory>

namespace stopgo::frame {

class IStaticDataService;

// Makes the run's SDK loader; the start-up sequence keeps it alive for the rest of the run.
class ISDKLoaderFactory {
public:
    virtual ~ISDKLoaderFactory() = default;
    virtual std::unique_ptr<ISDKLoader> Create(IStaticDataService& staticDataService) = 0;
};

} // namespace stopgo::frame
