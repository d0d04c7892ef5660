/*
 * Draws a label whose text is followed by a row of dots up to the right edge.
 */
#include "platform/qt/QtLeaderLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace plat {

QtLeaderLabel::QtLeaderLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize QtLeaderLabel::minimumSizeHint() const
{
    // Keeps room for three dots even when the layout squeezes the label.
    const QSize base = QLabel::minimumSizeHint();
    return {base.width() + fontMetrics().horizontalAdvance(QStringLiteral(" . . .")), base.height()};
}

void QtLeaderLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    QString shown = text();
    // Mnemonic markers are not drawn as text, so "&Name" is measured as "Name".
    shown.remove('&');
    int x = contentsRect().left() + metrics.horizontalAdvance(shown) + metrics.horizontalAdvance(' ');
    const int step = metrics.horizontalAdvance(QStringLiteral(". "));
    const QRect area = contentsRect();
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    // A dot needs a whole step before the edge: from x 40 with step 6 and right edge 55, dots fall
    // at 40 and 46.
    for (; x + step <= area.right(); x += step)
        painter.drawText(QPoint(x, baseline), QStringLiteral("."));
}

}  // namespace plat
