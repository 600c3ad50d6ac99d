#pragma once

#include <string>
#include <vector>

namespace stopgo::tools {

// One sound group as the game asks for it, with the variation each play draws from.
struct GroupEntry {
    std::string name;
    std::vector<std::string> clips;
    float volumeMin = 1.f;
    float volumeMax = 1.f;
    float pitchMin = 1.f;
    float pitchMax = 1.f;
};

// Every group the game plays (the names game code uses) and a few for scene wiring.
std::vector<GroupEntry> GroupBook();

// {"groups": [...]} with one group a line, numbers in shortest form.
std::string GroupsJson(const std::vector<GroupEntry>& groups);

} // namespace stopgo::tools
