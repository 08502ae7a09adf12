/*
 * Takes asset paths apart. The parts are views into the text passed in, not copies, so they are
 * valid only as long as that text. Folder splits at the last slash, and the file name, extension
 * and kind checks build on that split.
 */
#include "engine/content/AssetPath.h"

namespace Engine::AssetPath {

std::string_view Folder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view FileName(std::string_view path) {
    return path.substr(Folder(path).size());
}

std::string_view NameWithoutExtension(std::string_view path) {
    const std::string_view name = FileName(path);
    // Without a dot, rfind gives npos and the whole name stays; "Main.old.scene" gives "Main.old".
    return name.substr(0, name.rfind('.'));
}

std::string_view Extension(std::string_view path) {
    const std::string_view name = FileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

bool IsTemplate(std::string_view path) {
    return Extension(path) == TemplateExtension;
}

bool IsScene(std::string_view path) {
    return Extension(path) == SceneExtension;
}

bool IsWellFormed(std::string_view path) {
    return (path.starts_with(AssetsFolder) || path.starts_with(ResourcesFolder)) && !Extension(path).empty();
}

} // namespace Engine::AssetPath
