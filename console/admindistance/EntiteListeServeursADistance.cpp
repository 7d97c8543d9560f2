#include "console/admindistance/EntiteListeServeursADistance.h"

#include "console/admindistance/FrameListeServeursADistance.h"
#include "console/onglets/OngletAS.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Format.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

TEntiteAdministrableListeServeursADistance::TEntiteAdministrableListeServeursADistance(
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
    RefPtr<IListeServeursAdministresADistance> AListe,
    TParametresEntiteListeServeursADistance AParametres)
    : TEntiteAdministrable(std::move(AVerrouillage), std::move(ATraitementDiffere),
                           AParametres.Icone, AParametres.IconeGrande),
      FListe(std::move(AListe)),
      FParametres(std::move(AParametres)) {
    SetNom(FParametres.Nom);
    const TDictionnaireExtensions& extensions =
        TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    RefPtr<IInformationApplication> information;
    if (extensions.TryGet(information)) SetInformationApplication(information);
    RefPtr<IDossierSpecial> dossiers;
    if (extensions.TryGet(dossiers)) SetDossierSpecial(dossiers);
}

std::unique_ptr<TCollectionAffichage>
TEntiteAdministrableListeServeursADistance::CreerCollectionAffichage() {
    auto collection = std::make_unique<TCollectionAffichage>();
    auto* onglet = Creer<TOngletAS>(collection.get(), kIdOngletListeServeursADistance, this);
    onglet->Libelle = FParametres.TitreOnglet.empty()
                          ? ChargerChaineRessource(EntiteListeServeursADistance_RS_Onglet)
                          : FParametres.TitreOnglet;
    try {
        onglet->AffecterIcone(kIconeOngletListeServeursADistance);
    } catch (const EResNotFound&) {
        // A program built without the tab's picture still shows the tab,
        // with its caption alone.
    }
    onglet->Instanciateur = Creer<TInstanciateurFrameASListeServeursADistance>(this);
    return collection;
}

String TEntiteAdministrableListeServeursADistance::GetLibelleApplication() {
    return Format(u"%s - %s",
                  {TEntiteAdministrable::GetLibelleApplication(),
                   ChargerChaineRessource(EntiteListeServeursADistance_RS_Application)});
}

bool TEntiteAdministrableListeServeursADistance::VerifierAuthentification() {
    if (Verrouillage()) Verrouillage()->Verrouiller(false);
    return true;
}

}  // namespace vx
