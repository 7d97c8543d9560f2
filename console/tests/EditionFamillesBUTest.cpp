// The families and headings editor against the test server's users
// database, driven through its two lists: what the headings list shows for
// the families chosen, creations and renamings sent to the server and
// their refusals, the deletion questions and what each sends; and the
// headings chooser opening it from its creation line.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/users/FicheEditionFamillesBU.h"
#include "console/users/SelecRubriquesFamilles.h"
#include "foundation/core/Exception.h"
#include "testing/serveur_essai/clients/RubriquesEssai.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

using V = std::vector<std::pair<std::string, std::string>>;
using F = TFicheEditionFamillesBU;

// The rows' texts of the list's first column.
std::vector<String> TextesListe(TListeSelec* AListe) {
    // The result keeps the order of the rows, so a comparison with an expected vector also checks
    // how the list is sorted. An empty list gives an empty vector.
    std::vector<String> t;
    for (std::int32_t i = 0; i < AListe->GetNbLignes(); ++i)
        t.push_back(AListe->GetContenu()->GetTexteCellule(AListe, 0, i));
    return t;
}

// The fixture lays out the cases the tests need: a family with three headings, one with a single
// heading and one with none, plus a user to link headings to. The headings of Classes are created
// out of order, and "première" has a small initial: a plain comparison of character codes would
// put it after "Terminale", so the expected order also proves that case is ignored.
class EditionFamillesBU
    : public AvecRubriquesEssai<TestDialogueServeurUtilisateursDe<TFicheEditionFamillesBU>> {
protected:
    void SetUp() override {
        TestDialogueServeurUtilisateursDe::SetUp();
        // A fatal assertion only leaves the function it is in, so a failure in the base set-up has
        // to be tested here. Without this return the lines below would go on using a server that
        // did not start properly.
        if (HasFatalFailure()) return;
        Classes = Famille(u"Classes");
        Seconde = Rubrique(u"Seconde", Classes);
        Terminale = Rubrique(u"Terminale", Classes);
        Premiere = Rubrique(u"première", Classes);
        Options = Famille(u"Options");
        Latin = Rubrique(u"Latin", Options);
        Sports = Famille(u"Sports");
        Martin = CreerUtilisateur(u"Martin");
        // The families were created on the server. The copy behind B() has to catch up before it
        // is handed to the object the dialog reads from, and before a test looks anything up in
        // it.
        Synchroniser();
        Gestion->Remplacer(&B());
        // The editor finds the deferred-processing service through this shared dictionary. The
        // pointer registered is the fixture's own object, which lets a test look at the queue and
        // run a treatment itself.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionTraitementDiffere::IID},
            static_cast<IGestionTraitementDiffere*>(Traitements.get()));
    }
    void TearDown() override {
        // The dictionary outlives the fixture and was given a bare pointer to its service, so the
        // entry is taken out first, while Traitements still exists. GoogleTest calls TearDown even
        // when SetUp failed, so this line can also run with nothing registered.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
        TestDialogueServeurUtilisateursDe::TearDown();
    }

    // Compares the exact name, case and spaces included, and returns 0 when no family has it. A
    // test therefore has to check for 0 before using the number to read an article.
    std::uint32_t FamilleDeNom(const String& ANom) {
        for (const std::uint32_t f : B().FamilleBU->GetNumerosArticles())
            if (B().FamilleBU->Contenu(f)->Nom == ANom) return f;
        return 0;
    }
    // The names come in the order the database gives for the family, not in order of creation: in
    // the creation test "Sixième" is typed before "Cinquième" and comes back after it.
    std::vector<String> NomsRubriques(std::uint32_t AFamille) {
        std::vector<String> noms;
        for (const std::uint32_t r : B().SousFamilleBU->GetNumerosDeFamille(AFamille))
            noms.push_back(B().SousFamilleBU->Contenu(r)->Nom);
        return noms;
    }
    static std::vector<String> Textes(TListeSelec* AListe) { return TextesListe(AListe); }
    // Rows are found by the text they show, since their positions change with each creation,
    // renaming or deletion. The first match wins. A missing name records a failure that does not
    // stop the test, and the caller then goes on with -1.
    static std::int32_t Ligne(TListeSelec* AListe, const String& ANom) {
        const std::vector<String> t = Textes(AListe);
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == ANom) return static_cast<std::int32_t>(i);
        ADD_FAILURE() << "no row " << Utf16VersUtf8(ANom);
        return -1;
    }
    // A click on the named row, Ctrl held to add it to the choice.
    void Cliquer(TListeSelec* AListe, const String& ANom, bool AAjouter = false) {
        CliquerCellule(AListe, Ligne(AListe, ANom), AAjouter);
    }
    // The named rows chosen, then the list's own deletion.
    void Supprimer(TListeSelec* AListe, const std::vector<String>& ANoms) {
        // The first click is made without Ctrl and so replaces whatever was chosen before, and the
        // following ones add to it: for Classes, Options and Sports, AAjouter is false, true,
        // true. Each click looks its row up again.
        for (std::size_t i = 0; i < ANoms.size(); ++i) Cliquer(AListe, ANoms[i], i > 0);
        // The handler is called directly, with no sender, so the test depends neither on where the
        // button is nor on its being visible.
        AListe->BoutonPoubelleClick(nullptr);
    }
    static void EntrerCreation(TListeSelec* AListe) {
        // Column 0 holds the name. Entering the creation line opens a text field there, which the
        // next queued step fills or cancels, so this call belongs in a PuisOuvrant step.
        AListe->GetMoteurListe()->EntrerLigneCreation(AListe->GetColonneGrille(0));
    }
    static void Echapper() {
        // Does nothing when no field is open, so a step can call it without knowing whether the
        // list has opened its creation line again or the entry has already ended.
        if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }
    // The steps queued by Puis, PuisOuvrant and Saisir are played while the dialog runs here, so a
    // test has to queue them all before this call. The closing Synchroniser brings the changes
    // sent by the dialog into the copy, so that the expectations that follow read the final state.
    void Editer() {
        Executer([&] {
            EditerFamilles(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
            return true;
        });
        Synchroniser();
    }

    // Created without a database: SetUp gives it one through Remplacer once the copy is filled.
    RefPtr<tests::TGestionBaseEssai> Gestion = Creer<tests::TGestionBaseEssai>(nullptr);
    // Tied to the test's Qt loop, so waiting treatments may run by themselves while the dialog is
    // open. A test that wants one at a given moment has to allow for its having already run.
    RefPtr<TGestionTraitementDiffere> Traitements =
        Creer<TGestionTraitementDiffere>(RefPtr<IBouclePrincipale>(BoucleQt.get()));
    std::uint32_t Classes = 0, Seconde = 0, Terminale = 0, Premiere = 0;
    std::uint32_t Options = 0, Latin = 0, Sports = 0, Martin = 0;
};

