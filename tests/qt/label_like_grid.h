// A QLabel set up to show a text as the Qt host draws it in a grid cell: the host's font (DejaVu
// Sans, 12 pixels), black on white, laid out in the direction of its text, with white around the
// ink. Tests compare what the grid draws with what such a label shows.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <string>

namespace gridgadget {

inline constexpr int kGridTextPixelSize = 12;  // the Qt host's font
inline constexpr int kLabelMargin = 4;         // pixels of white around the text

inline void ShowLikeGridText(QLabel& label, const std::string& text) {
    QFont font("DejaVu Sans");
    font.setPixelSize(kGridTextPixelSize);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    label.setText(shown);
    label.setLayoutDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    label.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setContentsMargins(kLabelMargin, kLabelMargin, kLabelMargin, kLabelMargin);
    label.resize(label.sizeHint());
}

}  // namespace gridgadget
