// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Errors.h"

namespace Platform {

ERangeError::ERangeError() : EProgramError("範囲チェックエラー") {}
EIntOverflow::EIntOverflow() : EProgramError("整数のオーバーフロー") {}
EInvalidOp::EInvalidOp() : EProgramError("不正な浮動小数点数演算命令") {}
EZeroDivide::EZeroDivide() : EProgramError("0 による浮動小数点数除算") {}
EOverflow::EOverflow() : EProgramError("浮動小数点数のオーバーフロー") {}
// Text goes between the quotes unchanged, so 1x gives '1x' は浮動小数点数ではありません. It must be UTF-8, since
// ReportError decodes what() with QString::fromUtf8 before showing it.
EConvertError::EConvertError(const std::string& Text)
    : EProgramError("'" + Text + "' は浮動小数点数ではありません") {}

}  // namespace Platform
