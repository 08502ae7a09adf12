/*
 * Registers the fields of GameplayHint and its Setup and gives four methods weak bodies that
 * report their name through NotBuiltYet, which give way to an ordinary definition at link time.
 */
#include "tutorial/GameplayHint.h"

#include "engine/ui/TextLabel.h"

namespace Vantreel {

REFLECT(GameplayHint::Setup, type) {
    type.FIELD(HAlign).FIELD(VAlign).FIELD(Offset).FIELD(Timer).FIELD(TextLocalized);
}

REFLECT(GameplayHint, type) {
    type.FIELD(Label);
}

[[gnu::weak]] void GameplayHint::Show(const Setup&) {
    NotBuiltYet("GameplayHint::Show");
}

[[gnu::weak]] void GameplayHint::Close() {
    NotBuiltYet("GameplayHint::Close");
}

[[gnu::weak]] void GameplayHint::WhenCreated() {
    NotBuiltYet("GameplayHint::WhenCreated");
}

[[gnu::weak]] void GameplayHint::WhenUpdated() {
    NotBuiltYet("GameplayHint::WhenUpdated");
}

} // namespace Vantreel
