#pragma once

#include "platform/scene/Component.h"
#include "types/LevelType.h"

namespace stopgo::gameplay {

// Names the level the scene holds (id and type), for the authoring export.
class LevelPicker final : public platform::Component {
public:
    int LevelId() const { return _levelId; }
    types::LevelType LevelType() const { return _levelType; }
    void Set(int levelId, types::LevelType levelType) {
        _levelId = levelId;
        _levelType = levelType;
    }

private:
    int _levelId = 1;
    types::LevelType _levelType = types::LevelType::Normal;
};

} // namespace stopgo::gameplay
