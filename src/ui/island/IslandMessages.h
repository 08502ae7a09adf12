#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/hud/WorldWidget.h"

namespace Engine {
class CanvasGroup;
}

namespace Vantreel {

class IslandObjectView;
class LocalizeTextAssigner;
class UIButtonBase;

/// The one panel over an island object from which the player sends a predefined message ping to the others on the
/// island. A message goes out even when the panel has faded before the server was free.
class IslandMessages final : public WorldWidget {
    REFLECTED(IslandMessages, WorldWidget);

public:
    /// The device keys of the spam protection.
    static constexpr std::string_view LastPostedMessageKey = "LastPostedMessage";

    /// One a message option.
    std::vector<Ref<UIButtonBase>> Buttons;
    std::vector<Ref<LocalizeTextAssigner>> TextAssigner;

    /// Made inactive on first use; empty when it cannot be made.
    static Ref<IslandMessages> Instance();
    /// Not on the tutorial island.
    static void Show(Ref<Transform> target, Ref<IslandObjectView> view);
    /// Closes the panel when it exists and is showing.
    static void Hide();
    static bool IsShowing();
    static bool IsShowingView(Ref<IslandObjectView> view);
    static void DestroyInstance();
    /// The option list that fits the kind of view; empty, with an error, for any other kind.
    static std::vector<WeakAssetReference> OptionsFor(const IslandObjectView& view);

    Ref<IslandObjectView> TargetView() const { return _TargetView; }

    void MessageClicked(int index);
    void HideDelayed();

    /// Sends one message, waiting up to 5 s for the island's requests to be free; it runs on the global routine
    /// runner, so that it outlives the panel's closing.
    static Routine SendMessage(std::string objectId, std::string messageId);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenUpdated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;

private:
    void ShowInt(Ref<Transform> target, Ref<IslandObjectView> view);
    void FollowTarget();

    static inline Ref<IslandMessages> _Instance;

    Ref<CanvasGroup> _CanvasGr;
    Ref<IslandObjectView> _TargetView;
    std::vector<WeakAssetReference> _Assets;
    bool _FadeOut = false;
    std::int64_t _IgnoreTapHideUntilFrame = -1;
    std::int64_t _HideOnFrame = -1;
};

} // namespace Vantreel
