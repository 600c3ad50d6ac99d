/*
 * Moves a coin round a cyclic path in a routine. Start, OnReset and Commission all go through
 * StartMovement, which rebuilds the path, stops the previous routine, places the coin on the first
 * entry and starts again. The path holds pointers into _params, and SetParams clears it without
 * starting a new movement, so changed values take effect at the next StartMovement.
 */
#include "gameplay/pickups/PickupMovingCoin.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace stopgo::gameplay {

void PickupMovingCoin::Start() {
    // The base caches the placement first. StartMovement then moves the coin to a path point,
    // which would otherwise be remembered as its origin.
    PickupCoin::Start();
    StartMovement();
}

void PickupMovingCoin::OnDisable() {
    StopMovement();
}

void PickupMovingCoin::OnReset() {
    // The base puts the coin back at its placement first, because CreatePath converts the points
    // through the coin's current transform.
    PickupCoin::OnReset();
    StartMovement();
}

void PickupMovingCoin::Commission() {
    PickupCoin::Commission();
    StartMovement();
}

void PickupMovingCoin::OnAttractionStarted() {
    PickupCoin::OnAttractionStarted();
    StopMovement();
}

void PickupMovingCoin::CreatePath() {
    _path.clear();
    PointData& p1 = _params.Point1;
    PointData& p2 = _params.Point2;
    PointData& p3 = _params.Point3;
    // With all points enabled, start 1 gives 1, 2, 1, 3; start 2 gives 2, 1, 3, 1; start 3 gives
    // 3, 1, 2, 1. The routine then wraps to the first entry.
    switch (_params.StartPoint) {
    case 1:
        _path.push_back(&p1);
        if (p2.Enabled) {
            _path.push_back(&p2);
        }
        if (p3.Enabled) {
            _path.push_back(&p1);
            _path.push_back(&p3);
        }
        break;
    case 2:
        _path.push_back(&p2);
        if (p1.Enabled) {
            _path.push_back(&p1);
        }
        if (p3.Enabled) {
            _path.push_back(&p3);
            if (p1.Enabled) {
                _path.push_back(&p1);
            }
        }
        break;
    case 3:
        _path.push_back(&p3);
        if (p1.Enabled) {
            _path.push_back(&p1);
        }
        if (p2.Enabled) {
            _path.push_back(&p2);
            if (p1.Enabled) {
                _path.push_back(&p1);
            }
        }
        break;
    default:
        break;
    }
    const platform::Transform& transform = GetTransform();
    for (PointData* point : _path) {
        // Fixed in world space when the path is built: the coin's own movement does not shift the
        // points, and neither does a parent that moves later.
        point->WorldPosition = transform.TransformPoint(point->Position);
    }
}

void PickupMovingCoin::StartMovement() {
    CreatePath();
    _pointIndex = 0;
    StopMovement();
    if (_path.empty()) {
        return; // a malformed start point: reported when the text was read
    }
    GetTransform().SetPosition(_path.front()->WorldPosition);
    _moveCor = StartRoutine(MoveRoutine());
}

void PickupMovingCoin::StopMovement() {
    StopRoutine(_moveCor);
    _moveCor = {};
}

bool PickupMovingCoin::IsMoving() {
    return Routines().IsRunning(_moveCor);
}

platform::Routine PickupMovingCoin::MoveRoutine() {
    while (!_path.empty()) {
        const std::size_t count = _path.size();
        const std::size_t index = static_cast<std::size_t>(_pointIndex) % count;
        // With 4 entries, index 3 is followed by 0, which closes the loop.
        const std::size_t nextIndex = index + 1 < count ? index + 1 : 0;
        const PointData& current = *_path[index];
        const PointData& next = *_path[nextIndex];
        if (current.WaitTime > 0.f) {
            co_await platform::Seconds{current.WaitTime};
        }
        // Both ends and the duration are copied, so a CreatePath or SetParams call during the move
        // does not bend the leg under way.
        const glm::vec3 start = current.WorldPosition;
        const glm::vec3 end = next.WorldPosition;
        const double startTime = platform::Time::TimeSinceStart();
        const float duration = current.MoveToNextTime;
        float t = 0.f;
        // The body runs at least once and waits a frame, so even a path with no waits and no move
        // times yields on each leg instead of looping forever within one frame.
        do {
            // A move time of 0 or less (outside the data) arrives at once instead of dividing by it.
            t = duration > 0.f ? static_cast<float>((platform::Time::TimeSinceStart() - startTime) / duration)
                               : 1.f;
            // With a duration of 2 s, 0.5 s gives t = 0.25, a quarter of the way. The clamp makes
            // a late last frame land exactly on the end.
            GetTransform().SetPosition(start + (end - start) * std::clamp(t, 0.f, 1.f));
            co_await platform::NextFrame{};
        } while (t < 1.f);
        _pointIndex = static_cast<int>(nextIndex);
    }
}

bool PickupMovingCoin::SetParams(std::string_view objectParams, std::string* problem) {
    if (objectParams.empty()) {
        return true;
    }
    auto params = PickUpMovingCoinParams::Parse(objectParams, _params, problem);
    if (!params) {
        return false;
    }
    // From here the new values stay, even if Problem makes the call return false. Text rejected by
    // Parse leaves the old ones untouched.
    _params = *params;
    // A routine still running finishes its current leg, then finds the path empty and ends.
    _path.clear();
    if (auto why = _params.Problem()) {
        if (problem != nullptr) {
            *problem = *why;
        }
        return false;
    }
    return true;
}

} // namespace stopgo::gameplay
