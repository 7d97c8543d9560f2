// The country, region and town choosers against the test server's users
// database, driven offscreen through their dialog: what a validation
// answers, the rows it needs, entries created and renamed in place, names
// already used, and deletions of entries in use.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/lieux/SelecLieuxBU.h"
#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Fenetres.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {
namespace {

class SelecLieuxBU : public TestDialogueServeurUtilisateurs {
protected:
    void SetUp() override {
        TestDialogueServeurUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        S<IServicePaysBU>()->Creer(u"France", u"Française", u"FR", France);
        S<IServicePaysBU>()->Creer(u"Italie", u"Italienne", u"IT", Italie);
        S<IServicePaysBU>()->Creer(u"Espagne", u"Espagnole", u"ES", Espagne);
        Synchroniser();
    }
    bool Existe(std::uint32_t ANumero) { return B().PaysBU->Contenu(ANumero) != nullptr; }
    // The countries' chooser run with the steps queued, closed after them,
    // and the copy caught up (what it chose is not looked at).
    void ExecuterPuisFermer() {
        Puis([](TVXSelec& d) { d.BoutonFermer->Click(); });
        std::uint32_t numero = 0;
        Executer([&] { return SaisirPays(B(), numero); });
        Synchroniser();
    }
    // The cell in column AColonne of the row that shows ANom entered, ATexte
    // typed over it, then Enter.
    void Modifier(const String& ANom, std::int32_t AColonne, const QString& ATexte) {
        PuisOuvrant([ANom, AColonne](TVXSelec& d) {
            std::int32_t ligne = Ligne(d, ANom);
            d.FListe->ModifierCellule(ligne, AColonne, true);
        });
        Saisir(ATexte);
    }

