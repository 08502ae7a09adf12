/*
 * Gives code one constant for each tag string, so that the spelling is fixed in a single place.
 * Comparing string views is case-sensitive, so a letter changed here no longer matches objects
 * already tagged in content.
 */
#pragma once

#include <string_view>

/// The tags that content gives to scene objects.
namespace Vantreel::EngineTags {

inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Buildable = "Buildable";
inline constexpr std::string_view StaticBlocker = "StaticBlocker";
inline constexpr std::string_view StateSystemIgnore = "StateSystemIgnore";
inline constexpr std::string_view SunLight = "SunLight";
inline constexpr std::string_view UICamera = "UICamera";
inline constexpr std::string_view SceneRoot = "SceneRoot";
inline constexpr std::string_view Render2TextureIgnore = "Render2TextureIgnore";
inline constexpr std::string_view IgnoredByVerifier = "IgnoredByVerifier";

} // namespace Vantreel::EngineTags
