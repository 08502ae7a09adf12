// The bytes of the server's event stream, cut into fragments where the first byte says, read into messages and
// turned into the game's signals.

#include "engine/http/EventStream.h"
#include "network/session/ServerSentEventHandler.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t fragmentSize = data[0] % 64 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Engine::EventStream::Reader reader;
    for (std::size_t start = 0; start < bytes.size(); start += fragmentSize) {
        for (const auto& message : reader.Read(bytes.substr(start, fragmentSize))) {
            Vantreel::ServerSentEventHandler::OnEventSourceMessage(message);
        }
    }
    return 0;
}
