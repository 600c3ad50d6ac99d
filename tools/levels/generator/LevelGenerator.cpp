#include "LevelGenerator.h"

#include "ContentRandom.h"
#include "gameplay/actors/MovingActorParams.h"
#include "gameplay/actors/TrainParams.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/obstacles/ObstacleParamsWriter.h"
#include "gameplay/pickups/PickUpMovingCoinParams.h"
#include "gameplay/road/RoadPoints.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplinePoint.h"
#include "types/ControlPointTypeEnum.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace stopgo::tools::levels {

namespace {
using gameplay::LevelTemplateCatalog;
using glm::vec3;
using types::LevelType;
using types::ObstacleType;

float Round2(float value) {
    const float rounded = std::round(value * 100.f) / 100.f;
    return rounded == 0.f ? 0.f : rounded; // no "-0.0" in the files
}
// Places are kept to a tenth of a unit: finer adds text to every record and nothing to the road.
float Round1(float value) {
    const float rounded = std::round(value * 10.f) / 10.f;
    return rounded == 0.f ? 0.f : rounded;
}
vec3 Round1(vec3 v) {
    return {Round1(v.x), Round1(v.y), Round1(v.z)};
}

// A place on the road: its point, its direction and sideways axis, and its yaw in degrees.
struct RoadFrame {
    vec3 position;
    vec3 forward;
    vec3 right;
    float yaw;
};

RoadFrame FrameAt(const platform::Spline& road, float distance) {
    const auto sample = road.EvaluateAtDistance(distance);
    const vec3 forward = glm::normalize(vec3(sample.forward.x, 0.f, sample.forward.z));
    // Y up, left-handed: yaw turns +Z towards +X, so the right of a yaw is (cos, 0, -sin).
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const vec3 right(forward.z, 0.f, -forward.x);
    return {sample.position, forward, right, yaw};
}

float Yaw360(float yaw) {
    return Round1(std::fmod(yaw + 720.f, 360.f));
}

// The level's difficulty step: one per block of five normal levels (0 for the first five).
struct Plan {
    LevelType type;
    int number;
    int block;
};

// Where each decoration stands beside the road and how it turns; weights out of 100.
enum class Facing { Any, Road, Along, Forward };
struct DecorationRule {
    int id; // index in the decoration list
    int weight;
    float minOffset; // sideways from the road's centre line
    float maxOffset;
    Facing facing;
};

constexpr DecorationRule kDecorations[] = {
    {0, 30, 8.f, 22.f, Facing::Any},   // tree
    {1, 22, 9.f, 24.f, Facing::Any},   // pine
    {2, 10, 6.5f, 16.f, Facing::Any},  // rock
    {3, 12, 6.f, 12.f, Facing::Any},   // bush
    {4, 7, 14.f, 24.f, Facing::Road},  // house
    {5, 7, 5.f, 5.f, Facing::Forward}, // lamp post at the kerb
    {6, 6, 6.5f, 6.5f, Facing::Along}, // fence
    {7, 6, 5.5f, 9.f, Facing::Any},    // flowers
};

const DecorationRule& PickDecoration(int roll) {
    for (const auto& rule : kDecorations) {
        if (roll < rule.weight) {
            return rule;
        }
        roll -= rule.weight;
    }
    return kDecorations[0];
}

class Builder {
public:
    explicit Builder(const Plan& plan)
        : _plan(plan), _random(static_cast<std::uint32_t>(7919 * plan.number +
                                                          (plan.type == LevelType::Bonus ? 104729 : 0))) {}

    types::LevelData Build() {
        _level.levelId = _plan.number;
        _level.levelName = LevelGenerator::LevelName(_plan.type, _plan.number);
        _level.levelType = _plan.type;
        BuildRoad();
        PlaceObstaclesAndCoins();
        PlaceDecorations();
        PlaceActors();
        PlaceGround();
        return _level;
    }

private:
    bool IsBonus() const { return _plan.type == LevelType::Bonus; }

