/*
 * Runs one round trip of a server's options: the service's text fills the groups, an editor works
 * on them, and the result returns through the same service. ChargerOptionsServeur drives the
 * exchange and LireFlux does the reading. The groups stay in FGroupes throughout, so after a
 * cancel they still hold what was read.
 */
#include "console/serveurs/GestionOptionsDynamiques.h"

#include "application/administration/ServiceASOptionsDynamiquesServeur.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/xml/XMLUtils.h"
#include "support/options/VXFicParametrageVelmont.h"

namespace vx {

// Calling an empty std::function throws, so a missing editor is replaced here by
// EditerOptionsServeur.
TGestionOptionsDynamiques::TGestionOptionsDynamiques(
    TGestionServeurAdministre& AServeur, std::vector<std::unique_ptr<TOptionsWrapper>> AGroupes,
    TEditeurOptionsDynamiques AEditeur)
    : FGroupes(std::move(AGroupes)),
      FServeur(AServeur),
      FEditeur(AEditeur ? std::move(AEditeur) : TEditeurOptionsDynamiques(&EditerOptionsServeur)) {}

void TGestionOptionsDynamiques::LireFlux(const String& AFlux) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    document->LoadXML(AFlux);
    const RefPtr<IDOMElement> racine = document->GetDocumentElement();
    if (!racine) return;
    for (const RefPtr<IDOMNode>& element : XMLUtils::SelectionnerNoeuds(racine.get(), u"*")) {
        const String nom = TXMLUtils::ValeurAttribut(element.get(), u"nom");
        // With groups A and B and elements B then C, B is filled, C matches nothing and is
        // skipped, and A keeps the values it had.
        for (const auto& groupe : FGroupes) {
            if (groupe->NomOptions() != nom) continue;
            groupe->FromXMLNode(element.get());
            break;
        }
    }
}

bool TGestionOptionsDynamiques::ChargerOptionsServeur() {
    // GetService raises when the service is not offered, before any group is touched.
    const RefPtr<IServiceASOptionsDynamiquesServeur> service =
        FServeur.GetService<IServiceASOptionsDynamiquesServeur>();
    LireFlux(service->GetFluxXML());
    std::vector<TOptionsWrapper*> groupes;
    for (const auto& groupe : FGroupes) groupes.push_back(groupe.get());
    std::vector<String> aSauver, aSupprimer;
    if (!FEditeur(groupes, ChargerChaineRessource(GestionOptionsDynamiques_RS_Titre), aSauver,
                  aSupprimer))
        return false;
    service->SetFluxXML(ServiceASOptionsDynamiquesServeur::FluxXMLOptions(groupes, false), aSauver,
                        aSupprimer);
    return true;
}

}  // namespace vx
