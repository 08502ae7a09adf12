#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without namespaces or enclosing classes, for logs and object names.
std::string SimpleTypeName(const std::type_info& type);

/// The name with its namespaces and enclosing classes, joined by dots.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

} // namespace Engine
