/*
 * Turns an application kind into its fixed code through a table indexed by the kind's value.
 */
#include "application/identite/GenreApplicationVelmont.h"

#include <array>

namespace vx {

StringView CodeGenreApplication(TypeGenreApplicationVelmont AGenre) {
    static constexpr std::array<const char16_t*, 17> kCodes = {
        u"MONOPOSTE",        u"CLIENT",
        u"SERVEUR",          u"RELAIS",
        u"DOVODOZA",         u"CONTROLEUR",
        u"SERVICEWEB",       u"ADMINSERVEUR",
        u"ADMINRELAIS",      u"ADMINSERVEURHTTP",
        u"ADMINCONTROLEUR",  u"ADMINSERVICEWEB",
        u"LUMERIS",          u"",
        u"SURVEILLANT",      u"ADMINCLIENTECHANGEDATA",
        u"CLIENTECHANGEDATA"};
    // The table's order must follow the enumeration: 9 gives "ADMINSERVEURHTTP", 16 the last code,
    // 17 an empty view.
    return AGenre < kCodes.size() ? StringView(kCodes[AGenre]) : StringView();
}

}  // namespace vx
