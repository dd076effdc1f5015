// Any bytes as a reply of the account server, read as the game reads one: the object, and each of its values as a
// nested object.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "account/server/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ServerConnect::Fields> reply = ServerConnect::DecodeJson(text);
    if (!reply) return 0;
    ServerConnect::HasAll(*reply, {"httpStatus", "msg", "data"});
    for (const auto& [key, value] : *reply) ServerConnect::Nested(*reply, key);
    return 0;
}