    // --- Road ------------------------------------------------------------------------------------
    void BuildRoad() {
        const int block = _plan.block;
        const int count = IsBonus() ? 8 + (_plan.number - 1) % 3 : 8 + 2 * block;
        const float turn = glm::radians(IsBonus() ? 30.f : 22.f + 3.f * static_cast<float>(block));
        float heading = glm::radians(_random.Range(-15.f, 15.f));
        vec3 position(0.f);
        std::vector<vec3> positions{position};
        for (int i = 1; i < count; ++i) {
            // The run towards the finish, the attraction and the road's end stays straight.
            const bool finishStretch = i >= count - 3;
            if (!finishStretch) {
                heading =
                    std::clamp(heading + _random.Range(-turn, turn), glm::radians(-55.f), glm::radians(55.f));
            }
            const float spacing =
                finishStretch ? 40.f : 26.f + 1.5f * static_cast<float>(block) + _random.Range(0.f, 6.f);
            position += spacing * vec3(std::sin(heading), 0.f, std::cos(heading));
            positions.push_back(Round1(position));
        }

        std::vector<platform::SplinePoint> points;
        for (const auto& p : positions) {
            platform::SplinePoint point;
            point.position = p;
            point.autoHandles = true;
            points.push_back(point);
        }
        gameplay::RoadPoints::AssignRoles(points);
        _road.SetType(platform::SplineType::Bezier);
        _road.SetPoints(points);

        const float handle = platform::SplinePoint::kDefaultAutoHandleDistance;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const vec3 previous = positions[i == 0 ? 0 : i - 1];
            const vec3 next = positions[std::min(i + 1, positions.size() - 1)];
            const vec3 tangent = glm::normalize(next - previous);
            types::SplineSegmentData record;
            record.autoHandles = true;
            record.controlPointType = points[i].type;
            record.distance = Round1(_road.PointDistance(i));
            record.autoHandleDistance = handle;
            record.handleIn = Round1(-tangent * glm::length(positions[i] - previous) * handle);
            record.handleOut = Round1(tangent * glm::length(next - positions[i]) * handle);
            record.position = positions[i];
            _level.roadPoints.push_back(record);
        }
        const auto segments = static_cast<float>(positions.size() - 1);
        if (!IsBonus()) {
            // The dotted centre line runs from the start line to the finish line.
            _level.dottedExtrusionRangeFrom = Round2(1.f / segments);
            _level.dottedExtrusionRangeTo = Round2((segments - 2.f) / segments);
        }
        _startDistance = _road.PointDistance(1);
        _finishDistance = _road.PointDistance(positions.size() - 3);
    }

    // --- Obstacles and coins ---------------------------------------------------------------------
    int ObstacleCount() {
        if (IsBonus()) {
            return 1 + _plan.number % 2;
        }
        return 3 + _plan.block + _random.Int(0, 1);
    }

    // Kinds arrive one by one over the first five levels; each of those levels opens with its new one.
    ObstacleType PickKind(int index) {
        static constexpr ObstacleType kArrival[] = {ObstacleType::Type1, ObstacleType::Type5,
                                                    ObstacleType::Type2, ObstacleType::Type3,
                                                    ObstacleType::Type4};
        const int unlocked = IsBonus() ? 5 : std::min(_plan.number, 5);
        if (index == 0 && !IsBonus() && _plan.number <= 5) {
            return kArrival[_plan.number - 1];
        }
        if (IsBonus()) {
            return kArrival[(_plan.number + index) % 5];
        }
        return kArrival[_random.Int(0, unlocked - 1)];
    }

    int TemplateOf(ObstacleType kind) {
        std::vector<int> ids;
        for (std::size_t i = 0; i < LevelTemplateCatalog::kObstacles.size(); ++i) {
            if (LevelTemplateCatalog::kObstacles[i].kind == kind) {
                ids.push_back(static_cast<int>(i));
            }
        }
        return ids[static_cast<std::size_t>(_random.Int(0, static_cast<int>(ids.size()) - 1))];
    }

