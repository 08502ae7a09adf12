#pragma once

#include <cstddef>

namespace Engine {

/// Memory on the processor's large pages, for what the frames walk and what stays long: each large page takes one
/// entry of the address translation's cache where pages of 4 KB take 512. The system backs a region with large pages
/// where it can at the region's first touch, and with ordinary pages otherwise, which work as well.
namespace LargePages {

/// Bytes of one large page; a region starts at a multiple of it.
inline constexpr std::size_t PageBytes = std::size_t{2} * 1024 * 1024;

/// Asks the system to back `bytes` from `memory` on with large pages. Only pages not yet touched become large ones, so
/// this comes before the first write. Whether the system took the advice.
bool Advise(void* memory, std::size_t bytes);

/// A region of `bytes` rounded up to whole large pages, starting at a multiple of `PageBytes`, with the advice given.
void* AllocateRegion(std::size_t bytes);
/// `bytes` is what was asked of `AllocateRegion`.
void FreeRegion(void* region, std::size_t bytes) noexcept;

} // namespace LargePages

} // namespace Engine
