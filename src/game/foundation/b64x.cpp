/*
 * Scrambles text by XOR and Base64, and reverses it. Decrypt undoes the steps in the opposite
 * order, and XOR with the same key restores the bytes. Encode and Decode share one key held for
 * the run, so text encoded in one run does not decode in another.
 */
#include "game/foundation/b64x.h"

#include <stdexcept>

#include "engine/core/run.h"
#include "engine/platform/guid.h"

namespace game {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kBitsInByte = 8;
constexpr int kBitsInDigit = 6;
constexpr unsigned kDigitMask = (1U << kBitsInDigit) - 1;
constexpr std::size_t kDigitsInGroup = 4;

std::string Xor(std::string bytes, std::string_view key) {
    // The test for an empty key also keeps the modulo from dividing by zero.
    for (std::size_t index = 0; !key.empty() && index < bytes.size(); ++index) {
        bytes[index] ^= key[index % key.size()];
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string digits;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Without the cast, a negative char would set all the higher bits. Old bits that shift out
        // at the top have already been written.
        bits = bits << kBitsInByte | static_cast<unsigned char>(byte);
        for (count += kBitsInByte; count >= kBitsInDigit; count -= kBitsInDigit) {
            digits += kAlphabet[bits >> (count - kBitsInDigit) & kDigitMask];
        }
    }
    // Two or four bits may be left, and zeros fill them up to a digit. "Hi" is 16 bits: two full
    // digits, then 1001 becomes 100100, giving "SGk=".
    if (count > 0) {
        digits += kAlphabet[bits << (kBitsInDigit - count) & kDigitMask];
    }
    while (digits.size() % kDigitsInGroup != 0) {
        digits += kPadding;
    }
    return digits;
}

std::string FromBase64(std::string_view text) {
    // For empty text the search returns npos, and adding 1 wraps to 0, which leaves no digits.
    const std::string_view digits = text.substr(0, text.find_last_not_of(kPadding) + 1);
    // Checked before decoding, so the alphabet lookup below finds every digit.
    if (text.size() % kDigitsInGroup != 0 || digits.find_first_not_of(kAlphabet) != digits.npos) {
        throw std::invalid_argument("A scrambled text is not Base64");
    }
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : digits) {
        bits = bits << kBitsInDigit | static_cast<unsigned>(kAlphabet.find(digit));
        count += kBitsInDigit;
        // Bits left at the end are the encoder's fill and are dropped: "SGk=" holds 18 bits, of
        // which 16 make two bytes.
        if (count >= kBitsInByte) {
            count -= kBitsInByte;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

// The guid must stay declared before the bytes, which are initialised from it.
struct RunKey {
    engine::Guid guid = engine::Guid::New();
    std::string bytes{guid.bytes.begin(), guid.bytes.end()};
};

}  // namespace

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
    return ToBase64(Xor(std::string(value), key));
}

std::string B64X::Decrypt(std::string_view value, std::string_view key) {
    return Xor(FromBase64(value), key);
}

std::string B64X::Encode(std::string_view value) {
    return Encrypt(value, Key());
}

std::string B64X::Decode(std::string_view value) {
    return Decrypt(value, Key());
}

std::string_view B64X::Key() {
    return engine::Service<RunKey>().bytes;
}

}  // namespace game
