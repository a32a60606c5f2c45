// The window started on a settings file that bidquill-settings changed: "Calculate" uses the
// new factors and the ones the command kept.
#include "tests/ui/widget_test_main.h"
#include "tests/ui/window_fixture.h"

#include <QProcess>

using namespace windowtest;

// Checks from end to end that the window calculates with what bidquill-settings wrote. Each data
// row runs the command twice in the scratch folder, first "reset" to bring the file to known
// factors, then "set" for two of them. Only then is the window opened, so it starts on the
// finished file. The test enters a value, picks a status and a reason, and compares the bid with
// the one expected.
class WindowWithSetFactorsTest : public WindowFixture {
    Q_OBJECT

    // The built command in the scratch folder, with an environment of its own.
    void RunSettingsCommand(const QStringList& arguments) {
        // The process gets these three variables and nothing else from the test's own environment,
        // so the user's locale and home folder cannot change the outcome.
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("HOME"), dir_->path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_->path());
        process.start(QStringLiteral(BIDQUILL_SETTINGS_COMMAND), arguments);
        // False on a timeout and also when the command could not be started; errorString() tells
        // which.
        QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    }

  private slots:
    void init() { StartInFreshFolder(); }
    void cleanup() { Finish(); }

    void calculatesWithTheFactorsSet_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("bid");
        // List positions count from 0, and the last entry of each list is "none". Here 100 * 4.5 =
        // 450, with no factor from the reason.
        QTest::newRow("Indispensable set to 4.5") << 0 << 3 << "450";
        // Both factors multiply: 100 * 4.5 * 2 = 900.
        QTest::newRow("both factors set") << 0 << 1 << "900";
        QTest::newRow("rival club set to 2") << 4 << 1 << "200";
        // Not named in the "set" call, so the factor from "reset" must survive: 100 * 3.14 = 314.
        QTest::newRow("Valuable Member of Squad kept") << 1 << 3 << "314";
    }

    void calculatesWithTheFactorsSet() {
        QFETCH(int, status);
        QFETCH(int, reason);
        QFETCH(QString, bid);
        RunSettingsCommand(
            {QStringLiteral("--file"), QStringLiteral("setting.dat"), QStringLiteral("reset")});
        RunSettingsCommand({QStringLiteral("--file"), QStringLiteral("setting.dat"),
                            QStringLiteral("set"), QStringLiteral("Indispensable=4.5"),
                            QStringLiteral("you are a rival club=2")});

        Open();
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(status, reason);
        Calculate();

        QCOMPARE(form_->spe_NewBid->text(), bid);
        // No error box may have come up on the way, even if the bid is right.
        QCOMPARE(boxes_.size(), 0);
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<WindowWithSetFactorsTest>(argc, argv);
}

#include "window_with_set_factors_test.moc"
