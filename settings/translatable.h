// Markers for texts a window shows in the program's language: they do nothing here (no Qt in
// this part), but show the translation tools (lupdate) which texts to collect. Spelt as Qt's
// own, so that either header may come first.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
