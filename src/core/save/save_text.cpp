#include "core/save/save_text.h"

#include <cstdint>
#include <cstring>

namespace ArchiveManager {
namespace {

unsigned ByteAt(const std::string& text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// The length of the UTF-8 sequence at `at`, or 0 for a stray byte.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    const unsigned lead = ByteAt(text, at);
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((ByteAt(text, at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

constexpr std::size_t kWordSize = sizeof(std::uint64_t);

// Flips eight bytes by eight key units, when all eight are ASCII.
bool FlipAsciiWord(char* bytes, const char* key) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWordSize);
    if ((word & 0x8080808080808080U) != 0) return false;
    std::uint64_t mask = 0;
    std::memcpy(&mask, key, kWordSize);
    word ^= mask;
    std::memcpy(bytes, &word, kWordSize);
    return true;
}

void FlipBits(char& byte, unsigned bits) { byte = static_cast<char>(static_cast<unsigned char>(byte) ^ bits); }

// A character's low seven bits are the low six of its last byte and the lowest of the byte before.
void ScrambleLowUnit(char* last_byte, unsigned key) {
    FlipBits(last_byte[0], key & 0x3F);
    FlipBits(last_byte[-1], key >> 6);
}

// A four-byte character is two UTF-16 units, of which the first holds its upper bits, counted from U+10000.
void ScrambleHighSurrogate(char* bytes, unsigned key) {
    const auto payload = [bytes](int i, unsigned mask) { return static_cast<unsigned char>(bytes[i]) & mask; };
    const unsigned upper = payload(0, 0x07) << 8 | payload(1, 0x3F) << 2 | payload(2, 0x3F) >> 4;
    const unsigned change = upper ^ (((upper - 0x40) ^ key) + 0x40);
    FlipBits(bytes[0], change >> 8 & 0x07);
    FlipBits(bytes[1], change >> 2 & 0x3F);
    FlipBits(bytes[2], (change & 0x03) << 4);
}

}  // namespace

// Only the low seven bits of a unit change, so every character keeps its length in UTF-8 and is changed in place.
std::string EnDecrypt(std::string text, std::string_view key) {
    if (key.empty()) return text;
    // The key over and over, so that eight units from any place in it can be read at once.
    std::string repeated(key);
    while (repeated.size() < key.size() + kWordSize) repeated += key;
    std::size_t key_index = 0;
    const auto next_key = [&] {
        const auto unit = static_cast<unsigned char>(key[key_index]);
        if (++key_index == key.size()) key_index = 0;
        return unit;
    };
    char* const bytes = text.data();
    for (std::size_t at = 0, size = text.size(); at < size;) {
        // Save files are mostly ASCII, a unit a byte, and that part goes a word at a time.
        if (at + kWordSize <= size && FlipAsciiWord(bytes + at, repeated.data() + key_index)) {
            at += kWordSize;
            key_index += kWordSize;
            while (key_index >= key.size()) key_index -= key.size();
        } else if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            FlipBits(bytes[at++], next_key());
        } else if (const std::size_t length = SequenceLength(text, at); length > 0) {
            if (length == 4) ScrambleHighSurrogate(bytes + at, next_key());
            at += length;
            ScrambleLowUnit(bytes + at - 1, next_key());
        } else {
            next_key();
            ++at;
        }
    }
    return text;
}

}  // namespace ArchiveManager
