// main() for the window tests: our application object, on the offscreen platform unless
// another one is set, with the error box and the beep answered by the test.
#pragma once

#include "ui/bidquill_application.h"

#include <QTest>

#define BIDQUILL_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        bidquill::TBidquillApplication application(argc, argv);                                    \
        /* A box nobody answers would hang the run: fail instead. */                               \
        bidquill::TBidquillApplication::SetErrorBox(                                               \
            [](const QString& caption, const QString& text) {                                      \
                qFatal("Unexpected error box '%s': %s", qPrintable(caption), qPrintable(text));    \
            });                                                                                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