TEST_F(EditionFamillesBU, LesRubriquesSuiventUneSeuleFamilleChoisie) {
    std::vector<String> familles, rubriques;
    // Each flag starts at the opposite of what is expected, so a step that never ran makes the
    // test fail instead of passing by default.
    bool visibleAvecDeux = true, legendeAvecDeux = false, visibleAvecUne = false;
    String legende;
    Puis([&](F& f) {
        familles = Textes(f.ListeFamilles);
        Cliquer(f.ListeFamilles, u"Classes");
        // With Ctrl held, Options joins Classes and two families are chosen: the headings list
        // must give way to the caption that asks for a single one.
        Cliquer(f.ListeFamilles, u"Options", true);
        visibleAvecDeux = f.ListeSousFamilles->Visible();
        legendeAvecDeux = f.PanelListeSousFamilles->ShowCaption();
        legende = f.PanelListeSousFamilles->Caption();
        // A plain click drops Options from the choice and leaves Classes alone, which must bring
        // the headings back without closing the dialog.
        Cliquer(f.ListeFamilles, u"Classes");
        visibleAvecUne = f.ListeSousFamilles->Visible();
        rubriques = Textes(f.ListeSousFamilles);
        f.BtnFermer->Click();
    });
    Editer();
    EXPECT_FALSE(ResteOuvert);
    EXPECT_EQ(familles, (std::vector<String>{u"Classes", u"Options", u"Sports"}));
    EXPECT_FALSE(visibleAvecDeux);
    EXPECT_TRUE(legendeAvecDeux);
    EXPECT_EQ(legende, u"Sélectionnez une seule famille pour voir ses rubriques.");
    EXPECT_TRUE(visibleAvecUne);
    // By name without case.
    EXPECT_EQ(rubriques, (std::vector<String>{u"première", u"Seconde", u"Terminale"}));
}

