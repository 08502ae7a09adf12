#pragma once

#include "framework/effects/AbstractEffectController.h"
#include "framework/effects/EffectHandle.h"

namespace Vantreel {

/// Plays other effects at its place, with its own effect's parameters: one of several, or all. They do not follow it.
class EffectCueController final : public AbstractEffectController {
    REFLECTED(EffectCueController, AbstractEffectController);

public:
    ENUM(EVariation, None = 0, Random = 2, Probability = 5, Parallel = 6);

    /// One choice. Content may write just the path of its template.
    struct Entry {
        REFLECTED_VALUE(Entry);

        Ref<SceneObject> Prefab;

        /// Per cent. What the entries leave of 100 is the chance that nothing plays.
        int Probability = 0;
    };

    EVariation Variation = EVariation::Random;
    std::vector<Entry> Playlist;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    /// An entry and its latest instance.
    struct EntryBinding : Entry {
        EffectHandle Handle;
    };

    void Play(EntryBinding& binding) const;
    void PlayByProbability();
    int EntryCount() const { return static_cast<int>(_Entries.size()); }

    std::vector<EntryBinding> _Entries;
};

} // namespace Vantreel
