#include "ui/Unit1.h"

#include "pricing/bid.h"
#include "pricing/multiplier_names.h"
#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "translations/factor_names.h"
#include "translations/messages.h"
#include "ui/accessible_window.h"
#include "ui/background_work.h"
#include "ui/bidquill_application.h"
#include "ui/dpi_scaling.h"
#include "ui/note_text.h"
#include "ui/spin_field.h"
#include "ui/wheel_needs_focus.h"
#include "ui/window_mark.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

using bidquill::RegisterAccessibleWindow;
using bidquill::ScaledLength;
using bidquill::TBidquillApplication;
using bidquill::TSpinField;
using bidquill::WheelOnlyWithFocus;

TForm1* Form1 = nullptr;

namespace {

// Sizes below are for 96 pixels per inch.
constexpr int ClientWidth = 364;
constexpr int ClientHeight = 317;
constexpr int OuterWidth = 372;
constexpr int OuterHeight = 344;

template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), spe_NewBid(Named(new TSpinField(this), "spe_NewBid")),
      spe_Value(Named(new TSpinField(this), "spe_Value")),
      spe_Bid(Named(new TSpinField(this), "spe_Bid")),
      cbx_reseon(Named(new QComboBox(this), "cbx_reseon")),
      cbx_status(Named(new QComboBox(this), "cbx_status")),
      Label1(Named(new QLabel(tr("all values *1000"), this), "Label1")),
      Label2(Named(new QLabel(tr("Bid to make"), this), "Label2")),
      Label3(Named(new QLabel(tr("Reason"), this), "Label3")),
      Label4(Named(new QLabel(tr("Player status"), this), "Label4")),
      Label5(Named(new QLabel(tr("Bid made"), this), "Label5")),
      Label6(Named(new QLabel(tr("Value"), this), "Label6")),
      Button1(Named(new QPushButton(tr("Calculate"), this), "Button1")),
      Button2(Named(new QPushButton(QStringLiteral("Button2"), this), "Button2")),
      Memo1(Named(new QPlainTextEdit(this), "Memo1")),
      placement_(*this, QSize(OuterWidth, OuterHeight)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bidquill"));
    RegisterAccessibleWindow();

    // The button face for the window and the note; the fields keep the base colour of
    // editable fields.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // The entries are the factors' names from the core, in file order: status first. A
    // position in a list is then the factor's index in its part of the table.
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        QComboBox* list = k < pricing::StatusCount ? cbx_status : cbx_reseon;
        list->addItem(bidquill::FactorName(pricing::MultiplierNames[k].listText));
    }
    for (QComboBox* list : {cbx_status, cbx_reseon}) {
        list->setCurrentIndex(-1);
        WheelOnlyWithFocus(list);
    }

    QPalette note = Memo1->palette();
    note.setColor(QPalette::Base, note.color(QPalette::Button));
    Memo1->setPalette(note);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setAccessibleName(tr("Note"));

    // Return and keypad Enter press a button that has the focus, as Space does.
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(true);
    const QString writesDefaults =
        tr("Writes the default factors to setting.dat, replacing the factors in the file.");
    Button2->setToolTip(writesDefaults);
    Button2->setAccessibleDescription(writesDefaults);

    const std::pair<QLabel*, QWidget*> named[] = {{Label6, spe_Value},
                                                  {Label5, spe_Bid},
                                                  {Label4, cbx_status},
                                                  {Label3, cbx_reseon},
                                                  {Label2, spe_NewBid}};
    for (const auto& [label, field] : named) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }

    Button2->hide();

    setTabOrder(spe_Value, spe_Bid);
    setTabOrder(spe_Bid, cbx_status);
    setTabOrder(cbx_status, cbx_reseon);
    setTabOrder(cbx_reseon, Button1);
    setTabOrder(Button1, spe_NewBid);
    setTabOrder(spe_NewBid, Button2);
    setTabOrder(Button2, Memo1);

    Layout();
    // The note's text once its font is fitted (in Layout): laid out once, at that font.
    Memo1->setPlainText(bidquill::NoteText());
    ConnectHandlers();
    // Known to the installer as Bidquill's from here on, the error box of the start included.
    bidquill::MarkWindow(*this, bidquill::WindowMark::Calculator);
    Run(&TForm1::FormCreate);
}

// Lengths are in pixels at 96 dpi, scaled by the logical dpi to the nearest pixel.
void TForm1::Layout() {
    const int dpi = logicalDpiY();
    const auto px = [dpi](int length) {
        return static_cast<int>(std::lround(ScaledLength(length, dpi)));
    };
    const auto place = [&](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(px(left), px(top), px(width), px(height));
    };
    // Labels grow to fit their text: right-aligned ones to the left, keeping their right edge.
    const auto placeLabel = [&](QLabel* label, int left, int top, int width, int height) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int fitted = std::max(px(width), needed);
        if (label->alignment() & Qt::AlignRight)
            label->setGeometry(px(left + width) - fitted, px(top), fitted, px(height));
        else
            label->setGeometry(px(left), px(top), fitted, px(height));
    };

    for (QLabel* label : {Label2, Label3, Label4, Label5, Label6})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    place(Memo1, 16, 0, 329, 145);
    placeLabel(Label6, 78, 152, 27, 13);
    place(spe_Value, 112, 152, 89, 22);
    placeLabel(Label1, 208, 152, 75, 13);
    placeLabel(Label5, 61, 176, 44, 13);
    place(spe_Bid, 112, 176, 89, 22);
    place(Button2, 280, 176, 75, 25);
    placeLabel(Label4, 45, 200, 60, 13);
    place(cbx_status, 112, 200, 153, 21);
    placeLabel(Label3, 68, 224, 37, 13);
    place(cbx_reseon, 112, 224, 153, 21);
    place(Button1, 112, 248, 89, 17);
    placeLabel(Label2, 49, 272, 56, 13);
    place(spe_NewBid, 112, 272, 89, 22);

    FitTexts();

    // Resizing keeps every control whole.
    QRect extent;
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    setMinimumSize(extent.right() + 1, extent.bottom() + 1);

    move(192, 107);
    resize(px(ClientWidth), px(ClientHeight));
}