// Follows the whole chain from a new family to its headings. The name is typed with spaces around
// it and then looked up as exactly "Niveaux", which proves that it is trimmed before it is stored.
TEST_F(EditionFamillesBU, UneFamilleCreeeOuvreLaSaisieDesRubriques) {
    String genres;
    PuisOuvrant([this](F& f) { EntrerCreation(f.ListeFamilles); });
    Saisir("  Niveaux ");
    // The family made, the headings' entry waits on the deferred-processing
    // service (unless its timer was quicker): run now, it opens the
    // headings' creation line, which opens again after each heading.
    PuisOuvrant([this](F&) {
        if (Champ()) return;
        EXPECT_TRUE(Traitements->ExisteTraitementEnAttente());
        Traitements->ExecuterUnTraitement(false);
    });
    Saisir("Sixième");
    Saisir("Cinquième");
    Puis([&](F& f) {
        // After "Cinquième" the creation line is open once more. It is cancelled and the pending
        // events are handled before the list is read and the dialog closed, so that no half-made
        // entry is left.
        Echapper();
        tests::Pomper();
        // Column 1 shows the kinds of the family in words. The test typed none, so this text and
        // the stored set checked below both come from what the editor gives a new family.
        genres = f.ListeFamilles->GetContenu()->GetTexteCellule(f.ListeFamilles, 1,
                                                                Ligne(f.ListeFamilles, u"Niveaux"));
        f.BtnFermer->Click();
    });
    Editer();
    const std::uint32_t niveaux = FamilleDeNom(u"Niveaux");
    ASSERT_NE(niveaux, 0u);
    EXPECT_TRUE(B().FamilleBU->Contenu(niveaux)->GenresFamilles ==
                TypeGenresFamillesBU{GFBU_Utilisateur});
    EXPECT_EQ(genres, u"Utilisateurs");
    EXPECT_EQ(NomsRubriques(niveaux), (std::vector<String>{u"Cinquième", u"Sixième"}));
    EXPECT_TRUE(Vues().empty());
}

// Three entries are refused but only two boxes are expected, because a blank name is dropped
// without a word. "options" collides with "Options", so duplicates are found without regard to
// case. Renaming Sports to "Classes" gives the same text under the title for modifications.
TEST_F(EditionFamillesBU, UnNomBlancOuEnDoublonNEstPasPris) {
    const std::size_t avant = B().FamilleBU->GetNumerosArticles().size();
    PuisOuvrant([this](F& f) { EntrerCreation(f.ListeFamilles); });
    Saisir("   ");
    // A refused entry can leave its field open, and it has to be cancelled before the next step
    // opens another one.
    Puis([](F&) { Echapper(); });
    PuisOuvrant([this](F& f) { EntrerCreation(f.ListeFamilles); });
    Saisir("options");
    Puis([](F&) { Echapper(); });
    PuisOuvrant([this](F& f) {
        std::int32_t ligne = Ligne(f.ListeFamilles, u"Sports");
        // Opens the existing name for editing, unlike EntrerCreation: the same refusal is thus
        // reached by way of a renaming.
        f.ListeFamilles->ModifierCellule(ligne, 0, true);
    });
    Saisir("Classes");
    Puis([this](F& f) {
        Echapper();
        f.BtnFermer->Click();
    });
    Editer();
    EXPECT_EQ(B().FamilleBU->GetNumerosArticles().size(), avant);
    EXPECT_EQ(B().FamilleBU->Contenu(Sports)->Nom, u"Sports");
    EXPECT_EQ(Vues(), (V{{"Création impossible !", "Cette donnée existe déjà !"},
                         {"Modification impossible !", "Cette donnée existe déjà !"}}));
}