    // The motion of each obstacle. A hazard closes the road's way through once or twice a cycle, for
    // under 1.2 s each time (a run that waits longer takes the hazard for a fixture), and stays open
    // for the rest; a closing met while running too close to stop is what ends a run, so the cycles
    // shorten block by block (tempo 1 down to 0.58) and later levels ask for sharper timing.
    std::string ObstacleText(int templateId) {
        const float tempo = 1.f - 0.06f * static_cast<float>(_plan.block);
        const auto& entry = LevelTemplateCatalog::kObstacles[static_cast<std::size_t>(templateId)];
        const std::string_view id = entry.id;
        const float vary = 1.f + _random.Range(-0.05f, 0.05f);
        const auto seconds = [&](float s) { return Round2(s * tempo * vary); };
        gameplay::ObstacleParamsWriter text;
        switch (entry.kind) {
        case ObstacleType::Type1: {
            const float turn = _random.Chance(0.5) ? 360.f : -360.f;
            // The turnstile spins about the vertical, the windmill's blades about the road's direction.
            if (id.ends_with("Windmill")) {
                text.Add(seconds(9.6f)).Add(0.f).Add(0.f).Add(turn);
            } else {
                text.Add(seconds(7.2f)).Add(0.f).Add(turn).Add(0.f);
            }
            break;
        }
        case ObstacleType::Type2: {
            const float retract = seconds(4.5f);
            const float wait = 0.3f;
            text.Add(retract)
                .Add(0.25f)
                .Add(wait)
                .Add(2.9f)
                // Shut until the delay is over: a short one, so the first wait is no longer than the others.
                .Add(Round2(_random.Range(0.f, 0.4f)));
            break;
        }
        case ObstacleType::Type3:
            if (id.ends_with("Barrier")) {
                text.Add(seconds(1.2f)).Add(0.f).Add(0.f).Add(45.f).Add(seconds(0.9f));
            } else {
                // Half a turn open and half a turn back shut.
                text.Add(seconds(1.4f)).Add(0.f).Add(180.f).Add(0.f).Add(seconds(0.1f));
            }
            break;
        case ObstacleType::Type4:
            text.Add(-6.f).Add(1.f).Add(0.4f).Add(Round2(1.85f / (tempo * vary)));
            break;
        default:
            if (id.ends_with("Sweeper")) {
                text.Add(Round2(92.f / (tempo * vary))).Add(_random.Chance(0.5));
            } else {
                text.Add(Round2(50.f / (tempo * vary))).Add(_random.Chance(0.5));
            }
            break;
        }
        return text.Text();
    }

    template <class Record>
    Record Placed(int id, const RoadFrame& frame, float sideways, float yawOffset = 0.f) {
        Record record;
        record.id = id;
        record.position = Round1(frame.position + frame.right * sideways);
        record.rotation = {0.f, Yaw360(frame.yaw + yawOffset), 0.f};
        record.scale = vec3(1.f);
        record.isActive = true;
        return record;
    }

    // From the fourth block on some obstacles get a second one close behind, too soon after the
    // first to stop between them, so one run must be timed through both; the pairs grow in number
    // and close up block by block.
    int PairCount(int slots) const {
        if (IsBonus() || _plan.block < 3) {
            return 0;
        }
        return std::min(_plan.block - 2, slots / 2);
    }
    float PairSpacing() const { return 21.f - 1.5f * static_cast<float>(_plan.block - 3); }

