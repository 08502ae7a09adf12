/*
 * Shows a banner for each fulfilled achievement that is not hidden, listening from creation to
 * destruction, and closes it from WhenUpdated. OnShowing resets the timer, so every showing gets
 * its full duration.
 */
#include "ui/system/social/AchievementPopup.h"

#include "engine/rendering/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/Achievement.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(AchievementPopup, type) {
    type.FIELD(ShowDurationSecs)
        .FIELD(Title)
        .FIELD(_RatingImage)
        .FIELD(_BronzeSprite)
        .FIELD(_SilverSprite)
        .FIELD(_GoldSprite)
        .FIELD(AchievementUnlockSound)
        .FIELD(PosTween);
}

void AchievementPopup::WhenCreated() {
    Super::WhenCreated();
    // The subscription has to outlive scene loads just as the object does; WhenDestroyed removes
    // it.
    Signal<AchievementFulFilledEvent>::Event += DontUnregisterOnLoad(this, &AchievementPopup::OnFulfilled);
    Utils::SafeDontDestroyOnLoad(&GetSceneObject(), true);
}

void AchievementPopup::WhenDestroyed() {
    Signal<AchievementFulFilledEvent>::Event -= {this, &AchievementPopup::OnFulfilled};
    Super::WhenDestroyed();
}

void AchievementPopup::OnFulfilled(const AchievementFulFilledEvent& event) {
    if (event.FulFilledAchievement && !event.FulFilledAchievement->IsHidden()) {
        Show(event.FulFilledAchievement);
    }
}

void AchievementPopup::OnShowing(const Shared<Achievement>& achievement) {
    SoundManager::Play(AchievementUnlockSound, Vector3());
    Super::OnShowing(achievement);
    for (const Ref<LocalizeTextAssigner> label : Title) {
        label->SetLoca(achievement->TitleAsset());
    }
    const int remaining = achievement->GetTierCount() - achievement->CurrentTierIndex();
    // With three tiers, a current index of 0 leaves 3 and picks bronze, 1 picks silver and 2 gold.
    const WeakAssetReference& medal = remaining >= 3 ? _BronzeSprite : remaining == 2 ? _SilverSprite : _GoldSprite;
    if (_RatingImage && !medal.IsNullOrEmpty()) {
        _RatingImage->SetSprite(medal.Load<Sprite>());
    }
    _AutoCloseTimer = 0;
}

void AchievementPopup::WhenUpdated() {
    // Time spent sliding in or out does not count.
    if (Visibility() != EMenuVisibility::Shown) {
        return;
    }
    // A frame of 0.5 seconds adds only 0.033, so a duration of 5 seconds takes at least 152
    // frames.
    _AutoCloseTimer += std::min(Time::UnscaledDeltaTime(), MaxTimerStep);
    if (_AutoCloseTimer >= ShowDurationSecs) {
        Close();
    }
}

} // namespace Vantreel
