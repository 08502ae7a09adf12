/*
 * Draws 128 random bits and writes them as hexadecimal digits with the version and variant bits
 * set; once seeded, a generator replaces the random device.
 */
#include "engine/text/Guid.h"

#include "engine/text/Format.h"

#include <random>

namespace Engine::Guid {
namespace {

std::mutex SeededMutex;
std::optional<std::mt19937_64> Seeded;

std::pair<std::uint64_t, std::uint64_t> DrawBits() {
    // Held for both draws, so that threads cannot split a pair of the seeded sequence between
    // them.
    const std::scoped_lock lock(SeededMutex);
    static std::random_device entropy;
    const auto draw = [] { return Seeded ? (*Seeded)() : std::uint64_t{entropy()} << 32 | entropy(); };
    return {draw(), draw()};
}

} // namespace

std::string NewCompact() {
    constexpr std::uint64_t VersionMask = 0xF000;
    constexpr std::uint64_t RandomVersion = 0x4000;
    constexpr std::uint64_t StandardVariant = std::uint64_t{0b10} << 62;
    const auto [high, low] = DrawBits();
    return Format("{0:x16}{1:x16}", (high & ~VersionMask) | RandomVersion, low >> 2 | StandardVariant);
}

std::string New() {
    std::string text = NewCompact();
    // Ascending order matters, as each position counts the hyphens already inserted.
    for (const std::size_t position : {8U, 13U, 18U, 23U}) {
        text.insert(position, 1, '-');
    }
    return text;
}

void Seed(std::uint64_t seed) {
    const std::scoped_lock lock(SeededMutex);
    Seeded.emplace(seed);
}

} // namespace Engine::Guid
