/*
 * Resolves configured clips and names into one list of hashed names, and picks from it by number
 * or at random. Look-ups go through `AnimationNames`, which builds the list on first use and again
 * after `CacheDirty` is set. Even these const calls may therefore replace the list, which ends the
 * use of references into it.
 */
#include "framework/util/AnimationsProperty.h"

#include "engine/content/ContentReader.h"
#include "engine/json/Json.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {

namespace {

SeededRandom variationRandom{34};

} // namespace

REFLECT(AnimationsProperty, type) {
    type.FIELD(Animations).FIELD(Names).FIELD(CacheDirty);
}

const std::vector<HashString>& AnimationsProperty::AnimationNames() const {
    // The exchange comes first so that the flag is cleared on the first build too; otherwise the
    // next call would build again.
    if (std::exchange(CacheDirty, false) || !_CachedNames) {
        _CachedNames = HashNames();
    }
    return *_CachedNames;
}

bool AnimationsProperty::Contains(HashString animationName) const {
    return std::ranges::count(AnimationNames(), animationName) > 0;
}

HashString AnimationsProperty::Get() const {
    return Get(ZSystemRandomExtension::Range(variationRandom, 0, Variations()));
}

HashString AnimationsProperty::Get(int variation) const {
    // The remainder is taken before the sign is dropped: of 3 variations, both 4 and -4 pick index
    // 1. `HasAny` guards against a remainder by 0.
    return HasAny() ? AnimationNames()[static_cast<std::size_t>(std::abs(variation % Variations()))] : HashString();
}

bool AnimationsProperty::ReadContent(const Json& json, ContentReader& reader) {
    if (json.IsString()) {
        Names = {json.AsString()};
    } else if (json.IsArray()) {
        Names = reader.Read<std::vector<std::string>>(json);
    }
    return json.IsString() || json.IsArray();
}

std::vector<HashString> AnimationsProperty::HashNames() const {
    std::vector<HashString> hashes;
    for (const WeakAssetReference& clip : Animations) {
        const std::string fileName = ContentManager::GetAssetNameWithoutExtension(clip);
        const std::size_t separator = fileName.find('@');
        // "Walker@Run" yields "Run". A file name with no "@", or with nothing after it, adds no
        // entry, so the list can be shorter than `Animations`.
        if (separator != std::string::npos && separator + 1 < fileName.size()) {
            hashes.emplace_back(fileName.substr(separator + 1));
        }
    }
    hashes.insert(hashes.end(), Names.begin(), Names.end());
    return hashes;
}

} // namespace Vantreel
