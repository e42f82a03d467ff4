#include "engine/checked_math.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/errors.h"

namespace grovix {

void RaiseNotFinite(double x) {
  RaiseError(std::isnan(x) ? kErrInvalidCall : kErrOverflow);
}

double Pow(double base, double exponent) {
  Checked(base);
  Checked(exponent);
  if (base == 0.0 && exponent < 0.0) {
    RaiseError(kErrDivisionByZero);
  }
  if (base < 0.0 && std::trunc(exponent) != exponent) {
    RaiseError(kErrInvalidCall);
  }
  return Checked(std::pow(base, exponent));
}

namespace {

// Powers worked out before, by the bits of their base and exponent; a slot holds the last power
// whose arguments fell on it. An empty slot's base is a NaN, which Pow never accepts: a base of
// the same bits always goes to Pow and raises its fault.
class PowerMemo {
 public:
  double Get(double base, double exponent) {
    const std::uint64_t b = Bits(base);
    const std::uint64_t e = Bits(exponent);
    // The top bits of a multiplicative hash of both arguments choose the slot.
    const std::uint64_t mixed = (b ^ (e * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = slots_[mixed >> (64 - kSlotBits)];
    if (slot.base != b || slot.exponent != e || b == kEmpty) {
      slot.power = Pow(base, exponent);  // a fault leaves the slot as it was
      slot.base = b;
      slot.exponent = e;
    }
    return slot.power;
  }

 private:
  static constexpr std::uint64_t kEmpty = 0x7FF8'0000'0000'0001ULL;
  static std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
  }
  struct Slot {
    std::uint64_t base = kEmpty;
    std::uint64_t exponent = 0;
    double power = 0;
  };
  // Some 500 powers recur in a whole run.
  static constexpr int kSlotBits = 9;
  Slot slots_[std::size_t{1} << kSlotBits];
};

}  // namespace

double RepeatedPow(double base, double exponent) {
  // One memo per thread, made on first use and released with the thread.
  thread_local PowerMemo* memo = nullptr;
  if (memo == nullptr) [[unlikely]] {
    thread_local std::unique_ptr<PowerMemo> owner = std::make_unique<PowerMemo>();
    memo = owner.get();
  }
  return memo->Get(base, exponent);
}

namespace {
std::int16_t Narrow16(std::int32_t v) {
  if (v < -32768 || v > 32767) {
    RaiseError(kErrOverflow);
  }
  return static_cast<std::int16_t>(v);
}
}  // namespace

std::int16_t Add16(std::int32_t a, std::int32_t b) {
  return Narrow16(a + b);
}
std::int16_t Sub16(std::int32_t a, std::int32_t b) {
  return Narrow16(a - b);
}
std::int16_t Mul16(std::int32_t a, std::int32_t b) {
  return Narrow16(static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b));
}

}  // namespace grovix
