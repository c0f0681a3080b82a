// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "AlignLayout.h"

#include <QWidget>
#include <algorithm>

namespace Platform {

// Docks child widgets against the edges of a parent by carving strips off a shrinking rectangle.
// SetAlign finds or creates the layout on the control's parent and records the control as an
// entry; setGeometry then hands the rectangle to Arrange, which walks the entries in list order.
// ArrangeNow runs that same step down a widget tree. Entry order therefore decides which strip
// lies outermost on an edge.
TAlignLayout::TAlignLayout(QWidget* Parent) : QLayout(Parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

TAlignLayout::~TAlignLayout() {
  // Deletes only the layout items; a QWidgetItem does not own its widget, which belongs to its
  // parent.
  for (const TEntry& Entry : FEntries) delete Entry.Item;
}

void TAlignLayout::AddControl(QWidget* Control, TAlign Align) {
  // Aligning a control again changes its entry in place, so it keeps its earlier position in the
  // order and gets no second item.
  for (TEntry& Entry : FEntries) {
    if (Entry.Item->widget() == Control) {
      Entry.Align = Align;
      invalidate();
      return;
    }
  }
  addChildWidget(Control);
  FEntries.append({new QWidgetItem(Control), Align});
  invalidate();
}

// Arrange has no branch for None, so such an item is counted but not placed.
void TAlignLayout::addItem(QLayoutItem* Item) { FEntries.append({Item, TAlign::None}); }

QLayoutItem* TAlignLayout::itemAt(int Index) const {
  return Index >= 0 && Index < FEntries.size() ? FEntries[Index].Item : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int Index) {
  if (Index < 0 || Index >= FEntries.size()) return nullptr;
  // Ownership of the item passes to the caller, since the destructor no longer sees it.
  return FEntries.takeAt(Index).Item;
}

int TAlignLayout::count() const { return static_cast<int>(FEntries.size()); }

// The aligned controls impose no size on their parent: the parent's size is set from outside.
QSize TAlignLayout::sizeHint() const { return QSize(0, 0); }
QSize TAlignLayout::minimumSize() const { return QSize(0, 0); }

void TAlignLayout::setGeometry(const QRect& Rect) {
  QLayout::setGeometry(Rect);
  Arrange(Rect);
}

void TAlignLayout::Arrange(const QRect& Rect) const {
  int Left = Rect.left();
  int Top = Rect.top();
  // QRect::right() would give left + width - 1, hence the sum.
  int Right = Rect.left() + Rect.width();   // one past the last column
  int Bottom = Rect.top() + Rect.height();  // one past the last row
  auto Place = [](const TEntry& Entry, int X, int Y, int W, int H) {
    Entry.Item->widget()->setGeometry(X, Y, std::max(W, 0), std::max(H, 0));
  };
  // A child added to a shown parent is shown only later by Qt; only an explicit hide removes it.
  auto Visible = [](const TEntry& Entry) {
    const QWidget* W = Entry.Item->widget();
    return W != nullptr && !(W->isHidden() && W->testAttribute(Qt::WA_WState_ExplicitShowHide));
  };
  for (const TEntry& Entry : FEntries) {
    if (!Visible(Entry)) continue;
    const int H = Entry.Item->widget()->height();
    if (Entry.Align == TAlign::Top) {
      Place(Entry, Left, Top, Right - Left, H);
      Top += H;
    } else if (Entry.Align == TAlign::Bottom) {
      Place(Entry, Left, Bottom - H, Right - Left, H);
      Bottom -= H;
    }
  }
  // A separate pass, because side strips need the final Top and Bottom. In a 200x100 area at 0,0,
  // a top control 20 high and a left one 50 wide leave the client 50,20 sized 150x80.
  for (const TEntry& Entry : FEntries) {
    if (!Visible(Entry)) continue;
    const int W = Entry.Item->widget()->width();
    if (Entry.Align == TAlign::Left) {
      Place(Entry, Left, Top, W, Bottom - Top);
      Left += W;
    } else if (Entry.Align == TAlign::Right) {
      Place(Entry, Right - W, Top, W, Bottom - Top);
      Right -= W;
    }
  }
  const QRect Client(Left, Top, std::max(Right - Left, 0), std::max(Bottom - Top, 0));
  // Several client controls all get this same rectangle and overlap.
  for (const TEntry& Entry : FEntries)
    if (Visible(Entry) && Entry.Align == TAlign::Client)
      Place(Entry, Client.x(), Client.y(), Client.width(), Client.height());
}

void SetAlign(QWidget* Control, TAlign Align) {
  QWidget* Parent = Control->parentWidget();
  if (Parent == nullptr) return;
  auto* Layout = dynamic_cast<TAlignLayout*>(Parent->layout());
  if (Layout == nullptr) {
    // A parent with a layout of another kind cannot take aligned controls.
    if (Parent->layout() != nullptr) return;
    Layout = new TAlignLayout(Parent);  // owned by Parent
  }
  Layout->AddControl(Control, Align);
  if (Parent->isVisible()) Layout->setGeometry(Parent->contentsRect());
}

void ArrangeNow(QWidget* Root) {
  if (auto* Layout = dynamic_cast<TAlignLayout*>(Root->layout())) Layout->setGeometry(Root->contentsRect());
  // Recursion comes after the parent's own layout, so children already have their new sizes.
  for (QWidget* Child : Root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) ArrangeNow(Child);
}

}  // namespace Platform
