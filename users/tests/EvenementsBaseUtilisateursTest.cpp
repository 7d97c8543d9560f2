// Following the users databases of a holder: a subscriber per pair,
// attached whether the follower comes before or after the pair, told of the
// end of a read, and quiet once the engine has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "testing/VerificationExceptions.h"
#include "users/evenements/GestionEvenementsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// A holder that makes a bare pair and announces it; the file and stream
// operations are not used here.
class TDetenteurEssai : public Implements<TObjetInterfacable, IGestionNetBaseUtilisateurs> {
public:
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};

    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FPaire.Base.get(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }
    TNetBaseUTI* GetNetBaseUTI() override { return FPaire.NetBase.get(); }
    String GetCheminFichier() override { return {}; }
    void SetCheminFichier(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionEvenements() override { return &Evenements; }
    void CreerBase() override {
        FPaire.Base = CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, 2);
        FPaire.NetBase =
            RefPtr<TNetBaseUTI>(vx::Creer<TNetBaseUTI>(0, FPaire.Base.get(), nullptr, nullptr));
        AnnoncerCreationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
    }
    void LibererBase() override {
        AnnoncerLiberationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
        FPaire.Liberer();
    }
    void CreerBaseSecondaire(TPaireBaseUTI&) override {}
    std::uint8_t Ouvrir(bool, bool, bool) override { return 0; }
    void EcrireDansFlux(TStream&) override {}
    void LireDepuisFlux(TStream&) override {}
    bool Remplacer(const String&) override { return false; }
    bool ImporterFichier(const String&) override { return false; }
    bool Enregistrer() override { return false; }
    TStream* GetFluxFormateur() override { return nullptr; }

    // Frees the engine alone, as a holder does first; the base stays.
    void LibererMoteurSeul() { FPaire.NetBase = nullptr; }

private:
    TPaireBaseUTI FPaire;
};

// What the subscribers did, shared by all of them.
struct TJournalAbonnes {
    std::vector<String> Notes;
    std::int32_t Compter(const String& ANote) const {
        return static_cast<std::int32_t>(std::count(Notes.begin(), Notes.end(), ANote));
    }
};

class TAbonneEssai : public TAbonneTousEvenementsBaseUtilisateurs {
    VX_CLASSE(TAbonneEssai, TAbonneTousEvenementsBaseUtilisateurs)

public:
    TAbonneEssai(TBaseXiUTI* ABase, TNetBaseUTI* ANetBase, TJournalAbonnes& AJournal)
        : TAbonneTousEvenementsBaseUtilisateurs(ABase, ANetBase), FJournal(AJournal) {}

    void Abonner(bool AAbonner) override {
        TAbonneTousEvenementsBaseUtilisateurs::Abonner(AAbonner);
        FJournal.Notes.push_back(AAbonner ? u"abonner" : u"desabonner");
    }
    void SurLectureBaseTerminee(TNetBaseUTI* ANetBase) override {
        FJournal.Notes.push_back(ANetBase == NetBaseUTI() ? u"lecture" : u"lecture?");
    }
    void SurBesoinSynchroFamille() override { FJournal.Notes.push_back(u"famille"); }
    void SurChangementEtatServeursUTI() override { FJournal.Notes.push_back(u"etat"); }

protected:
    ~TAbonneEssai() override { FJournal.Notes.push_back(u"detruit"); }

private:
    TJournalAbonnes& FJournal;
};

class TInstanciateurAbonneEssai : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
public:
    explicit TInstanciateurAbonneEssai(TJournalAbonnes& AJournal) : FJournal(AJournal) {}

protected:
    TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* ABase,
                                                         TNetBaseUTI* ANetBase) override {
        return vx::Creer<TAbonneEssai>(ABase, ANetBase, FJournal);
    }

private:
    TJournalAbonnes& FJournal;
};

class EvenementsBaseUtilisateurs : public TestTablesUTI {
protected:
    ~EvenementsBaseUtilisateurs() override { Detenteur->LibererBase(); }

    TAbonneEssai* AbonneDe(TBaseXiUTI* ABase) const {
        return static_cast<TAbonneEssai*>(
            ABase->ObjetsParClasse().Get_(&TAbonneEssai::ClasseStatique(), true));
    }
    std::unique_ptr<TGestionEvenementsBaseUtilisateurs> Suivre() {
        return std::make_unique<TGestionEvenementsBaseUtilisateurs>(
            RefPtr<IGestionNetBaseUtilisateurs>(Detenteur.get()),
            RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs>(
                vx::Creer<TInstanciateurAbonneEssai>(Journal)));
    }
    void NotifierFamille(TBaseXiUTI* ABase) {
        ABase->GetGestionnaireInvocateurs()
            ->GetDiffuseur<INotifieurCSBesoinSynchroUTIBaseProduit>()
            ->SurBesoinSynchroFamille();
    }

    TJournalAbonnes Journal;
    RefPtr<TDetenteurEssai> Detenteur{vx::Creer<TDetenteurEssai>()};
};

