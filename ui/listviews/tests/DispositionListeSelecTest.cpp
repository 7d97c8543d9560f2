// The selection list's column layouts on a real list: the flags given to
// the layout store, the column chooser of the key button (through a
// registered factory whose dialog answers as a user would), the sort keys
// after the chooser, the grid's move and resize permissions and
// notifications, the default widths, and layouts saved to a real store.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"
#include "ui/grid/tests/FabriqueChoixColonnesEssai.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

using Entiers = std::vector<std::int32_t>;
using TChoix = TChoixColonnes;

// The table content, with the titles the chooser shows and the sort and
// automatic-width permissions a test varies.
class TContenuDisposition : public TContenuEssai {
public:
    // A column missing from one of these tables reads as an empty title, so a test fills in the
    // entries it cares about and leaves the rest to the list's fallbacks.
    std::unordered_map<std::int32_t, String> TitresCourts, Bulles, TitresCle;
    // Columns the content refuses to sort or to size automatically. Both start empty, which means
    // every column is accepted.
    std::vector<std::int32_t> TriRefuse, LargeurAutoRefusee;

    String GetTitreCourtColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        return Lire(TitresCourts, AColonne);
    }
    String GetHintTitre(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        return Lire(Bulles, AColonne);
    }
    // Only the key button's title is written into AOptions; the other fields stay as the caller
    // set them. The title is written even when it is empty, and the answer is true in either case.
    bool GetOptionsAffichageTitre(TListeSelec*, std::int32_t, std::int32_t AColonne,
                                  TypeOptionsAffichageTitre& AOptions) override {
        AOptions.FTitreColBtnCle = Lire(TitresCle, AColonne);
        return true;
    }
    bool AutoriserTri(TListeSelec*, std::int32_t AColonne, TPoint) override {
        return !Contient(TriRefuse, AColonne);
    }
    bool AutoriserLargeurAuto(std::int32_t AColonne) override {
        return !Contient(LargeurAutoRefusee, AColonne);
    }

private:
    // Uses find rather than operator[], which would not compile on a const table and would insert
    // the missing key. An absent column gives an empty String.
    static String Lire(const std::unordered_map<std::int32_t, String>& ATable, std::int32_t A) {
        const auto it = ATable.find(A);
        return it == ATable.end() ? String() : it->second;
    }
    static bool Contient(const std::vector<std::int32_t>& AListe, std::int32_t A) {
        return std::find(AListe.begin(), AListe.end(), A) != AListe.end();
    }
};

// Each test gets its own content, layout store and chooser factory. ListeAttachee ties the first
// two to a list, while the factory is reached through a global, so it has to be registered and
// removed around each test. Several lists of one test can share the store, which is how saved
// layouts are read back.
class DispositionListeSelecTest : public ListeSelecEssai {
protected:
    DispositionListeSelecTest()
        : Disposition(Creer<TContenuDisposition>()),
          Stock(Creer<TImplPersistanceColonnes>()),
          Fabrique(Creer<TFabriqueChoixColonnesEssai>()) {
        // The global holds its own reference besides the fixture's. A test can therefore empty the
        // global and still read the factory's counters through Fabrique.
        InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(Fabrique.get());
    }
    // Undoes the process-wide state. Left in place, the registered factory would outlive this test
    // and serve the next ones, and the 144 DPI one test sets would scale their widths.
    ~DispositionListeSelecTest() override {
        InstanciateurFicheCPColonneGlobal().reset();
        DefinirDpi(96);
    }

