#pragma once
// The images of an ICO file, as the system's icon functions take them one at a time.

#include <cstdint>
#include <optional>
#include <span>

// One image's bytes (a bitmap or a PNG) inside the file.
using IcoImage = std::span<const std::uint8_t>;

// The image whose width is closest to width, the larger on a tie; nothing when the file does not
// read or holds no image whose bytes lie inside it.
std::optional<IcoImage> IcoImageNearest(std::span<const std::uint8_t> ico, int width);
