#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/HashString.h"

namespace Vantreel {

/// How a configuration names one animation and its variations. Content may write just the name, or a list of names.
struct AnimationsProperty {
    REFLECTED_VALUE(AnimationsProperty);

    AnimationsProperty() = default;
    AnimationsProperty(std::initializer_list<std::string> animationStateNames) : Names(animationStateNames) {}

    /// Clip assets, whose files are called "Model@State".
    std::vector<WeakAssetReference> Animations;
    std::vector<std::string> Names;
    /// Set it after changing the lists.
    mutable bool CacheDirty = false;

    /// The states of `Animations`, then `Names`.
    const std::vector<HashString>& AnimationNames() const;
    int Variations() const { return static_cast<int>(AnimationNames().size()); }
    bool HasAny() const { return Variations() > 0; }
    bool Contains(HashString animationName) const;

    /// A random variation; the empty name when there is none.
    HashString Get() const;
    /// Any number picks a variation: its sign is dropped and it wraps around.
    HashString Get(int variation) const;

    bool ReadContent(const Json& json, ContentReader& reader);

private:
    std::vector<HashString> HashNames() const;

    mutable std::optional<std::vector<HashString>> _CachedNames;
};

} // namespace Vantreel
