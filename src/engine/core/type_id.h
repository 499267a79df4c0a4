#pragma once

#include <string>
#include <typeinfo>

namespace holdout {

/// Tells types apart at the price of comparing two pointers.
using TypeId = const void*;

template <class T>
inline constexpr char kTypeAnchor = 0;

template <class T>
inline constexpr TypeId kTypeId = &kTypeAnchor<T>;

/// The type's name as written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace holdout
