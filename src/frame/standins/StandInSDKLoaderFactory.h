/*
 * Makes a new StandInSDKLoader per call and passes its ownership to the caller; the static data
 * goes unused.
 */
#pragma once

#include "frame/services/ISDKLoaderFactory.h"
#include "frame/standins/StandInSDKLoader.h"

namespace stopgo::frame {

class StandInSDKLoaderFactory final : public ISDKLoaderFactory {
public:
    std::unique_ptr<ISDKLoader> Create(IStaticDataService&) override {
        return std::make_unique<StandInSDKLoader>();
    }
};

} // namespace stopgo::frame
