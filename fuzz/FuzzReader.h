// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Reads fuzz input bytes as the values the targets feed the program with.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class TFuzzReader {
 public:
  TFuzzReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}
  bool Empty() const { return FPos >= FSize; }
  std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
  template <typename T>
  T Raw() {
    unsigned char Buffer[sizeof(T)] = {};
    for (auto& B : Buffer) B = Byte();
    T Value;
    std::memcpy(&Value, Buffer, sizeof Value);
    return Value;
  }

  // Selector byte, then: raw bits, a small value, a value at an edge, or a short raw value.
  std::int32_t Int(std::span<const std::int32_t> Edges) {
    const std::uint8_t Sel = Byte();
    switch (Sel % 4) {
      case 0:
        return Raw<std::int32_t>();
      case 1:
        return static_cast<std::int8_t>(Byte());
      case 2:
        return Edges[(Sel / 4) % Edges.size()];
      default:
        return Raw<std::int16_t>();
    }
  }

  // Always finite, as every value the program holds: selector byte, then raw bits, a small value,
  // a value at an edge, or a mantissa and a power of two.
  double Real(std::span<const double> Edges) {
    const std::uint8_t Sel = Byte();
    switch (Sel % 4) {
      case 0: {
        const double D = Raw<double>();
        if (std::isnan(D)) return 0;
        if (std::isinf(D)) return std::copysign(DBL_MAX, D);
        return D;
      }
      case 1:
        return Raw<std::int16_t>() / 16.0;
      case 2:
        return Edges[(Sel / 4) % Edges.size()];
      default: {
        const auto Mantissa = Raw<std::int32_t>();
        const auto Exponent = static_cast<std::int8_t>(Byte());
        return std::ldexp(static_cast<double>(Mantissa), Exponent * 4);  // |exponent| up to 512
      }
    }
  }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};
