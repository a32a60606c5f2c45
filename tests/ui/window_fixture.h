// The window driven as a user drives it, for every test of the window: a fresh folder as
// the working directory, the settings file's bytes, the error box answered, and the moves of
// a user (open the window, choose a list entry, type or paste a value, press a button).
#pragma once

#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "tests/support/settings_bytes.h"
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace windowtest {

using bidquill::TBidquillApplication;
using bidquill::TSpinField;

// The nine factors in file order: five status, four reason.
using Factors = QList<double>;
inline const Factors Defaults = {3.46, 3.15, 3.22, 1.78, 1.0, 2.25, 1.68, 1.45, 1.0};
inline const Factors AllTwo(9, 2.0);

// The factors as the settings file holds them.
inline QByteArray SettingsBytes(const Factors& factors) {
    pricing::MultiplierTable table{};
    for (int k = 0; k < pricing::MultiplierCount && k < factors.size(); ++k)
        pricing::MultiplierEntry(table, k) = factors[k];
    const testsupport::Bytes bytes = testsupport::EncodeTable(table);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

inline void WriteSettings(const QByteArray& bytes) {
    testsupport::WriteFile(settings::SettingsFileName,
                           testsupport::Bytes(bytes.begin(), bytes.end()));
}

inline QByteArray ReadSettings() {
    const testsupport::Bytes bytes = testsupport::ReadFile(settings::SettingsFileName);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The base of a window test object: its init calls StartInFreshFolder, its cleanup Finish.
class WindowFixture : public QObject {
  protected:
    std::unique_ptr<QTemporaryDir> dir_;
    QString home_;
    std::unique_ptr<TForm1> form_;

    struct Box {
        QString caption;
        QString text;
        bool windowShown;
    };
    QList<Box> boxes_; // the error boxes shown, answered at once

    // Creates the window as start-up does and shows it.
    void Open(const QStringList& arguments = {}) {
        TBidquillApplication::Instance().SetArguments(arguments);
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Chooses a list entry the way a user does: open the list, click the entry. On a busy X
    // server a click can reach the list while it is still being placed and close it without a
    // choice; the user then opens it again, and so does this, up to three times.
    void Choose(QComboBox* list, int position) {
        if (position < 0)
            return;
        QAbstractItemView* view = list->view();
        for (int attempt = 0; attempt < 3 && list->currentIndex() != position; ++attempt) {
            list->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const QRect entry = view->visualRect(view->model()->index(position, 0));
            QTest::mouseMove(view->viewport(), entry.center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
            QTRY_VERIFY(!view->isVisible());
        }
        QCOMPARE(list->currentIndex(), position);
    }

    // Types short text the keys let through, pastes any other.
    void Enter(TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        static const QRegularExpression typeable(
            QRegularExpression::anchoredPattern(QStringLiteral("[-+0-9.]*")));
        if (typeable.match(text).hasMatch() && text.size() <= 20) {
            QTest::keyClicks(field, text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        // A line edit takes pasted line breaks in as blanks.
        QCOMPARE(field->text(), QString(text).replace(u'\r', u' ').replace(u'\n', u' '));
    }

    // Opens the window as start-up does, with its focus where start-up puts it.
    void OpenActive(const QStringList& arguments = {}) {
        Open(arguments);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // The control holding the keyboard focus (a spin field for its inner text field).
    QWidget* Focused() const {
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus->parentWidget() && focus->parentWidget() != form_.get())
            focus = focus->parentWidget();
        return focus;
    }

    void Calculate() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

    void Select(int status, int reason) {
        Choose(form_->cbx_status, status);
        Choose(form_->cbx_reseon, reason);
    }

    // A fresh folder as the working directory, a table as in a fresh process, and every error
    // box recorded in boxes_.
    void StartInFreshFolder() {
        home_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
        boxes_.clear();
        pricing::PriceMultipliers = {};
        TBidquillApplication::SetErrorBox([this](const QString& caption, const QString& text) {
            bool shown = false;
            for (QWidget* widget : QApplication::topLevelWidgets())
                shown = shown || (qobject_cast<TForm1*>(widget) && widget->isVisible());
            boxes_.append({caption, text, shown});
        });
    }

    void Finish() {
        form_.reset();
        QVERIFY(QDir::setCurrent(home_));
        dir_.reset();
    }
};

} // namespace windowtest
