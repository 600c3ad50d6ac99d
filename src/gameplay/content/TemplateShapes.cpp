/*
 * Creates the child objects that templates are assembled from and passes tables of builders on to
 * the template registry. A drawn shape is a plain node with a scale, a primitive mesh and a
 * palette material added.
 */
#include "gameplay/content/TemplateShapes.h"

#include "gameplay/content/LevelPalette.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/Templates.h"

#include <string>

namespace stopgo::gameplay {

void TemplateShapes::Register(std::span<const Builder> builders) {
    for (const auto& builder : builders) {
        platform::Templates::Register(std::string(builder.id), builder.build);
    }
}

platform::GameObject& TemplateShapes::Node(platform::GameObject& parent, const char* name, glm::vec3 position,
                                           glm::vec3 euler) {
    auto& node = platform::GameObject::Create(name, &parent.GetTransform());
    node.GetTransform().SetLocalPosition(position);
    node.GetTransform().SetLocalEulerAngles(euler);
    return node;
}

platform::GameObject& TemplateShapes::Shape(platform::GameObject& parent, const char* name,
                                            platform::PrimitiveType type, glm::vec3 position, glm::vec3 scale,
                                            std::string_view colour, glm::vec3 euler) {
    auto& shape = Node(parent, name, position, euler);
    // The scale is set on the shape itself, so anything parented to it would be stretched as well;
    // parts that must keep their proportions belong under an unscaled node.
    shape.GetTransform().SetLocalScale(scale);
    auto& renderer = shape.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(platform::PrimitiveMeshes::Get(type));
    // Shapes of one colour share this material, so changing it through one of them changes them
    // all.
    renderer.SetSharedMaterial(LevelPalette::Get(colour));
    return shape;
}

} // namespace stopgo::gameplay