    // Columns 0 "A", 1 "B", 2 "C", 3 "D" of the given widths (96 DPI) on
    // 3 rows, attached with AOptions; AStocker: with the layout store and
    // the key button.
    TListeSelec* ListeAttachee(const TypeOptionsListeSelec& AOptions,
                               const Entiers& ALargeurs = {80, 80, 80, 80}, bool AStocker = true,
                               bool AAvecContainer = true) {
        // The columns and the store are given before SetContenu, so that attaching the content
        // finds the declared layout and whatever the store already holds. With a store that has
        // been written to, the list comes up with the saved order instead of 0, 1, 2, 3.
        TListeSelec* liste = CreerListe(AAvecContainer);
        liste->SetConstraints({0, 0, 0, 0});
        liste->DefinirColonnes({0, 1, 2, 3}, ALargeurs, {}, {u"A", u"B", u"C", u"D"});
        if (AStocker) {
            // The list gets a new reference to the fixture's store, so the saved layout survives
            // the list's deletion and a second list can load it.
            liste->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(Stock.get()), true,
                                          u"Colonnes", false);
        }
        Disposition->NbLignes = 3;
        // An EXPECT and not an ASSERT: gtest's fatal assertions return without a value, which does
        // not compile in a function that returns the list.
        EXPECT_TRUE(liste->SetContenu(Disposition.get(), AOptions));
        return liste;
    }
    // The widths come in display order, without the hidden columns, and with the sign of fixed
    // widths. After a reordering, the first element is the first column shown, not column 0.
    static Entiers Courantes(TListeSelec* AListe) {
        Entiers w;
        for (const std::int32_t c : AListe->GetColonnesAffichees())
            w.push_back(AListe->GetLargeurCourante(c));
        return w;
    }
    // The same columns as Courantes, but read from the grid. GetColonneGrille translates the index
    // because a check column shifts the grid's columns by one. The grid holds plain sizes, so a
    // current width of -60 appears here as 60.
    static Entiers LargeursGrille(TListeSelec* AListe) {
        Entiers w;
        for (const std::int32_t c : AListe->GetColonnesAffichees())
            w.push_back(AListe->ListeChoix->GetColWidth(AListe->GetColonneGrille(c)));
        return w;
    }
    // What the user does when dragging the border of grid column ACol to
    // width ALargeur.
    static void RedimensionnerParLUtilisateur(TListeSelec* AListe, std::int32_t ACol,
                                              std::int32_t ALargeur) {
        TVelmontListe* moteur = AListe->GetMoteurListe();
        // The engine must be in its sizing state while the width changes: that is what makes the
        // change count as the user's. The same SetColWidth in the normal state is taken as the
        // list's own and is not saved.
        moteur->DefinirRedimensionnement(kGridColSizing, ACol, 0);
        moteur->SetColWidth(ACol, ALargeur);
        // Back to the normal state, or later width changes made by the list would still pass for
        // the user's.
        moteur->DefinirRedimensionnement(kGridNormal, 0, 0);
    }

    RefPtr<TContenuDisposition> Disposition;
    RefPtr<TImplPersistanceColonnes> Stock;
    RefPtr<TFabriqueChoixColonnesEssai> Fabrique;
};

// --- What the store keeps -------------------------------------------------------------------

TEST_F(DispositionListeSelecTest, LesOptionsDeDispositionSuiventLaGrille) {
    // Options is the expected flag byte. From the table, the key button gives 5, moving 1, sizing
    // 2 and a sort key 0x20, combined by OR. Key, sizing and sort give 5 | 2 | 0x20 = 0x27; moving
    // adds nothing to the key button's 5, which already holds the 1.
    struct Cas {
        bool Cle, Deplacement, Taille, Triee;
        std::uint8_t Options;
    };
    const Cas cas[] = {
        {true, false, false, false, 5},   {true, true, false, false, 5},
        {false, true, false, false, 1},   {false, false, false, false, 0},
        {false, false, true, false, 2},   {true, true, true, false, 7},
        {false, true, false, true, 0x21}, {true, false, true, true, 0x27},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "expected " << int(c.Options));
        // Attached without the store, since ListeAttachee's store call would also bring the key
        // button and the cases without it could not be set up.
        TListeSelec* liste = ListeAttachee({}, {80, 80, 80, 80}, false);
        if (c.Cle) liste->SetBoutonCle(nullptr, u"", false);
        TListOptions options = liste->ListeChoix->Options();
        // Both flags are cleared first, so that the case alone decides them, whatever the
        // attachment turned on. The changes are made on a copy and take effect with SetOptions.
        options.Exclure(goColMoving).Exclure(goColSizing);
        if (c.Deplacement) options.Inclure(goColMoving);
        if (c.Taille) options.Inclure(goColSizing);
        liste->ListeChoix->SetOptions(options);
        if (c.Triee) liste->DefinirColonnesTri(1);
        EXPECT_EQ(liste->GetOptionsDisposition(), c.Options);
        delete liste;
    }
}

