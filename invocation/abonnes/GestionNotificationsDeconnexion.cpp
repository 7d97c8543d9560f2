#include "invocation/abonnes/GestionNotificationsDeconnexion.h"

#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"

namespace vx {

// The manager's ear on the observed peer.
class TAbonneNotificationsDeconnexion : public TAbonneInterlocuteurVide {
public:
    TAbonneNotificationsDeconnexion(const RefPtr<IInterlocuteur>& AInterlocuteur,
                                    const RefPtr<INotifCSDeconnexion>& ANotif,
                                    std::int32_t AFonctionServeur)
        : FInterlocuteur(AInterlocuteur), FNotif(ANotif), FFonctionServeur(AFonctionServeur) {}

    void Demarrer() { FInterlocuteur->GetInvocateurAbonnes()->Abonner(CommeAbonne(), false); }
    void Arreter() {
        if (!FInterlocuteur) return;
        if (RefPtr<IInterlocuteur> serveur =
                TrouverInterlocuteurConnecte(FInterlocuteur.get(), FFonctionServeur))
            Notifications(*serveur).Desabonner(FNotif.get());
        FNotif = nullptr;
        FInterlocuteur->GetInvocateurAbonnes()->Desabonner(CommeAbonne());
        FInterlocuteur = nullptr;
    }

    void SurConnexion(const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        if (FNotif && EstServeur(*AInterlocuteur))
            Notifications(*AInterlocuteur).Abonner(FNotif.get(), false);
    }
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        if (FNotif && EstServeur(*AInterlocuteur))
            Notifications(*AInterlocuteur).Desabonner(FNotif.get());
    }

private:
    IAbonneInterlocuteur* CommeAbonne() { return this; }
    bool EstServeur(IInterlocuteur& AInterlocuteur) const {
        return PartageFonctions(AInterlocuteur.GetFonctions(), FFonctionServeur);
    }
    static TInvocateurMultiple<INotifCSDeconnexion> Notifications(IInterlocuteur& AServeur) {
        return AServeur.GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotifCSDeconnexion>();
    }

    RefPtr<IInterlocuteur> FInterlocuteur;
    RefPtr<INotifCSDeconnexion> FNotif;
    std::int32_t FFonctionServeur;
};

TGestionNotificationsDeconnexion::TGestionNotificationsDeconnexion(
    const RefPtr<IInterlocuteur>& AInterlocuteur,
    const RefPtr<INotifCSDeconnexion>& ANotifCSDeconnexion, std::int32_t AFonctionServeur)
    : FAbonne(Creer<TAbonneNotificationsDeconnexion>(AInterlocuteur, ANotifCSDeconnexion,
                                                     AFonctionServeur)) {
    FAbonne->Demarrer();
}

TGestionNotificationsDeconnexion::~TGestionNotificationsDeconnexion() {
    FAbonne->Arreter();
}

}  // namespace vx