    std::uint32_t France = 0, Italie = 0, Espagne = 0;
};

TEST_F(SelecLieuxBU, LesLignesSontAucunPuisLesPaysParNom) {
    std::vector<String> noms, codes, titres;
    bool validable = true;
    Puis([&](TVXSelec& d) {
        noms = Textes(d, 1);
        codes = Textes(d, 0);
        for (std::int32_t c = 0; c < 4; ++c)
            titres.push_back(d.FListe->GetContenu()->GetTitreColonne(d.FListe, c, 0));
        // Number 0 chooses nothing: nothing to validate yet.
        validable = d.BoutonValider->Enabled();
        d.BoutonFermer->Click();
    });
    std::uint32_t numero = 0;
    EXPECT_FALSE(Executer([&] { return SaisirPays(B(), numero); }));
    EXPECT_FALSE(ResteOuvert);
    EXPECT_EQ(noms, (std::vector<String>{u"Aucun", u"Espagne", u"France", u"Italie"}));
    EXPECT_EQ(codes, (std::vector<String>{u"Aucun", u"ES", u"FR", u"IT"}));
    EXPECT_EQ(titres, (std::vector<String>{u"Code", u"Nom", u"Nationalité", u""}));
    EXPECT_FALSE(validable);
    EXPECT_EQ(numero, 0u);
}

TEST_F(SelecLieuxBU, LaValidationDemandeExactementUneLigne) {
    const struct {
        std::vector<String> Lignes;  // clicked in order, the later ones added
        bool Validable;
    } cas[] = {
        {{u"France"}, true},
        {{u"Aucun"}, true},
        {{u"France", u"Italie"}, false},
        {{u"Aucun", u"Espagne"}, false},
    };
    for (const auto& c : cas) {
        bool validable = !c.Validable;
        Puis([&](TVXSelec& d) {
            for (std::size_t i = 0; i < c.Lignes.size(); ++i)
                Cliquer(d, Ligne(d, c.Lignes[i]), i > 0);
            validable = d.BoutonValider->Enabled();
            d.BoutonFermer->Click();
        });
        std::uint32_t numero = Italie;
        EXPECT_FALSE(Executer([&] { return SaisirPays(B(), numero); }));
        EXPECT_EQ(validable, c.Validable) << c.Lignes.size();
        // Cancelled: the number stays.
        EXPECT_EQ(numero, Italie);
    }
}

TEST_F(SelecLieuxBU, ValiderRendLePaysChoisiOuZeroPourAucun) {
    const struct {
        const char16_t* Ligne;
        std::uint32_t* Attendu;
    } cas[] = {{u"France", &France}, {u"Aucun", nullptr}, {u"Espagne", &Espagne}};
    for (const auto& c : cas) {
        std::vector<std::int32_t> ouverte;
        Puis([&](TVXSelec& d) {
            ouverte = d.FListe->GetEnsembleCoches().Items();
            Cliquer(d, Ligne(d, c.Ligne));
            d.BoutonValider->Click();
        });
        std::uint32_t numero = Italie;
        EXPECT_TRUE(Executer([&] { return SaisirPays(B(), numero); })) << Utf16VersUtf8(c.Ligne);
        EXPECT_FALSE(ResteOuvert);
        EXPECT_EQ(numero, c.Attendu ? *c.Attendu : 0u) << Utf16VersUtf8(c.Ligne);
        // The dialog opened on the country given.
        EXPECT_EQ(ouverte, std::vector<std::int32_t>{3});
    }
}

TEST_F(SelecLieuxBU, UnPaysCreeSurLaLigneNouveauVaAuServeur) {
    PuisOuvrant([](TVXSelec& d) {
        d.FListe->GetMoteurListe()->EntrerLigneCreation(d.FListe->GetColonneGrille(0));
    });
    Saisir("BEL");
    Saisir("  Belgique ");
    Saisir("Belge");
    Puis([](TVXSelec& d) { d.BoutonValider->Click(); });
    std::uint32_t numero = 0;
    EXPECT_TRUE(Executer([&] { return SaisirPays(B(), numero); }));
    EXPECT_FALSE(ResteOuvert);
    Synchroniser();
    const std::uint32_t belgique = B().PaysBU->GetNumeroDeNom(u"Belgique");
    ASSERT_NE(belgique, 0u);
    const TypePaysBU* p = B().PaysBU->Contenu(belgique);
    EXPECT_EQ(p->Code, u"BEL");
    EXPECT_EQ(p->Nationalite, u"Belge");
    // The new country is the choice.
    EXPECT_EQ(numero, belgique);
    EXPECT_TRUE(Vues().empty());
}

TEST_F(SelecLieuxBU, LeCodeTientEnTroisCaracteresEtUnNomBlancEstRefuse) {
    Modifier(u"France", 0, "FRAN");
    Modifier(u"France", 1, "   ");
    Puis([](TVXSelec& d) {
        if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
        d.BoutonFermer->Click();
    });
    std::uint32_t numero = 0;
    Executer([&] { return SaisirPays(B(), numero); });
    Synchroniser();
    EXPECT_EQ(B().PaysBU->Contenu(France)->Code, u"FRA");
    EXPECT_EQ(B().PaysBU->Contenu(France)->Nom, u"France");
}

TEST_F(SelecLieuxBU, UnRenommageEnDoublonEstRefuseSansAppel) {
    const std::uint32_t flux = Copie->FluxRecus();
    // Italy renamed France (another letter case: the names are compared
    // without it), then France renamed to itself within blanks.
    Modifier(u"Italie", 1, "FRANCE");
    Modifier(u"France", 1, "  France  ");
    Modifier(u"Espagne", 2, "Française");
    ExecuterPuisFermer();
    EXPECT_EQ(Copie->FluxRecus(), flux);
    EXPECT_EQ(B().PaysBU->Contenu(Italie)->Nom, u"Italie");
    EXPECT_EQ(B().PaysBU->Contenu(Espagne)->Nationalite, u"Espagnole");
    using V = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Vues(), (V{{"Modification impossible !", "Ce pays est déjà dans la liste"},
                         {"Modification impossible !", "Ce pays est déjà dans la liste"}}));
}

TEST_F(SelecLieuxBU, UnRenommageLibreVaAuServeurEtSeVoit) {
    std::vector<String> noms;
    Modifier(u"Italie", 1, "Irlande");
    Puis([&](TVXSelec& d) {
        noms = Textes(d, 1);
        d.BoutonFermer->Click();
    });
    std::uint32_t numero = 0;
    Executer([&] { return SaisirPays(B(), numero); });
    EXPECT_EQ(B().PaysBU->Contenu(Italie)->Nom, u"Irlande");
    EXPECT_EQ(noms, (std::vector<String>{u"Aucun", u"Espagne", u"France", u"Irlande"}));
    EXPECT_TRUE(Vues().empty());
}

