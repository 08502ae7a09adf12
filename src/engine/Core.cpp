// Gives the precompiled header a translation unit to be built with.
#include "engine/Core.h"
