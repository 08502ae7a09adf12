/*
 * Fills a list chip from its model, keeps its glow running and opens its tooltip. SetModel stores
 * the model and writes it to the widgets that are set; after that WhenUpdated compares the wanted
 * glow with the running one, and UpdateGlowPosition moves it before drawing. ShouldGlow in the
 * model says whether a glow is wanted, while a valid _GlowHandle says that one exists. A tap fires
 * RemoveGlowEvent, through which other listening chips of the same zombie config lose their glow
 * too.
 */
#include "ui/island/HordeItemElement.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/skills/VerticalProgression.h"
#include "metagame/island/Island.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIManager.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(HordeItemElement, type) {
    type.FIELD(Image).FIELD(OverlayImage).FIELD(BossHighlight).FIELD(_GlowEffect).FIELD(_GlowEffectAttachment);
    type.FIELD(AmountText).FIELD(MutationTitle).HANDLER(EXTERN_OnTriggerTooltip);
}

namespace {

/// Where a stopped glow waits for its pool, out of sight.
constexpr Vector3 ParkedGlowPosition{10000, 10000, 10000};

bool IsBoss(const Ref<ZombieConfig>& config) {
    // The search is case-sensitive and matches anywhere in the name: "MiniBoss01" counts,
    // "miniboss" does not. A null config is no boss.
    return config && config->Name().find("Boss") != std::string::npos;
}

} // namespace

HordeItemModel::HordeItemModel(Ref<Engine::Canvas> canvas, Ref<Engine::Sprite> sprite, int amount,
                               std::string toolTipTitle, std::string toolTipDescription,
                               Ref<ZombieConfig> relatedConfig, bool shouldGlow)
    : HordeItemModel(canvas, sprite, amount, std::move(toolTipTitle), std::move(toolTipDescription), Color::Clear,
                     relatedConfig, shouldGlow) {}

// The highlight is worked out once, here; a later change of RelatedZombieConfig does not update
// it.
HordeItemModel::HordeItemModel(Ref<Engine::Canvas> canvas, Ref<Engine::Sprite> sprite, int amount,
                               std::string toolTipTitle, std::string toolTipDescription, Color overlayColor,
                               Ref<ZombieConfig> relatedConfig, bool shouldGlow)
    : Canvas(canvas),
      Sprite(sprite),
      Amount(amount),
      ShouldGlow(shouldGlow),
      OverlayColor(overlayColor),
      ToolTipTitle(std::move(toolTipTitle)),
      ToolTipDescription(std::move(toolTipDescription)),
      RelatedZombieConfig(relatedConfig),
      ShouldHighlight(IsBoss(relatedConfig)) {}

void HordeItemElement::SetModel(const Model& model) {
    _Model = model;
    // Must come before StartGlow, which overwrites _GlowHandle: an effect still playing could then
    // no longer be stopped through it.
    StopGlow();
    if (_Model.ShouldGlow) {
        Signal<RemoveGlowEvent>::Event += {this, &HordeItemElement::OnRemoveGlowEvent};
        // A glow that cannot be made must not leave the previous item's picture and texts on the chip.
        StartGlow();
    }
    if (Image) {
        Image->SetSprite(_Model.Sprite);
    }
    if (AmountText) {
        AmountText->SetText(_Model.Amount);
    }
    if (MutationTitle) {
        MutationTitle->SetText(_Model.ToolTipTitle);
    }
    if (OverlayImage) {
        OverlayImage->SetColor(_Model.OverlayColor);
    }
    if (BossHighlight) {
        BossHighlight->SetActive(_Model.ShouldHighlight);
    }
}

// Returns true only if the effect was made and began to play. If the handle stays invalid,
// UpdateGlow tries again on a later update.
bool HordeItemElement::StartGlow() {
    const Transform& transform = GetTransform();
    _GlowHandle = EffectManager::CreateInstance(_GlowEffect, transform.Position(), transform.Rotation());
    return _GlowHandle.IsValid() && _GlowHandle.Play();
}

void HordeItemElement::StopGlow() {
    if (!_GlowHandle.IsValid()) {
        return;
    }
    // The move has to come before the handle is reset, as the effect is out of reach afterwards.
    _GlowHandle.SetPosition(ParkedGlowPosition);
    _GlowHandle.Stop(true);
    _GlowHandle = {};
}

