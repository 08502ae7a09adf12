#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A mark that selects entries of parameter cues, such as a hero's skin. It has no settings: the asset is the identity.
class SoundParameter final : public DataAsset {
    REFLECTED(SoundParameter, DataAsset);

public:
    /// Those of the play request that is being served.
    static inline std::vector<Ref<SoundParameter>> Params;

    /// Those that hold for every request.
    static inline std::vector<Ref<SoundParameter>> GlobalParams;

    /// Whether either list has it. While both are empty, every parameter matches.
    static bool IsMatch(Ref<SoundParameter> param);
    static bool IsMatch(Ref<SoundParameter> param, const std::vector<Ref<SoundParameter>>& table);
};

} // namespace Vantreel
