#pragma once

#include <string>
#include <string_view>

namespace game {

/// Scrambles a text: its bytes are XORed with a repeating key and written as Base64. This keeps a save from being
/// read at a glance; it protects no secret.
class B64X {
public:
    /// An empty key leaves the bytes as they are.
    static std::string Encrypt(std::string_view value, std::string_view key);
    /// Throws std::invalid_argument when `value` is not Base64.
    static std::string Decrypt(std::string_view value, std::string_view key);

    /// The same with a key that is drawn anew for each run.
    static std::string Encode(std::string_view value);
    static std::string Decode(std::string_view value);

private:
    static std::string_view Key();
};

}  // namespace game
