// Any bytes as a downloaded pack, packed or not, and as a backup file, which holds a pack beside its time. The reader
// must turn down what is damaged without a fault, and what it accepts must be written again as what reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "account/cloud/cloud_client.h"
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
    if (const auto file = CloudClient::Decode(bytes)) {
        const auto again = CloudClient::Decode(CloudClient::Encode(*file));
        if (!again || again->saveData != file->saveData || again->uploadtime != file->uploadtime) std::abort();
    }
    return 0;
}