namespace {

// The largest size, from the font's own down to a smallest readable one in half points, at
// which the text fits.
template <class Fits> QFont LargestFitting(QFont font, Fits fits) {
    constexpr double SmallestSize = 6.0;
    while (!fits(QFontMetrics(font)) && font.pointSizeF() - 0.5 >= SmallestSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace

// The window was drawn for a narrow face. With a wider one, the note and the lists keep the
// window's font where their text fits, and are set just small enough where it does not: the
// whole note shows without scrolling, and every list entry whole.
void TForm1::FitTexts() {
    const QRect area = Memo1->contentsRect();
    const int margins = 2 * static_cast<int>(std::ceil(Memo1->document()->documentMargin()));
    const QRect page(0, 0, area.width() - margins, INT_MAX);
    const QStringList lines = bidquill::NoteText().split(u'\n');
    Memo1->setFont(LargestFitting(font(), [&](const QFontMetrics& metrics) {
        int height = 0;
        // Measuring stops at the first line that no longer fits.
        for (const QString& line : lines) {
            height += metrics
                          .boundingRect(page, Qt::TextWordWrap,
                                        line.isEmpty() ? QStringLiteral(" ") : line)
                          .height();
            if (height > area.height() - margins)
                return false;
        }
        return true;
    }));

    const QFont listFont = LargestFitting(font(), [&](const QFontMetrics& metrics) {
        for (const QComboBox* list : {cbx_status, cbx_reseon}) {
            const int room = ListTextWidth(list);
            for (int i = 0; i < list->count(); ++i) {
                if (metrics.horizontalAdvance(list->itemText(i)) > room)
                    return false;
            }
        }
        return true;
    });
    for (QComboBox* list : {cbx_status, cbx_reseon})
        SetListFont(list, listFont);
}

namespace {

// Keeps a font change from reaching a list whose popup has not been made yet.
class PopupNotYetMade : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::FontChange;
    }
};

} // namespace

// A list that is told its font has changed makes its popup at once, to pass the font on: two
// lists' popups were 1.4 million instructions, near 2 % of the start-up. Unmade, a popup is
// made when the list first opens, and takes the list's font then.
void TForm1::SetListFont(QComboBox* list, const QFont& font) {
    PopupNotYetMade filter;
    const bool unmade = !list->findChild<QAbstractItemView*>();
    if (unmade)
        list->installEventFilter(&filter);
    list->setFont(font);
    if (unmade)
        list->removeEventFilter(&filter);
}

// The width a closed list gives the chosen entry's text.
int TForm1::ListTextWidth(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    option.editable = false;
    option.frame = true;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // The label is drawn one pixel in from each side of the field.
    return field.width() - 2;
}

// Where the window shows, once framed: TWindowPlacement.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placement_.Shown();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placement_.Resized();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placement_.Moved();
}

// Closed while Button2Click writes the settings file, the window stays, painting, until the
// write and its report have ended; Run closes it then.
void TForm1::closeEvent(QCloseEvent* event) {
    if (writing_) {
        closeAfterWrite_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { Run(&TForm1::Button1Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { Run(&TForm1::Button2Click); });
}

void TForm1::Run(void (TForm1::*handler)()) {
    // No handler starts while Button2Click writes the settings file: the program-wide table
    // and the file are the write's until it ends. The window swallows input meanwhile; this
    // drops a click that comes another way (assistive technology, a program).
    if (writing_)
        return;
    TBidquillApplication::Instance().Guarded(std::bind_front(handler, this));
    if (closeAfterWrite_) {
        closeAfterWrite_ = false;
        close();
    }
}

void TForm1::FormCreate() {
    settings::LoadMultipliers();
    const QStringList& arguments = TBidquillApplication::Instance().Arguments();
    if (!arguments.isEmpty() && arguments.front() == QLatin1String("debug"))
        Button2->show();
}

void TForm1::Button1Click() {
    const int status = cbx_status->currentIndex();
    const int reason = cbx_reseon->currentIndex();
    const std::int32_t value = spe_Value->CheckedValue();
    spe_NewBid->SetValue(pricing::CalculateBid(value, status, reason));
}

// The write may wait for another writer of the file (up to settings::DefaultLockWait): it runs
// off the window's thread, the window painting meanwhile, and what it raises comes back here,
// on to the error report. A write that had to go without the writers' lock says so there too,
// as the other writers do.
void TForm1::Button2Click() {
    writing_ = true;
    const auto written = qScopeGuard([this] { writing_ = false; });
    bool withoutLock = false;
    bidquill::RunInBackground(
        *this, [&withoutLock] { withoutLock = settings::WriteDefaultMultipliersWithoutLock(); });
    if (withoutLock)
        throw std::runtime_error(bidquill::WrittenWithoutLockMessage);
}
