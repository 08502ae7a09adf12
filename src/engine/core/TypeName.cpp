#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace Engine {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();

    size_t start = 0;
    int templateDepth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++templateDepth;
        } else if (name[i] == '>') {
            --templateDepth;
        } else if (name[i] == ':' && templateDepth == 0) {
            start = i + 1;
        }
    }
    return std::string(name.substr(start));
}

} // namespace Engine
