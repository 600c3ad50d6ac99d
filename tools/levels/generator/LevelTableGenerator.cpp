#include "LevelTableGenerator.h"

#include "gameplay/content/LevelTemplateCatalog.h"

#include <array>
#include <string>

namespace stopgo::tools::levels {

namespace {
using gameplay::LevelTemplateCatalog;

struct Theme {
    types::Color ground;
    types::Color isoline;
};

// Meadow, sand, snow, autumn, dusk, lagoon, candy, night: one per block of five levels.
constexpr std::array<Theme, 8> kThemes{{
    {{0.557f, 0.792f, 0.902f, 1.f}, {0.129f, 0.62f, 0.737f, 1.f}},
    {{0.976f, 0.851f, 0.612f, 1.f}, {0.878f, 0.58f, 0.271f, 1.f}},
    {{0.882f, 0.929f, 0.969f, 1.f}, {0.6f, 0.722f, 0.851f, 1.f}},
    {{0.98f, 0.749f, 0.498f, 1.f}, {0.784f, 0.376f, 0.2f, 1.f}},
    {{0.733f, 0.627f, 0.878f, 1.f}, {0.455f, 0.314f, 0.69f, 1.f}},
    {{0.553f, 0.882f, 0.808f, 1.f}, {0.118f, 0.6f, 0.553f, 1.f}},
    {{0.98f, 0.737f, 0.843f, 1.f}, {0.859f, 0.38f, 0.604f, 1.f}},
    {{0.227f, 0.259f, 0.42f, 1.f}, {0.596f, 0.639f, 0.851f, 1.f}},
}};

constexpr Theme kBonusTheme{{1.f, 0.718f, 0.012f, 1.f}, {0.984f, 0.522f, 0.f, 1.f}};

frame::LevelConfig Entry(int number, types::LevelType type, const Theme& theme,
                         types::Difficulty difficulty) {
    frame::LevelConfig config;
    config.Id = number;
    config.Type = type;
    config.difficulty = difficulty;
    config.GroundColor = theme.ground;
    config.IsolineColor = theme.isoline;
    config.FireworkParameters.Count = difficulty == types::Difficulty::normal ? 6 : 10;
    config.FireworkParameters.Object = std::string(LevelTemplateCatalog::kFirework);
    // An attraction waits beyond the finish of every third level and of every bonus level.
    config.AttractionParameters.Use = type == types::LevelType::Bonus || number % 3 == 0;
    if (config.AttractionParameters.Use) {
        config.AttractionParameters.AssetObject =
            std::string(LevelTemplateCatalog::kAttractions[static_cast<std::size_t>(number / 3) % 3]);
        // The road's attraction point lies 40 past the finish and the suitcase 100 past it: the
        // attraction stands 110 beyond its point, so its platform's edge stays well behind the
        // suitcase and the character stops in front of both.
        config.AttractionParameters.DistanceToObject = 110.f;
    }
    config.SuitcaseParameters.Object = std::string(LevelTemplateCatalog::kSuitcase);
    config.FinishLineParameters.Object = std::string(LevelTemplateCatalog::kFinishLine);
    config.finishCameraParameters.position = {0.f, 12.f, -18.f};
    config.finishCameraParameters.rotation = {25.f, 0.f, 0.f};
    config.finishCameraParameters.scale = {1.f, 1.f, 1.f};
    return config;
}
} // namespace

types::Difficulty LevelTableGenerator::DifficultyOf(int number) {
    if (number >= 20 && number % 10 == 0) {
        return types::Difficulty::veryHard;
    }
    return number % 5 == 0 ? types::Difficulty::hard : types::Difficulty::normal;
}

frame::LevelsMainConfig LevelTableGenerator::Generate(int normalCount, int bonusCount) {
    frame::LevelsMainConfig table;
    for (int n = 1; n <= normalCount; ++n) {
        const auto& theme = kThemes[static_cast<std::size_t>((n - 1) / 5) % kThemes.size()];
        table.NormalLevels.push_back(Entry(n, types::LevelType::Normal, theme, DifficultyOf(n)));
    }
    for (int n = 1; n <= bonusCount; ++n) {
        table.BonusLevels.push_back(
            Entry(n, types::LevelType::Bonus, kBonusTheme, types::Difficulty::normal));
    }
    return table;
}

} // namespace stopgo::tools::levels
