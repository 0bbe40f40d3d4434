#include "engine/platform/guid.h"

#include <fmt/format.h>

#include <random>
#include <span>

#include "engine/core/random.h"
#include "engine/core/run.h"

namespace engine {
namespace {

/// Apart from the game's stream, so that a first launch, which makes identifiers, plays like any later one.
struct GuidStream {
    RandomStream stream{~Run::Options().seed};
};

constexpr std::size_t kVersionByte = 6;
constexpr std::size_t kVariantByte = 8;

/// A shipped run's seed has only 32 bits, so its identifiers come from the system's random source: from the seed,
/// every install that drew the same one would share an identifier.
void FillRandomly(std::span<std::uint8_t> bytes) {
    if (Run::Options().simulated) {
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(Service<GuidStream>().stream.Bits());
        }
        return;
    }
    std::random_device system("/dev/urandom");
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(system());
    }
}

}  // namespace

Guid Guid::New() {
    Guid guid;
    FillRandomly(guid.bytes);
    guid.bytes[kVersionByte] = (guid.bytes[kVersionByte] & 0x0f) | 0x40;
    guid.bytes[kVariantByte] = (guid.bytes[kVariantByte] & 0x3f) | 0x80;
    return guid;
}

std::string Guid::ToString() const {
    const auto group = [this](std::size_t first, std::size_t count) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

}  // namespace engine
