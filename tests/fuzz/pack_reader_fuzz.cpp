// Any bytes as a downloaded pack, packed or not. The reader must turn down what is damaged without a fault, and the
// entries of a pack that it accepts must pack again into one that reads to the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "account/cloud/zip_manager.h"

namespace {

void CheckEntries(const std::vector<ZipManager::Entry>& entries) {
    if (entries.size() > ZipManager::kMostEntries) std::abort();
    if (ZipManager::SplitEntries(ZipManager::JoinEntries(entries)) != entries) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto entries = ZipManager::DeCompressMulti(bytes)) {
        CheckEntries(*entries);
        const std::optional<std::string> pack = ZipManager::CompressMulti(*entries);
        if (pack && ZipManager::DeCompressMulti(*pack) != entries) std::abort();
    }
    if (const auto entries = ZipManager::SplitEntries(bytes)) CheckEntries(*entries);
    return 0;
}
