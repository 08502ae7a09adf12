#pragma once

#include "engine/tween/Tween.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class UIButton;

/// One level button of the camp level track.
struct CampLevelElementModel {
    ENUM(ProgressState, Progressed, Upcoming);

    int Level = 0;
    ProgressState State = ProgressState::Progressed;
    bool Selected = false;
    bool Selectable = false;

    CampLevelElementModel() = default;
    CampLevelElementModel(int lvl, ProgressState state, bool selected, bool selectable)
        : Level(lvl), State(state), Selected(selected), Selectable(selectable) {}
};

/// A level button of the camp level track: its number, a reached or upcoming look, and a larger size when selected.
class CampLevelElement final : public UIListElement<CampLevelElementModel> {
    REFLECTED(CampLevelElement, UIListElement<CampLevelElementModel>);

public:
    using Model = CampLevelElementModel;
    using ProgressState = CampLevelElementModel::ProgressState;

    static constexpr float SelectedScale = 1.5f;
    /// Seconds of the change of size.
    static constexpr float ScaleSeconds = 0.25f;

    ActivityStateProperty<ProgressState> ProgressActivityState;
    std::vector<Ref<UIButton>> Buttons;

    void SetModel(const Model& model) override;

    ProgressState ShownState() const { return _ProgressState.State(); }

private:
    void WhenCreated() override;
    void Init();

    ActivityState<ProgressState> _ProgressState;
    Model _Model;
};

/// What a camp level brings.
struct CampLevelContentModel {
    Ref<Sprite> Image{};
    std::string Title{};
    std::string Desc{};

    CampLevelContentModel() = default;
    CampLevelContentModel(std::string title, std::string desc, Ref<Sprite> img)
        : Image(std::move(img)), Title(std::move(title)), Desc(std::move(desc)) {}
};

/// One thing that a camp level brings, with picture, title and description, fading in over half a second.
class CampLevelContentElement final : public UIListElement<CampLevelContentModel> {
    REFLECTED(CampLevelContentElement, UIListElement<CampLevelContentModel>);

public:
    using Model = CampLevelContentModel;

    /// Alpha per second of the fade-in.
    static constexpr float FadeInSpeed = 2.0f;

    Ref<LocalizeTextAssigner> Title;
    Ref<LocalizeTextAssigner> Desc;
    Ref<Image> Img;
    Ref<CanvasGroup> CanvasGr;

    void SetModel(const Model& model) override;
    /// Does nothing.
    void OnClick() {}

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
