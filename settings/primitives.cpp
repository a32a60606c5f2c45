/*
 * Keeps the platform's calls in a constant table and a changeable copy.
 */
#include "settings/primitives.h"

namespace settings {

const Primitives& RealPrimitives() {
    using namespace platform;
    static const Primitives real{
        Open,         CreateExclusive, CreateUnnamed, GiveName,   SetPermissions, Read,
        Write,        Flush,           Close,         TryLock,    FactsOfOpen,    FactsOfName,
        ResolveLinks, Replace,         Remove,        ListFolder, Random,
    };
    return real;
}

Primitives& ActivePrimitives() {
    // Copied once, on first use: a call replaced here stays replaced until it is put back.
    static Primitives active = RealPrimitives();
    return active;
}

} // namespace settings