    void PlaceObstaclesAndCoins() {
        const int slots = ObstacleCount();
        const int pairs = PairCount(slots);
        const int count = slots + pairs;
        const float from = _startDistance + 30.f;
        const float to = _finishDistance - 25.f;
        const float gap = (to - from) / static_cast<float>(std::max(1, slots - 1));
        std::vector<float> slotAt;
        for (int i = 0; i < slots; ++i) {
            slotAt.push_back(slots == 1 ? (from + to) * 0.5f : from + gap * static_cast<float>(i));
        }
        // The pairs take slots after the first, spread over the road.
        std::vector<char> paired(static_cast<std::size_t>(slots), 0);
        for (int p = 0; p < pairs; ++p) {
            int slot = 1 + _random.Int(0, slots - 2);
            while (paired[static_cast<std::size_t>(slot)]) {
                slot = 1 + slot % (slots - 1);
            }
            paired[static_cast<std::size_t>(slot)] = 1;
        }
        std::vector<float> at;
        for (int i = 0; i < slots; ++i) {
            const float centre = slotAt[static_cast<std::size_t>(i)];
            if (paired[static_cast<std::size_t>(i)]) {
                at.push_back(centre - PairSpacing() * 0.5f);
                at.push_back(centre + PairSpacing() * 0.5f);
            } else {
                at.push_back(centre);
            }
        }
        for (int i = 0; i < count; ++i) {
            const int templateId = TemplateOf(PickKind(i));
            auto obstacle = Placed<types::ObstacleGenericData>(
                templateId, FrameAt(_road, at[static_cast<std::size_t>(i)]), 0.f);
            obstacle.obstacleParams = ObstacleText(templateId);
            _level.obstacles.push_back(obstacle);
        }
        // Coins and actors keep to the stretches between the slots.
        _obstacleDistances = slotAt;

        if (IsBonus()) {
            PlaceBonusCoins(at);
        } else {
            PlaceCoinRows(slotAt, gap);
        }
    }

    // Coins fill the stretches before, between and after the obstacles; moving coins take some gaps.
    void PlaceCoinRows(const std::vector<float>& at, float gap) {
        std::vector<float> stretches{_startDistance + 18.f};
        for (float d : at) {
            stretches.push_back(d + gap * 0.5f);
        }
        const int movingCoins = _plan.number >= 3 ? 1 + _plan.block / 4 : 0;
        int movingPlaced = 0;
        for (std::size_t s = 0; s < stretches.size(); ++s) {
            const float centre = s == stretches.size() - 1 ? stretches[s] - gap * 0.25f : stretches[s];
            if (centre > _finishDistance - 8.f) {
                continue;
            }
            if (movingPlaced < movingCoins && s % 2 == 1) {
                PlaceMovingCoin(FrameAt(_road, centre));
                ++movingPlaced;
                continue;
            }
            if (s % 2 == 1) {
                continue; // every other stretch stays clear
            }
            const int row = 3;
            const float lane = static_cast<float>(_random.Int(-1, 1)) * 1.8f;
            for (int c = 0; c < row; ++c) {
                const float d = centre + (static_cast<float>(c) - static_cast<float>(row - 1) * 0.5f) * 4.f;
                _level.pickUpObjects.push_back(Placed<types::PickUpObjectData>(0, FrameAt(_road, d), lane));
            }
        }
    }

    // A bonus level is a coin run: a snaking line of coins from start to finish, kept clear of the
    // obstacles, with a few moving coins among them.
    void PlaceBonusCoins(const std::vector<float>& obstacles) {
        int index = 0;
        for (float d = _startDistance + 10.f; d < _finishDistance - 10.f; d += 5.f, ++index) {
            const bool nearObstacle = std::any_of(obstacles.begin(), obstacles.end(),
                                                  [d](float o) { return std::fabs(o - d) < 8.f; });
            if (nearObstacle) {
                continue;
            }
            const RoadFrame frame = FrameAt(_road, d);
            if (index % 17 == 8) {
                PlaceMovingCoin(frame);
                continue;
            }
            const float lane = Round2(2.f * std::sin(static_cast<float>(index) * 0.35f));
            _level.pickUpObjects.push_back(Placed<types::PickUpObjectData>(0, frame, lane));
        }
    }

