// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TPanel: a container with a caption and a raised one-pixel bevel; its children sit inside the
// bevel and may be edge-aligned (SetAlign). A screen reader hears it as a group of controls.
#pragma once

#include <QFrame>
#include <QString>

namespace Platform {

class TPanel : public QFrame {
  Q_OBJECT
 public:
  enum class TCaptionAlign { Left, Centre };

  explicit TPanel(QWidget* Parent);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& Caption);
  void SetCaptionAlign(TCaptionAlign Align);
  // With no bevel the children take the whole area.
  void SetBevel(bool Raised);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString FCaption;
  TCaptionAlign FCaptionAlign = TCaptionAlign::Centre;
};

}  // namespace Platform
