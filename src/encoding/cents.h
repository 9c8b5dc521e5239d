#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

#include "platform/error.h"

namespace quillon {

// Whole units of stock.
using Quantity = std::int64_t;

// Money. Arithmetic that would wrap throws a Refusal instead.
class Cents {
 public:
  constexpr Cents() = default;
  constexpr explicit Cents(std::int64_t value) : value_(value) {}

  // The whole part of `cents` + 0.5: halves go up, also below zero.
  static Cents Round(long double cents);

  // The largest whole amount that is not above `cents`.
  static Cents Floor(long double cents);

  constexpr std::int64_t value() const { return value_; }

  // For the formulas that are defined on reals.
  constexpr long double real() const { return static_cast<long double>(value_); }

  constexpr bool is_zero() const { return value_ == 0; }
  constexpr bool is_negative() const { return value_ < 0; }

  friend Cents operator+(Cents a, Cents b) {
    if (__builtin_add_overflow(a.value_, b.value_, &a.value_)) RefuseTooLarge();
    return a;
  }
  friend Cents operator-(Cents a, Cents b) {
    if (__builtin_sub_overflow(a.value_, b.value_, &a.value_)) RefuseTooLarge();
    return a;
  }
  friend Cents operator*(Cents a, Quantity quantity) {
    if (__builtin_mul_overflow(a.value_, quantity, &a.value_)) RefuseTooLarge();
    return a;
  }
  friend Cents operator*(Quantity quantity, Cents a) { return a * quantity; }
  Cents operator-() const { return Cents{} - *this; }
  Cents& operator+=(Cents other) { return *this = *this + other; }
  Cents& operator-=(Cents other) { return *this = *this - other; }

  // A fraction would be cut off silently; go through real() and Round instead.
  friend Cents operator*(Cents, std::floating_point auto) = delete;
  friend Cents operator*(std::floating_point auto, Cents) = delete;

  auto operator<=>(const Cents&) const = default;

  [[noreturn]] static void RefuseTooLarge();

 private:
  std::int64_t value_ = 0;
};

inline Cents Abs(Cents amount) { return amount.is_negative() ? -amount : amount; }

}  // namespace quillon