    void PlaceMovingCoin(const RoadFrame& frame) {
        gameplay::PickUpMovingCoinParams params;
        params.Point1.Position = vec3(0.f);
        params.Point2.Position = {-2.4f, 0.f, 0.f};
        params.Point3.Position = {2.4f, 0.f, 0.f};
        for (auto* point : {&params.Point1, &params.Point2, &params.Point3}) {
            point->WaitTime = Round2(_random.Range(0.2f, 0.6f));
            point->MoveToNextTime = Round2(_random.Range(0.6f, 1.f));
            // Written as the authoring scene last derived it.
            point->WorldPosition = Round1(frame.position + frame.right * point->Position.x);
        }
        params.Point3.Enabled = _random.Chance(0.7);
        params.StartPoint = params.Point3.Enabled ? _random.Int(1, 3) : _random.Int(1, 2);
        auto coin = Placed<types::PickUpObjectData>(1, frame, 0.f);
        coin.objectParams = params.ToText();
        _level.pickUpObjects.push_back(coin);
    }

    // --- Decorations -----------------------------------------------------------------------------
    void PlaceDecorations() {
        const float length = _road.CalculateLength();
        for (float d = 6.f; d < length; d += 30.f) {
            const RoadFrame frame = FrameAt(_road, d);
            for (float side : {-1.f, 1.f}) {
                if (!_random.Chance(0.5)) {
                    continue;
                }
                const auto& rule = PickDecoration(_random.Int(0, 99));
                const int id = rule.id;
                const float offset = _random.Range(rule.minOffset, rule.maxOffset);
                float yaw = 0.f;
                switch (rule.facing) {
                case Facing::Any:
                    yaw = _random.Range(0.f, 359.f);
                    break;
                case Facing::Road: // the template's front (-Z) turned towards the road
                    yaw = side > 0 ? 90.f : -90.f;
                    break;
                case Facing::Along: // the template's length (X) along the road
                    yaw = 90.f;
                    break;
                case Facing::Forward:
                    break;
                }
                auto record = Placed<types::LevelObjectData>(id, frame, side * offset, yaw);
                if (id <= 3) {
                    record.scale = vec3(Round2(_random.Range(0.8f, 1.3f)));
                }
                _level.objects.push_back(record);
            }
        }
    }

    // --- Actors ----------------------------------------------------------------------------------
    float GapAfterObstacle(std::size_t index) const {
        const float here = _obstacleDistances[index];
        const float next =
            index + 1 < _obstacleDistances.size() ? _obstacleDistances[index + 1] : _finishDistance;
        return here + (next - here) * 0.5f;
    }

    void PlaceCrossing(int templateId, const RoadFrame& frame, float halfWidth, float speed,
                       float triggerAhead) {
        // The figure stands at the left kerb facing across; the trigger lies on the road before it.
        gameplay::MovingActorParams params;
        params.Path.push_back({vec3(0.f), 0.5f, "Idle"});
        params.Path.push_back({{2.f * halfWidth, 0.f, 0.f}, 0.5f, "Wave"});
        params.MoveSpeed = Round2(speed);
        params.RotationSpeed = 360.f;
        params.TriggerEnabled = true;
        params.TriggerPosition = {halfWidth, 0.f, -triggerAhead};
        params.TriggerAngles = vec3(0.f);
        params.HideUntilTrigger = false;
        auto actor = Placed<types::InteractableObjectData>(templateId, frame, -halfWidth);
        actor.objectParams = params.ToText();
        _level.interactableObjects.push_back(actor);
    }