void HordeItemElement::WhenUpdated() {
    UpdateGlow();
}

void HordeItemElement::UpdateGlow() {
    if (_Model.ShouldGlow && !UIManager::ActivePopup() && !UIManager::ActiveSideMenu()) {
        const bool shouldBeOn = !UIManager::TopmostActiveSubMenu();
        // Acts only on a difference, so a running glow is not restarted on each update. An active
        // submenu turns it off here, a popup or side menu in the branch below.
        if (shouldBeOn != _GlowHandle.IsValid()) {
            StopGlow();
            if (shouldBeOn) {
                StartGlow();
            }
        }
    } else if (_GlowHandle.IsValid()) {
        StopGlow();
    }
}

// StartGlow places the effect at the chip's own transform; from the next drawing on it follows the
// attachment, if one is set.
void HordeItemElement::UpdateGlowPosition() {
    if (_GlowHandle.IsValid() && _GlowEffectAttachment) {
        _GlowHandle.SetPosition(_GlowEffectAttachment->Position());
    }
}

void HordeItemElement::OnRemoveGlowEvent(const RemoveGlowEvent& event) {
    if (!_Model.ShouldGlow || _Model.RelatedZombieConfig != event.ZombieConfig()) {
        return;
    }
    // The flag goes first: UpdateGlow ends the effect because it finds ShouldGlow false.
    _Model.ShouldNotGlow();
    Signal<RemoveGlowEvent>::Event -= {this, &HordeItemElement::OnRemoveGlowEvent};
    UpdateGlow();
}

void HordeItemElement::EXTERN_OnTriggerTooltip() {
    // Without both texts, or a camera to place the tooltip by, the tap does nothing and the glow
    // stays.
    if (_Model.ToolTipTitle.empty() || _Model.ToolTipDescription.empty() || !_Model.Canvas ||
        !_Model.Canvas->WorldCamera()) {
        return;
    }
    StopGlow();
    // ShouldNotGlow below clears the flag, so a second tap on the same model fires no event.
    if (_Model.ShouldGlow) {
        Signal<>::Fire(RemoveGlowEvent{_Model.RelatedZombieConfig});
        Signal<RemoveGlowEvent>::Event -= {this, &HordeItemElement::OnRemoveGlowEvent};
    }
    _Model.ShouldNotGlow();

    TooltipData tooltip{.SpawnerCanvas = _Model.Canvas,
                        .Title = _Model.ToolTipTitle,
                        .Desc = _Model.ToolTipDescription,
                        .Position = _Model.Canvas->WorldCamera()->WorldToScreenPoint(GetTransform().Position()),
                        .BGHandler = true,
                        .RefObject = &GetSceneObject(),
                        .CloseOnRelease = true};
    if (const Ref<ZombieConfig> zombie = _Model.RelatedZombieConfig) {
        tooltip.ProCons = zombie->ProsAndCons;
        tooltip.Hitpoints = static_cast<int>(VerticalProgressionExtensions::GetProgression(
            zombie->Health, *zombie, Island::Client().ZombieLevel(), 0, true));
    }
    const Ref<HordeInfoDialog> dialog = HordeInfoDialog::Instance();
    // A chip on the info dialog's own canvas gets a fixed alignment; elsewhere the tooltip keeps
    // its default.
    if (dialog && dialog->GetCanvas() == _Model.Canvas) {
        tooltip.ForceAlignment = TooltipData::EAlignmentState::CenterLeft;
    }
    DefaultTooltip::Show(std::move(tooltip));
}

void HordeItemElement::WhenEnabled() {
    Super::WhenEnabled();
    Canvas::BeforeDrawing() += {this, &HordeItemElement::UpdateGlowPosition};
}

void HordeItemElement::WhenDisabled() {
    Super::WhenDisabled();
    Canvas::BeforeDrawing() -= {this, &HordeItemElement::UpdateGlowPosition};
    // With the drawing hook gone nothing would move the glow any more, so it ends with it.
    StopGlow();
}

} // namespace Vantreel
