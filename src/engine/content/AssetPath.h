#pragma once

#include <string>
#include <string_view>

/// The parts of an asset path such as "Assets/GUI/Window.prefab".
namespace Engine::AssetPath {

inline constexpr std::string_view AssetsFolder = "Assets/";
/// What lies here is built into the program, and is loaded through `Resources`.
inline constexpr std::string_view ResourcesFolder = "Resources/";

inline constexpr std::string_view TemplateExtension = "prefab";
inline constexpr std::string_view SceneExtension = "scene";

/// Everything up to and including the last "/"; empty when there is none.
std::string_view Folder(std::string_view path);
std::string_view FileName(std::string_view path);
std::string_view NameWithoutExtension(std::string_view path);
/// What follows the last "." of the file name; empty when there is none.
std::string_view Extension(std::string_view path);

bool IsTemplate(std::string_view path);
bool IsScene(std::string_view path);
/// True for a path below one of the two top folders, with an extension.
bool IsWellFormed(std::string_view path);

} // namespace Engine::AssetPath