// --- The column chooser ---------------------------------------------------------------------

TEST_F(DispositionListeSelecTest, LeChoixDesColonnesDecritLesColonnesDeclarees) {
    Disposition->Titres = {{0, u"Nom"}, {1, u"Ville"}, {2, u"Code"}, {3, u"Pays"}};
    // Three sources of titles, to tell the fallbacks apart. The long label is the key button's
    // title, or else the ordinary one. The short label is the short title, or else the long label:
    // B shows "Ville de naissance" in both and never "Ville".
    Disposition->TitresCle = {{1, u"Ville de naissance"}};
    Disposition->TitresCourts = {{2, u"Cd"}};
    Disposition->Bulles = {{0, u"Le nom"}};
    TListeSelec* liste = ListeAttachee({cSelecAvecColonnesManuelles});
    liste->SetColonnesToujoursVisibles({0});
    // Hidden through the panel, by name, after the list was set up: the chooser has to describe
    // the present state and not the declared one.
    liste->ListeChoix->SetColonneVisibleParNom(u"D", false);
    liste->SetBoutonCle(nullptr, u"Colonnes", true);
    liste->ChoisirColonnes();

    // Fatal, because the parameters read below mean nothing if no dialog was opened.
    ASSERT_EQ(Fabrique->Fiches, 1);
    const TypeParametresFicheCPColonne& p = Fabrique->Parametres;
    EXPECT_EQ(p.Titre, u"Personnalisation de la liste");
    EXPECT_TRUE(p.AvecLibellesCourts) << "the key button's flag";
    EXPECT_EQ(Fabrique->Fiche, Forme.get());
    ASSERT_EQ(p.Descriptifs.size(), 4u);
    struct Attendu {
        const char16_t *Nom, *Long, *Court, *Hint;
        bool Visible, ToujoursVisible;
    };
    const Attendu attendus[] = {
        {u"A", u"Nom", u"Nom", u"Le nom", true, true},
        {u"B", u"Ville de naissance", u"Ville de naissance", u"", true, false},
        {u"C", u"Code", u"Cd", u"", true, false},
        {u"D", u"Pays", u"Pays", u"", false, false},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TypeDescriptifColonne& d = p.Descriptifs[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.Nom, attendus[i].Nom);
        EXPECT_EQ(d.LibelleLong, attendus[i].Long);
        EXPECT_EQ(d.LibelleCourt, attendus[i].Court);
        EXPECT_EQ(d.Hint, attendus[i].Hint);
        EXPECT_EQ(d.Visible, attendus[i].Visible);
        EXPECT_EQ(d.ToujoursVisible, attendus[i].ToujoursVisible);
        EXPECT_FALSE(d.Fixe) << "the user places manual columns";
        // The rank counts hidden columns too: D is not shown and still has rank 3.
        EXPECT_EQ(d.Rang, i);
    }
}

TEST_F(DispositionListeSelecTest, LaCleDuStockOuvreLeChoixDesColonnes) {
    TListeSelec* liste = ListeAttachee({}, {80, 80, 80, 80}, false);
    // The last argument asks for the key button's short labels. It reaches the dialog as
    // AvecLibellesCourts, although SetBoutonCle is not called here.
    liste->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(Stock.get()), true, u"Colonnes",
                                  true);
    TVXFlatBoutonImage* cle = liste->ListeChoix->GetBouton(bCle);
    ASSERT_NE(cle, nullptr);
    EXPECT_EQ(cle->Hint, u"Colonnes");
    cle->Click();
    ASSERT_EQ(Fabrique->Fiches, 1);
    EXPECT_TRUE(Fabrique->Parametres.AvecLibellesCourts);
    EXPECT_EQ(Fabrique->Parametres.Descriptifs.size(), 4u);
}