// One character more than the limit is typed: of the 81 letters, 80 are stored. The entry is
// shortened, not refused, since the renaming still reaches the server.
TEST_F(EditionFamillesBU, UnNomTientEnQuatreVingtsCaracteres) {
    PuisOuvrant([this](F& f) {
        std::int32_t ligne = Ligne(f.ListeFamilles, u"Sports");
        f.ListeFamilles->ModifierCellule(ligne, 0, true);
    });
    Saisir(QString(81, QChar(u'a')));
    Puis([this](F& f) { f.BtnFermer->Click(); });
    Editer();
    EXPECT_EQ(B().FamilleBU->Contenu(Sports)->Nom, String(80, u'a'));
}

// Calls the content's error handler directly, without opening the dialog, since a lost connection
// is hard to bring about by typing. Here 2 gives the creation title and 0 the modification title.
// Only the duplicate returns true, with a fixed text in place of the exception's own; any other
// failure shows its message and returns false.
TEST_F(EditionFamillesBU, UnEchecQuiNEstPasUnDoublonDitSonMessage) {
    RefPtr<TContenuFamillesBU> contenu =
        Creer<TContenuFamillesBU>(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
    EXPECT_FALSE(contenu->GererException(2, Exception(u"Connexion perdue")));
    EXPECT_TRUE(contenu->GererException(0, EOperationImpossibleCS(u"doublon")));
    EXPECT_EQ(Vues(), (V{{"Création impossible !", "Connexion perdue"},
                         {"Modification impossible !", "Cette donnée existe déjà !"}}));
}

struct CasFamilles {
    // How many of the three deleted families have a heading linked to the user, from 0 to 2: the
    // test has only two headings to link.
    int Utilisees;
    std::string Question;
};

class SuppressionFamilles : public EditionFamillesBU,
                            public ::testing::WithParamInterface<CasFamilles> {};

TEST_P(SuppressionFamilles, LaQuestionCompteLesUtiliseesEtToutesPartent) {
    // One heading from each of two families, so linking the first n of them makes exactly n
    // families used. Two headings of Classes would count as one family. Sports has no heading and
    // stays unused in every case.
    const std::uint32_t rubriques[] = {Seconde, Latin};
    for (int i = 0; i < GetParam().Utilisees; ++i) Relier(Martin, rubriques[i]);
    // The links were made on the server after SetUp had synchronised. The dialog counts the used
    // families from the copy, so the copy must have the links before it opens.
    Synchroniser();
    Puis([this](F& f) { Supprimer(f.ListeFamilles, {u"Classes", u"Options", u"Sports"}); });
    Puis([this](F& f) { f.BtnFermer->Click(); });
    Editer();
    EXPECT_EQ(Vues(), (V{{"", GetParam().Question}}));
    // Being used does not protect a family: once the question is accepted all three go, whatever
    // the count. Seconde, checked next, shows that the headings of a deleted family go with it.
    for (const std::uint32_t f : {Classes, Options, Sports})
        EXPECT_FALSE(B().FamilleBU->ArticleExiste(f));
    EXPECT_FALSE(B().SousFamilleBU->ArticleExiste(Seconde));
}

// None, one and several used families each have their own wording. The texts are compared in full,
// line break included, so a change of wording in the editor has to be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Cas, SuppressionFamilles,
    ::testing::Values(
        CasFamilles{0, "Confirmez-vous la suppression de la sélection ?"},
        CasFamilles{1,
                    "1 famille sur 3 est utilisée\r\nConfirmez-vous sa suppression ainsi que "
                    "celle de toutes les références à ses rubriques ?"},
        CasFamilles{2,
                    "2 familles sur 3 sont utilisés\r\nConfirmez-vous leurs suppressions ainsi "
                    "que celles de toutes les références à leurs rubriques ?"}));

