/*
 * Defines ProcessLastSessionLogic as a stub that only passes its own name to NotBuiltYet.
 */
#include "ui/system/LastSessionProcesing.h"

namespace Vantreel {

void LastSessionProcesing::ProcessLastSessionLogic(Ref<IslandVisual>, IslandVisual::RoadInfos&) {
    NotBuiltYet("LastSessionProcesing::ProcessLastSessionLogic");
}

} // namespace Vantreel