TEST_F(DispositionListeSelecTest, UnChoixAnnuleNeChangeNiNEnregistreRien) {
    TListeSelec* liste = ListeAttachee({cSelecAvecColonnesManuelles});
    liste->DefinirColonnesTri(1);
    // Neither the set-up nor the sort key may have written to the store, otherwise the last check
    // of this test would prove nothing.
    ASSERT_TRUE(Stock->EstVide());
    const Entiers largeurs = Courantes(liste);
    // An empty answer makes the factory's dialog behave as cancelled, and ChoisirColonnes then
    // returns false.
    Fabrique->Reponse.reset();
    EXPECT_FALSE(liste->ChoisirColonnes());
    EXPECT_EQ(liste->GetColonnes(), (Entiers{0, 1, 2, 3}));
    EXPECT_EQ(liste->GetColonnesAffichees(), (Entiers{0, 1, 2, 3}));
    EXPECT_EQ(Courantes(liste), largeurs);
    EXPECT_EQ(liste->GetColonneTri1(), 1);
    EXPECT_TRUE(Stock->EstVide()) << "nothing saved";
}

TEST_F(DispositionListeSelecTest, UnChoixValideReordonneAfficheEtEnregistre) {
    TListeSelec* liste = ListeAttachee({cSelecAvecCheck});
    // The answer's order is the new column order and its flag the visibility. C, A, D, B gives
    // columns 2, 0, 3, 1; with A hidden, 2, 3, 1 are shown.
    Fabrique->Reponse = TChoix{{u"C", true}, {u"A", false}, {u"D", true}, {u"B", true}};
    EXPECT_TRUE(liste->ChoisirColonnes());
    EXPECT_EQ(liste->GetColonnes(), (Entiers{2, 0, 3, 1}));
    EXPECT_EQ(liste->GetColonnesAffichees(), (Entiers{2, 3, 1}));
    TVXSkinListe* grille = liste->ListeChoix;
    EXPECT_EQ(grille->GetRangColonneParNom(u"Check"), 1) << "the check column stays first";
    EXPECT_EQ(grille->GetRangColonneParNom(u"C"), 2);
    // These ranks start at 1 and count hidden columns: Check 1, C 2, A 3, D 4, B 5.
    // GetColonneGrille below starts at 0, so C, just after the check column, is 1 there.
    EXPECT_EQ(grille->GetRangColonneParNom(u"B"), 5);
    EXPECT_FALSE(grille->EstColonneVisibleParNom(u"A"));
    EXPECT_EQ(liste->GetColonneGrille(2), 1);
    // Saved: a list set up on the same store finds the same columns.
    EXPECT_FALSE(Stock->EstVide());
    // Declared in the order A, B, C, D like the first list, so the order 2, 0, 3, 1 can only come
    // from the store.
    TListeSelec* seconde = ListeAttachee({cSelecAvecCheck});
    EXPECT_EQ(seconde->GetColonnes(), (Entiers{2, 0, 3, 1}));
    EXPECT_EQ(seconde->GetColonnesAffichees(), (Entiers{2, 3, 1}));
}

