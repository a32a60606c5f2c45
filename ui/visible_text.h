// Text from a field as a message quotes it.
#pragma once

#include <QString>
#include <QStringView>

namespace bidquill {

// The most characters a message quotes before it cuts the text off.
inline constexpr qsizetype VisibleTextLength = 32;

// The text with every control and invisible character (line breaks, tabs, format characters
// such as U+200E, lone surrogates) written as "<U+XXXX>", so that the message shows what the
// field really holds. Text longer than VisibleTextLength characters keeps its start and ends
// in "…", so that pasted pages do not make the message box wider than the screen.
QString VisibleText(QStringView text);

} // namespace bidquill
