/*
 * Reads a help sheet's title from its resource and registers or removes the service that does so.
 */
#include "console/aide/MonsieurFiche.h"

#include "foundation/streams/FluxTexte.h"
#include "foundation/streams/RegistreRessources.h"

namespace vx {

String TMonsieurFiche::GetTitreTexteAide(const String& AClef) {
    String texte;
    {
        // The inner block releases the resource once its text is copied, before the title is
        // extracted.
        TRessourceTexte ressource(AClef, RT_HTML);
        ressource.LireContenu(texte, TEncodage::UTF8());
    }
    return TitreDeFiche(texte);
}

void InscrireMonsieurFiche() {
    InscrireServiceFiches<TMonsieurFiche>();
}

void RetirerMonsieurFiche() {
    RetirerMonsieurFicheRessources();
}

}  // namespace vx
