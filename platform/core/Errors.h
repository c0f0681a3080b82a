// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The program's errors. Each error the user can meet has its own class; what() is the exact
// Japanese message (UTF-8) that the error box shows.
#pragma once

#include <exception>
#include <string>

namespace Platform {

class EProgramError : public std::exception {
 public:
  explicit EProgramError(std::string Message) : FMessage(std::move(Message)) {}
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// A value does not fit the type it must be stored in (a pixel coordinate, a tick index, …).
class ERangeError : public EProgramError {
 public:
  ERangeError();
};

// A checked integer sum, difference or product overflowed.
class EIntOverflow : public EProgramError {
 public:
  EIntOverflow();
};

// Invalid floating-point operation: 0/0, the square root of a negative number, a NaN, or a value of
// 2^63 or more where an integer is wanted.
class EInvalidOp : public EProgramError {
 public:
  EInvalidOp();
};

// A non-zero number divided by zero.
class EZeroDivide : public EProgramError {
 public:
  EZeroDivide();
};

// A floating-point result beyond the double range.
class EOverflow : public EProgramError {
 public:
  EOverflow();
};

// A text that is not a number; Text is UTF-8 and appears in the message as typed.
class EConvertError : public EProgramError {
 public:
  explicit EConvertError(const std::string& Text);
};

}  // namespace Platform
