// The application's title rule, the central error report and the handler wrapper.
#include "pricing/bid.h"
#include "pricing/io_error.h"
#include "ui/bidquill_application.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using bidquill::TBidquillApplication;

class ApplicationTest : public QObject {
    Q_OBJECT

    QStringList captions_;
    QStringList texts_;

  private slots:
    void init() {
        captions_.clear();
        texts_.clear();
        TBidquillApplication::SetErrorBox([this](const QString& caption, const QString& text) {
            captions_ << caption;
            texts_ << text;
        });
    }

    void titleFromExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper-case with extension") << "C:/GAMES/PRICES.EXE"
                                                   << "Prices";
        QTest::newRow("plain name") << "/usr/local/bin/bidquill"
                                    << "bidquill";
        QTest::newRow("first character kept") << "/opt/bQ/bIDQUILL"
                                              << "bidquill";
        QTest::newRow("capital kept") << "/opt/Bidquill"
                                      << "Bidquill";
        QTest::newRow("cut at first full stop") << "/x/Prices.v2.EXE"
                                                << "Prices";
        QTest::newRow("dot in directory ignored") << "/x.y/TOOL"
                                                  << "Tool";
        QTest::newRow("digits and signs kept") << "/x/B1-Q_2.exe"
                                               << "B1-q_2";
        QTest::newRow("leading full stop") << "/x/.hidden"
                                           << "";
    }

    void titleFromExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TBidquillApplication::TitleFromExecutable(path), title);
    }

    void titleIsThisExecutablesName() {
        QCOMPARE(
            TBidquillApplication::Instance().Title(),
            TBidquillApplication::TitleFromExecutable(QCoreApplication::applicationFilePath()));
        QVERIFY(!TBidquillApplication::Instance().Title().isEmpty());
    }

    void reportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 27"
                               << "I/O error 27.";
        QTest::newRow("full stop kept single") << "Done."
                                               << "Done.";
        QTest::newRow("question mark") << "Why?"
                                       << "Why?.";
        QTest::newRow("closing parenthesis") << "Code (5)"
                                             << "Code (5)";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("comma") << "Wait,"
                               << "Wait,";
        QTest::newRow("minus") << "a -"
                               << "a -";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("quote") << "'x'"
                               << "'x'";
        QTest::newRow("empty") << ""
                               << "";
    }

    void reportText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(TBidquillApplication::ReportText(message), text);
    }

    // Whatever a handler raises reaches the report, and the caller carries on.
    void guardedReportsEveryStandardError_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("I/O error") << 0 << "File not found.";
        QTest::newRow("bid error") << 1 << "The bid is out of range.";
        QTest::newRow("runtime error") << 2 << "Something broke.";
        QTest::newRow("logic error") << 3 << "bad index.";
    }

    void guardedReportsEveryStandardError() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        bool after = false;
        TBidquillApplication::Instance().Guarded([&] {
            switch (kind) {
            case 0:
                throw pricing::IOError(2);
            case 1:
                throw pricing::BidOutOfRange();
            case 2:
                throw std::runtime_error("Something broke");
            default:
                throw std::out_of_range("bad index");
            }
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(texts_, QStringList{text});
        QCOMPARE(captions_, QStringList{TBidquillApplication::Instance().Title()});
    }

    void guardedHandlerWithoutErrorReportsNothing() {
        bool ran = false;
        TBidquillApplication::Instance().Guarded([&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(texts_.isEmpty());
    }

    // The real box: modal, critical icon, one OK button, the title as caption.
    void realErrorBox() {
        TBidquillApplication::SetErrorBox({});
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        TBidquillApplication::Instance().Guarded([] { throw pricing::IOError(100); });
        QCOMPARE(caption, TBidquillApplication::Instance().Title());
        QCOMPARE(text, QStringLiteral("Read beyond end of file."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(modal);
    }

    void beepGoesThroughTheSeam() {
        int beeps = 0;
        TBidquillApplication::SetBeeper([&] { ++beeps; });
        TBidquillApplication::Beep();
        TBidquillApplication::SetBeeper({});
        QCOMPARE(beeps, 1);
    }

    // CTest runs this once as "application_test -platform offscreen argumentsAsTyped":
    // Qt takes "-platform offscreen" out of its own list, ours keeps the arguments as typed.
    void argumentsAsTyped() {
        const QStringList typed = TBidquillApplication::Instance().Arguments();
        if (typed.value(0) != QLatin1String("-platform"))
            QSKIP("needs the arguments -platform offscreen argumentsAsTyped");
        QCOMPARE(typed, (QStringList{"-platform", "offscreen", "argumentsAsTyped"}));
        QVERIFY(!QCoreApplication::arguments().contains(QLatin1String("-platform")));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<ApplicationTest>(argc, argv);
}

#include "application_test.moc"
