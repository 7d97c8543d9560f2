/*
 * Hands files and links to the desktop and reports failure without letting an exception out of the
 * opening functions. Links pass a scheme check in OuvrirLien before the desktop sees them, while
 * OuvrirAvecShell goes straight to ProcessusExterne. The two predicates only judge a link's text
 * and open nothing.
 */
#include "foundation/shell/OuvertureShell.h"

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"

namespace vx {

namespace {

bool OuvrirLien(StringView AUrl) {
    const std::string lien = Utf16VersUtf8(AUrl);
    return plateforme::SchemaAutorise(plateforme::SchemaUrl(lien)) &&
           plateforme::OuvrirAvecBureau(lien);
}

constexpr StringView kPrefixeMail = u"mailto:";

bool EstAdresseMailSimple(StringView AAdresse) {
    const auto arobase = AAdresse.find(u'@');
    // Something must stand on each side of the "@": for "a@", arobase is 1 and 1 + 1 reaches the
    // size 2, so it is refused.
    if (arobase == StringView::npos || arobase == 0 || arobase + 1 >= AAdresse.size()) return false;
    if (AAdresse.find(u'@', arobase + 1) != StringView::npos) return false;
    for (const char16_t c : AAdresse) {
        if (c <= u' ' || c == u'?' || c == u'&' || c == u'#' || c == u'%' || c == u'/' ||
            c == u'\\' || c == u':' || c == u';' || c == u',' || c == u'<' || c == u'>' ||
            c == u'"')
            return false;
    }
    return true;
}

}  // namespace

bool EstLienWebSansRisque(StringView ALien) {
    const std::string schema = plateforme::SchemaUrl(Utf16VersUtf8(Trim(ALien)));
    // mailto is turned down here even if its scheme is allowed, because its address needs the
    // check made in EstLienOuvrableSansRisque.
    return schema.empty() || (schema != "mailto" && plateforme::SchemaAutorise(schema));
}

bool EstLienOuvrableSansRisque(StringView ALien) {
    const String lien = Trim(ALien);
    if (plateforme::SchemaUrl(Utf16VersUtf8(lien)) == "mailto")
        return EstAdresseMailSimple(StringView(lien).substr(kPrefixeMail.size()));
    return EstLienWebSansRisque(lien);
}

bool OuvrirAvecShell(StringView AFichier, StringView AVerbe) {
    try {
        return ProcessusExterne::Executer(AFichier, u"", u"", AVerbe, false, SW_SHOWNORMAL, false);
    } catch (...) {
        return false;
    }
}

void OuvrirLienWeb(StringView AUrl) {
    try {
        const String url = Trim(AUrl);
        if (!url.empty() && !OuvrirLien(url)) OuvrirLien(u"http://" + url);
    } catch (...) {
        AbandonnerErreur(u"OuvrirLienWeb");
    }
}

}  // namespace vx
