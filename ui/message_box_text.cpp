/*
 * Works out the width a title bar needs for a caption, and where a message breaks to fit a given
 * width.
 */
#include "ui/message_box_text.h"

#include "ui/dpi_scaling.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace bidquill {

int CaptionWidth(const QString& caption, int dpi) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // A font sized in pixels reports -1 here, so it gets 11 points too.
    if (font.pointSizeF() < 11)
        font.setPointSizeF(11);
    // Measured for the box's own resolution, so that a scaled box gets a scaled caption.
    const QFontMetricsF metrics(font);
    // At 144 dpi with metrics taken at 96, an advance of 100 counts as 150, plus 192 for the
    // buttons: 342.
    return int(std::ceil(metrics.horizontalAdvance(caption) * dpi / metrics.fontDpi() +
                         ScaledLength(CaptionButtonsWidth, dpi)));
}

QString MessageBoxText(const QString& message, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : message.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it must be set before textLength() is
            // read.
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

} // namespace bidquill
