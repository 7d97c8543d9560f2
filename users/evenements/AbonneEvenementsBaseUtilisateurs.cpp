#include "users/evenements/AbonneEvenementsBaseUtilisateurs.h"

#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"

namespace vx {

namespace {

// Hands the notifications to the subscriber without counting it.
class TRelaisNotificationsBaseUtilisateurs
    : public Implements<TObjetInterfacable, INotifieurCSBesoinSynchroUTIBaseProduit,
                        INotifieurCSChangementEtatServeursUTI> {
public:
    explicit TRelaisNotificationsBaseUtilisateurs(TAbonneTousEvenementsBaseUtilisateurs& AAbonne)
        : FAbonne(AAbonne) {}

    void SurBesoinSynchroUtilisateurs() override { FAbonne.SurBesoinSynchroUtilisateurs(); }
    void SurBesoinSynchroGroupeUtilisateurs() override {
        FAbonne.SurBesoinSynchroGroupeUtilisateurs();
    }
    void SurBesoinSynchroAffectationUtilisateur() override {
        FAbonne.SurBesoinSynchroAffectationUtilisateur();
    }
    void SurBesoinSynchroFamille() override { FAbonne.SurBesoinSynchroFamille(); }
    void SurBesoinSynchroSousFamille() override { FAbonne.SurBesoinSynchroSousFamille(); }
    void SurBesoinSynchroRelationFamille() override { FAbonne.SurBesoinSynchroRelationFamille(); }
    void SurChangementEtatServeursUTI() override { FAbonne.SurChangementEtatServeursUTI(); }

private:
    TAbonneTousEvenementsBaseUtilisateurs& FAbonne;
};

}  // namespace

TCustomAbonneEvenementsBaseUtilisateurs::TCustomAbonneEvenementsBaseUtilisateurs(
    TBaseXiUTI* ABaseUTI, TNetBaseUTI* ANetBaseUTI)
    : FBaseUTI(ABaseUTI), FNetBaseUTI(ANetBaseUTI) {}

void TCustomAbonneEvenementsBaseUtilisateurs::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    if (FNetBaseUTI) {
        FInvocateurMoteur =
            FNetBaseUTI->GestionnaireEvenements().GetInvocateurMultipleMethode<TEvenementNetBase>();
        FInvocateurMoteur->Abonner(MethodeEvenement());
    }
    Abonner(true);
}

void TCustomAbonneEvenementsBaseUtilisateurs::BeforeDestruction() {
    if (FNetBaseUTI) {
        DesabonnerMoteur();
        Abonner(false);
    }
    TObjetInterfacable::BeforeDestruction();
}

void TCustomAbonneEvenementsBaseUtilisateurs::DesabonnerMoteur() {
    if (FInvocateurMoteur) FInvocateurMoteur->Desabonner(MethodeEvenement());
    FInvocateurMoteur = nullptr;
}

void TCustomAbonneEvenementsBaseUtilisateurs::SurEvenementNetBase(TNetBase*,
                                                                  TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
        case evt_FinLectureBase:
            SurLectureBaseTerminee(FNetBaseUTI);
            break;
        case evt_DestructionBase:
            DesabonnerMoteur();
            Abonner(false);
            FBaseUTI = nullptr;
            FNetBaseUTI = nullptr;
            break;
        default:
            break;
    }
}

TAbonneTousEvenementsBaseUtilisateurs::TAbonneTousEvenementsBaseUtilisateurs(
    TBaseXiUTI* ABaseUTI, TNetBaseUTI* ANetBaseUTI)
    : TCustomAbonneEvenementsBaseUtilisateurs(ABaseUTI, ANetBaseUTI),
      FRelais(Creer<TRelaisNotificationsBaseUtilisateurs>(*this)->CommeInterface()) {}

void TAbonneTousEvenementsBaseUtilisateurs::Abonner(bool AAbonner) {
    AbonnerRelais(TypeInfoDe<INotifieurCSBesoinSynchroUTIBaseProduit>(), AAbonner);
}

void TAbonneTousEvenementsBaseUtilisateurs::AbonnerChangementEtatServeurs(bool AAbonner) {
    AbonnerRelais(TypeInfoDe<INotifieurCSChangementEtatServeursUTI>(), AAbonner);
}

void TAbonneTousEvenementsBaseUtilisateurs::AbonnerRelais(PTypeInfo AType, bool AAbonner) {
    TGestionnaireInvocateursMultiplesCS* invocateurs =
        BaseUTI() ? BaseUTI()->GetGestionnaireInvocateurs() : nullptr;
    if (!invocateurs) return;
    RefPtr<IInvocateurMultiple> invocateur = invocateurs->GetInvocateurMultiple(AType);
    if (AAbonner)
        invocateur->Abonner(FRelais.get(), false);
    else
        invocateur->Desabonner(FRelais.get());
}

}  // namespace vx
