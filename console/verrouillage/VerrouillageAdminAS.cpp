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
    // Without a registry the displayed entity is all there is to lock.
    if (!FRegistre) return EstVerrouille();
    for (TGestionServeurAdministreSignale* serveur : FRegistre->GetServeurs())
        if (!serveur->AuthentificationNecessaire()) return false;
    TEntiteAdministrable* instanciateur = FRegistre->GetEntiteInstanciateur();
    return !instanciateur || instanciateur->AuthentificationNecessaire();
}

void TVerrouillageAdminAS::Verrouiller(bool AVerrou) {
    // Nothing displayed, nothing to lock: neither the event nor the delay.
    if (!EntiteCourante()) return;
    Implements::Verrouiller(AVerrou);
}

void TVerrouillageAdminAS::ChangerVerrouillage(bool AVerrou) {
    if (!EntiteCourante()) return;
    Implements::ChangerVerrouillage(AVerrou);
}

void TVerrouillageAdminAS::AppliquerVerrouillage(bool AVerrou, bool AToutes) {
    if (!AToutes || !FRegistre) {
        if (TEntiteAdministrable* entite = EntiteCourante())
            entite->SetAuthentificationNecessaire(AVerrou);
        return;
    }
    // Counted: a login subscriber may take a server out of the registry
    // while the others are still to be set.
    std::vector<RefPtr<TEntiteAdministrable>> entites;
    for (TGestionServeurAdministreSignale* serveur : FRegistre->GetServeurs())
        entites.emplace_back(serveur);
    if (TEntiteAdministrable* instanciateur = FRegistre->GetEntiteInstanciateur())
        entites.emplace_back(instanciateur);
    // One server whose logout raises must not leave the others open: each
    // is set, then the first error goes on.
    std::exception_ptr erreur;
    for (const RefPtr<TEntiteAdministrable>& entite : entites) {
        try {
            entite->SetAuthentificationNecessaire(AVerrou);
        } catch (...) {
            if (!erreur) erreur = std::current_exception();
        }
    }
    if (erreur) std::rethrow_exception(erreur);
}

bool TVerrouillageAdminAS::EstEntiteAffichee(TEntiteAdministrable* AEntite) {
    return AEntite && AEntite == EntiteCourante();
}

void TVerrouillageAdminAS::DefinirVerrouillageEntite(TEntiteAdministrable* AEntite,
                                                     bool AVerrouille) {
    if (!AEntite) return;
    AEntite->SetAuthentificationNecessaire(AVerrouille);
    // An entity opening again after the automatic lock must be watched
    // again; the last one closing leaves nothing to watch. An unlock
    // needs no look at the registry: a server going unlocks itself from
    // its destructor, while the registry may be freeing its list.
    IControleurActiviteUtilisateur* controleur = Controleur();
    if (AVerrouille && ToutEstVerrouille())
        controleur->ArreterControle();
    else if (!controleur->ControleEnCours())
        controleur->DemarrerControle(nullptr);
    // A server out of sight changes nothing the main window shows.
    if (AEntite == EntiteCourante()) GetAbonnesVerrouillage()->Diffuser(AVerrouille);
}

}  // namespace vx
