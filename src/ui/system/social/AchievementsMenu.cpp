/*
 * Builds the list from AchievementState in the order of ComesBefore and rebuilds it on each change
 * signal while the menu is open. OnShowing starts the listening; hiding and destruction both end
 * it.
 */
#include "ui/system/social/AchievementsMenu.h"

#include "engine/ui/controls/ScrollView.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

REFLECT(AchievementsMenu, type) {
    type.FIELD(AchievementList).FIELD(Scroll);
}

bool AchievementsMenu::ComesBefore(const AchievementUiElement& left, const AchievementUiElement& right) {
    const Shared<Achievement>& a = left.Achievement;
    const Shared<Achievement>& b = right.Achievement;
    // Entries without an achievement or an id go last. Two of them count as equal, which keeps the
    // strict weak ordering that the sort requires.
    if (!a || a->ConfigId.empty()) {
        return false;
    }
    if (!b || b->ConfigId.empty()) {
        return true;
    }
    if (a->IsCompleted() != b->IsCompleted()) {
        return !a->IsCompleted();
    }
    if (a->IsCollectible() != b->IsCollectible()) {
        return a->IsCollectible();
    }
    const float progressA = a->GetProgress();
    const float progressB = b->GetProgress();
    // Progress of 0.5 comes before 0.2, but two achievements not yet begun fall through to the
    // sort key.
    if (progressA != progressB && (progressA > 0 || progressB > 0)) {
        return progressA > progressB;
    }
    if (a->SortKey() != b->SortKey()) {
        return a->SortKey() < b->SortKey();
    }
    // The id settles the remaining ties, so the order does not depend on how the state stores its
    // achievements.
    return a->ConfigId < b->ConfigId;
}

void AchievementsMenu::UpdateItems() {
    if (!AchievementState::IsInstantiated() || !AchievementState::Instance().IsInitialized()) {
        return;
    }
    std::vector<AchievementUiElement> rows;
    for (const auto& [configId, achievement] : AchievementState::Instance().Achievements) {
        if (achievement && !achievement->IsHidden()) {
            rows.emplace_back(achievement);
        }
    }
    std::ranges::stable_sort(rows, ComesBefore);
    // Numbered only after sorting, because the rows stripe their backgrounds by shown position.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].ListIndex = static_cast<int>(index);
    }
    if (AchievementList) {
        AchievementList->Show(rows);
    }
}

void AchievementsMenu::OnShowing() {
    Super::OnShowing();
    if (AchievementState::IsInstantiated()) {
        AchievementState::Instance().ResetChangedAchievementsAmount();
    }
    UpdateItems();
    // Removes an earlier subscription first, so that showing twice without hiding does not rebuild
    // the list twice per change.
    StopListening();
    Signal<AchievementChangedEvent>::Event += {this, &AchievementsMenu::OnAchievementChanged};
    if (Scroll) {
        Scroll->SetNormalizedPosition({1, 1});
    }
}

void AchievementsMenu::OnHiding() {
    Super::OnHiding();
    StopListening();
}

void AchievementsMenu::WhenDestroyed() {
    StopListening();
    Super::WhenDestroyed();
}

void AchievementsMenu::OnAchievementChanged(const AchievementChangedEvent&) {
    UpdateItems();
}

void AchievementsMenu::StopListening() {
    Signal<AchievementChangedEvent>::Event -= {this, &AchievementsMenu::OnAchievementChanged};
}

} // namespace Vantreel
