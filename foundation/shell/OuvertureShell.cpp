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

}  // namespace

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
