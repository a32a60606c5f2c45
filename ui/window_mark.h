// The mark by which Bidquill's installer and uninstaller on Windows know a running Bidquill:
// a property of the program's window that only Bidquill sets. A title is no proof (any
// window may be titled "Bidquill"), nor is a window class (Qt's are the same in every Qt
// program of its version).
#pragma once

class QWidget;

namespace bidquill {

// The property's name, and its value for each program (packaging/windows/bidquill.nsi reads
// them: keep the two in step).
inline constexpr const wchar_t* WindowMarkName = L"example.bidquill.Bidquill";
enum class WindowMark { Calculator = 1, Factors = 2 };

// On Windows, gives the window its native window now, before any box that the start may
// show, and the mark. Elsewhere nothing.
void MarkWindow(QWidget& window, WindowMark mark);

} // namespace bidquill