TEST_F(SelecLieuxBU, UneCreationEnDoublonEstRefuseeParLeServeur) {
    const std::size_t avant = B().PaysBU->GetNumerosArticles().size();
    PuisOuvrant([](TVXSelec& d) {
        d.FListe->GetMoteurListe()->EntrerLigneCreation(d.FListe->GetColonneGrille(0));
    });
    Saisir("FR2");
    Saisir("France");
    Saisir("Franc");
    Puis([](TVXSelec& d) {
        if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
        d.BoutonFermer->Click();
    });
    std::uint32_t numero = 0;
    Executer([&] { return SaisirPays(B(), numero); });
    Synchroniser();
    EXPECT_EQ(B().PaysBU->GetNumerosArticles().size(), avant);
    using V = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Vues(), (V{{"Création impossible !", "Ce pays est déjà dans la liste"}}));
    // The refusal the message stands for, as the server's answer raises it
    // (a nationality already used is one too): one of the two refusals the
    // list reads as a duplicate, not a failure of another kind.
    std::uint32_t n = 0;
    bool refus = false;
    try {
        S<IServicePaysBU>()->Creer(u"Portugal", u"Française", u"PT", n);
    } catch (const EOperationImpossibleCS&) {
        refus = true;
    } catch (const EResultatAnnulation&) {
        refus = true;
    }
    EXPECT_TRUE(refus);
}

