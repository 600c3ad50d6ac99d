/*
 * Holds one weak reference to each pooling component and forwards pool requests to whichever
 * pooler is registered at that moment. The setters fill the shared state, the getters resolve it
 * again on each call, and the other methods go through the getters. Taking, returning and
 * pre-warming report a missing pooler in the log, while removal passes over it silently. No
 * request is stored, so one made before registration is lost.
 */
#include "toolkit/pooling/PoolingExt.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Object.h"
#include "toolkit/pooling/AutoPooler.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolerPreWarmer.h"

#include <string>

namespace stopgo::toolkit {

namespace {
struct Registered {
    platform::Ref<toolkit::AutoPooler> autoPooler;
    platform::Ref<toolkit::GenericPooler> genericPooler;
    platform::Ref<PoolerPreWarmer> preWarmer;
};
Registered& State() {
    // Created on first use. The hook is declared after the state it clears, and a static reset
    // leaves all three references empty until the components register again.
    static Registered state;
    static platform::StaticResetHook reset{[] { state = Registered{}; }};
    return state;
}
} // namespace

IGenericPoolElement* PoolingExt::PoolElement(std::string_view templateId) {
    // The type needs its toolkit:: prefix because inside this class the plain name GenericPooler
    // means the static getter.
    toolkit::GenericPooler* pooler = GenericPooler();
    if (!pooler) {
        platform::Log::Error("[Pooling] no generic pooler in the scene; '" + std::string(templateId) +
                             "' not taken");
        return nullptr;
    }
    return pooler->InstantiateFromPool(templateId);
}

void PoolingExt::ReturnToPool(IGenericPoolElement& element) {
    // Both branches meet as a GenericPooler pointer, so the call below works for either kind. The
    // element's own flag decides, which keeps it from going back to a pooler it was not taken
    // from.
    toolkit::GenericPooler* pooler = element.UsesAutoPool() ? AutoPooler() : GenericPooler();
    if (!pooler) {
        platform::Log::Error("[Pooling] '" + element.ElementObject().Name() +
                             "' was given back while its pooler is missing");
        return;
    }
    pooler->ReturnToPool(element);
}

void PoolingExt::RemoveFromPool(IGenericPoolElement& element) {
    if (toolkit::GenericPooler* pooler = element.UsesAutoPool() ? AutoPooler() : GenericPooler()) {
        pooler->RemoveFromPool(element);
    }
}

void PoolingExt::SustainPool(std::string_view templateId, int count, glm::vec3 position) {
    if (toolkit::GenericPooler* pooler = GenericPooler()) {
        pooler->SustainPool(templateId, count, false, position);
    } else {
        platform::Log::Error("[Pooling] no generic pooler to pre-warm '" + std::string(templateId) + "'");
    }
}

void PoolingExt::SustainAutoPool(std::string_view templateId, int count, glm::vec3 position) {
    if (toolkit::AutoPooler* pooler = AutoPooler()) {
        pooler->SustainPool(templateId, count, true, position);
    } else {
        platform::Log::Error("[Pooling] no auto pooler to pre-warm '" + std::string(templateId) + "'");
    }
}

toolkit::AutoPooler* PoolingExt::AutoPooler() {
    return State().autoPooler.Get();
}
toolkit::GenericPooler* PoolingExt::GenericPooler() {
    return State().genericPooler.Get();
}
PoolerPreWarmer* PoolingExt::PoolPreWarmer() {
    return State().preWarmer.Get();
}

void PoolingExt::SetAutoPooler(toolkit::AutoPooler* pooler) {
    // A later registration simply replaces the earlier one, so the last component to register
    // receives the requests.
    State().autoPooler = pooler;
}
void PoolingExt::SetGenericPooler(toolkit::GenericPooler* pooler) {
    State().genericPooler = pooler;
}
void PoolingExt::SetPoolPreWarmer(PoolerPreWarmer* preWarmer) {
    State().preWarmer = preWarmer;
}

} // namespace stopgo::toolkit
