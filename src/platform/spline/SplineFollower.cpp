/*
 * Advances an object along a spline by distance and reports what it passes on the way. A frame's
 * step enters through Update, goes to Move, which cuts it into stretches between the spline's
 * ends, and then to ReportNodes, which puts the object on each point before its callback runs.
 * Those callbacks may call back into the follower, so a move holds a token and the spline's
 * version and checks both after user code has run. Once either differs, the newer placement stands
 * and the older move returns without writing the distance again.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "platform/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

// The new token ends a move whose callback called this. A null spline leaves the distance and the
// Transform as they are.
void SplineFollower::SetSpline(SplineComputer* spline) {
    ++_token;
    _spline = spline;
    Refresh();
}

void SplineFollower::ReportBadInput() {
    if (!_reportedBadInput) {
        _reportedBadInput = true;
        Log::Error("SplineFollower '" + Name() + "': non-finite speed or distance; 0 used");
    }
}

void SplineFollower::SetSpeed(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond)) {
        ReportBadInput();
        unitsPerSecond = 0.f;
    }
    _speed = unitsPerSecond;
}

// Refresh does not change the token, so a callback can set the offset and the move that called it
// still goes on.
void SplineFollower::SetOffset(glm::vec3 offset) {
    _offset = offset;
    Refresh();
}

void SplineFollower::SetDistance(float distance) {
    ++_token;
    if (!std::isfinite(distance)) {
        ReportBadInput();
        distance = 0.f;
    }
    // Without a spline the value is kept as given; the Refresh inside a later SetSpline brings it
    // into range.
    _distance = distance;
    Refresh();
}

float SplineFollower::GetPercent() const {
    const SplineComputer* computer = _spline.Get();
    return computer ? computer->GetSpline().PercentAtDistance(_distance) : 0.f;
}

void SplineFollower::SetPercent(float percent) {
    const SplineComputer* computer = _spline.Get();
    SetDistance(computer ? computer->GetSpline().DistanceAtPercent(percent) : 0.f);
}

void SplineFollower::Update() {
    Move(_speed * Time::DeltaTime());
}

void SplineFollower::Refresh() {
    if (const SplineComputer* computer = _spline.Get()) {
        const Spline& spline = computer->GetSpline();
        _distance = Normalized(spline, _distance);
        Place(spline);
    }
}

// Brings a distance into 0..length. With length 10 in Loop, 23 becomes 3 and -3 becomes 7, while
// exactly 10 stays 10. A backward move that wrapped onto the end relies on this: turned into 0, it
// would meet the beginning again on the next step.
float SplineFollower::Normalized(const Spline& spline, float distance) const {
    const float length = spline.CalculateLength();
    if (!(length > 0.f)) {
        return 0.f;
    }
    if (_wrapMode == WrapMode::Loop && (distance < 0.f || distance > length)) {
        distance = std::fmod(distance, length);
        if (distance < 0.f) {
            distance += length;
        }
    }
    return std::clamp(distance, 0.f, length);
}

void SplineFollower::Place(const Spline& spline) {
    _sample = spline.EvaluateAtDistance(_distance);
    Transform& transform = GetTransform();
    transform.SetPosition(_sample.position + _sample.right * _offset.x + _sample.up * _offset.y +
                          _sample.forward * _offset.z);
    if (_applyRotation) {
        transform.SetRotation(_sample.Rotation());
    }
}

// The version is read through GetSpline(), so an edit made in a callback is noticed here. An empty
// spline reference also counts as stopped, which keeps the caller from using its Spline reference
// afterwards.
bool SplineFollower::StillMoving(std::uint64_t token) const {
    const SplineComputer* computer = _spline.Get();
    return _token == token && computer && computer->GetSpline().Version() == _splineVersion;
}

// Checks before the event only. A caller that goes on moving afterwards must call StillMoving
// again.
void SplineFollower::Fire(CallbackList<>& event, std::uint64_t token) {
    if (StillMoving(token)) {
        event.Invoke();
    }
}

// Reports the control points between two distances, nearest first in the direction of travel.
bool SplineFollower::ReportNodes(const Spline& spline, float from, float to, bool includeFrom, bool includeTo,
                                 bool forward, std::uint64_t token) {
    // Ordering the bounds lets one search serve both directions. With points at 0, 4 and 10, going
    // forward from 4 to 10 without the start reports index 2; going back from 10 to 4 reports
    // index 1.
    const float lo = forward ? from : to, hi = forward ? to : from;
    const bool includeLo = forward ? includeFrom : includeTo, includeHi = forward ? includeTo : includeFrom;
    // Point distances never decrease with the index, so the points in range are one run of indices.
    auto countBefore = [&spline](auto isBefore) {
        std::size_t a = 0, b = spline.PointCount();
        while (a < b) {
            const std::size_t m = (a + b) / 2;
            isBefore(spline.PointDistance(m)) ? a = m + 1 : b = m;
        }
        return a;
    };
    const std::size_t first = countBefore([&](float d) { return includeLo ? d < lo : d <= lo; });
    const std::size_t last = countBefore([&](float d) { return includeHi ? d <= hi : d < hi; });
    // The subtraction is unsigned, so last must not be below first. When from equals to, at least
    // one end must therefore be included, as in the calls from Move.
    for (std::size_t k = 0; k < last - first; ++k) {
        const std::size_t index = forward ? first + k : last - 1 - k;
        _distance = spline.PointDistance(index);
        Place(spline);
        _onNode.Invoke(static_cast<int>(index));
        if (!StillMoving(token)) {
            return false;
        }
    }
    return true;
}

void SplineFollower::Move(float delta) {
    const std::uint64_t token = ++_token;
    SplineComputer* computer = _spline.Get();
    if (!computer) {
        return;
    }
    if (!std::isfinite(delta)) {
        ReportBadInput();
        delta = 0.f;
    }
    const Spline& spline = computer->GetSpline();
    _splineVersion = spline.Version();
    const float length = spline.CalculateLength();
    // The spline may have become shorter or changed shape since the last placement, so the start
    // is brought into range first.
    _distance = Normalized(spline, _distance);
    // A zero step still places the object, so a standing follower keeps up with a spline that
    // moves.
    if (delta == 0.f || !(length > 0.f)) {
        Place(spline);
        return;
    }
    const bool loop = _wrapMode == WrapMode::Loop;
    // With length 10, a step of 73 keeps 4 laps plus 3, so 43 is walked and 30 goes straight to
    // the total. Dropping whole laps leaves the final place the same.
    if (loop && std::abs(delta) > length * static_cast<float>(kMaxLapsPerStep + 1)) {
        const float kept = length * static_cast<float>(kMaxLapsPerStep) + std::fmod(std::abs(delta), length);
        _travelled += std::abs(delta) - kept;
        delta = std::copysign(kept, delta);
    }

    float remaining = delta;
    while (remaining > 0.f) {
        const float target = _distance + remaining;
        const float stop = std::min(target, length);
        const float start = _distance;
        if (!ReportNodes(spline, start, stop, false, true, true, token)) {
            return;
        }
        _travelled += stop - start;
        _distance = stop;
        // Landing exactly on the end counts as reaching it. In Loop with length 10, a step of 5
        // from 8 covers 2, wraps to 0 and leaves 3 for the next pass.
        if (target < length) {
            break;
        }
        if (!loop) {
            // A follower already resting at the end has start equal to length, so pushing on every
            // frame does not repeat the event.
            if (start < length) {
                Fire(_onEndReached, token);
            }
            break;
        }
        Fire(_onEndReached, token);
        if (!StillMoving(token)) {
            return;
        }
        _distance = 0.f;
        if (!ReportNodes(spline, 0.f, 0.f, true, true, true, token)) {
            return;
        }
        remaining = target - length;
    }
    // Mirror of the forward loop. With length 10, a step of -5 from 2 covers 2, wraps to 10 and
    // leaves -3, ending at 7.
    while (remaining < 0.f) {
        const float target = _distance + remaining;
        const float stop = std::max(target, 0.f);
        const float start = _distance;
        if (!ReportNodes(spline, start, stop, false, true, false, token)) {
            return;
        }
        _travelled += start - stop;
        _distance = stop;
        if (target > 0.f) {
            break;
        }
        if (!loop) {
            if (start > 0.f) {
                Fire(_onBeginningReached, token);
            }
            break;
        }
        Fire(_onBeginningReached, token);
        if (!StillMoving(token)) {
            return;
        }
        _distance = length;
        if (!ReportNodes(spline, length, length, true, true, false, token)) {
            return;
        }
        remaining = target;
    }
    // The last event may have placed the follower elsewhere, and that placement must not be
    // overwritten.
    if (StillMoving(token)) {
        Place(spline);
    }
}

} // namespace stopgo::platform
