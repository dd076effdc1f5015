/*
 * Writes and reads the pack format on top of zlib. Going out, entries are joined into one run of
 * length-prefixed fields and then gzipped; coming in, the stream is inflated under a size limit
 * and split again, and one bad field refuses the whole pack. Both directions of the compression
 * share a single loop, which differs only in the zlib step and the limit it is given. A separate
 * path gzips a lone file without the entry layout.
 */
#include "account/cloud/zip_manager.h"

#include <array>
#include <cstdint>

#define ZLIB_CONST
#include <zlib.h>

namespace ZipManager {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr int kGzipWindow = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapper
constexpr int kMemoryLevel = 8;

// Runs `step` over all the input. Nothing unless the stream ends exactly where the input does, within `most_bytes`.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*), size_t most_bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 1 << 16> chunk{};
    int result = Z_OK;
    // The loop goes on while zlib reports progress; input that is cut short ends it with an error
    // code instead of Z_STREAM_END. The size is tested between chunks, so the output can pass the
    // limit by at most one chunk of 65,536 bytes before it is refused.
    while (result == Z_OK && output.size() <= most_bytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Comparing total_in with the input size refuses bytes that follow the end of the gzip stream.
    if (result != Z_STREAM_END || stream.total_in != input.size() || output.size() > most_bytes) return std::nullopt;
    return output;
}

std::optional<std::string> Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    // All the input is in place from the start, so Z_FINISH is right from the first call; deflate
    // returns Z_OK as long as it needs another chunk of output.
    auto packed = Pump(
        stream, bytes, [](z_stream* s) { return deflate(s, Z_FINISH); }, SIZE_MAX);
    // Pump returns on failure too, so zlib's state is released on both outcomes.
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
    auto unpacked = Pump(
        stream, bytes, [](z_stream* s) { return inflate(s, Z_NO_FLUSH); }, kMostUnpackedBytes);
    inflateEnd(&stream);
    return unpacked;
}

void AppendField(std::string& out, std::string_view field) {
    // Lowest byte first: a length of 300 is written as the bytes 44, 1, 0, 0, since 1 * 256 + 44 =
    // 300.
    for (size_t i = 0; i < kLengthBytes; ++i) out += static_cast<char>(field.size() >> (8 * i));
    out += field;
}

// Read without its sign, a negative length is one that runs past the end.
std::optional<std::string> TakeField(std::string_view& rest) {
    if (rest.size() < kLengthBytes) return std::nullopt;
    size_t length = 0;
    // The step through unsigned char keeps a byte of 128 or more from being sign-extended over the
    // higher bytes.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<unsigned char>(rest[i])} << (8 * i);
    rest.remove_prefix(kLengthBytes);
    // The prefix is already gone, so the length is compared with what is really left for the
    // field.
    if (length > rest.size()) return std::nullopt;
    std::string field(rest.substr(0, length));
    rest.remove_prefix(length);
    return field;
}

// Keeps a name to a single path component, so that "..", "a/b" and "a\b" are refused.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

}  // namespace

std::string JoinEntries(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& entry : entries) {
        AppendField(bytes, entry.name);
        AppendField(bytes, entry.data);
    }
    return bytes;
}

std::optional<std::vector<Entry>> SplitEntries(std::string_view bytes) {
    std::vector<Entry> entries;
    while (!bytes.empty()) {
        std::optional<std::string> name = TakeField(bytes);
        // Both fields are taken before either is checked; TakeField moves `bytes` forward, so the
        // order of these two lines is the order in the pack.
        std::optional<std::string> data = TakeField(bytes);
        // The count is checked before the entry is added, so 256 entries pass and a 257th refuses
        // the whole pack.
        if (!name || !data || !IsPlainName(*name) || entries.size() == kMostEntries) return std::nullopt;
        entries.push_back({std::move(*name), std::move(*data)});
    }
    return entries;
}

std::optional<std::string> CompressMulti(const std::vector<Entry>& entries) {
    const std::string bytes = JoinEntries(entries);
    // The limit is the one Gunzip applies, measured on the joined bytes with their lengths: an
    // entry "a" with the data "bc" counts 4 + 1 + 4 + 2 = 11.
    return bytes.size() <= kMostUnpackedBytes ? Gzip(bytes) : std::nullopt;
}

std::optional<std::vector<Entry>> DeCompressMulti(std::string_view pack) {
    const std::optional<std::string> bytes = Gunzip(pack);
    return bytes ? SplitEntries(*bytes) : std::nullopt;
}

std::optional<Files::Path> CompressSingle(const Files::Path& source) {
    const std::optional<std::string> bytes = Files::Read(source);
    const std::optional<std::string> packed = bytes ? Gzip(*bytes) : std::nullopt;
    // The ending is added and not exchanged, so "a.log" becomes "a.log.gz".
    const Files::Path target = source.string() + ".gz";
    if (!packed || !Files::Write(target, *packed)) return std::nullopt;
    return target;
}

}  // namespace ZipManager