TEST_F(EditionFamillesBU, NonALaSuppressionDeFamillesNeSupprimeRien) {
    // Set before the dialog runs, since the question is answered as soon as it is asked. The other
    // deletion tests keep the fixture's usual answer, which lets the deletion go through.
    Boites->Reponse = kResultatNon;
    std::vector<String> apres;
    Puis([&](F& f) {
        Supprimer(f.ListeFamilles, {u"Options"});
        // Read in the same step as the refused deletion, with the dialog still open: this checks
        // the rows on the screen, while the database is checked after closing.
        apres = Textes(f.ListeFamilles);
        f.BtnFermer->Click();
    });
    Editer();
    EXPECT_TRUE(B().FamilleBU->ArticleExiste(Options));
    EXPECT_EQ(apres, (std::vector<String>{u"Classes", u"Options", u"Sports"}));
}

// Unlike families, headings in use are held back. Four are chosen and only Terminale is linked to
// Martin, so the question says 1 out of 4, and accepting it deletes the other three.
TEST_F(EditionFamillesBU, SeulesLesRubriquesLibresPartent) {
    const std::uint32_t quatrieme = Rubrique(u"Quatrième", Classes);
    Relier(Martin, Terminale);
    Synchroniser();
    std::vector<String> apres;
    Puis([&](F& f) {
        Cliquer(f.ListeFamilles, u"Classes");
        // The fourth heading was added for this test, so the whole family is chosen, and the
        // single name left can only be there because it is in use.
        Supprimer(f.ListeSousFamilles, {u"première", u"Quatrième", u"Seconde", u"Terminale"});
        apres = Textes(f.ListeSousFamilles);
        f.BtnFermer->Click();
    });
    Editer();
    EXPECT_EQ(Vues(), (V{{"",
                          "1 rubriques sur 4 sont utilisées et ne peuvent pas être "
                          "supprimées.\r\nConfirmez vous la suppression des autres rubriques "
                          "sélectionnées ?"}}));
    EXPECT_EQ(NomsRubriques(Classes), (std::vector<String>{u"Terminale"}));
    EXPECT_FALSE(B().SousFamilleBU->ArticleExiste(quatrieme));
    EXPECT_EQ(apres, (std::vector<String>{u"Terminale"}));
}

TEST_F(EditionFamillesBU, DesRubriquesToutesUtiliseesNePartentPas) {
    Relier(Martin, Seconde);
    Relier(Martin, Terminale);
    Synchroniser();
    // Taken after the synchronisation, so that the links just made are already counted. If the
    // number is the same after the dialog, the server announced nothing in between, hence no
    // deletion reached it.
    const std::uint32_t flux = Copie->FluxRecus();
    Puis([this](F& f) {
        Cliquer(f.ListeFamilles, u"Classes");
        Supprimer(f.ListeSousFamilles, {u"Seconde"});
        // Seconde can be chosen again because the first attempt left it in place. One heading,
        // then two, bring out the singular and the plural of the refusal, and neither attempt asks
        // for a confirmation.
        Supprimer(f.ListeSousFamilles, {u"Seconde", u"Terminale"});
        f.BtnFermer->Click();
    });
    Editer();
    EXPECT_EQ(Copie->FluxRecus(), flux);
    EXPECT_EQ(Vues(),
              (V{{"Suppression impossible !", "La rubrique sélectionnée est utilisée"},
                 {"Suppression impossible !", "Les rubriques sélectionnées sont utilisées"}}));
    EXPECT_TRUE(B().SousFamilleBU->ArticleExiste(Seconde));
}

