#pragma once

namespace stopgo::frame {

// The skin catalogue service as the game scene's start sees it.
class ICharacterService {
public:
    virtual ~ICharacterService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
