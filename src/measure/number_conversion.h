#pragma once
// The arithmetic rules of the tempo computations. Doubles are divided and multiplied one rounded
// step at a time; a quotient by zero is an infinity or not-a-number, never an error; a double
// becomes a 32-bit integer by one conversion rule; 32-bit sums and differences wrap.

#include <cstdint>

#include "platform/core/types.h"

// x / y by IEEE 754: a zero divisor gives an infinity signed by the operands, or not-a-number
// for 0 / 0.
double Quotient(double dividend, double divisor);

// Truncates toward zero to a signed 64-bit integer and keeps its low 32 bits, read as signed:
// 3000000000.0 gives -1294967296. Infinities, not-a-number and magnitudes of 2^63 or more give 0.
std::int32_t ToInt32(double value);

// 32-bit arithmetic that wraps modulo 2^32 instead of overflowing.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// |INT32_MIN| wraps to INT32_MIN.
inline std::int32_t WrappingAbs(std::int32_t value) {
  return value < 0 ? WrappingSubtract(0, value) : value;
}

// Milliseconds from earlier to later, modulo 2^32 and read as signed: negative from 2^31 ms on.
inline std::int32_t TicksBetween(TickCount earlier, TickCount later) {
  return static_cast<std::int32_t>(later - earlier);
}
