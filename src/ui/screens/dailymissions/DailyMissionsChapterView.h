#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string>

namespace stopgo::platform {
class GameObject;
class Image;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame {
struct DailyMissionsChapterConfig;
}
namespace stopgo::features {
class CharacterService;
}

namespace stopgo::ui {

// The chapter at the top of the missions screen: how many claims it still wants, its progress bar,
// and what it gives: the skin (its colour on a shirt badge) or a chest.
class DailyMissionsChapterView final : public platform::Component {
public:
    struct Parts {
        platform::Text* description = nullptr;
        platform::Text* progressLabel = nullptr;
        platform::Image* progressFill = nullptr;
        platform::GameObject* skinPreview = nullptr;
        platform::Image* skinTint = nullptr; // takes the skin's colour
        platform::GameObject* chestPreview = nullptr;
    };

    explicit DailyMissionsChapterView(const Parts& parts);

    // characters may be null: no skin preview then.
    void Construct(features::CharacterService* characters) { _characters = characters; }
    void Refresh(const frame::DailyMissionsChapterConfig& chapter, int completed, bool previewVisible);
    void ReleasePreview();
    const std::string& PreviewSkinId() const { return _previewSkinId; }

protected:
    void OnDisable() override { ReleasePreview(); }

private:
    platform::Ref<platform::Text> _description;
    platform::Ref<platform::Text> _progressLabel;
    platform::Ref<platform::Image> _progressFill;
    platform::Ref<platform::GameObject> _skinPreview;
    platform::Ref<platform::Image> _skinTint;
    platform::Ref<platform::GameObject> _chestPreview;
    features::CharacterService* _characters = nullptr;
    std::string _previewSkinId;
};

} // namespace stopgo::ui