TEST_F(SelecLieuxBU, DeuxPaysDontUnUtiliseLeServeurGardeLUtilise) {
    const std::uint32_t u = CreerUtilisateur(u"Dupont");
    S<IServiceUtilisateur>()->ModifierTableauPays({u}, France, OOT_AnnulerSiErreur);
    Synchroniser();
    Puis([&](TVXSelec& d) {
        Cliquer(d, Ligne(d, u"France"));
        Cliquer(d, Ligne(d, u"Italie"), true);
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    ExecuterPuisFermer();
    EXPECT_TRUE(Existe(France));
    EXPECT_FALSE(Existe(Italie));
    using V = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Vues(), (V{{"", "Confirmez-vous cette suppression ?"},
                         {"Suppression impossible !",
                          "1/2 pays n'ont pas pu être supprimés car ils sont utilisés."}}));
}

TEST_F(SelecLieuxBU, LaLigneAucunNEstPasSupprimee) {
    // With a country: only that one is asked about and deleted.
    Puis([&](TVXSelec& d) {
        Cliquer(d, 0);
        Cliquer(d, Ligne(d, u"Espagne"), true);
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    // Alone: refused before any question.
    Puis([&](TVXSelec& d) {
        Cliquer(d, 0);
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    ExecuterPuisFermer();
    EXPECT_FALSE(Existe(Espagne));
    EXPECT_TRUE(Existe(France));
    const auto vues = Vues();
    ASSERT_EQ(vues.size(), 2u);
    EXPECT_EQ(vues[0].second,
              "Seuls les pays inutilisés (1) seront supprimés.\r\nConfirmez-vous la suppression ?");
    EXPECT_EQ(vues[1].first, "Suppression impossible !");
    EXPECT_NE(vues[1].second.find("ne peut pas être supprimée"), std::string::npos);
}

TEST_F(SelecLieuxBU, UnPaysUtiliseSeulEstSignaleEtUnNonNeSupprimeRien) {
    const std::uint32_t u = CreerUtilisateur(u"Martin");
    S<IServiceUtilisateur>()->ModifierTableauPays({u}, Italie, OOT_AnnulerSiErreur);
    Synchroniser();
    Puis([&](TVXSelec& d) {
        Cliquer(d, Ligne(d, u"Italie"));
        d.FListe->BoutonPoubelleClick(nullptr);
        Boites->Reponse = kResultatNon;
        Cliquer(d, Ligne(d, u"Espagne"));
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    ExecuterPuisFermer();
    EXPECT_TRUE(Existe(Italie));
    EXPECT_TRUE(Existe(Espagne));
    using V = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(
        Vues(),
        (V{{"", "Confirmez-vous cette suppression ?"},
           {"Suppression impossible !", "Le pays n'a pas pu être supprimé car il est utilisé."},
           {"", "Confirmez-vous cette suppression ?"}}));
}

// The regions and towns: their own texts, a name alone.
TEST_F(SelecLieuxBU, RegionsEtVillesOntLeursTextes) {
    std::uint32_t bretagne = 0, alsace = 0, brest = 0, colmar = 0;
    S<IServiceRegionBU>()->Creer(u"Bretagne", bretagne);
    S<IServiceRegionBU>()->Creer(u"Alsace", alsace);
    S<IServiceVilleBU>()->Creer(u"Brest", brest);
    S<IServiceVilleBU>()->Creer(u"Colmar", colmar);
    const std::uint32_t u = CreerUtilisateur(u"Durand");
    S<IServiceUtilisateur>()->ModifierTableauRegion({u}, bretagne, OOT_AnnulerSiErreur);
    S<IServiceUtilisateur>()->ModifierTableauRegion({u}, alsace, OOT_AnnulerSiErreur);
    S<IServiceUtilisateur>()->ModifierTableauVille({u}, brest, OOT_AnnulerSiErreur);
    Synchroniser();
    struct Cas {
        std::function<bool(std::uint32_t&)> Saisir;
        std::vector<String> Lignes;
        String Titre;
        std::string Doublon, Restants;
    };
    const Cas cas[] = {
        {[&](std::uint32_t& n) { return SaisirRegion(B(), n); },
         {u"Aucune", u"Alsace", u"Bretagne"},
         u"Régions",
         "Cette région est déjà dans la liste",
         "1/2 provinces n'ont pas pu être supprimées car elles sont utilisées."},
        {[&](std::uint32_t& n) { return SaisirVille(B(), n); },
         {u"Aucune", u"Brest", u"Colmar"},
         u"Villes",
         "Cette ville est déjà dans la liste",
         "1/2 villes n'ont pas pu être supprimées car elles sont utilisées."},
    };
    // A user has one region, the last given: only Alsace is in use.
    for (const Cas& c : cas) {
        std::vector<String> lignes, titres;
        String titre;
        Puis([&](TVXSelec& d) {
            titre = d.Caption();
            lignes = Textes(d, 0);
            titres = {d.FListe->GetContenu()->GetTitreColonne(d.FListe, 0, 0)};
        });
        PuisOuvrant([&](TVXSelec& d) {
            std::int32_t ligne = 2;
            d.FListe->ModifierCellule(ligne, 0, true);
        });
        Saisir(QString::fromStdU16String(c.Lignes[1]));
        Puis([&](TVXSelec& d) {
            Cliquer(d, 1);
            Cliquer(d, 2, true);
            d.FListe->BoutonPoubelleClick(nullptr);
        });
        Puis([](TVXSelec& d) { d.BoutonFermer->Click(); });
        std::uint32_t numero = 0;
        Executer([&] { return c.Saisir(numero); });
        Synchroniser();
        EXPECT_EQ(titre, c.Titre);
        EXPECT_EQ(lignes, c.Lignes);
        EXPECT_EQ(titres, std::vector<String>{u"Nom"});
        const auto vues = Vues();
        ASSERT_GE(vues.size(), 2u) << Utf16VersUtf8(c.Titre);
        EXPECT_EQ(vues[0],
                  (std::pair<std::string, std::string>{"Modification impossible !", c.Doublon}));
        EXPECT_EQ(vues[1].second, "Confirmez-vous cette suppression ?");
        ASSERT_EQ(vues.size(), 3u);
        EXPECT_EQ(vues[2].second, c.Restants);
    }
}

// The countries' dialog as the user sees it, a name being typed on the
// creation line, saved for review as <build>/console/sorties/SelecPays<dpi>.png.
class SelecLieuxBUImage : public SelecLieuxBU, public ::testing::WithParamInterface<int> {
protected:
    SelecLieuxBUImage() : FDpiAvant(DpiDefini()) { DefinirDpi(GetParam()); }
    ~SelecLieuxBUImage() override { DefinirDpi(FDpiAvant); }

private:
    int FDpiAvant;
};

TEST_P(SelecLieuxBUImage, LeDialogueDesPaysSeDessine) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    QImage image;
    std::vector<String> titres;
    Puis([&](TVXSelec& d) { Cliquer(d, Ligne(d, u"France")); });
    PuisOuvrant([](TVXSelec& d) {
        d.FListe->GetMoteurListe()->EntrerLigneCreation(d.FListe->GetColonneGrille(0));
    });
    Saisir("BEL");
    Puis([&](TVXSelec& d) {
        tests::TaperTexte(Champ(), "Belgique");
        tests::Pomper();
        image = d.Widget()->grab().toImage();
        if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    Puis([](TVXSelec& d) { d.BoutonFermer->Click(); });
    std::uint32_t numero = 0;
    Executer([&] { return SaisirPays(B(), numero); });
    ASSERT_FALSE(image.isNull());
    // Three columns of 50, 150 and 150 pixels at 96 DPI fit the dialog.
    EXPECT_GE(image.width(), 350 * GetParam() / 96);
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/SelecPays" +
                           QString::number(GetParam()) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Dpi, SelecLieuxBUImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::essai
