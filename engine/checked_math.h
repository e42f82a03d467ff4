#pragma once

#include <cstdint>

// Checked arithmetic for the model: every fault (division by zero, overflow, square root or
// logarithm of a bad value, a 16-bit overflow) raises a RuntimeError instead of passing on a
// NaN or an infinity.
namespace grovix {

// Returns x when it is a finite number; an infinity raises an overflow, a NaN an invalid call.
double Checked(double x);

double Div(double numerator, double denominator);  // zero denominator: division by zero
double Sqrt(double x);                             // x < 0: invalid call
double Log(double x);                              // x <= 0: invalid call
double Exp(double x);                              // too large: overflow
// base ^ exponent as the BASIC operator: a negative base needs a whole exponent, zero to a
// negative power is a division by zero.
double Pow(double base, double exponent);

// Rounds to the nearest integer, a half going to the even neighbour; outside -32768..32767
// raises an overflow.
std::int16_t CInt(double x);
// A double rounded half-to-even, without range check (for values that stay doubles).
double RoundHalfEven(double x);

// 16-bit integer arithmetic with overflow errors.
std::int16_t Add16(std::int32_t a, std::int32_t b);
std::int16_t Sub16(std::int32_t a, std::int32_t b);
std::int16_t Mul16(std::int32_t a, std::int32_t b);

// Raises "Subscript out of range" unless lo <= index <= hi.
void CheckIndex(long index, long lo, long hi);

}  // namespace grovix
