/*
 * Polls the spawner on update and rewrites the wave labels when its wave index rises above the one
 * last shown. The same step announces the last or the half-way wave, so a wave is announced at
 * most once.
 */
#include "ui/hud/meters/WaveInfoView.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

namespace {

void Announce(Ref<LocalizeTextAsset> text, TextNotificationDuration duration) {
    TextNotification::Show({Localize(text), duration, TextNotificationSize::Small, false, false});
}

} // namespace

REFLECT(WaveInfoView, type) {
    type.FIELD(CurrentWaveText).FIELD(MaxWaveText);
}

void WaveInfoView::WhenCreated() {
    if (!GameMain::GetSpawner()) {
        GetSceneObject().SetActive(false);
    }
}

void WaveInfoView::WhenUpdated() {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    // The initial _ShownWave is the smallest int, so the first wave index above it gets through, 0
    // included.
    if (!spawner || spawner->Wave() <= _ShownWave) {
        return;
    }

    _ShownWave = spawner->Wave();
    const int waveCount = spawner->WaveCount();
    CurrentWaveText->SetText(std::to_string(_ShownWave + 1));
    if (MaxWaveText) {
        MaxWaveText->SetText(Format("/{0}", waveCount));
    }

    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    // The last wave is tested first: with 2 waves, index 1 meets both conditions (1 + 1 == 2 and 1
    // == 2 / 2) and only the last-wave text appears.
    if (waveCount > 0 && _ShownWave + 1 == waveCount) {
        Announce(texts->TextNotification_LastWave, TextNotificationDuration::ExtraLong);
    } else if (_ShownWave == waveCount / 2) {
        Announce(texts->TextNotification_Halfway, TextNotificationDuration::Long);
    }
}

} // namespace Vantreel
