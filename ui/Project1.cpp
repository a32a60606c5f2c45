// Start-up: the application object, the one window, the message loop, the exit.
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"

int main(int argc, char* argv[]) {
    bidquill::TBidquillApplication application(argc, argv);
    // The window's creation handler runs here, before the window is shown.
    TForm1 form;
    Form1 = &form;
    form.show();
    const int code = application.exec();
    Form1 = nullptr;
    return code;
}
