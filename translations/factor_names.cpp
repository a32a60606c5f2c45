/*
 * Gives a factor's or group's name in the loaded translation. The lookup goes by context and exact
 * source text, so a name reworded in the core has to be reworded in Names too, or the translation
 * tools miss it.
 */
#include "translations/factor_names.h"

#include <QCoreApplication>

namespace bidquill {

namespace {

// The core's names (pricing/multiplier_names.cpp), so that the translation tools find them.
[[maybe_unused]] constexpr const char* Names[] = {
    QT_TRANSLATE_NOOP("Factors", "Indispensable"),
    QT_TRANSLATE_NOOP("Factors", "Valuable Member of Squad"),
    QT_TRANSLATE_NOOP("Factors", "Important 1st Team Player"),
    QT_TRANSLATE_NOOP("Factors", "Hot Prospect for the future"),
    QT_TRANSLATE_NOOP("Factors", "none"),
    QT_TRANSLATE_NOOP("Factors", "Recently Bought by the club"),
    QT_TRANSLATE_NOOP("Factors", "You are a rival club"),
    QT_TRANSLATE_NOOP("Factors", "You are in the same division"),
    QT_TRANSLATE_NOOP("Factors", "Player status"),
    QT_TRANSLATE_NOOP("Factors", "Reason"),
};

} // namespace

QString FactorName(const char* name) {
    // The name is known only at run time, so lupdate cannot collect it from this call; the context
    // must be the one used in Names.
    return QCoreApplication::translate("Factors", name);
}

} // namespace bidquill
