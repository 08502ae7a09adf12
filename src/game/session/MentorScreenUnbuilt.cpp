/*
 * Supplies weak definitions of the mentor screen's methods, so that code which calls them can link
 * and a call shows which method it reached. Each body passes its own qualified name to
 * `NotBuiltYet`, and a method with a result then returns a value-initialised one. A linker prefers
 * an ordinary definition to a weak one, so implementing a method elsewhere replaces its
 * counterpart here without an edit. The bodies use none of the private fields, hence the silenced
 * warning.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/MentorScreen.h"

namespace Vantreel {

// The empty bodies here and below register the types without describing their fields.
REFLECT(MentorScreen, type) {}

REFLECT(MentorScreen::DialogueEntry, type) {}

REFLECT(MentorScreen::MentorEntry, type) {}

[[gnu::weak]] auto MentorScreen::Show(int, std::vector<DialogueEntry>, bool, bool, bool) -> bool {
    NotBuiltYet("MentorScreen::Show");
    // Yields false, which callers of `Show` read as a dialogue that was not shown.
    return {};
}

[[gnu::weak]] auto MentorScreen::Show(int, const std::vector<Ref<LocalizeTextAsset>>&, bool, bool, bool) -> bool {
    NotBuiltYet("MentorScreen::Show");
    return {};
}

[[gnu::weak]] auto MentorScreen::ShowNextText() -> bool {
    NotBuiltYet("MentorScreen::ShowNextText");
    return {};
}

[[gnu::weak]] void MentorScreen::ClickedSpeechBubble() {
    NotBuiltYet("MentorScreen::ClickedSpeechBubble");
}

[[gnu::weak]] void MentorScreen::FadeOut() {
    NotBuiltYet("MentorScreen::FadeOut");
}

[[gnu::weak]] void MentorScreen::Close() {
    NotBuiltYet("MentorScreen::Close");
}

[[gnu::weak]] auto MentorScreen::IsVisible() const -> bool {
    NotBuiltYet("MentorScreen::IsVisible");
    return {};
}

[[gnu::weak]] void MentorScreen::SetHiddenTemporary(bool) {
    NotBuiltYet("MentorScreen::SetHiddenTemporary");
}

[[gnu::weak]] void MentorScreen::WhenCreated() {
    NotBuiltYet("MentorScreen::WhenCreated");
}

[[gnu::weak]] void MentorScreen::WhenUpdated() {
    NotBuiltYet("MentorScreen::WhenUpdated");
}

[[gnu::weak]] void MentorScreen::ShowMentor(int) {
    NotBuiltYet("MentorScreen::ShowMentor");
}

[[gnu::weak]] auto MentorScreen::ShowText(std::size_t) -> bool {
    NotBuiltYet("MentorScreen::ShowText");
    return {};
}

[[gnu::weak]] void MentorScreen::ShowBubble(Ref<LocalizeTextAssigner>, Ref<Image>) {
    NotBuiltYet("MentorScreen::ShowBubble");
}

[[gnu::weak]] void MentorScreen::SetNextImage() {
    NotBuiltYet("MentorScreen::SetNextImage");
}

[[gnu::weak]] void MentorScreen::RestartAnimations() {
    NotBuiltYet("MentorScreen::RestartAnimations");
}

[[gnu::weak]] void MentorScreen::UpdateTalking() {
    NotBuiltYet("MentorScreen::UpdateTalking");
}

[[gnu::weak]] void MentorScreen::UpdateFade() {
    NotBuiltYet("MentorScreen::UpdateFade");
}

} // namespace Vantreel
