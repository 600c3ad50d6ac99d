#pragma once

#include <type_traits>

namespace stopgo::platform::di {

// A per-type identity that needs no RTTI: the address of a variable that exists once per type.
using TypeId = const void*;

namespace detail {
template <class T> struct TypeTag { static constexpr char id = 0; };
} // namespace detail

// cv and reference qualifiers do not make a different type to the container.
template <class T> constexpr TypeId TypeIdOf() {
    return &detail::TypeTag<std::remove_cvref_t<T>>::id;
}

} // namespace stopgo::platform::di