TEST_F(DispositionListeSelecTest, SansFabriqueLeBoutonCleNeFaitRien) {
    // Emptied before the list exists: the key button must be there even when nothing can open a
    // dialog.
    InstanciateurFicheCPColonneGlobal().reset();
    TListeSelec* liste = ListeAttachee({cSelecAvecColonnesManuelles});
    TVXFlatBoutonImage* cle = liste->ListeChoix->GetBouton(bCle);
    ASSERT_TRUE(liste->ListeChoix->AvecBoutonCle());
    EXPECT_EQ(cle->Hint, u"Colonnes");
    cle->Click();
    EXPECT_EQ(Fabrique->Fiches, 0);
    EXPECT_FALSE(liste->ChoisirColonnes());
    EXPECT_EQ(liste->GetColonnes(), (Entiers{0, 1, 2, 3}));
    EXPECT_TRUE(Stock->EstVide());

    // Registered, the same click opens the chooser; a screen's own
    // procedure replaces it.
    InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(Fabrique.get());
    // The same button, obtained while no factory was registered, now works: the factory is looked
    // up at the click and not when the list is set up.
    cle->Click();
    EXPECT_EQ(Fabrique->Fiches, 1);
    std::vector<TListeSelec*> appels;
    // The procedure captures appels by reference, so the vector has to live as long as the button
    // can be clicked. The factory's count staying at 1 shows that the procedure runs instead of
    // the chooser and not in addition to it.
    liste->SetBoutonCle([&](TListeSelec* AListe) { appels.push_back(AListe); }, u"", false);
    cle->Click();
    EXPECT_EQ(appels, (std::vector<TListeSelec*>{liste}));
    EXPECT_EQ(Fabrique->Fiches, 1);
}

// --- Sort keys after the chooser ------------------------------------------------------------

TEST_F(DispositionListeSelecTest, UneCleSurUneColonneRefuseePasseALaPremiereLibre) {
    // Leaves one possible column for key 1. Going through the columns in order, A refuses, B is
    // hidden, C already carries key 2, so D (column 3) takes the key and key 2 stays where it was.
    Disposition->TriRefuse = {0};
    TListeSelec* liste = ListeAttachee({});
    liste->DefinirColonnesTri(1, 2);
    // Forgets the sort that DefinirColonnesTri announced, so that the last entry read below comes
    // from the chooser.
    Disposition->Tris.clear();
    // Column B, key 1's, is hidden; A refuses to sort and C is key 2's.
    Fabrique->Reponse = TChoix{{u"A", true}, {u"B", false}, {u"C", true}, {u"D", true}};
    ASSERT_TRUE(liste->ChoisirColonnes());
    EXPECT_EQ(liste->GetColonneTri1(), 3);
    EXPECT_EQ(liste->GetColonneTri2(), 2);
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), u"D");
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(2), u"C");
    ASSERT_FALSE(Disposition->Tris.empty());
    EXPECT_EQ(Disposition->Tris.back().Liste, liste);
    EXPECT_EQ(Disposition->Tris.back().Colonne1, 3);
    EXPECT_EQ(Disposition->Tris.back().Colonne2, 2);
}

TEST_F(DispositionListeSelecTest, UneCleSurLaColonneCochePasseAUneColonneAffichee) {
    struct Cas {
        Entiers Refus;
        std::int32_t Cle1;
    };
    // When A accepts sorting, the key goes to A (0). When A refuses, B is skipped because the
    // answer hides it, and C (2) takes the key.
    for (const Cas& c : {Cas{{}, 0}, Cas{{0}, 2}}) {
        SCOPED_TRACE(c.Cle1);
        Disposition->TriRefuse = c.Refus;
        TListeSelec* liste = ListeAttachee({cSelecAvecCheck});
        liste->DefinirColonnesTri(1);
        // The grid's key put on the check column behind the list's back.
        liste->ListeChoix->SurTrierColonnes = nullptr;
        // With its notification removed just above, the grid changes its key without telling the
        // list. The list still believes in column 1 while the grid says "Check", a state the
        // chooser has to repair.
        liste->ListeChoix->SetNomColonneTri(1, u"Check");
        ASSERT_EQ(liste->ListeChoix->GetNomColonneTri(1), u"Check");
        Fabrique->Reponse = TChoix{{u"A", true}, {u"B", false}, {u"C", true}, {u"D", true}};
        ASSERT_TRUE(liste->ChoisirColonnes());
        EXPECT_EQ(liste->GetColonneTri1(), c.Cle1);
        // The list's key and the grid's must name the same column again, not merely each hold a
        // valid one.
        EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(c.Cle1));
        delete liste;
    }
}

