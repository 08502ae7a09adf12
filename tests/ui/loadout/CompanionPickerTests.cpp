/*
 * Drives the companion picker as a player would, from the loadout's button to the request that
 * saves the choice. Each test scripts the companions that the server offers, opens the picker over
 * a settled loadout, and then checks the sorted order, the selected index, the card layout or the
 * timers. Scroller events are raised by hand, so no real swipe is needed.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/PageScroller.h"
#include "network/session/Session.h"
#include "support/LoadoutTest.h"
#include "ui/loadout/HeroCompanionListElement.h"
#include "ui/loadout/HeroScreenCompanionsMenu.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The companion picker over the loadout.
class CompanionPicker : public LoadoutTest {
protected:
    static Ref<HeroScreenCompanionsMenu> Picker() { return HeroScreenCompanionsMenu::Instance(); }

    // A default hero belongs to no player, so its profile id and name are set to null, unlike
    // those of friends and others.
    static Json Typed(std::string id, std::string_view type, bool resting) {
        Json companion = Companion(id, resting).Set("type", type);
        if (type == "DefaultHero") {
            companion.Set("playerProfileId", Json()).Set("name", Json());
        }
        return companion;
    }

    // The offer is scripted before the button is pressed, so the picker opens on it. The requests
    // made up to then are taken away at the end, which leaves a test with only those that its own
    // actions cause.
    void OpenPicker(const Json& offer) {
        OpenLoadout();
        Settle();
        OfferCompanions(offer, Server::Script::Always);
        Loadout()->OnChangeCompanionButtonPressed();
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<HeroScreenCompanionsMenu>(); }));
        Settle();
        TakeRequests();
    }

    static std::vector<std::string> SortedIds() {
        std::vector<std::string> ids;
        for (const AvailableCompanion& companion : Picker()->SortedCompanions()) {
            ids.push_back(companion.Id);
        }
        return ids;
    }

    static Ref<PageScroller> Scroller() { return Picker()->CompanionsList->GetComponent<PageScroller>(); }
};

TEST_F(CompanionPicker, FriendsComeFirstThenOthersThenDefaultsAndTheFirstReadyCardIsSelected) {
    // The offer arrives in the reverse of the expected order, so the result can only come from
    // sorting.
    OpenPicker(Json::Array({Typed("d", "DefaultHero", false), Typed("o", "Other", false), Typed("f", "Friend", true)}));
    EXPECT_THAT(SortedIds(), ElementsAre("f", "o", "d"));
    // The friend rests, so the picker moves on to the other player's hero.
    EXPECT_EQ(Picker()->CurrSelectedItemId(), 1);
    EXPECT_EQ(HeroSetup().SelectedCompanionPlayerId(), "o");
}

TEST_F(CompanionPicker, EveryCardStandsWholeWithinTheListThatItTurnsOn) {
    OpenPicker(Json::Array({Typed("a", "Friend", false), Typed("b", "Friend", true), Typed("c", "Friend", false)}));
    // The chosen card has grown and the resting one shrunk.
    StepSeconds(1.0f);
    const Rect list = RectUtility::ScreenRect(Picker()->CompanionsList->GetRectTransform());
    const auto cards = Picker()->CompanionsList->GetComponentsInChildren<HeroCompanionListElement>();
    ASSERT_EQ(cards.size(), 3u);
    for (const Ref<HeroCompanionListElement>& card : cards) {
        const Rect rect = RectUtility::ScreenRect(card->GetRectTransform());
        EXPECT_GE(rect.y, list.y) << rect.ToString() << " in " << list.ToString();
        EXPECT_LE(rect.y + rect.height, list.y + list.height) << rect.ToString() << " in " << list.ToString();
    }
}

TEST_F(CompanionPicker, SelectAfterASwipeSavesTheCardInTheCentre) {
    OpenPicker(Json::Array({Typed("a", "Friend", false), Typed("b", "Friend", false), Typed("c", "Friend", false)}));
    // The swipe ends on index 2 while the picker still reports 0 as selected. Only the press of
    // the button below takes over the card in the centre, so "c" rather than "a" must be in the
    // request.
    Scroller()->OnSwipeStarted.Invoke(*Scroller());
    Scroller()->OnSelected.Invoke(*Scroller(), 2);
    EXPECT_EQ(Picker()->CurrSelectedItemId(), 0);

    Picker()->EXTERN_OnPlayClicked();
    Settle();
    const std::vector<Server::Request> sent = TakeRequests();
    const auto saved = std::ranges::find(sent, "/playerProfiles/selectMyHero/v2", &Server::Request::Path);
    // Stops the test before the iterator is read if no such request was sent.
    ASSERT_NE(saved, sent.end());
    EXPECT_THAT(saved->Body, HasSubstr("\"c\""));
    EXPECT_FALSE(Picker()->ShowingOrShown());
}

TEST_F(CompanionPicker, ARestingCardCountsDownAndShowsThreeZerosOnceTheRestIsOver) {
    OpenPicker(Json::Array({Typed("a", "Friend", true)}));
    const Ref<HeroCompanionListElement> card =
        Picker()->CompanionsList->GetComponentInChildren<HeroCompanionListElement>();
    ASSERT_TRUE(card);
    const Ref<TextLabel> timer = card->TimerToUnlock->GetComponent<TextLabel>();
    const std::string before = timer->Text();
    // Two seconds are enough for the text to change if the timer counts in seconds.
    StepSeconds(2.0f);
    EXPECT_NE(timer->Text(), before);

    const float restSeconds = MetaGameGlobalConfig::Instance()->CompanionCooldownInHours * 3600.0f;
    HeroCompanionListElement::Data data = card->CardData();
    // Puts the last use one second further back than the whole rest period, so the rest has just
    // ended.
    data.Companion.LastUsedTime = Session::ServerTime() - TimeSpan::FromSeconds(restSeconds + 1.0f);
    Picker()->CompanionsList->Show(std::vector{data});
    // The label was taken from the card before the list was shown again, so this also relies on
    // the list reusing that card for the new data.
    EXPECT_THAT(timer->Text(), HasSubstr("00:00:00"));
}

} // namespace
} // namespace Vantreel
