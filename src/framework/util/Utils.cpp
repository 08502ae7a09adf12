/*
 * Checks player names, takes camera screenshots and wraps two engine calls. Typing and cleaning
 * share one rule for names, which looks at a character together with its neighbours in UTF-16
 * units.
 */
#include "framework/util/Utils.h"

#include "engine/device/Device.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Font.h"

namespace Vantreel::Utils {
namespace {

constexpr char16_t Space = u' ';
constexpr char16_t Apostrophe = u'\'';

bool IsAllowedInName(std::u16string_view name, int index, char16_t character, const Ref<Font>& font) {
    if (Utf::IsLetterOrDigit(character)) {
        // Without a font no letter or digit is accepted.
        return font && font->HasCharacter(character);
    }
    // Keeps a separator from starting a name, and protects the lookup below, whose clamp needs at
    // least one unit.
    if (name.empty()) {
        return false;
    }
    // Positions past either end read the nearest character. For a space typed after "Bob" at index
    // 3, both neighbours read as 'b' and it is accepted.
    const auto at = [name](int position) { return name[std::clamp(position, 0, static_cast<int>(name.size()) - 1)]; };
    const auto isSeparator = [](char16_t neighbour) { return neighbour == Space || neighbour == Apostrophe; };
    if (isSeparator(at(index - 1))) {
        return false;
    }
    if (character == Space) {
        return !isSeparator(at(index + 1));
    }
    return character == Apostrophe && name.find(Apostrophe) == std::u16string_view::npos;
}

} // namespace

char16_t ValidateNameInput(std::string_view text, int charIndex, char16_t addedChar, Ref<Font> font) {
    return IsAllowedInName(Utf::ToUtf16(text), charIndex, addedChar, font) ? addedChar : u'\0';
}

std::string RemoveIllegalNameCharacters(std::string_view text, Ref<Font> font) {
    const std::u16string name = Utf::ToUtf16(text);
    std::u16string cleaned;
    for (int index = 0; index < std::ssize(name); ++index) {
        // Judged against the uncleaned text: in "A  B" each of the two spaces sees the other, so
        // both go. A space at either end sees itself and goes too.
        if (IsAllowedInName(name, index, name[index], font)) {
            cleaned += name[index];
        }
    }
    return Utf::ToUtf8(cleaned);
}

bool TakeScreenshot(Ref<RenderTexture> texture, Ref<Camera> camera) {
    if (!camera) {
        return false;
    }
    SceneObject& object = camera->GetSceneObject();
    // The old active state and target are copied here, before anything changes, and put back on
    // both ways out.
    const auto restore = [&, wasActive = object.ActiveSelf(), target = camera->TargetTexture] {
        camera->TargetTexture = target;
        object.SetActive(wasActive);
    };
    try {
        texture->Release();
        object.SetActive(true);
        camera->TargetTexture = texture;
        camera->Render();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

bool TweenIsNullOrInvalid(const Tween& tween) {
    // A reference cannot be null, which leaves only the inactive case to test.
    return !tween.IsActive();
}

void GCForceCollect() {
    Device::TrimHeap();
}

} // namespace Vantreel::Utils
