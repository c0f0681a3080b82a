// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Reads what Qt keeps to itself about a slider or a scroll bar: whether a press still repeats
// its step, and where the parts lie that a user aims at. Shared by the tests and the fuzz targets.
#pragma once

#include <QAbstractSlider>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

struct TSliderPeek : QSlider {
  // The step a press repeats, or SliderNoAction.
  static SliderAction Repeat(const QAbstractSlider* S) { return (S->*&TSliderPeek::repeatAction)(); }
  static QStyleOptionSlider Option(const QSlider* S) {
    QStyleOptionSlider Result;
    (S->*&TSliderPeek::initStyleOption)(&Result);
    return Result;
  }
  // A part of the slider (the handle, the groove), in its own coordinates.
  static QRect Part(const QSlider* S, QStyle::SubControl Which) {
    const QStyleOptionSlider O = Option(S);
    return S->style()->subControlRect(QStyle::CC_Slider, &O, Which, S);
  }
  static QRect Handle(const QSlider* S) { return Part(S, QStyle::SC_SliderHandle); }
};

struct TScrollBarPeek : QScrollBar {
  static QStyleOptionSlider Option(const QScrollBar* S) {
    QStyleOptionSlider Result;
    (S->*&TScrollBarPeek::initStyleOption)(&Result);
    return Result;
  }
  // A part of the scroll bar (an arrow, the track on either side, the thumb), in its own
  // coordinates; invalid where the style draws no such part.
  static QRect Part(const QScrollBar* S, QStyle::SubControl Which) {
    const QStyleOptionSlider O = Option(S);
    return S->style()->subControlRect(QStyle::CC_ScrollBar, &O, Which, S);
  }
};
