#pragma once

#include "engine/core/Ref.h"
#include "framework/Vantreel.h"
#include "framework/util/TextUtils.h"

namespace Engine {
class Camera;
class Font;
class RenderTexture;
class Tween;
} // namespace Engine

/// The utilities that work on engine objects; those that need only text are in TextUtils.h.
namespace Vantreel::Utils {

/// The validator of player-name fields: gives the character to insert at UTF-16 position `charIndex`, or 0.
/// A name has letters and digits that the font can show, single inner spaces and at most one apostrophe.
char16_t ValidateNameInput(std::string_view text, int charIndex, char16_t addedChar, Ref<Font> font);

/// Keeps the characters that `ValidateNameInput` accepts in their place. No apostrophe is, since it sees itself.
std::string RemoveIllegalNameCharacters(std::string_view text, Ref<Font> font);

/// Renders the camera once into the texture, even if it is inactive, and leaves it as it was. False without a camera.
bool TakeScreenshot(Ref<RenderTexture> texture, Ref<Camera> camera);

bool TweenIsNullOrInvalid(const Tween& tween);

/// Objects are freed as they go, so all that is left to do is to hand unused memory back to the system.
void GCForceCollect();

} // namespace Vantreel::Utils
