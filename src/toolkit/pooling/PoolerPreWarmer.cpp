/*
 * Feeds the configured pool entries to the poolers through PoolingExt. Awake registers this
 * component and indexes the list by template, then Start walks the list itself and pre-warms in
 * its order. The pooler an entry names must be registered before Prewarm runs, otherwise the
 * request ends as an error line and is not retried here.
 */
#include "toolkit/pooling/PoolerPreWarmer.h"

#include "platform/core/Log.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::toolkit {

void PoolerPreWarmer::Awake() {
    PoolingExt::SetPoolPreWarmer(this);
    for (const PoolData& data : _cookObjects) {
        if (_lookup.contains(data.Template)) {
            platform::Log::Warning("PoolerPreWarmer:: Duplicate of prefab " + data.Template +
                                   ". Only first one will be used");
            continue;
        }
        _lookup.emplace(data.Template, data);
    }
}

void PoolerPreWarmer::Start() {
    // In list order, each template once (its first entry, as indexed).
    for (std::size_t i = 0; i < _cookObjects.size(); ++i) {
        // With templates A, B, A the third entry matches index 0 and is skipped. Scanning the list
        // keeps its order, which the sorted map would lose.
        bool first = true;
        for (std::size_t j = 0; j < i && first; ++j) {
            first = _cookObjects[j].Template != _cookObjects[i].Template;
        }
        if (first) {
            Prewarm(_cookObjects[i]);
        }
    }
}

void PoolerPreWarmer::Prewarm(const PoolData& data) const {
    switch (data.PoolType) {
    case PoolType::AutoPooler:
        PoolingExt::SustainAutoPool(data.Template, data.NumberOfObjects, InitializeAtPos);
        break;
    case PoolType::GenericPooler:
        PoolingExt::SustainPool(data.Template, data.NumberOfObjects, InitializeAtPos);
        break;
    case PoolType::None:
        break;
    }
}

void PoolerPreWarmer::AddPrewarmEntry(const PoolData& data) {
    Prewarm(data);
    auto it = _lookup.find(data.Template);
    if (it == _lookup.end()) {
        _lookup.emplace(data.Template, data);
        return;
    }
    it->second = data;
    // Only the first match matters, because Start ignores later ones. A template new to the index
    // is not appended to the list.
    for (PoolData& entry : _cookObjects) {
        if (entry.Template == data.Template) {
            entry = data;
            break;
        }
    }
}

const PoolData* PoolerPreWarmer::Lookup(std::string_view templateId) const {
    auto it = _lookup.find(templateId);
    return it == _lookup.end() ? nullptr : &it->second;
}

} // namespace stopgo::toolkit