// The editor as the user sees it, a family chosen and a heading being
// typed, saved for review as <build>/console/sorties/EditionFamilles<dpi>.png.
class EditionFamillesBUImage : public EditionFamillesBU, public ::testing::WithParamInterface<int> {
protected:
    // The scale is saved in the initialiser, before the body changes it. All this is done in the
    // constructor because GoogleTest runs it before SetUp, so whatever is built from there on
    // already sees the new scale.
    EditionFamillesBUImage() : FDpiAvant(DpiDefini()) {
        DefinirDpi(GetParam());
        // A screen the dialog fits at every scale, as it does on a real one.
        auto ecrans = Creer<TEcransFictifs>();
        ecrans->Ajouter({0, 0, 2560, 1600}, {0, 0, 2560, 1560}, GetParam());
        FEcransAvant = DefinirSourceEcrans(ecrans);
    }
    // Screens and scale are global settings, so they are put back for the tests that follow, in
    // the reverse order of their change.
    ~EditionFamillesBUImage() override {
        DefinirSourceEcrans(FEcransAvant);
        DefinirDpi(FDpiAvant);
    }

private:
    int FDpiAvant;
    RefPtr<ISourceEcrans> FEcransAvant;
};

TEST_P(EditionFamillesBUImage, LEditeurSeDessine) {
    // Without its fonts the dialog would still be drawn, but with the wrong text or icons, so the
    // test stops here rather than save a misleading picture.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    QImage image;
    Puis([this](F& f) { Cliquer(f.ListeFamilles, u"Classes"); });
    PuisOuvrant([](F& f) { EntrerCreation(f.ListeSousFamilles); });
    Puis([&](F& f) {
        // The text is typed without being validated: the picture shows the field open, and no
        // heading is created. Events are handled before the grab so that the last characters are
        // painted.
        tests::TaperTexte(Champ(), "Quatrième");
        tests::Pomper();
        // Grabbed while the dialog is open and kept in a local variable, since its widget can no
        // longer be counted on once Editer returns.
        image = f.Widget()->grab().toImage();
        Echapper();
    });
    Puis([](F& f) {
        Echapper();
        f.BtnFermer->Click();
    });
    Editer();
    ASSERT_FALSE(image.isNull());
    // The least width follows the scale: 637 pixels at 96 dpi, and 637 * 192 / 96 = 1274 at 192.
    EXPECT_GE(image.width(), 637 * GetParam() / 96);
    // QImage::save does not create missing folders, so the output folder is made first.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/EditionFamilles" +
                           QString::number(GetParam()) + ".png"));
}

// Normal size and twice that size. The value is also part of the file name, so the two runs do not
// overwrite each other.
INSTANTIATE_TEST_SUITE_P(Dpi, EditionFamillesBUImage, ::testing::Values(96, 192));

// The chooser and the editor it opens, each step finding its own dialog.
class EditeurDepuisLeChoixDeRubriques : public TestDialogueServeurUtilisateursDe<TVXSkinForm> {
protected:
    // One family with one heading is enough here: a heading added in the editor then stands out in
    // the chooser's list. The heading's number is not kept, because the test only compares names.
    void SetUp() override {
        TestDialogueServeurUtilisateursDe::SetUp();
        if (HasFatalFailure()) return;
        S<IServiceFamilleBU>()->Creer(u"Classes", {GFBU_Utilisateur}, Classes);
        std::uint32_t n = 0;
        S<IServiceSousFamilleBU>()->Creer(u"Seconde", Classes, n);
        Martin = CreerUtilisateur(u"Martin");
        Synchroniser();
        Gestion->Remplacer(&B());
        // Registers the editor that the chooser opens from its creation line. The registration is
        // global, which is why TearDown replaces it with an empty one.
        InscrireEditeurFamillesBU();
    }
    void TearDown() override {
        DefinirEditeurFamillesBU({});
        TestDialogueServeurUtilisateursDe::TearDown();
    }
    // Finds a dialog by its type, since two are open at once and the form handed to a step may not
    // be the one it needs. Hidden forms are passed over, so a null result also means that the
    // dialog has been closed, which the last step waits for.
    template <class T>
    static T* Forme() {
        for (TCustomForm* f : FormesVivantes())
            if (auto* d = dynamic_cast<T*>(f); d && d->Visible()) return d;
        return nullptr;
    }

