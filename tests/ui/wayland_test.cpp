// The window on the wayland platform, under the private compositor of scripts/with-weston.sh:
// it comes up natively with the desktop's application id, and the keyboard flow of daily use
// gives the bid. The compositor has no seat (no keyboard, no pointer), so the window is never
// activated; the keys go to the controls directly.
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"
#include "widget_test_main.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using bidquill::TBidquillApplication;

namespace {

// The settings file with the default factors: nine little-endian doubles.
void WriteDefaultSettings() {
    QFile file(QStringLiteral("setting.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    for (double factor : {3.46, 3.15, 3.22, 1.78, 1.0, 2.25, 1.68, 1.45, 1.0})
        out << factor;
    QCOMPARE(out.status(), QDataStream::Ok);
}

// What the compositor recorded for the last toplevel that was given `title`: its application
// id, or an empty string when there is none yet.
QString AppIdOfToplevel(const QString& title) {
    QFile log(qEnvironmentVariable("WESTON_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(log.readAll());
    const QRegularExpression titled(
        QStringLiteral("client (\\S+) rq (xdg_toplevel@\\d+)\\.set_title\\(\"%1\"\\)")
            .arg(QRegularExpression::escape(title)));
    QString client;
    QString toplevel;
    for (auto it = titled.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        client = match.captured(1);
        toplevel = match.captured(2);
    }
    if (toplevel.isEmpty())
        return {};
    const QRegularExpression appId(
        QStringLiteral("client %1 rq %2\\.set_app_id\\(\"([^\"]*)\"\\)")
            .arg(QRegularExpression::escape(client), QRegularExpression::escape(toplevel)));
    QString id;
    for (auto it = appId.globalMatch(text); it.hasNext();)
        id = it.next().captured(1);
    return id;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString home_;

  private slots:
    void init() {
        home_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
        WriteDefaultSettings();
    }

    void cleanup() {
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // Natively on Wayland (with-weston.sh leaves no X display to fall back to), known to the
    // compositor by the desktop entry's name, at the window's outer size.
    void nativeWithTheDesktopsId() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(!qEnvironmentVariableIsEmpty("WESTON_LOG"), "run under scripts/with-weston.sh");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The outer size with the frame the window draws itself, as on X under a window manager.
        QTRY_COMPARE(form.frameGeometry().size(), QSize(372, 344));
        QTRY_COMPARE(AppIdOfToplevel(QStringLiteral("Bidquill")),
                     QFileInfo(QStringLiteral(BIDQUILL_DESKTOP_ENTRY)).completeBaseName());
    }

    // 100, "Indispensable", "none", Enter on "Calculate": 345.
    void keyboardFlow() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLineEdit* value = form.spe_Value->findChild<QLineEdit*>();
        QVERIFY(value);
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("100"));
        QCOMPARE(form.spe_Value->text(), QStringLiteral("100"));
        // From no choice, Down takes the first entry and End the last.
        QTest::keyClick(form.cbx_status, Qt::Key_Down);
        QCOMPARE(form.cbx_status->currentText(), QStringLiteral("Indispensable"));
        QTest::keyClick(form.cbx_reseon, Qt::Key_End);
        QCOMPARE(form.cbx_reseon->currentText(), QStringLiteral("none"));
        QTest::keyClick(form.Button1, Qt::Key_Return);
        QCOMPARE(form.spe_NewBid->text(), QStringLiteral("345"));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<WaylandTest>(argc, argv);
}

#include "wayland_test.moc"