TEST_F(DispositionListeSelecTest, DesClesQuiRestentValablesNeChangentPas) {
    TListeSelec* liste = ListeAttachee({});
    liste->DefinirColonnesTri(1, 2);
    Disposition->Tris.clear();
    // Reverses the order and hides A, which carries no key. Keys follow the column and not its
    // position: B and C are both still shown, so there is nothing to reassign or to announce.
    Fabrique->Reponse = TChoix{{u"D", true}, {u"C", true}, {u"B", true}, {u"A", false}};
    ASSERT_TRUE(liste->ChoisirColonnes());
    EXPECT_EQ(liste->GetColonneTri1(), 1);
    EXPECT_EQ(liste->GetColonneTri2(), 2);
    EXPECT_TRUE(Disposition->Tris.empty()) << "the content keeps its sort";
}

// --- The grid's permissions -----------------------------------------------------------------

TEST_F(DispositionListeSelecTest, LaColonneCocheNeBougeNiNeRecoitDeColonne) {
    // De and Vers are grid columns. With check boxes, column 0 is the check column and is refused
    // both as origin and as destination, while 1 -> 3 moves a data column. Without them, column 0
    // is A and moves freely.
    struct Cas {
        bool Coches;
        std::int32_t De, Vers;
        bool Autorise;
    };
    const Cas cas[] = {
        {true, 0, 2, false}, {true, 2, 0, false}, {true, 1, 3, true},
        {false, 0, 2, true}, {false, 2, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.De << " -> " << c.Vers);
        TListeSelec* liste = ListeAttachee(
            c.Coches ? TypeOptionsListeSelec{cSelecAvecCheck, cSelecAvecColonnesManuelles}
                     : TypeOptionsListeSelec{cSelecAvecColonnesManuelles});
        // The handler is called directly first, then through the grid, which also proves that the
        // grid is connected to it.
        EXPECT_EQ(liste->ListeChoixSurAutoriserDeplacementColonne(c.De, c.Vers), c.Autorise);
        // As the grid asks.
        EXPECT_EQ(liste->ListeChoix->DoAutoriserDeplacementColonne(c.De, c.Vers), c.Autorise);
        delete liste;
    }
}

TEST_F(DispositionListeSelecTest, UneColonneALargeurNegativeNeSeRedimensionnePas) {
    TListeSelec* liste =
        ListeAttachee({cSelecAvecCheck, cSelecAvecColonnesManuelles}, {80, -40, 80, 80});
    // Grid column 0 is the check column, 1 is A, 2 is B (fixed).
    for (const bool arrivee : {true, false}) {
        // Both starting values are tried because the answer is an in-out parameter: for the check
        // column the handler must leave it untouched, whichever it was.
        bool accepte = arrivee;
        liste->ListeChoix->DoAutoriserChangerTailleColonne(0, accepte);
        EXPECT_EQ(accepte, arrivee) << "the check column is the grid's to decide";
    }
    // For data columns the handler does write the answer. Starting from the opposite value each
    // time shows it: true becomes false for the fixed column B, and false becomes true for A.
    bool accepte = true;
    liste->ListeChoix->DoAutoriserChangerTailleColonne(2, accepte);
    EXPECT_FALSE(accepte);
    accepte = false;
    liste->ListeChoix->DoAutoriserChangerTailleColonne(1, accepte);
    EXPECT_TRUE(accepte);
}

TEST_F(DispositionListeSelecTest, LaLargeurAutomatiqueEstAuContenu) {
    Disposition->LargeurAutoRefusee = {1};
    TListeSelec* liste = ListeAttachee({cSelecAvecCheck});
    // Calls the grid's width event as the grid would. The answer starts at true, so a false can
    // only come from the content's refusal.
    const auto accepte = [&](std::int32_t ACol) {
        std::int32_t largeur = 33;
        bool resultat = true;
        liste->ListeChoix->OnCalcColWidth(liste->ListeChoix, ACol, largeur, resultat);
        EXPECT_EQ(largeur, 33) << "the grid's computed width is left";
        return resultat;
    };
    // The event receives a grid column, shifted by the check column: column 1 is grid column 2.
    // Were the content asked about 2 without translation, it would accept and this check would
    // fail.
    EXPECT_FALSE(accepte(liste->GetColonneGrille(1)));
    EXPECT_TRUE(accepte(liste->GetColonneGrille(2)));
    EXPECT_TRUE(accepte(0)) << "the check column asks the content nothing";
}

