#include "invocation/abonnes/AbonneurInterlocuteur.h"

#include <algorithm>
#include <utility>

#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"

namespace vx {

// The peer subscriber's ear on the observed peer: connections and
// disconnections only.
class TAbonneurInterlocuteurEvenements : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneurInterlocuteurEvenements(TAbonneurInterlocuteur* AProprietaire)
        : FProprietaire(AProprietaire) {}

    void SurConnexion(const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        if (FProprietaire) FProprietaire->Notifier(true, AInterlocuteur);
    }
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        if (FProprietaire) FProprietaire->Notifier(false, AInterlocuteur);
    }
    // Its owner is going: late deliveries do nothing.
    void Detacher() { FProprietaire = nullptr; }
    IAbonneInterlocuteur* CommeAbonne() { return this; }

private:
    TAbonneurInterlocuteur* FProprietaire;  // not counted: the owner holds this
};

TAbonneurInterlocuteur::TAbonneurInterlocuteur(const RefPtr<IInterlocuteur>& AInterlocuteur)
    : FInterlocuteur(AInterlocuteur), FAbonne(Creer<TAbonneurInterlocuteurEvenements>(this)) {
    FInterlocuteur->GetInvocateurAbonnes()->Abonner(FAbonne->CommeAbonne(), false);
}

TAbonneurInterlocuteur::~TAbonneurInterlocuteur() {
    if (FInterlocuteur) Terminer();
    FAbonne->Detacher();
}

void TAbonneurInterlocuteur::Abonner(std::int32_t AFonctionServeur, std::int32_t AFonctionsRelais,
                                     const RefPtr<IAbonneNotifCS>& AAbonne) {
    auto it = std::find_if(FAbonnements.begin(), FAbonnements.end(),
                           [&](const TypeAbonnesParFonction& AAbonnement) {
                               return AAbonnement.FonctionServeur == AFonctionServeur;
                           });
    if (it == FAbonnements.end())
        FAbonnements.push_back({AFonctionServeur, {AAbonne}});
    else
        it->Abonnes.push_back(AAbonne);
    if (RefPtr<IInterlocuteur> present =
            TrouverInterlocuteurViaRelais(AFonctionServeur, AFonctionsRelais))
        AAbonne->SurChangementConnexion(true, present);
}

void TAbonneurInterlocuteur::Desabonner(std::int32_t AFonctionServeur,
                                        const RefPtr<IAbonneNotifCS>& AAbonne) {
    for (TypeAbonnesParFonction& abonnement : FAbonnements) {
        if (abonnement.FonctionServeur != AFonctionServeur) continue;
        auto it = std::find(abonnement.Abonnes.begin(), abonnement.Abonnes.end(), AAbonne);
        if (it != abonnement.Abonnes.end()) abonnement.Abonnes.erase(it);
        return;
    }
}

void TAbonneurInterlocuteur::Terminer() {
    if (FInterlocuteur) {
        FInterlocuteur->GetInvocateurAbonnes()->Desabonner(FAbonne->CommeAbonne());
        FInterlocuteur = nullptr;
    }
    // Taken out first: a notifier may subscribe again from inside.
    std::vector<TypeAbonnesParFonction> abonnements = std::move(FAbonnements);
    FAbonnements.clear();
    for (const TypeAbonnesParFonction& abonnement : abonnements)
        for (const RefPtr<IAbonneNotifCS>& abonne : abonnement.Abonnes)
            abonne->SurChangementConnexion(false, nullptr);
}

void TAbonneurInterlocuteur::Notifier(bool AConnecte,
                                      const RefPtr<IInterlocuteur>& AInterlocuteur) {
    const std::int32_t fonctions = AInterlocuteur->GetFonctions();
    // Over a copy: a notifier may change the subscriptions.
    const std::vector<TypeAbonnesParFonction> abonnements = FAbonnements;
    for (const TypeAbonnesParFonction& abonnement : abonnements) {
        if ((abonnement.FonctionServeur & fonctions) != abonnement.FonctionServeur) continue;
        for (const RefPtr<IAbonneNotifCS>& abonne : abonnement.Abonnes)
            abonne->SurChangementConnexion(AConnecte, AInterlocuteur);
    }
}

}  // namespace vx
