// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Edge alignment of child controls, in the manner of a border layout: controls aligned to the top
// and bottom edges take their strips first (in the order they were aligned), then those aligned
// left and right take theirs from what is left, and a control aligned to the client fills the rest.
// Edge-aligned controls keep their own height (top, bottom) or width (left, right). Children that
// are not aligned keep the geometry they were given.
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

namespace Platform {

enum class TAlign { None, Top, Bottom, Left, Right, Client };

class TAlignLayout : public QLayout {
 public:
  explicit TAlignLayout(QWidget* Parent);
  ~TAlignLayout() override;

  void AddControl(QWidget* Control, TAlign Align);

  void addItem(QLayoutItem* Item) override;
  QLayoutItem* itemAt(int Index) const override;
  QLayoutItem* takeAt(int Index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& Rect) override;

 private:
  struct TEntry {
    QLayoutItem* Item;
    TAlign Align;
  };
  void Arrange(const QRect& Rect) const;
  QList<TEntry> FEntries;
};

// Aligns Control within its parent (installing a TAlignLayout on the parent when it has none).
// When the parent is already shown, the new geometry takes effect at once; otherwise when the
// parent is first laid out.
void SetAlign(QWidget* Control, TAlign Align);

// Places the aligned controls of Root and of all its descendants for their current sizes now,
// from the outside in, instead of when Qt next delivers their resize events.
void ArrangeNow(QWidget* Root);

}  // namespace Platform
