/*
 * Brings about the same refusal once for each language and compares the pop-up with the expected
 * words. The language is set before `refuse` runs, so that the pop-up opens in it.
 */
#include "support/RefusalWords.h"

#include "engine/ui/TextLabel.h"
#include "support/EngineTest.h"
#include "support/MenuParts.h"
#include "ui/system/NetworkErrorPopup.h"

#include <gtest/gtest.h>

namespace Vantreel {

void ExpectRefusalReads(std::initializer_list<RefusalWords> languages, const std::function<void()>& refuse) {
    for (const RefusalWords& words : languages) {
        SCOPED_TRACE(EnumName(words.Language));
        LocalizeTextHelper::OverrrideLanguageCode(words.Language);
        refuse();
        // A fatal assertion inside `refuse` returns from that function alone, so the loop has to
        // ask.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(Engine::EngineTest::StepUntil([] {
            return NetworkErrorPopup::Instance() &&
                   NetworkErrorPopup::Instance()->Visibility() == EMenuVisibility::Shown;
        }));
        EXPECT_EQ(MenuParts::ModelOf(*NetworkErrorPopup::Instance()).Title, words.Title);
        EXPECT_EQ(NetworkErrorPopup::Instance()->MsgBodyTxt->Text(), words.Message);
        NetworkErrorPopup::CloseMenu();
        // Gives the closed pop-up time to go before the next language waits for one.
        Engine::EngineTest::StepSeconds(1);
    }
}

} // namespace Vantreel
