#include "ui/message_box_text.h"

#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace bidquill {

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
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

} // namespace bidquill
