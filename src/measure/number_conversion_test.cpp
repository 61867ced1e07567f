/*
 * Pins the conversion, division and wrapping rules at their edges: the limits of 32 and 64 bits,
 * zero divisors and the wrap of the tick counter.
 */
#include "measure/number_conversion.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ToInt32Test, TruncatesTowardZeroAndKeepsTheLow32Bits) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // Expected values follow from the low 32 bits: the double just below 2^63 is 2^63 - 1024, and
  // 2^63 is a multiple of 2^32, so -1024 is left.
  const Case cases[] = {
      {0.0, 0},
      {-0.5, 0},
      {0.999, 0},
      {-1.9, -1},
      {125.9, 125},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.7, -2147483647 - 1},
      {-2147483649.0, 2147483647},
      {3000000000.0, -1294967296},
      {4294967296.0, 0},
      {4294967297.5, 1},
      {9223372036854774784.0, -1024},  // the largest double below 2^63
      {-9223372036854774784.0, 1024},
      {9223372036854775808.0, 0},  // 2^63
      {-9223372036854775808.0, 0},
      {1e300, 0},
      {kInfinity, 0},
      {-kInfinity, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    // Hexfloat prints the exact double, so neighbours that round to the same short decimal stay
    // apart in a failure message.
    EXPECT_EQ(ToInt32(c.value), c.expected) << "value " << std::hexfloat << c.value;
  }
}

TEST(QuotientTest, DivisionByZeroGivesInfinityOrNotANumber) {
  EXPECT_EQ(Quotient(1.0, 0.0), kInfinity);
  EXPECT_EQ(Quotient(-60.0, 0.0), -kInfinity);
  // Not-a-number equals nothing, itself included, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(Quotient(0.0, 0.0)));
  EXPECT_EQ(Quotient(60.0, 128.0), 60.0 / 128.0);
}

TEST(WrappingArithmeticTest, WrapsModulo2To32) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(WrappingAdd(kMax, 1), kMin);
  EXPECT_EQ(WrappingSubtract(kMin, 1), kMax);
  EXPECT_EQ(WrappingSubtract(100, kMin), kMin + 100);
  EXPECT_EQ(WrappingAbs(kMin), kMin);
  EXPECT_EQ(WrappingAbs(-7), 7);
  // The earlier tick lies 296 ms before the counter wraps to 0, and 296 + 204 = 500.
  EXPECT_EQ(TicksBetween(0xFFFFFFFFu - 295, 204), 500);
  EXPECT_EQ(TicksBetween(0, 0x80000000u), kMin);
}

}  // namespace
