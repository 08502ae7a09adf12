/*
 * Cuts a declaration's source path and name into the parts that order sites and that log messages
 * show. The results are views into the caller's text, which must outlive the site.
 */
#include "framework/core/Declaration.h"

namespace Vantreel {
namespace {

constexpr std::string_view ScopeMark = "::";

std::string_view After(std::string_view text, std::string_view separator) {
    const std::size_t index = text.rfind(separator);
    return index == std::string_view::npos ? text : text.substr(index + separator.size());
}

std::string_view Before(std::string_view text, std::string_view separator) {
    return text.substr(0, text.rfind(separator));
}

} // namespace

DeclarationSite::DeclarationSite(const char* name, const char* path, int line)
    : _File(Before(After(path, "/"), ".")), _Line(line), _Name(name) {}

// "Game::Hero::Player" gives "Hero"; plain "Player" gives the file, which is "Actor" for
// "src/Actor.cpp".
std::string_view DeclarationSite::Owner() const {
    return Member() == _Name ? _File : After(Before(_Name, ScopeMark), ScopeMark);
}

std::string_view DeclarationSite::Member() const {
    return After(_Name, ScopeMark);
}

} // namespace Vantreel
