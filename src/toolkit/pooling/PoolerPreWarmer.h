#pragma once

#include "toolkit/pooling/PoolData.h"
#include "toolkit/singletons/Singleton.h"

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::toolkit {

// Fills pools ahead of use, so the first coin burst of a level does not build objects mid-run.
// The scene sets CookObjects before the object wakes; on creation the entries are indexed by
// template (a duplicate is warned about and skipped), and on its first frame each indexed entry is
// pre-warmed in its pooler, far out of sight at InitializeAtPos.
class PoolerPreWarmer final : public UtilityPlugin::Singleton<PoolerPreWarmer> {
public:
    glm::vec3 InitializeAtPos{2000.f, 2000.f, 2000.f};

    std::vector<PoolData>& CookObjects() { return _cookObjects; }
    // Pre-warms the entry now, then indexes it (replacing the template's entry and its first list
    // entry when it has one).
    void AddPrewarmEntry(const PoolData& data);
    // The indexed entry of a template, or null.
    const PoolData* Lookup(std::string_view templateId) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Prewarm(const PoolData& data) const;

    std::vector<PoolData> _cookObjects;
    std::map<std::string, PoolData, std::less<>> _lookup;
};

} // namespace stopgo::toolkit
