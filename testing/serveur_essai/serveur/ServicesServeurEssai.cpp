#include "testing/serveur_essai/serveur/ServicesServeurEssai.h"

namespace vx::essai {

TServicesServeurEssai::TServicesServeurEssai(const std::string& ADossier,
                                             TServiceAdministrationApplicatifEssai& AAdministration)
    : FAdministrationDistance(Creer<TAdministrationDistanceEssai>(
          FichierParametresServeurEssai(ADossier),
          [&AAdministration](String& ANom, String& ADescription) {
              AAdministration.LireLibelles(ANom, ADescription);
          })) {}

void TServicesServeurEssai::Servir(TInterlocuteurServiceCommunication& APeer) {
    FAdministrationDistance->Servir(APeer.GetListeProxies());
}

}  // namespace vx::essai