    void PlaceActors() {
        const int block = _plan.block;
        const std::size_t gaps = _obstacleDistances.size();
        if (!IsBonus() && _plan.number >= 4) {
            const int walkers = std::min(1 + block / 3, 2);
            for (int w = 0; w < walkers; ++w) {
                const std::size_t gap = static_cast<std::size_t>(w * 2) % gaps;
                PlaceCrossing(0, FrameAt(_road, GapAfterObstacle(gap)), 7.f,
                              3.5f + 0.3f * static_cast<float>(block), 14.f);
            }
        }
        if (!IsBonus() && _plan.number >= 12 && gaps > 2) {
            PlaceCrossing(3, FrameAt(_road, GapAfterObstacle(1)), 12.f, 12.f, 30.f);
        }
        if (!IsBonus() && _plan.number >= 6) {
            // A figure strolling round a square beside the road, on its own.
            const RoadFrame frame = FrameAt(_road, GapAfterObstacle(gaps - 1));
            gameplay::MovingActorParams params;
            for (const vec3 corner :
                 {vec3(0.f), vec3(6.f, 0.f, 0.f), vec3(6.f, 0.f, 6.f), vec3(0.f, 0.f, 6.f)}) {
                params.Path.push_back({corner, 1.f, ""});
            }
            params.MoveSpeed = 2.f;
            params.TriggerEnabled = false;
            auto actor = Placed<types::InteractableObjectData>(0, frame, 16.f);
            actor.objectParams = params.ToText();
            _level.interactableObjects.push_back(actor);
        }
        if ((!IsBonus() && _plan.number >= 8 && _plan.number % 2 == 0) ||
            (IsBonus() && _plan.number % 2 == 1)) {
            // The train starts far to the left and runs across the road; the trigger lies on the road
            // 25 units before the crossing (the train's right is the road's backward direction).
            const RoadFrame frame = FrameAt(_road, GapAfterObstacle(gaps / 2));
            gameplay::TrainParams params;
            params.Distance = 120.f;
            params.MoveSpeed = Round2(55.f + 3.f * static_cast<float>(block));
            params.TriggerPosition = {25.f, 0.f, 45.f};
            params.TriggerAngles = {0.f, 90.f, 0.f};
            params.HideUntilTrigger = true;
            auto train = Placed<types::InteractableObjectData>(1, frame, -45.f, 90.f);
            train.objectParams = params.ToText();
            _level.interactableObjects.push_back(train);
        }
        // Spectators cheer at the finish line, facing the road.
        const int spectators = 2;
        for (int s = 0; s < spectators; ++s) {
            const float side = s % 2 == 0 ? -1.f : 1.f;
            const RoadFrame at = FrameAt(_road, _finishDistance - 6.f * static_cast<float>(s / 2) - 3.f);
            _level.interactableObjects.push_back(
                Placed<types::InteractableObjectData>(2, at, side * 6.5f, side < 0 ? 90.f : -90.f));
        }
    }

    // --- Ground ----------------------------------------------------------------------------------
    void PlaceGround() {
        vec3 low(1e9f), high(-1e9f);
        for (const auto& point : _level.roadPoints) {
            low = glm::min(low, point.position);
            high = glm::max(high, point.position);
        }
        const vec3 centre = (low + high) * 0.5f;
        // The plane primitive is 10 by 10; the ground reaches 80 units past the road on every side.
        _level.planeDisabled = false;
        _level.planePos = Round1(vec3(centre.x, 0.f, centre.z));
        _level.planeRotation = vec3(0.f);
        _level.planeScale =
            Round1(vec3((high.x - low.x + 160.f) / 10.f, 1.f, (high.z - low.z + 160.f) / 10.f));
    }

    Plan _plan;
    ContentRandom _random;
    types::LevelData _level;
    platform::Spline _road;
    float _startDistance = 0.f;
    float _finishDistance = 0.f;
    std::vector<float> _obstacleDistances;
};
} // namespace

types::LevelData LevelGenerator::Generate(LevelType type, int number) {
    return Builder({type, number, type == LevelType::Bonus ? 1 : (number - 1) / 5}).Build();
}

std::string LevelGenerator::LevelName(LevelType type, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d", type == LevelType::Bonus ? "bonus_lvl_" : "lvl_", number);
    return name;
}

} // namespace stopgo::tools::levels
