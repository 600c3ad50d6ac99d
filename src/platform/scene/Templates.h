#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

class GameObject;
class Transform;
namespace di {
class Scope;
}

// Templates are code factories registered under an id: the factory fills a fresh root object with
// components and children. Instantiate injects every component through the container (Construct)
// before any of them runs Awake.
class Templates {
public:
    using Factory = std::function<void(GameObject& root)>;

    static void Register(std::string id, Factory factory);
    static bool Has(std::string_view id);
    static std::vector<std::string> Ids();

    // Builds a copy under parent (null: scene root). Returns null, with an error line, for an unknown id.
    static GameObject* Instantiate(std::string_view id, Transform* parent = nullptr, di::Scope* scope = nullptr);
    // Builds an object from an ad-hoc factory the same way (tests, generated content).
    static GameObject& Build(std::string name, const Factory& factory, Transform* parent = nullptr,
                             di::Scope* scope = nullptr);
};

} // namespace stopgo::platform
