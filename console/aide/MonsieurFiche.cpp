#include "console/aide/MonsieurFiche.h"

#include <memory>

#include "foundation/json/JSONUtilitaire.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/streams/RegistreRessources.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

String TMonsieurFiche::GetTitreTexteAide(const String& AClef) {
    String texte;
    {
        TRessourceTexte ressource(AClef, RT_HTML);
        ressource.LireContenu(texte, TEncodage::UTF8());
    }
    String titre;
    if (texte.empty()) return titre;
    const std::unique_ptr<TJSONObject> json = TJSONUtilitaire::Parse(texte);
    TJSONUtilitaire::GetString(json.get(), u"titre", titre, -1);
    return titre;
}

void InscrireMonsieurFiche() {
    RetirerMonsieurFiche();
    const RefPtr<TMonsieurFiche> service(Creer<TMonsieurFiche>());
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IMonsieurFiche::IID}, static_cast<IMonsieurFiche*>(service.get()));
}

void RetirerMonsieurFiche() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

}  // namespace vx
