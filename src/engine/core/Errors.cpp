/*
 * Turns an exception and the chain nested in it into one line of text, the two overloads calling
 * each other once per level.
 */
#include "engine/core/Errors.h"

#include "engine/core/TypeName.h"

namespace Engine {

std::string Describe(const std::exception& exception) {
    std::string text = SimpleTypeName(typeid(exception)) + ": " + exception.what();
    const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
    // The pointer is null when the nesting exception was made while no other was being handled.
    if (nested && nested->nested_ptr()) {
        text += " ---> " + Describe(nested->nested_ptr());
    }
    return text;
}

std::string Describe(const std::exception_ptr& exception) {
    if (!exception) {
        return {};
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return Describe(caught);
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace Engine
