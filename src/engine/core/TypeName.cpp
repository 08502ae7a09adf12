/*
 * Turns the compiler's type information into readable names. Both public functions start from the
 * demangled name and then either replace or cut off the qualifiers.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {
namespace {

std::string Demangled(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free` as the deleter. It returns
    // null on failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    // Each search resumes at the dot just written, so "A::B::C" becomes "A.B.C" in one pass.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = Demangled(type);
    size_t start = 0;
    int templateDepth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++templateDepth;
        } else if (name[i] == '>') {
            --templateDepth;
        } else if (name[i] == ':' && templateDepth == 0) {
            // Colons inside template arguments do not count: "Engine::Ref<Engine::Mesh>" gives
            // "Ref<Engine::Mesh>", as the last colon at depth 0 is at index 7 and the name starts
            // at 8.
            start = i + 1;
        }
    }
    return name.substr(start);
}

} // namespace Engine
