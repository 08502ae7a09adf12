/*
 * Keeps a queue of short texts and plays them one after another as a tween that grows, holds and
 * blows up the label. Show puts a text into the queue and asks for the menu to open if it is not
 * open yet. From then on WhenUpdated drives everything: whenever nothing plays, it takes the next
 * text from the front, or closes the menu when the queue is empty. Interrupting therefore just
 * stops the label and rearranges the queue.
 */
#include "ui/system/TextNotification.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/TextLabel.h"
#include "ui/hud/ResultScreenMenu.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"

namespace Vantreel {
namespace {

constexpr std::array ScaleBySize{0.5f, 0.75f, 1.0f};
// Indexed by TextNotificationDuration. Normal gives 0.25 / 2 = 0.125 seconds a step, so 0.375 for
// the three steps; ExtraLong gives 0.25 / 0.4 = 0.625, so 1.875.
constexpr std::array SpeedByDuration{3.0f, 2.0f, 1.2f, 0.4f};
/// Growing in, holding and blowing up each take one step.
constexpr float StepSecondsAtSpeedOne = 0.25f;
constexpr float BlownUpScale = 2;

template <class Menu>
bool IsUp() {
    const Ref<Menu> menu = Menu::Instance();
    return menu && menu->ShowingOrShown();
}

} // namespace

REFLECT(TextNotification, type) {
    type.FIELD(Text).FIELD(Body);
}

void TextNotification::Show(const TextNotificationArgs& args) {
    const Ref<TextNotification> menu = Instance();
    if (!menu) {
        return;
    }
    menu->Enqueue(args);
    // Enqueue may have dropped the text, so the queue is checked first. The exchange lets one
    // request through until OnShowing clears the flag.
    if (!menu->_Queue.empty() && !menu->IsOpen() && !std::exchange(menu->_IsOpening, true)) {
        Super::Show({});
    }
}

bool TextNotification::IsPlaying() const {
    return Text->GetSceneObject().ActiveSelf() && _Sequence.IsPlaying();
}

bool TextNotification::IsOpen() const {
    return Visibility() == EMenuVisibility::Showing || Visibility() == EMenuVisibility::Shown;
}

void TextNotification::WhenUpdated() {
    if (IsOpen() && !IsPlaying()) {
        ActivateNextNotification();
    }
}

void TextNotification::OnShowing(const TextNotificationArgs& args) {
    Super::OnShowing(args);
    _IsOpening = false;
    // Show opens the menu with empty arguments, which Enqueue drops, so its text is not queued
    // twice.
    Enqueue(args);
}

void TextNotification::Enqueue(const TextNotificationArgs& args) {
    // Texts that come while either result screen is up are dropped, not kept for later.
    if (args.Text.empty() || IsUp<VictoryDefeatSplashScreen>() || IsUp<ResultScreenMenu>()) {
        return;
    }
    if (Text->Text() == args.Text) {
        if (!args.InterruptSelf) {
            return;
        }
        InterruptInternal(args.Text);
    }

    if (args.InterruptOthers) {
        DeactivateNotification();
        // Removes waiting copies of this text, so that the push to the front leaves just one.
        InterruptInternal(args.Text);
        _Queue.push_front(args);
    } else if (std::ranges::find(_Queue, args.Text, &TextNotificationArgs::Text) == _Queue.end()) {
        _Queue.push_back(args);
    }
}

void TextNotification::InterruptInternal(const std::string& text) {
    std::erase_if(_Queue, [&](const TextNotificationArgs& queued) { return queued.Text == text; });
    if (Text->Text() == text) {
        DeactivateNotification();
    }
}

void TextNotification::ActivateNextNotification() {
    if (_Queue.empty()) {
        DeactivateNotification();
        Close();
        return;
    }
    // Moved out first, because pop_front destroys the element.
    const TextNotificationArgs next = std::move(_Queue.front());
    _Queue.pop_front();
    ActivateNotification(next);
}

void TextNotification::ActivateNotification(const TextNotificationArgs& notification) {
    const float scale = ScaleBySize.at(ToInt(notification.Size));
    const float step = StepSecondsAtSpeedOne / SpeedByDuration.at(ToInt(notification.Duration));

    Transform& label = Text->GetTransform();
    Text->SetText(notification.Text);
    Text->GetSceneObject().SetActive(true);
    Body->SetLocalScale({scale, scale, 1});
    label.SetLocalScale(Vector3::Zero);
    Text->SetAlpha(0);

    _Sequence = Tweens::Sequence()
                    .Append(Tweens::Fade(Text, 1, step))
                    .Join(Tweens::Scale(label, 1.0f, step))
                    .AppendInterval(step)
                    .Append(Tweens::Scale(label, BlownUpScale, step))
                    .Join(Tweens::Fade(Text, 0, step));
}

void TextNotification::DeactivateNotification() {
    if (Text->GetSceneObject().ActiveSelf()) {
        Text->SetText("");
        Text->GetSceneObject().SetActive(false);
        _Sequence.Kill();
    }
}

} // namespace Vantreel
