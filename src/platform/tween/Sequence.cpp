/*
 * Builds the timeline stored in a sequence's pool record. Each call looks the record up again by
 * id and changes it only if Buildable accepts it, so calls made after the start, or once the
 * sequence is nested, leave it as it was. Children and callbacks become items of one list sorted
 * by time, while duration and lastInsertAt tell Append and Join where the next child goes.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <utility>

namespace stopgo::platform {

namespace {
// The sequence record when it can still be built: active, not started and not inside another one.
TweenSlot* Buildable(TweenId id) {
    TweenSlot* seq = TweenPool::FindActive(id);
    if (!seq || seq->kind != TweenKind::Sequence) {
        return nullptr;
    }
    if (seq->touched || seq->parent != 0) {
        Log::Warning("[Tween] a sequence cannot change once it has started or is inside another one");
        return nullptr;
    }
    return seq;
}

void Place(TweenSlot& seq, SequenceItem item) {
    // After the items at the same time, so ties play in the order they were added.
    const auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                                     [](float t, const SequenceItem& i) { return t < i.at; });
    seq.items.insert(at, std::move(item));
}

void AddChild(TweenId seqId, float at, Tween tween) {
    TweenSlot* seq = Buildable(seqId);
    if (!seq) {
        return;
    }
    TweenSlot* child = TweenPool::FindActive(tween.Id());
    if (!child) {
        Log::Warning("[Tween] an inactive tween cannot join a sequence");
        return;
    }
    if (child == seq || child->parent != 0 || child->touched) {
        Log::Warning("[Tween] a tween joins one sequence, before it has started");
        return;
    }
    if (TweenTimeline::Loops(*child) < 0) {
        Log::Error("[Tween] an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // Until here neither record had a parent and the two differ, so sequences can't end up
    // containing each other.
    child->parent = seq->index;
    at = std::max(0.f, at);
    seq->lastInsertAt = at;
    // The end only ever moves out: a 1 s child at 0.5 leaves a 3 s sequence at 3, while at 2.5 it
    // makes it 3.5.
    seq->duration = std::max(seq->duration, at + static_cast<float>(TweenTimeline::Span(*child)));
    Place(*seq, SequenceItem{at, tween.Id(), nullptr});
}
} // namespace

Sequence& Sequence::Append(Tween tween) {
    if (const TweenSlot* seq = TweenPool::FindActive(_id)) {
        AddChild(_id, seq->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (const TweenSlot* seq = TweenPool::FindActive(_id)) {
        // After appending 1 s and then 2 s, lastInsertAt is 1, so the joined tween starts at 1;
        // appended intervals and callbacks don't move it.
        AddChild(_id, seq->lastInsertAt, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    AddChild(_id, at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSlot* seq = Buildable(_id)) {
        seq->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenSlot* seq = Buildable(_id);
    if (!seq || seconds <= 0.f) {
        return *this;
    }
    for (auto& item : seq->items) {
        // Every item shifts by the same amount, so the list stays sorted.
        item.at += seconds;
    }
    seq->lastInsertAt += seconds;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenSlot* seq = Buildable(_id)) {
        Place(*seq, SequenceItem{seq->duration, {}, std::move(fn)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (TweenSlot* seq = Buildable(_id)) {
        at = std::max(0.f, at);
        // A callback placed past the end extends the sequence up to it.
        seq->duration = std::max(seq->duration, at);
        Place(*seq, SequenceItem{at, {}, std::move(fn)});
    }
    return *this;
}

} // namespace stopgo::platform