    RefPtr<tests::TGestionBaseEssai> Gestion = Creer<tests::TGestionBaseEssai>(nullptr);
    std::uint32_t Classes = 0, Martin = 0;
};

TEST_F(EditeurDepuisLeChoixDeRubriques, UneRubriqueCreeeDansLEditeurEstListeeASaFermeture) {
    std::vector<String> avant, apres;
    bool editeurOuvert = false;
    PuisOuvrant([&](TVXSkinForm&) {
        TVXSelec* choix = Forme<TVXSelec>();
        // Inside a step, a failed ASSERT leaves only the lambda, not the test: the steps queued
        // after it still run and have to look up their own dialog.
        ASSERT_NE(choix, nullptr);
        avant = TextesListe(choix->FListe);
        choix->FListe->GetMoteurListe()->EntrerLigneCreation(choix->FListe->GetColonneGrille(0));
    });
    Puis([&](TVXSkinForm&) {
        F* editeur = Forme<F>();
        ASSERT_NE(editeur, nullptr);
        editeurOuvert = true;
        // The only family is chosen by a click, its headings shown.
        CliquerCellule(editeur->ListeFamilles, 0);
    });
    // The headings list shows once the choice is taken, a turn later on a
    // loaded machine: its creation line is entered from the next step.
    PuisOuvrant([&](TVXSkinForm&) {
        F* editeur = Forme<F>();
        ASSERT_NE(editeur, nullptr);
        ASSERT_TRUE(editeur->ListeSousFamilles->Visible());
        editeur->ListeSousFamilles->GetMoteurListe()->EntrerLigneCreation(
            editeur->ListeSousFamilles->GetColonneGrille(0));
    });
    Saisir("Terminale");
    Puis([this](TVXSkinForm&) {
        // The server announces the new heading on its own stream; a user
        // closes the editor well after it has come, a loaded test machine
        // may not have read it yet.
        Synchroniser();
        if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
        tests::Pomper();
        // The editor is looked up again after the events are handled and may be gone by then,
        // hence the test before closing it.
        if (F* editeur = Forme<F>()) editeur->BtnFermer->Click();
    });
    // The chooser is behind the editor until that one closes, so this step waits for the editor to
    // be gone before it reads the list. Reading earlier could miss the refresh that follows the
    // closing.
    PuisQuand([] { return Forme<F>() == nullptr; },
              [&](TVXSkinForm&) {
                  if (Champ()) tests::Taper(Champ(), Qt::Key_Escape, QStringLiteral("\x1b"));
                  TVXSelec* choix = Forme<TVXSelec>();
                  ASSERT_NE(choix, nullptr);
                  apres = TextesListe(choix->FListe);
                  choix->BoutonFermer->Click();
              });
    Executer([&] {
        const std::uint32_t martin[] = {Martin};
        return SaisirRubriquesFamilles(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()), martin,
                                       GFBU_Utilisateur, Classes, true);
    });
    EXPECT_TRUE(editeurOuvert);
    // The family has a row of its own above its headings, so the list starts with two rows for a
    // single heading.
    EXPECT_EQ(avant, (std::vector<String>{u"Classes", u"Seconde"}));
    EXPECT_EQ(apres, (std::vector<String>{u"Classes", u"Seconde", u"Terminale"}));
}

}  // namespace
}  // namespace vx::essai