TEST_F(EvenementsBaseUtilisateurs, AttacheAvantOuApresLaPaire) {
    // After: the holder already has a pair, the subscriber comes at once.
    Detenteur->CreerBase();
    TBaseXiUTI* premiere = Detenteur->GetBaseUTI();
    auto suivi = Suivre();
    ASSERT_NE(AbonneDe(premiere), nullptr);
    EXPECT_EQ(AbonneDe(premiere)->BaseUTI(), premiere);
    EXPECT_EQ(Journal.Notes, std::vector<String>{u"abonner"});

    // Each new pair the holder announces gets its own.
    Detenteur->LibererBase();
    Detenteur->CreerBase();
    TBaseXiUTI* seconde = Detenteur->GetBaseUTI();
    ASSERT_NE(AbonneDe(seconde), nullptr);
    EXPECT_EQ(AbonneDe(seconde)->NetBaseUTI(), Detenteur->GetNetBaseUTI());

    // Going, the follower removes the current pair's subscriber and hears
    // no more announcements.
    suivi.reset();
    EXPECT_EQ(AbonneDe(seconde), nullptr);
    EXPECT_EQ(Journal.Compter(u"detruit"), 2);
    Detenteur->LibererBase();
    Detenteur->CreerBase();
    EXPECT_EQ(AbonneDe(Detenteur->GetBaseUTI()), nullptr);
}

TEST_F(EvenementsBaseUtilisateurs, AttacheALAnnonceQuandLeSuiviPrecedeLaPaire) {
    auto suivi = Suivre();
    EXPECT_TRUE(Journal.Notes.empty());
    Detenteur->CreerBase();
    ASSERT_NE(AbonneDe(Detenteur->GetBaseUTI()), nullptr);
    EXPECT_EQ(Journal.Notes, std::vector<String>{u"abonner"});
}

TEST_F(EvenementsBaseUtilisateurs, FinDeLectureSansRecreerLAbonne) {
    Detenteur->CreerBase();
    auto suivi = Suivre();
    TAbonneEssai* abonne = AbonneDe(Detenteur->GetBaseUTI());
    Detenteur->GetNetBaseUTI()->Annoncer(evt_FinLectureBase);
    Detenteur->GetNetBaseUTI()->Annoncer(evt_AvantLectureDonnees);  // ignored
    EXPECT_EQ(AbonneDe(Detenteur->GetBaseUTI()), abonne);
    EXPECT_EQ(Journal.Notes, (std::vector<String>{u"abonner", u"lecture"}));
}

TEST_F(EvenementsBaseUtilisateurs, LaDestructionDuMoteurDesabonneUneSeuleFois) {
    Detenteur->CreerBase();
    TBaseXiUTI* base = Detenteur->GetBaseUTI();
    auto suivi = Suivre();
    TAbonneEssai* abonne = AbonneDe(base);
    NotifierFamille(base);
    EXPECT_EQ(Journal.Compter(u"famille"), 1);

    Detenteur->LibererMoteurSeul();
    EXPECT_EQ(Journal.Compter(u"desabonner"), 1);
    EXPECT_EQ(abonne->BaseUTI(), nullptr);
    EXPECT_EQ(abonne->NetBaseUTI(), nullptr);

    // The base lives on without its engine: freeing its subscriber then
    // unsubscribes nothing again.
    suivi.reset();
    EXPECT_EQ(Journal.Compter(u"detruit"), 1);
    EXPECT_EQ(Journal.Compter(u"desabonner"), 1);
}

TEST_F(EvenementsBaseUtilisateurs, NotificationsSuiviesParDefaut) {
    Detenteur->CreerBase();
    TBaseXiUTI* base = Detenteur->GetBaseUTI();
    auto suivi = Suivre();
    NotifierFamille(base);
    // Not followed unless a descendant asks for it.
    base->GetGestionnaireInvocateurs()
        ->GetDiffuseur<INotifieurCSChangementEtatServeursUTI>()
        ->SurChangementEtatServeursUTI();
    EXPECT_EQ(Journal.Notes, (std::vector<String>{u"abonner", u"famille"}));

    // A removed subscriber hears nothing more.
    suivi.reset();
    NotifierFamille(base);
    EXPECT_EQ(Journal.Compter(u"famille"), 1);
}

TEST_F(EvenementsBaseUtilisateurs, UnSecondAbonneDeLaMemeClasseEstRefuse) {
    Detenteur->CreerBase();
    TBaseXiUTI* base = Detenteur->GetBaseUTI();
    auto suivi = Suivre();
    TAbonneEssai* premier = AbonneDe(base);
    RefPtr<TInstanciateurAbonneEssai> autre(vx::Creer<TInstanciateurAbonneEssai>(Journal));
    EXPECT_EQ(MessageDe([&] { autre->CreerAbonnement(base, Detenteur->GetNetBaseUTI()); }),
              "Doublons non autorisés");
    EXPECT_EQ(AbonneDe(base), premier);
    // The refused one is gone and left nothing subscribed.
    EXPECT_EQ(Journal.Compter(u"detruit"), 1);
    NotifierFamille(base);
    EXPECT_EQ(Journal.Compter(u"famille"), 1);
}

}  // namespace
}  // namespace vx::tests
