#include "console/verrouillage/VerrouillageAdminAS.h"

#include <exception>
#include <vector>

#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

void TAbonneGestionServeursAdministres::SurChangementServeurActif(TEntiteAdministrable*,
                                                                  TEntiteAdministrable* ANouvelle,
                                                                  bool) {
    if (FVerrouillage) FVerrouillage->SetEntiteCourante(ANouvelle);
}

TVerrouillageAdminAS::TVerrouillageAdminAS(RefPtr<IGestionServeursAdministres> ARegistre,
                                           IPersistanceParametresApplicatif* APersistance,
                                           IControleurActiviteUtilisateur* AControleur,
                                           THorlogeTicks AHorloge)
    : Implements(APersistance, AControleur, std::move(AHorloge)), FRegistre(std::move(ARegistre)) {}

void TVerrouillageAdminAS::AfterConstruction() {
    Implements::AfterConstruction();
    if (!FRegistre) return;
    FAbonne = Creer<TAbonneGestionServeursAdministres>(this);
    FRegistre->GetAbonnes()->Abonner(FAbonne);
}

TVerrouillageAdminAS::~TVerrouillageAdminAS() {
    if (!FAbonne) return;
    FAbonne->Detacher();
    FRegistre->GetAbonnes()->Desabonner(FAbonne);
}

void TVerrouillageAdminAS::SetEntiteCourante(TEntiteAdministrable* AEntite) {
    FGardeEntiteCourante = AEntite ? AEntite->GetGarde() : GardeEntiteAdministrable();
}

bool TVerrouillageAdminAS::EstVerrouille() {
    TEntiteAdministrable* entite = EntiteCourante();
    return entite && entite->AuthentificationNecessaire();
}

bool TVerrouillageAdminAS::ToutEstVerrouille() {
    if (!FRegistre) return true;
    for (TGestionServeurAdministreSignale* serveur : FRegistre->GetServeurs())
        if (!serveur->AuthentificationNecessaire()) return false;
    TEntiteAdministrable* instanciateur = FRegistre->GetEntiteInstanciateur();
    return !instanciateur || instanciateur->AuthentificationNecessaire();
}

void TVerrouillageAdminAS::AppliquerVerrouillage(bool AVerrou, bool AToutes) {
    if (!AToutes || !FRegistre) {
        if (TEntiteAdministrable* entite = EntiteCourante())
            entite->SetAuthentificationNecessaire(AVerrou);
        return;
    }
    std::vector<TEntiteAdministrable*> entites;
    for (TGestionServeurAdministreSignale* serveur : FRegistre->GetServeurs())
        entites.push_back(serveur);
    if (TEntiteAdministrable* instanciateur = FRegistre->GetEntiteInstanciateur())
        entites.push_back(instanciateur);
    // One server whose logout raises must not leave the others open: each
    // is set, then the first error goes on.
    std::exception_ptr erreur;
    for (TEntiteAdministrable* entite : entites) {
        try {
            entite->SetAuthentificationNecessaire(AVerrou);
        } catch (...) {
            if (!erreur) erreur = std::current_exception();
        }
    }
    if (erreur) std::rethrow_exception(erreur);
}

void TVerrouillageAdminAS::DefinirVerrouillageEntite(TEntiteAdministrable* AEntite,
                                                     bool AVerrouille) {
    if (AEntite) AEntite->SetAuthentificationNecessaire(AVerrouille);
    GetAbonnesVerrouillage()->Diffuser(EstVerrouille());
}

}  // namespace vx
