/*
 * Admits only http and https addresses, whatever the text typed, before handing one to the
 * desktop; OuvrirDansNavigateur tests with EstAdresseWeb first.
 */
#include "console/serveurhttp/parametrespublication/OuvertureNavigateur.h"

#include "foundation/processus/ProcessusExterne.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

bool EstAdresseWeb(const String& AUrl) {
    const std::string schema = plateforme::SchemaUrl(Utf16VersUtf8(AUrl));
    // A scheme alone ("http:x") names no server.
    if (schema != "http" && schema != "https") return false;
    return AUrl.size() > schema.size() + 3 && AUrl.compare(schema.size(), 3, u"://") == 0;
}

bool OuvrirDansNavigateur(const String& AUrl) {
    if (!EstAdresseWeb(AUrl)) {
        I_MessageSimple::AfficherErreur(
            Format(ChargerChaineRessource(OuvertureNavigateur_RS_AdresseNonWeb_S), {AUrl}));
        return false;
    }
    return ProcessusExterne::Executer(AUrl, u"", u"", u"open", false, SW_SHOWNORMAL, false);
}

}  // namespace vx
