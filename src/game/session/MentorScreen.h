#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/loadout/MenuCharacter.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class RawImage;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;

/// A character who talks to the player through a speech bubble, while game time and the world's input stand still.
/// `Globals<MentorScreen>` creates it.
class MentorScreen final : public SceneBehaviour {
    REFLECTED(MentorScreen, SceneBehaviour);

public:
    /// One bubble of a dialogue.
    struct DialogueEntry {
        REFLECTED_VALUE(DialogueEntry);

        Ref<LocalizeTextAsset> TextToShow;
        /// Shown in turn.
        std::vector<WeakAssetReference> ImagesToShow;
        /// Seconds.
        float TimerPerImage = 0.0f;
    };

    /// A character's model for each side of the screen.
    struct MentorEntry {
        REFLECTED_VALUE(MentorEntry);

        WeakAssetReference Left;
        WeakAssetReference Right;
    };

    Ref<CanvasGroup> DarkBackground;
    Ref<LocalizeTextAssigner> TextBubbleRight;
    Ref<LocalizeTextAssigner> TextBubbleImageRight;
    Ref<Image> ImageRight;
    Ref<SceneObject> RightParent;
    Ref<LocalizeTextAssigner> TextBubbleLeft;
    Ref<LocalizeTextAssigner> TextBubbleImageLeft;
    Ref<Image> ImageLeft;
    Ref<SceneObject> LeftParent;
    Ref<RawImage> RTImageLeft;
    Ref<RawImage> RTImageRight;
    /// By mentor id.
    std::vector<MentorEntry> Mentors;

    /// Empty until the screen has been created.
    static Ref<MentorScreen> Instance() { return _Instance; }

    /// False, and nothing is shown, without a first text. With `doNotReallyClose` the screen stays up after its last
    /// text, for a dialogue that follows at once.
    bool Show(int mentorId, std::vector<DialogueEntry> entriesToShow, bool doNotReallyClose, bool isLeftSide,
              bool showDarkBackGround);
    bool Show(int mentorId, const std::vector<Ref<LocalizeTextAsset>>& textToShow, bool doNotReallyClose,
              bool isLeftSide, bool showDarkBackGround);

    /// False when there is none.
    bool ShowNextText();
    void ClickedSpeechBubble();
    void FadeOut();
    void Close();

    bool IsVisible() const;
    bool IsFakeClosed() const { return _IsFakeClosed; }
    /// For a menu that comes in front of the dialogue.
    void SetHiddenTemporary(bool hide);

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    void ShowMentor(int mentorId);
    bool ShowText(std::size_t index);
    Ref<Image> Picture() const { return _IsLeftSide ? ImageLeft : ImageRight; }
    void SuspendInput();
    void SetNextImage();
    void RestartAnimations();
    void UpdateTalking();
    void UpdateFade();

    static inline Ref<MentorScreen> _Instance;

    Ref<Animator> _UIAnimator;
    std::vector<DialogueEntry> _EntriesToShow;
    std::size_t _CurrentTextId = 0;
    std::optional<std::size_t> _CurrentImageID;
    bool _IsLeftSide = false;
    /// Set for as long as the screen keeps the input off.
    std::optional<bool> _WasInputActive;
    bool _UseFakeClose = false;
    bool _IsFakeClosed = false;
    bool _TempHidden = false;
    bool _IsFadingOut = false;
    /// What the character's animator is told next.
    int _TalkType = 0;
    // Real seconds.
    float _TalkTypeResetDelay = 0.0f;
    float _IgnoreClickTimer = 0.0f;
    float _ImageTimer = 0.0f;
    std::optional<float> _FadeTimer;
    Shared<MenuCharacter::LoadArgs> _Load;
};

} // namespace Vantreel
