// The window started on a settings file that bidquill-settings changed: "Calculate" uses the
// new factors and the ones the command kept.
#include "pricing/multiplier_names.h"
#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using bidquill::TBidquillApplication;

class WindowWithSetFactorsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString home_;
    std::unique_ptr<TForm1> form_;
    QStringList boxes_;

    // The built command in the scratch folder, with an environment of its own.
    void RunSettingsCommand(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("HOME"), dir_->path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_->path());
        process.start(QStringLiteral(BIDQUILL_SETTINGS_COMMAND), arguments);
        QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    }

    // Chooses a list entry the way a user does: open the list, click the entry.
    void Choose(QComboBox* list, int position) {
        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect entry = view->visualRect(view->model()->index(position, 0));
        QTest::mouseMove(view->viewport(), entry.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentIndex(), position);
    }

  private slots:
    void init() {
        home_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
        boxes_.clear();
        pricing::PriceMultipliers = {}; // as in a fresh process
        TBidquillApplication::SetErrorBox(
            [this](const QString&, const QString& text) { boxes_.append(text); });
    }

    void cleanup() {
        form_.reset();
        QVERIFY(QDir::setCurrent(home_));
        dir_.reset();
    }

    // The names the command takes are the window's list entries, position by position.
    void listsShowTheFactorsNames() {
        TBidquillApplication::Instance().SetArguments({});
        pricing::WriteDefaultMultipliers();
        form_ = std::make_unique<TForm1>();
        QStringList names;
        for (const pricing::MultiplierName& name : pricing::MultiplierNames)
            names.append(QString::fromUtf8(name.listText));
        QStringList entries;
        for (const QComboBox* list : {form_->cbx_status, form_->cbx_reseon})
            for (int i = 0; i < list->count(); ++i)
                entries.append(list->itemText(i));
        QCOMPARE(entries, names);
        QCOMPARE(form_->cbx_status->count(), pricing::StatusCount);
    }

    void calculatesWithTheFactorsSet_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("bid");
        QTest::newRow("Indispensable set to 4.5") << 0 << 3 << "450";
        QTest::newRow("both factors set") << 0 << 1 << "900";
        QTest::newRow("rival club set to 2") << 4 << 1 << "200";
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

        TBidquillApplication::Instance().SetArguments({});
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->spe_Value->setFocus();
        form_->spe_Value->selectAll();
        QTest::keyClick(form_->spe_Value, Qt::Key_Delete);
        QTest::keyClicks(form_->spe_Value, QStringLiteral("100"));
        Choose(form_->cbx_status, status);
        Choose(form_->cbx_reseon, reason);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        QCOMPARE(form_->spe_NewBid->text(), bid);
        QCOMPARE(boxes_, QStringList());
    }
};

int main(int argc, char* argv[]) {
    // Offscreen always: the test needs no display and must not use one it finds.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TBidquillApplication application(argc, argv);
    WindowWithSetFactorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_with_set_factors_test.moc"
