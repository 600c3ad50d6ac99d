/*
 * Compile-time tests that let the reader and the writer choose a branch for a field's type. Each
 * primary template answers false and a partial specialization answers true for the matching
 * family.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace stopgo::platform::json_detail {

// Which container or math type a field is, for the record reader and writer.
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
// Only std::string keys match, as JSON object keys are strings; comparator and allocator are free.
template <class E, class C, class A>
struct IsStringMap<std::map<std::string, E, C, A>> : std::true_type {};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class S, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, S, Q>> : std::true_type {};

template <class T>
struct IsGlmQuat : std::false_type {};
template <class S, glm::qualifier Q>
struct IsGlmQuat<glm::qua<S, Q>> : std::true_type {};

// Indexed by vector component, so the order must match glm's operator[].
inline constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// Depends on T so that a static_assert on it fires only when its branch is instantiated.
template <class T>
inline constexpr bool kAlwaysFalse = false;

} // namespace stopgo::platform::json_detail
