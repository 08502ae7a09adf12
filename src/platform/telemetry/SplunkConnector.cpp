#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {

void SplunkConnector::SetGlobalValue(const std::string&, Json) {
    NotBuiltYet("SplunkConnector::SetGlobalValue");
}

} // namespace Vantreel
