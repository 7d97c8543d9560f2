#include <gtest/gtest.h>

#include "SystemeFenetresEssai.h"
#include "application/fermeture/Fiche.h"
#include "application/traitements/TraitementDiffere.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using tests::TFenetreEssai;

class FermetureFenetresTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        FSysteme = Creer<tests::TSystemeFenetresEssai>();
        ReglerEchange(&DefinirSystemeFenetres, RefPtr<ISystemeFenetres>(FSysteme));
        FSysteme->Principale = 1;
        FSysteme->FenetreApplication = 2;
        FPrincipale = Fenetre(1, u"TFormPrincipale", true);
        FSysteme->Fiches.push_back(FPrincipale);
    }
    static RefPtr<TFenetreEssai> Fenetre(THandleFenetre AHandle, String AClasse,
                                         bool AFiche = false) {
        return Creer<TFenetreEssai>(AHandle, std::move(AClasse), AFiche);
    }
    static std::vector<THandleFenetre> Handles(const std::vector<TypeInfosFenetre>& AListe) {
        std::vector<THandleFenetre> handles;
        for (const auto& infos : AListe) handles.push_back(infos.Handle);
        return handles;
    }

    RefPtr<tests::TSystemeFenetresEssai> FSysteme;
    RefPtr<TFenetreEssai> FPrincipale;
};

TEST_F(FermetureFenetresTest, SansRienDOuvertRienNEstFerme) {
    EXPECT_TRUE(Fiche::ListeFenetresAFermer(0).empty());
    EXPECT_FALSE(Fiche::FermerFichesEtSortirSaisie(0));
    EXPECT_TRUE(FPrincipale->Actions.empty());
    // An entry in progress alone is something open.
    FSysteme->EnSaisie = true;
    EXPECT_TRUE(Fiche::FermerFichesEtSortirSaisie(0));
}

TEST_F(FermetureFenetresTest, UneBoiteAuDessusDUneFicheModale) {
    auto modale = Fenetre(10, u"TFicheOptions", true);
    modale->Modale = true;
    modale->Habillee = true;
    auto boite = Fenetre(11, u"#32770");
    boite->Dialogue = true;
    FSysteme->Fiches.push_back(modale);
    FSysteme->Thread = {FPrincipale, modale, boite};
    EXPECT_EQ(Handles(Fiche::ListeFenetresAFermer(0)), (std::vector<THandleFenetre>{10, 11}));
    EXPECT_TRUE(Fiche::FermerFenetres(0));
    EXPECT_EQ(modale->Actions,
              (std::vector<std::string>{"FermetureForcee", "AnnulerMode", "ResultatModal 2"}));
    EXPECT_EQ(boite->Actions, std::vector<std::string>{"EndDialog 2"});
    EXPECT_TRUE(FPrincipale->Actions.empty());
    EXPECT_EQ(FSysteme->Actions,
              (std::vector<std::string>{"EndMenu", "CancelHint", "AnnulerMode 1"}));
}

TEST_F(FermetureFenetresTest, ChaqueGenreDeFenetreEstFermeASaManiere) {
    auto nonModale = Fenetre(20, u"TFicheOutils", true);
    nonModale->VisibleDeclare = false;  // shown although its property says not
    auto epargnee = Fenetre(21, u"TFicheEpargnee", true);
    auto incluse = Fenetre(22, u"TFicheIncluse", true);
    incluse->Parent = true;
    auto cachee = Fenetre(23, u"TFicheCachee", true);
    cachee->Visible = false;
    FSysteme->Fiches = {FPrincipale, nonModale, epargnee, incluse, cachee};
    auto menu = Fenetre(30, kClasseFenetreMenu);
    auto autre = Fenetre(31, u"AutreClasse");
    auto outil = Fenetre(32, u"TeamViewer_TitleBar");
    auto application = Fenetre(2, u"TApplication");
    FSysteme->Thread = {application, menu, autre, outil, epargnee};
    // A window of another program owned by one of ours, then one owned by it.
    auto possedee = Fenetre(40, u"Etrangere");
    possedee->Proprietaire = 31;
    auto petiteFille = Fenetre(41, u"Etrangere");
    petiteFille->Proprietaire = 40;
    auto libre = Fenetre(42, u"Etrangere");
    FSysteme->Bureau = {petiteFille, possedee, libre, outil};

    EXPECT_EQ(Handles(Fiche::ListeFenetresAFermer(21)),
              (std::vector<THandleFenetre>{20, 30, 31, 40, 41}));
    Fiche::FermerFenetres(21);
    EXPECT_EQ(nonModale->Actions, (std::vector<std::string>{"AnnulerMode", "Visible", "Masquer"}));
    EXPECT_EQ(menu->Actions, std::vector<std::string>{"Message 16 0"});
    EXPECT_EQ(autre->Actions,
              (std::vector<std::string>{"Message 273 2", "Message 273 3", "Message 273 7",
                                        "Message 273 8", "Message 274 61536", "Message 16 0"}));
    EXPECT_TRUE(outil->Actions.empty());
    EXPECT_TRUE(epargnee->Actions.empty());
    EXPECT_TRUE(libre->Actions.empty());
    EXPECT_EQ(FSysteme->Actions, (std::vector<std::string>{"EndMenu", "CancelHint",
                                                           "AnnulerMode 21", "AnnulerMode 1"}));
}

TEST(ClassesJamaisFermees, LaListeSeCompareAvecLaCasse) {
    EXPECT_TRUE(Fiche::EstClasseJamaisFermee(u"TeamViewer_"));
    EXPECT_TRUE(Fiche::EstClasseJamaisFermee(u"Internet Explorer_Hidden"));
    EXPECT_FALSE(Fiche::EstClasseJamaisFermee(u"teamviewer_x"));
    EXPECT_FALSE(Fiche::EstClasseJamaisFermee(u"NviewButtonWnd2"));
}

struct TApresFermeture : TTraitementDiffereApresSortieSaisieEtFermetureFiches {
    using TTraitementDiffereApresSortieSaisieEtFermetureFiches::
        TTraitementDiffereApresSortieSaisieEtFermetureFiches;
    void Executer() override {}
};

TEST_F(FermetureFenetresTest, UnTraitementApresFermetureAttendQueToutSoitFerme) {
    auto boite = Fenetre(11, u"#32770");
    boite->Dialogue = true;
    FSysteme->Thread = {boite};
    TApresFermeture traitement(1);
    // Made, it already asked the box to close.
    EXPECT_EQ(boite->Actions, std::vector<std::string>{"EndDialog 2"});
    EXPECT_EQ(traitement.GetEtat(false), etdAttendre);
    FSysteme->Thread.clear();
    EXPECT_EQ(traitement.GetEtat(false), etdExecuter);
    EXPECT_EQ(traitement.GetEtat(true), etdAbandonner);
    // Without a form to spare, it is ready at once and closes nothing.
    FSysteme->Thread = {boite};
    TApresFermeture sansFiche(0);
    EXPECT_EQ(sansFiche.GetEtat(false), etdExecuter);
    EXPECT_EQ(boite->Actions.size(), 2u);
}

}  // namespace
}  // namespace vx
