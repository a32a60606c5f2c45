// The application object: the arguments as typed, the title, the central error report
// and the wrapper every event handler runs in.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>

namespace bidquill {

namespace detail {
// Holds the arguments before QApplication takes its own options (-platform, -style, ...) out
// of argv. A base class so that it is filled before QApplication's constructor runs.
struct TypedArguments {
    TypedArguments(int argc, char** argv);
    QStringList typed;
};
} // namespace detail

class TBidquillApplication : private detail::TypedArguments, public QApplication {
  public:
    // Shows an error box; replaceable so that tests can answer it.
    using ErrorBox = std::function<void(const QString& caption, const QString& text)>;
    // Sounds the refusal beep; replaceable so that tests can count it.
    using Beeper = std::function<void()>;

    TBidquillApplication(int& argc, char** argv);

    // The running application object; raises std::logic_error when there is none of this class.
    static TBidquillApplication& Instance();

    // The executable's name without directory and without everything from its first full
    // stop on; the first character kept, all further letters lower-cased.
    static QString TitleFromExecutable(const QString& path);
    // The message with a full stop appended when its last character comes after '.'.
    static QString ReportText(const QString& message);

    // The window icon: the application's icon at the sizes window systems ask for. Every
    // window gets it once the first window has been painted.
    static QIcon ApplicationIcon();

    const QString& Title() const { return title_; }

    // The command-line arguments after the program name, exactly as typed.
    const QStringList& Arguments() const { return typed; }
    void SetArguments(QStringList arguments) { typed = std::move(arguments); }

    // Runs an event handler; whatever it raises goes to the error report, so that no
    // exception ever unwinds through Qt's frames.
    template <class Handler> void Guarded(Handler&& handler) noexcept {
        try {
            std::invoke(std::forward<Handler>(handler));
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }

    // The modal error box: critical icon, one OK button, the title as caption, the text in
    // lines no wider than the main window.
    void ReportError(const std::exception& error);

    static void Beep();

    // Replace the error box or the beep; an empty function restores the real one.
    static void SetErrorBox(ErrorBox box);
    static void SetBeeper(Beeper beeper);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString title_;
};

} // namespace bidquill
