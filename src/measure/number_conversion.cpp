/*
 * Settles the cases that C++ leaves undefined, a zero divisor and a double too large for the
 * integer type, before the plain division or cast runs.
 */
#include "measure/number_conversion.h"

#include <cmath>
#include <limits>

double Quotient(double dividend, double divisor) {
  if (divisor != 0.0) {
    return dividend / divisor;
  }
  if (dividend == 0.0 || std::isnan(dividend)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Comparing sign bits lets a negative zero count: 1.0 / -0.0 gives minus infinity.
  const bool negative = std::signbit(dividend) != std::signbit(divisor);
  return negative ? -std::numeric_limits<double>::infinity()
                  : std::numeric_limits<double>::infinity();
}

std::int32_t ToInt32(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // Out of the 64-bit range the truncation itself would be undefined; the rule gives 0 there.
  if (!(std::fabs(value) < kTwoTo63)) {
    return 0;
  }
  const auto truncated = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated));
}