// --- Default widths -------------------------------------------------------------------------

TEST_F(DispositionListeSelecTest, ParDefautLesLargeursDeclareesRevienentAuDpi) {
    // The form is reopened at 144 DPI before the list is created, so the widths, declared at 96
    // DPI, are scaled by 1.5.
    RouvrirFormeA(144);
    TListeSelec* liste =
        ListeAttachee({cSelecAvecColonnesManuelles, cSansAjusterLargeurAuto}, {100, -40, 60, 20});
    // Moves the three ordinary columns away from their declared widths, so that restoring them is
    // visible. Automatic fitting is off, or the layout could change the widths being compared.
    for (const std::int32_t c : {0, 2, 3}) liste->SetLargeurColonne(c, 33, true);
    // The panel hears "done" from the list.
    EXPECT_TRUE(liste->ListeChoix->OnActionPersoColonne(liste->ListeChoix, pcParDefaut));
    // Declared widths times 1.5: 100 gives 150, -40 gives -60, 60 gives 90, 20 gives 30. The sign
    // that marks a fixed width survives in the list, while the grid receives 60.
    EXPECT_EQ(Courantes(liste), (Entiers{150, -60, 90, 30}));
    EXPECT_EQ(LargeursGrille(liste), (Entiers{150, 60, 90, 30}));

    // Other actions, or a list without manual columns: the grid's own.
    EXPECT_TRUE(liste->ListeChoixActionPersoColonne(pcAvantModale));
    TListeSelec* automatique = ListeAttachee({cSansAjusterLargeurAuto}, {100, -40, 60, 20});
    automatique->SetLargeurColonne(0, 33, true);
    // The action is still answered with true, but the 33 stays: the declared widths are restored
    // only for a list with manual columns.
    EXPECT_TRUE(automatique->ListeChoixActionPersoColonne(pcParDefaut));
    EXPECT_EQ(automatique->GetLargeurCourante(0), 33);
}

// --- The user's moves and resizes -----------------------------------------------------------

TEST_F(DispositionListeSelecTest, UnDeplacementParLUtilisateurEstRelutEtEnregistre) {
    TListeSelec* liste = ListeAttachee({cSelecAvecColonnesManuelles});
    // Set before the move, because the sort key is saved along with the order and is looked for in
    // the second list.
    liste->DefinirColonnesTri(2);
    // The user drops D (grid column 3) on A's place.
    liste->GetMoteurListe()->ColumnMoved(3, 0);
    EXPECT_EQ(liste->GetColonnes(), (Entiers{3, 0, 1, 2}));
    EXPECT_EQ(liste->GetColonnesAffichees(), (Entiers{3, 0, 1, 2}));
    EXPECT_EQ(liste->GetColonneGrille(3), 0);
    ASSERT_FALSE(Stock->EstVide());

    // The next set-up on the store: the order and the sort key come back,
    // and the content is told the sort columns with no list.
    auto* autre = Creer<TContenuDisposition>();
    // Holds a reference for the rest of the test, as autre is still read through the plain pointer
    // after the list has taken it.
    RefPtr<TContenuDisposition> garde(autre);
    TListeSelec* seconde = CreerListe();
    seconde->DefinirColonnes({0, 1, 2, 3}, {80, 80, 80, 80}, {}, {u"A", u"B", u"C", u"D"});
    seconde->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(Stock.get()), true, u"", false);
    // Asks for a sort on A on purpose: the stored key, column 2, must win over the one set before
    // the content is attached.
    seconde->DefinirColonnesTri(0);
    autre->NbLignes = 3;
    ASSERT_TRUE(seconde->SetContenu(autre, {cSelecAvecColonnesManuelles}));
    EXPECT_EQ(seconde->GetColonnes(), (Entiers{3, 0, 1, 2}));
    EXPECT_EQ(seconde->GetColonneTri1(), 2);
    ASSERT_FALSE(autre->Tris.empty());
    bool ditSansListe = false;
    // Accumulated over the recorded sorts, since the one without a list need not be the first or
    // the last.
    for (const auto& t : autre->Tris) ditSansListe |= !t.Liste && t.Colonne1 == 2;
    EXPECT_TRUE(ditSansListe);
}

