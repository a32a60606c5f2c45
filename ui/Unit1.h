// The main window: the note, the inputs, the result field and the maintenance button.
#pragma once

#include "ui/window_placement.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace bidquill {
class TSpinField;
}

// Holds its controls only; every figure is read from a control when needed and the
// multipliers stay in the pricing core.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    bidquill::TSpinField* spe_NewBid;
    bidquill::TSpinField* spe_Value;
    bidquill::TSpinField* spe_Bid;
    QComboBox* cbx_reseon;
    QComboBox* cbx_status;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Button1;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;

    // "Calculate": the bid for the value and the two list positions into spe_NewBid.
    void Button1Click();
    // The maintenance button: rewrites the settings file with the default multipliers. Returns
    // once written; while the write waits for another writer of the file, the window paints
    // but takes no input.
    void Button2Click();
    // Runs while the window is created, before it is first shown.
    void FormCreate();

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Layout();
    void FitTexts();
    static int ListTextWidth(const QComboBox* list);
    static void SetListFont(QComboBox* list, const QFont& font);
    void ConnectHandlers();
    void Run(void (TForm1::*handler)());

    bidquill::TWindowPlacement placement_;
    bool writing_ = false;         // Button2Click is writing the settings file
    bool closeAfterWrite_ = false; // the window was closed meanwhile
};

// The program's one window, set by main while the message loop runs.
extern TForm1* Form1;
