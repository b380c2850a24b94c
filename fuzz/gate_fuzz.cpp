// The game server's address as the scripts give it, "host:port": what is read is what was written.
#include "client.h"
#include "connectivity/link/client_socket.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::optional<Gate> gate = ReadGate(text);
    if (!gate) {
        return 0;
    }
    const std::vector<std::string> pieces = Split(text, ':');
    if (pieces.size() < 2 || gate->host != pieces[0] || TryParseInt(pieces[1]) != gate->port) {
        std::abort();
    }
    return 0;
}