TEST_F(DispositionListeSelecTest, UnDeplacementSurPlaceNeFaitRien) {
    TListeSelec* liste = ListeAttachee({cSelecAvecColonnesManuelles});
    // The notification is called directly with the same origin and destination; nothing may be
    // written to the store, even though the list has manual columns.
    liste->SurColonneDeplacee(2, 2);
    EXPECT_TRUE(Stock->EstVide());
    EXPECT_EQ(liste->GetColonnes(), (Entiers{0, 1, 2, 3}));
}

TEST_F(DispositionListeSelecTest, UnRedimensionnementGardeLaDerniereColonneAVingtPixelsOuPlus) {
    struct Cas {
        const char* Nom;
        std::int32_t DerniereAvant;  // the last column's current width before
        std::int32_t Colonne;        // the grid column the user resizes
        std::int32_t Largeur;        // to this width
        Entiers Apres;               // current widths afterwards
    };
    // The last column does not take the width the user asks for. At 80 and dragged to 30, it stays
    // at 80. At 12 and dragged to 50, it stops at 20. At 12 and dragged to 11, it stays at 12.
    // Another column takes its new width as it is, 120 here.
    const Cas cas[] = {
        {"another column", 80, 0, 120, {120, 80, 80, 80}},
        {"the last one narrowed: it keeps its width", 80, 3, 30, {80, 80, 80, 80}},
        {"a narrow last one widened: 20 pixels", 12, 3, 50, {80, 80, 80, 20}},
        {"a narrow last one narrowed further: kept", 12, 3, 11, {80, 80, 80, 12}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The store is shared by the cases. Without this, the 120 saved by the first one would be
        // loaded into the next list in place of the declared 80.
        Stock->Vider();
        // No container: the frame takes its ideal width, which the columns
        // fill exactly, so the layout pass keeps the widths.
        TListeSelec* liste =
            ListeAttachee({cSelecAvecColonnesManuelles}, {80, 80, 80, 80}, true, false);
        liste->SetLargeurColonne(3, c.DerniereAvant, true);
        // Emptied again after the set-up, so that a filled store further down proves that the
        // resize itself was saved.
        Stock->Vider();
        RedimensionnerParLUtilisateur(liste, c.Colonne, c.Largeur);
        EXPECT_EQ(Courantes(liste), c.Apres);
        EXPECT_EQ(LargeursGrille(liste), c.Apres);
        EXPECT_FALSE(Stock->EstVide()) << "the resize is saved";
        // The list's own width changes are no user's resize.
        Stock->Vider();
        // A width change outside the engine's sizing state, unlike the one made by
        // RedimensionnerParLUtilisateur: it must leave the store empty.
        liste->ListeChoix->SetColWidth(0, 70);
        EXPECT_TRUE(Stock->EstVide());
        delete liste;
    }
}

TEST_F(DispositionListeSelecTest, SansAjustementLaDerniereColonneSuitLaGrille) {
    TListeSelec* liste =
        ListeAttachee({cSelecAvecColonnesManuelles, cSansAjusterLargeurAuto}, {80, -40, 80, 80});
    // Without automatic fitting the last column does take 30, where the previous test kept it at
    // 80. It is resized first, so that the second resize also shows that changing another column
    // leaves the 30 alone.
    RedimensionnerParLUtilisateur(liste, 3, 30);
    RedimensionnerParLUtilisateur(liste, 0, 100);
    EXPECT_EQ(Courantes(liste), (Entiers{100, -40, 80, 30})) << "a fixed width keeps its sign";
}

}  // namespace
}  // namespace vx::tests
