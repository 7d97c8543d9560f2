// The cell dispatcher: which painter a cell reaches, the red plate of a
// column whose painting fails, the paint spy, the elements placed on a
// cell's sides, the mail check, the check-box metrics and the
// spreadsheet-style names.
//
// Most tests paint one cell on a recording canvas (fixed metrics: 8 pixels
// a character) and read the calls back; the plate's hatch is read from the
// grid's bitmap.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using tests::GrilleFenetre;

// A column that paints its cells (and titles) with a procedure of the test.
class TColonneEssai : public TInfoColonne {
public:
    using TDessin = std::function<void(const TRect& ARect, TListKlxDrawState AState)>;
    // ADessin may be left empty, in which case the column notes its calls and paints nothing.
    TColonneEssai(const String& ANom, std::int32_t ALargeur, TDessin ADessin)
        : TInfoColonne(ANom, ALargeur, u""), FDessin(std::move(ADessin)) {
        // Both titles take the column's name, but DessinerCelluleTitre below does not write them:
        // a title cell stays without text unless a test sets Titre.
        TitreCourt = ANom;
        TitreLong = ANom;
    }
    // The drawing methods reached, in order. Painting done while the window is being shown lands
    // here too, so a test clears it before counting.
    std::vector<std::string> Appels;
    // Can be set after the column has been handed to the grid, which lets a test show the window
    // first and make the title fail afterwards.
    TDessin Titre;

    void DessinerCellule(std::int32_t, std::int32_t, TRect& ARect,
                         TListKlxDrawState AState) override {
        // Noted before the procedure runs, so a call that throws is still recorded.
        Appels.push_back("cellule");
        // Calling an empty std::function would throw, and the grid would take that for a failing
        // column.
        if (FDessin) FDessin(ARect, AState);
    }
    void DessinerCelluleTitre(std::int32_t, std::int32_t, TRect& ARect,
                              TListKlxDrawState AState) override {
        Appels.push_back("titre");
        if (Titre) Titre(ARect, AState);
    }
    void DessinerCelluleCreation(std::int32_t, std::int32_t, TRect&, TListKlxDrawState) override {
        Appels.push_back("creation");
    }

private:
    TDessin FDessin;
};

// The paint spy on for the life of a test.
class TEspionActif {
public:
    // The spy is a global flag: its former value is put back at the end of the scope, even when an
    // assertion leaves the test early, so the next tests start with the state they expect.
    TEspionActif() : FAncien(EspionPeinturesActif) { EspionPeinturesActif = true; }
    ~TEspionActif() { EspionPeinturesActif = FAncien; }
    // A copy would restore the flag a second time, possibly while another guard still needs it on.
    TEspionActif(const TEspionActif&) = delete;
    TEspionActif& operator=(const TEspionActif&) = delete;

private:
    bool FAncien;
};

// Tests add their columns, show the window, call Enregistrer, then paint chosen cells with
// Dessiner and read the canvas back. A test that skips Enregistrer paints on the grid's own bitmap
// instead.
class DessinCellule : public GrilleFenetre {
protected:
    // The grid's fixed column 0 shows this column; the tests' own columns
    // start at grid column 1.
    DessinCellule() { Ajouter(u"Fixe", 30); }
    // Canvas is a member of this class and is destroyed before the base that holds the grid;
    // detaching it keeps the grid from pointing at a dead canvas.
    ~DessinCellule() override { Grille->SetCanvasAlternatif(nullptr); }

    TColonneEssai& Ajouter(const String& ANom, std::int32_t ALargeur,
                           TColonneEssai::TDessin ADessin = {}) {
        auto colonne = std::make_unique<TColonneEssai>(ANom, ALargeur, std::move(ADessin));
        // The reference is taken before the move empties the pointer. It stays valid because the
        // column itself does not move, only its ownership passes to the grid.
        TColonneEssai& c = *colonne;
        Grille->AjouterColonne(std::move(colonne));
        return c;
    }
    // Paints on the recording canvas from now on.
    void Enregistrer() {
        // Emptying the record first means each call starts a new one. Called after Montrer, it
        // keeps what the showing painted out of the counts.
        Canvas.Vider();
        Grille->SetCanvasAlternatif(&Canvas);
    }
    void Dessiner(std::int32_t ACol, std::int32_t ARow, TListKlxDrawState AState = {}) {
        TypeInfosCell infos;
        // The layout is computed again for each cell, so a test may change options or sizes
        // between two paints. The description the dispatcher fills in is dropped here.
        Grille->DessinerCellule(Info(), ACol, ARow, Grille->CellRect(ACol, ARow), AState, infos);
    }
    // The texts drawn, in order.
    std::vector<const TAppelCanvas*> Textes() const {
        // The pointers refer to the canvas's own record: read them before the next Enregistrer or
        // the next paint.
        std::vector<const TAppelCanvas*> textes;
        for (const TAppelCanvas& appel : Canvas.Appels())
            if (appel.Nom == "TextOut") textes.push_back(&appel);
        return textes;
    }
    // Copied into a plain vector so that a test can compare the whole list, order included, in one
    // expectation.
    std::vector<String> Procedures() const {
        std::vector<String> noms;
        const TypeListe<String>& liste = Grille->ProceduresPeinture();
        for (std::int32_t i = 0; i < liste.Count(); ++i) noms.push_back(liste[i]);
        return noms;
    }
    // Rows count from 0 with the fixed ones first, so the number of fixed rows is also the index
    // of the first data row.
    std::int32_t Donnees() const { return Grille->FixedRows(); }
    // A column that paints its cells from Infos, as a column without
    // information records of its own does with the dispatcher's help.
    TColonneEssai& AjouterColonneInfos(const String& ANom, std::int32_t ALargeur) {
        return Ajouter(ANom, ALargeur, [this](const TRect& ARect, TListKlxDrawState AState) {
            // Infos is read at paint time, so a test changes what the cell shows by assigning it
            // between two paints. Working on a copy leaves the test's own description as it was
            // set.
            TypeInfosCell infos = Infos;
            Grille->DessinerContenuCellule(ARect, infos, AState, false);
        });
    }
    // The text drawn in ARect is centred as far as a character goes.
    static void AttendreCentre(const TAppelCanvas& ATexte, const TRect& ARect) {
        // A fatal assertion leaves this helper only, not the calling test; it protects the reading
        // of Valeurs[0].
        ASSERT_FALSE(ATexte.Valeurs.empty());
        const int gauche = ATexte.Valeurs[0] - ARect.Left;
        // The canvas counts 8 pixels a character, blanks included. Six characters take 48 pixels:
        // centred in 100, they leave 26 on each side, and the two sides may differ by one
        // character at most.
        const int droite = ARect.Right - (ATexte.Valeurs[0] + 8 * int(ATexte.Texte.size()));
        EXPECT_LE(std::abs(gauche - droite), 8) << gauche << " " << droite;
    }
    static String SansBlancs(const String& ATexte) {
        // Trims spaces at both ends so that a padded label compares equal to the bare word. A text
        // made of spaces alone gives an empty string, since no first character is found.
        const auto debut = ATexte.find_first_not_of(u' ');
        const auto fin = ATexte.find_last_not_of(u' ');
        return debut == String::npos ? String() : ATexte.substr(debut, fin - debut + 1);
    }

    TCanvasEnregistreur Canvas{TRect{0, 0, 800, 400}};
    TypeInfosCell Infos;
    TInscriptionCacheImages FCache;
};

// Captures nothing, so the same failure can serve as a cell procedure or as a title procedure. The
// log test looks for this exact message.
const auto kPanne = [](const TRect&, TListKlxDrawState) {
    throw Exception(String(u"la colonne est en panne"));
};

// --- Spreadsheet names -------------------------------------------------------

TEST_F(DessinCellule, LesColonnesPortentLesLettresDUnTableur) {
    // The letters have no zero: after Z comes AA, not BA. One letter names 26 columns and two
    // letters 26 x 26 = 676, so index 701 is the last two-letter name and 702 opens the
    // three-letter ones. A negative index gives an empty name.
    const struct {
        std::int32_t Col;
        const char16_t* Nom;
    } cas[] = {{0, u"A"},   {25, u"Z"},   {26, u"AA"},   {27, u"AB"}, {51, u"AZ"},
               {52, u"BA"}, {701, u"ZZ"}, {702, u"AAA"}, {-1, u""}};
    for (const auto& c : cas) EXPECT_EQ(TVelmontListe::NomColonneTableur(c.Col), c.Nom) << c.Col;
}

TEST_F(DessinCellule, UneCelluleSeNommeParSaColonneEtSaLigneDeDonnees) {
    // The row numbers below rest on this single fixed row: the number is the grid row minus the
    // fixed rows plus 1, so grid row 12 reads 12.
    ASSERT_EQ(Grille->FixedRows(), 1);
    EXPECT_EQ(Grille->NumeroLigneTableur(1), u"1");
    EXPECT_EQ(Grille->NomCellule(27, 1), u"AB1");
    EXPECT_EQ(Grille->NomCellule(2, 12), u"C12");
    // With two fixed rows, grid row 2 becomes the first data row: 2 - 2 + 1 = 1. The letter still
    // counts from grid column 0, the fixed column included.
    Grille->SetFixedRows(2);
    EXPECT_EQ(Grille->NomCellule(0, 2), u"A1");
}

// --- Which part of the grid the cell belongs to -------------------------------

TEST_F(DessinCellule, CreationTitreEtDonneesVontChacunAuDessinQuiLeurRevient) {
    TColonneEssai& a = Ajouter(u"A", 80);
    Grille->SetKlxOptions(Grille->KlxOptions() + TKlxOptions{AvecCreation});
    // Two fixed rows give the creation row its place: row 0 is the title, row 1 the creation row
    // and row 2 the first data row.
    Grille->SetFixedRows(2);
    Montrer();
    Enregistrer();
    // Showing the window may already have painted this column; only the three calls below must
    // count.
    a.Appels.clear();
    for (std::int32_t r : {0, 1, 2}) Dessiner(1, r);
    EXPECT_EQ(a.Appels, (std::vector<std::string>{"titre", "creation", "cellule"}));
}

TEST_F(DessinCellule, LePanneauApprendQueLaCelluleEstPeinteAvecSonRectangle) {
    Ajouter(u"A", 80);
    Montrer();
    std::vector<TRect> vues;
    // Set once the window is shown, so that paints made while showing do not add rectangles to
    // vues.
    Liste->OnDrawCell = [&](TComponent*, std::int32_t, std::int32_t, const TRect& ARect,
                            const TListKlxDrawState&) { vues.push_back(ARect); };
    Enregistrer();
    Dessiner(1, Donnees());
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0], Grille->CellRect(1, Donnees()));
}

TEST_F(DessinCellule, LaDerniereColonneMontreOuLaSaisirQuandElleSeRedimensionne) {
    Ajouter(u"A", 80);
    Ajouter(u"B", 80);
    Montrer();
    // Copies the lines found, so a result stays readable after the canvas has been emptied again.
    const auto lignes = [this] {
        std::vector<TAppelCanvas> traits;
        for (const TAppelCanvas& a : Canvas.Appels())
            if (a.Nom == "Line") traits.push_back(a);
        return traits;
    };
    Enregistrer();
    Dessiner(2, 0);
    EXPECT_TRUE(lignes().empty()) << "without column sizing";

    // The option is added to those already set, so the sizing alone makes the difference with the
    // paint above.
    Grille->SetOptions(Grille->Options() + TListOptions{goColSizing});
    const TypeInfosDessin info = Info();
    // The fixed column and the two added here make columns 0 to 2. If the last one did not fit,
    // the cell painted below would not be the one that carries the line.
    ASSERT_EQ(info.DerniereColVisible, 2);
    Enregistrer();
    Dessiner(1, 0);
    EXPECT_TRUE(lignes().empty()) << "not the last column";
    Enregistrer();
    Dessiner(2, 0);
    const auto traits = lignes();
    ASSERT_EQ(traits.size(), 1u);
    const TRect titre = Grille->CellRect(2, 0);
    // The line is the last pixel column that belongs both to the title and to the grid's cells. If
    // the cells ended at 150 and the title at 190, it would stand at 149, not at 189.
    const int x = std::min(info.GrilleX, titre.Right) - 1;
    EXPECT_EQ(traits[0].Valeurs, (std::vector<int>{x, titre.Top, x, titre.Bottom}));
    EXPECT_EQ(traits[0].CouleurPlume, Grille->CouleurLignes());
}

TEST_F(DessinCellule, LaCelluleSousLEditeurOuvertNEstPasPeinte) {
    Ajouter(u"A", 80, [this](const TRect& ARect, TListKlxDrawState AState) {
        Grille->DrawStdCell(ARect, u"texte", AState);
    });
    Montrer();
    const TRect editee = Grille->CellRect(1, Donnees());
    // Editing mode alone does not stop the cell from being painted, as the next paint shows.
    Grille->SetModeCelluleCourante(true, {1, Donnees()}, editee);
    Enregistrer();
    Dessiner(1, Donnees());
    EXPECT_EQ(Textes().size(), 1u) << "the editor has not asked for the text under it yet";
    // Called for its effect, the result being ignored: from then on the dispatcher leaves this
    // cell's content out.
    Grille->RectTexteSousEditeur(editee);
    Enregistrer();
    Dessiner(1, Donnees());
    EXPECT_TRUE(Textes().empty());
    // Painted without emptying the record, which the previous check has just found without text;
    // the one text counted is therefore this row's.
    Dessiner(1, Donnees() + 1);
    EXPECT_EQ(Textes().size(), 1u) << "another row";
}

// --- The error plate -------------------------------------------------------------

TEST_F(DessinCellule, UneColonneQuiEchoueMontreErreurCentreeEtLaCelluleSuivanteEstPeinte) {
    // At 8 pixels a character the word takes 48 pixels, so 100 leaves room for it in full.
    Ajouter(u"Large", 100, kPanne);
    Ajouter(u"Suite", 80, [this](const TRect& ARect, TListKlxDrawState AState) {
        Grille->DrawStdCell(ARect, u"suite", AState);
    });
    Montrer();
    Enregistrer();
    // The column's exception must stop inside the dispatcher. Both cells go into the same record,
    // so the first text is the plate's and the second the neighbour's.
    EXPECT_NO_THROW(Dessiner(1, Donnees()));
    EXPECT_NO_THROW(Dessiner(2, Donnees()));

    const TRect cellule = Grille->CellRect(1, Donnees());
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(SansBlancs(textes[0]->Texte), u"Erreur");
    EXPECT_EQ(textes[0]->CouleurPolice, VXJeuxCouleurs::CouleurRouge(false));
    AttendreCentre(*textes[0], cellule);
    EXPECT_EQ(textes[1]->Texte, u"suite");
}

TEST_F(DessinCellule, LaPasseDePeintureContinueApresUneColonneQuiEchoue) {
    Ajouter(u"Panne", 100, kPanne);
    Ajouter(u"Suite", 80, [this](const TRect& ARect, TListKlxDrawState AState) {
        Grille->DrawStdCell(ARect, u"suite", AState);
    });
    // Three data rows, so each column is painted three times in a pass.
    Grille->SetRowCount(Grille->FixedRows() + 3);
    Montrer();
    Enregistrer();
    // Unlike the test before, the grid's own paint loop runs here; an exception escaping either
    // statement fails the test.
    EXPECT_NO_THROW({
        Grille->Repaint();
        tests::Pomper();
    });
    int erreurs = 0, suites = 0;
    for (const TAppelCanvas* texte : Textes()) {
        if (SansBlancs(texte->Texte) == u"Erreur") ++erreurs;
        if (texte->Texte == u"suite") ++suites;
    }
    // Exact counts: a pass cut short at the first failure would give fewer, and a second pass
    // would give 6. Titles add nothing, these columns having no title procedure.
    EXPECT_EQ(erreurs, 3);
    EXPECT_EQ(suites, 3);
}

TEST_F(DessinCellule, LEchecDUneColonneEstTraceAvecSonMessage) {
    // Declared before the trace, hence destroyed after it: the log is given up before its folder
    // goes.
    const tests::TDossierTemporaire dossier;
    const std::filesystem::path fichier = dossier / "abandons.log";
    TTraceSimple trace(kTraceErreursAbandonnees, Utf8VersUtf16(fichier.string()), false, 1, false);
    trace.Activer(1);
    TColonneEssai& a = Ajouter(u"A", 100, kPanne);
    Montrer();
    // Set after the window is shown, so the title's failure comes from the explicit paint of row 0
    // below.
    a.Titre = kPanne;
    Enregistrer();
    Dessiner(1, Donnees());
    Dessiner(1, 0);
    // Read while the trace is still alive, so the lines must have reached the file by the time the
    // paint returns.
    std::ifstream lu(fichier);
    // The parentheses around the first iterator keep the compiler from reading this line as a
    // function declaration.
    const std::string lignes((std::istreambuf_iterator<char>(lu)),
                             std::istreambuf_iterator<char>());
    // Each line is searched for rather than the whole file compared, because the log may hold
    // more, such as the failures met while the window was being shown. The name in parentheses
    // tells a cell's failure from a title's.
    for (const char* attendu :
         {"(TVelmontListe.DessinerCellule) : la colonne est en panne\r\n",
          "(TVelmontListe.DessinerCelluleTitre) : la colonne est en panne\r\n"})
        EXPECT_NE(lignes.find(attendu), std::string::npos) << lignes;
}

TEST_F(DessinCellule, UneCelluleTropEtroitePourErreurMontreX) {
    // The full word needs 6 x 8 = 48 pixels and the column has 40, so the plate falls back to one
    // letter.
    Ajouter(u"Etroite", 40, kPanne);
    Montrer();
    Enregistrer();
    Dessiner(1, Donnees());
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(SansBlancs(textes[0]->Texte), u"X");
    AttendreCentre(*textes[0], Grille->CellRect(1, Donnees()));
}

TEST_F(DessinCellule, UnTitreQuiEchoueMontreAussiLaPlaque) {
    TColonneEssai& a = Ajouter(u"A", 100);
    Montrer();
    // The column has no cell procedure, so the title is the one place where it can fail.
    a.Titre = kPanne;
    Enregistrer();
    EXPECT_NO_THROW(Dessiner(1, 0));
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(SansBlancs(textes[0]->Texte), u"Erreur");
}

TEST_F(DessinCellule, LaPlaqueEstUneHachureRougeCroiseeEncadree) {
    Ajouter(u"Large", 100, kPanne);
    Montrer();
    const TRect cellule = Grille->CellRect(1, Donnees());
    // No call to Enregistrer: the recording canvas keeps calls, not pixels, so the cell is painted
    // on the grid's bitmap and read there.
    Dessiner(1, Donnees());
    const TCanvas& bitmap = Grille->Bitmap().Canvas();
    // Takes the red byte from the low end of the colour and asks that it exceed green and blue by
    // more than 60. Pure red passes with 255 against 0, and white fails with its three equal
    // bytes, while blended shades of red are still accepted.
    const auto rouge = [](TColor c) {
        const int r = c.Valeur() & 0xFF, g = (c.Valeur() >> 8) & 0xFF,
                  b = (c.Valeur() >> 16) & 0xFF;
        return r > g + 60 && r > b + 60;
    };
    // Two opposite corners stand for the frame. Right and Bottom lie just outside the cell, hence
    // the minus 1.
    EXPECT_TRUE(rouge(bitmap.Pixel(cellule.Left, cellule.Top)));
    EXPECT_TRUE(rouge(bitmap.Pixel(cellule.Right - 1, cellule.Bottom - 1)));
    // Two rows inside the frame, clear of the text: lines and gaps between.
    for (const int y : {cellule.Top + 2, cellule.Top + 3}) {
        int lignes = 0, fond = 0;
        // Starts and stops two pixels inside the cell, so the frame's sides are not counted as
        // hatch lines.
        for (int x = cellule.Left + 2; x < cellule.Right - 2; ++x) {
            if (rouge(bitmap.Pixel(x, y)))
                ++lignes;
            else
                ++fond;
        }
        // A 100-pixel cell gives 96 pixels to look at. Asking for at least 5 red ones and 21
        // others rules out both an empty cell and a plain red fill.
        EXPECT_GT(lignes, 4) << y;
        EXPECT_GT(fond, 20) << y;
    }
}

TEST_F(DessinCellule, UnEchecHorsDeLaColonneRemplitLaCelluleEnRougeEtRemonte) {
    Ajouter(u"A", 80);
    Montrer();
    // The failure comes from the panel's handler, not from a column, and it is installed after the
    // showing so that it strikes in the paint below.
    Liste->OnDrawCell = [](TComponent*, std::int32_t, std::int32_t, const TRect&,
                           const TListKlxDrawState&) {
        throw Exception(String(u"gestionnaire en panne"));
    };
    Enregistrer();
    // Where a column's exception is absorbed, this one goes on to the caller, once the cell has
    // been marked.
    EXPECT_THROW(Dessiner(1, Donnees()), Exception);
    ASSERT_FALSE(Canvas.Appels().empty());
    // The red fill is the last call made: nothing is painted over it before the exception leaves.
    const TAppelCanvas& dernier = Canvas.Appels().back();
    EXPECT_EQ(dernier.Nom, "FillRect");
    EXPECT_EQ(dernier.CouleurPinceau, clRed);
    const TRect cellule = Grille->CellRect(1, Donnees());
    EXPECT_EQ(dernier.Valeurs,
              (std::vector<int>{cellule.Left, cellule.Top, cellule.Right, cellule.Bottom}));
}

// --- The paint spy -----------------------------------------------------------------

TEST_F(DessinCellule, LEspionCompteLesPeintresDeChaqueCelluleEtRetientLaPire) {
    // Created before the columns and the showing, so the flag is on throughout the test and goes
    // back on every way out.
    const TEspionActif espion;
    const auto peintres = [this](int AFois) {
        // AFois is captured by value because the procedure outlives the call that builds it.
        return [this, AFois](const TRect& ARect, TListKlxDrawState AState) {
            // An empty text counts as a painter but records no TextOut, so the one text found
            // below is the spy's own figure.
            for (int i = 0; i < AFois; ++i) Grille->DrawStdCell(ARect, u"", AState);
        };
    };
    Ajouter(u"Un", 60, peintres(1));
    Ajouter(u"Deux", 60, peintres(2));
    Ajouter(u"Quatre", 60, peintres(4));
    Montrer();
    // One painter gives green, two orange and four red. The four-painter cell is painted before
    // the two-painter one, so the worst cell kept cannot simply be the last.
    const struct {
        std::int32_t Col;
        const char16_t* Texte;
        TColor Fond;
    } cas[] = {{1, u" 1 ", VXJeuxCouleurs::CouleurVerte(false)},
               {3, u" 4 ", VXJeuxCouleurs::CouleurRouge(false)},
               {2, u" 2 ", VXJeuxCouleurs::CouleurOrange(false)}};
    for (const auto& c : cas) {
        Enregistrer();
        Dessiner(c.Col, Donnees());
        const auto textes = Textes();
        ASSERT_EQ(textes.size(), 1u) << c.Col;
        EXPECT_EQ(textes[0]->Texte, c.Texte);
        EXPECT_EQ(textes[0]->CouleurPinceau, c.Fond) << c.Col;
        EXPECT_EQ(textes[0]->CouleurPolice, clWhite) << c.Col;
        // Right-aligned in the cell.
        const TRect cellule = Grille->CellRect(c.Col, Donnees());
        // The figure and its two blanks make three characters of 8 pixels, so the text starts 24
        // pixels before the right edge.
        EXPECT_EQ(textes[0]->Valeurs[0], cellule.Right - 24) << c.Col;
    }
    // The two-painter cell came last: its names are the ones kept.
    EXPECT_EQ(Procedures(), (std::vector<String>{u"DrawStdCell", u"DrawStdCell"}));
    // The names follow the last cell painted, but the maximum does not: the last cell's 2 leaves
    // the 4 of column 3 in place.
    EXPECT_EQ(Grille->MaxPeintures(), 4);
    EXPECT_EQ(Grille->PireCellule(), (TListCoord{3, Donnees()}));
}

// There is no guard here: the test needs the flag off when it starts, which holds as long as tests
// that turn it on put it back.
TEST_F(DessinCellule, SansEspionRienNEstCompteNiEcrit) {
    Ajouter(u"Un", 60, [this](const TRect& ARect, TListKlxDrawState AState) {
        Grille->DrawStdCell(ARect, u"", AState);
    });
    Montrer();
    Enregistrer();
    Dessiner(1, Donnees());
    EXPECT_TRUE(Textes().empty());
    EXPECT_TRUE(Procedures().empty());
}

// --- Which painter each kind of cell reaches ---------------------------------

TEST_F(DessinCellule, ChaqueSorteDeCelluleAtteintSonPeintre) {
    // The spy supplies the answer here: it lists the painters a cell went through, by name and in
    // order.
    const TEspionActif espion;
    AjouterColonneInfos(u"A", 200);
    Montrer();
    const TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF005, clNone, efsNormal, rGrand);
    TShapeInfos forme;
    forme.FShape = csCircle;
    // The same glyph placed two ways. On a side it is painted between the fill and the text; at
    // the centre it takes the text's place, so no text painter is reached.
    TypeInfosCell avecElements = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"");
    avecElements.AddElementsToCell({TElementInfo::CreateOrnafont(glyphe, vaCenter)}, taLeftJustify);
    TypeInfosCell auCentre = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"");
    auCentre.AddElementsToCell({TElementInfo::CreateOrnafont(glyphe, vaCenter)}, taCenter);
    TypeInfosCell html = TypeInfosCell::CreateHtmlStd(u"<b>gras</b>");
    TypeInfosCell htmlCache = TypeInfosCell::CreateHtmlCache(std::make_shared<THtmlDocument>());
    TypeInfosCell personnalisee;
    // Neither this kind nor a description left at its defaults reaches a painter, hence their
    // empty lists in the table.
    personnalisee.FDrawCell = dwCustom;
    // Each case pairs a description with the painters expected, in order. Text, numbers, dates,
    // links and addresses share one painter, a telephone number goes through the HTML one, and a
    // check box is filled before its mark is drawn.
    const struct {
        const char* Sorte;
        TypeInfosCell Infos;
        std::vector<String> Peintres;
    } cas[] = {
        {"texte", TypeInfosCell::CreateStd(u"a", taLeftJustify, u""), {u"DrawStdCell"}},
        {"nombre", TypeInfosCell::CreateNombre(12.5, 1), {u"DrawStdCell"}},
        {"date", TypeInfosCell::CreateDate(46000, 0), {u"DrawStdCell"}},
        {"heure", TypeInfosCell::CreateTime(0.5), {u"DrawStdCell"}},
        {"durée", TypeInfosCell::CreateDuree(0.25, nullptr), {u"DrawStdCell"}},
        {"valeur", TypeInfosCell::CreateValTexte(3, u"kg", u"", 0), {u"DrawStdCell"}},
        {"lien", TypeInfosCell::CreateLink(u"https://x.fr", {}), {u"DrawStdCell"}},
        {"mail", TypeInfosCell::CreateMail(u"a@b.fr"), {u"DrawStdCell"}},
        {"total", TypeInfosCell::CreateTotal(u"12", tsDarkTotal), {u"DrawTotalCell"}},
        {"image",
         TypeInfosCell::CreateImage(u"CocheVerteAvecCadre", taLeftJustify, u"", vaCenter, u"",
                                    taLeftJustify),
         {u"DrawPicCell"}},
        {"forme",
         TypeInfosCell::CreateShapeText(forme, taLeftJustify, vaCenter, u"", taLeftJustify),
         {u"DrawShapeCell"}},
        {"glyphe",
         TypeInfosCell::CreateOrnafontInfos(glyphe, taLeftJustify, vaCenter, u"", taLeftJustify),
         {u"DrawOrnafontCell"}},
        {"html", html, {u"DrawStdHTML"}},
        {"html en cache", htmlCache, {u"DrawStdHTMLCache"}},
        {"téléphone", TypeInfosCell::CreateTel(u"33", u"0612345678", ft2par2), {u"DrawStdHTML"}},
        {"coche",
         TypeInfosCell::CreateCoche(csCocheVerteAvecCadre, false),
         {u"FillStdCell", u"DrawStdCoche"}},
        {"contrôle dessiné",
         TypeInfosCell::CreateDrawControl(nullptr, taCenter, vaCenter),
         {u"FillStdCell"}},
        {"personnalisée", personnalisee, {}},
        {"non décrite", TypeInfosCell{}, {}},
        {"éléments", avecElements, {u"FillStdCell", u"DrawOrnafontType", u"DrawStdCell"}},
        {"éléments au centre", auCentre, {u"FillStdCell", u"DrawOrnafontType"}},
    };
    for (const auto& c : cas) {
        // The column reads Infos when it paints, so one column and one cell serve for the whole
        // table.
        Infos = c.Infos;
        Enregistrer();
        Dessiner(1, Donnees());
        // The list starts again with each cell, so no reset of the spy is needed between two
        // cases.
        EXPECT_EQ(Procedures(), c.Peintres) << c.Sorte;
    }
}

TEST_F(DessinCellule, UnTotalSansCouleurPropreEstEcritDansLaCouleurDeSonStyle) {
    AjouterColonneInfos(u"A", 200);
    Montrer();
    Infos = TypeInfosCell::CreateTotal(u"1 250,00", tsDarkTotal);
    // The case holds only if the description brings no font colour; otherwise that colour would be
    // read back instead of the style's.
    ASSERT_EQ(Infos.FFontColor, clNone);
    Enregistrer();
    Dessiner(1, Donnees());
    TColor fond, police;
    // Asked for with an empty state, the same as the one Dessiner passes by default, so both sides
    // speak of the same colours.
    Grille->CouleursTotal({}, tsDarkTotal, fond, police);
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0]->Texte, u"1 250,00");
    EXPECT_EQ(textes[0]->CouleurPolice, police);
}

TEST_F(DessinCellule, UnTelephoneEstEcritCommeDuTexteDansSonHTML) {
    AjouterColonneInfos(u"A", 500);
    Montrer();
    // Written as markup, the number would show "06&07" in bold "8": only
    // a number written as text shows its entity and its tags.
    Infos = TypeInfosCell::CreateTel(u"<b>33</b>", u"06&amp;07<b>8</b>", ftNone);
    Enregistrer();
    Dessiner(1, Donnees());
    // The text may be drawn in several pieces, so they are joined before searching; a number split
    // between two calls would be missed otherwise.
    String ecrit;
    for (const TAppelCanvas* texte : Textes()) ecrit += texte->Texte;
    EXPECT_NE(ecrit.find(u"<b>33</b>"), String::npos)
        << "the prefix's tags are text: " << Utf16VersUtf8(ecrit);
    EXPECT_NE(ecrit.find(u"06&amp;07<b>8</b>"), String::npos)
        << "the number's entity and tags are text: " << Utf16VersUtf8(ecrit);
}

// --- Draw states -----------------------------------------------------------------

TEST_F(DessinCellule, LesEtatsDesInfosAjoutentLaPariteEtLaNonEdition) {
    // Every case starts from gdSelected to show that states are added to those present, not put in
    // their place. An even row gives gdAlternate1 and an odd one gdAlternate2, provided the
    // description asks for alternation: parity 3 without it adds nothing.
    const struct {
        std::uint8_t Parite;
        bool Alterne, NonEditable;
        TListKlxDrawState Attendu;
    } cas[] = {
        {2, false, false, {gdSelected}},
        {2, true, false, {gdSelected, gdAlternate1}},
        {3, true, false, {gdSelected, gdAlternate2}},
        {3, false, true, {gdSelected, gdNotEditable}},
        {2, true, true, {gdSelected, gdAlternate1, gdNotEditable}},
    };
    for (const auto& c : cas) {
        // The parity is kept by the grid and not passed with the call, so it must be set before
        // the states are applied.
        Grille->SetPariteLigne(c.Parite);
        TypeInfosCell infos;
        infos.Alterne = c.Alterne;
        infos.NonEditable = c.NonEditable;
        TListKlxDrawState etat{gdSelected};
        Grille->AppliquerEtatsInfos(infos, etat);
        EXPECT_EQ(etat, c.Attendu) << int(c.Parite) << c.Alterne << c.NonEditable;
    }
}

// --- Mail addresses --------------------------------------------------------------

TEST_F(DessinCellule, UneAdresseMalFormeeEstEcriteEnRouge) {
    AjouterColonneInfos(u"Mail", 200);
    Montrer();
    // The three addresses are a valid one, one without its at sign, and a list whose second entry
    // is wrong. That one bad entry turns the whole text red.
    const struct {
        const char16_t* Adresse;
        TColor Police;
    } cas[] = {{u"anne@ecole.fr", clBlack},
               {u"anne.ecole.fr", VXJeuxCouleurs::CouleurRouge(false)},
               {u"anne@ecole.fr;paul", VXJeuxCouleurs::CouleurRouge(false)}};
    for (const auto& c : cas) {
        Enregistrer();
        Infos = TypeInfosCell::CreateMail(c.Adresse);
        Dessiner(1, Donnees());
        const auto textes = Textes();
        ASSERT_EQ(textes.size(), 1u);
        // The address is written exactly as given, even when malformed; the colour alone signals
        // it.
        EXPECT_EQ(textes[0]->Texte, c.Adresse);
        EXPECT_EQ(textes[0]->CouleurPolice, c.Police) << textes[0]->EnTexte();
    }
}

// --- Elements --------------------------------------------------------------------

TEST_F(DessinCellule, LesElementsSePlacentSurLesCotesEtLeTexteEntreEux) {
    AjouterColonneInfos(u"A", 200);
    Montrer();
    Enregistrer();
    TypeInfosCell infos = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"");
    TElementInfo gauche1 = TElementInfo::CreatePng(u"", u"g1", vaCenter);
    TElementInfo gauche2 = TElementInfo::CreatePng(u"", u"g2", vaCenter);
    TElementInfo droite = TElementInfo::CreatePng(u"", u"d", vaCenter);
    // Elements on one side are laid out in the order of the list, g1 outermost on the left.
    infos.AddElementsToCell({gauche1, gauche2}, taLeftJustify);
    infos.AddElementsToCell({droite}, taRightJustify);
    Infos = infos;
    Dessiner(1, Donnees());

    const TRect cellule = Grille->CellRect(1, Donnees());
    // The gap and the square are asked of the grid rather than written as numbers, so the
    // positions below follow its metrics.
    const std::int32_t ecart = Grille->GetEcartElements();
    const std::int32_t carre = Grille->GetCarreCase(1, cellule).Largeur();
    std::vector<TRect> zones;
    // Each element leaves a hint flagged FPicto with its rectangle; the filter sets aside hints of
    // another origin.
    for (const auto& hint : Grille->Hints())
        if (hint.FPicto) zones.push_back(hint.FRect);
    ASSERT_EQ(zones.size(), 3u);
    // Each element takes a gap and then its square. With a gap of 3 and a square of 16, the left
    // ones start at 3 and 22, and the space between them is one gap, not two.
    EXPECT_EQ(zones[0].Left, cellule.Left + ecart);
    EXPECT_EQ(zones[1].Left, cellule.Left + 2 * ecart + carre);
    EXPECT_EQ(zones[2].Right, cellule.Right - ecart);
    EXPECT_EQ(zones[2].Left, cellule.Right - ecart - carre);
    // The text starts after the left elements, one margin in.
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 1u);
    // Two squares and three gaps come before the text, the third gap following the last element.
    // With the same figures that is 9 + 32 = 41, plus the cell's margin.
    EXPECT_EQ(textes[0]->Valeurs[0],
              cellule.Left + 3 * ecart + 2 * carre + Grille->GetMargeCellule());
}

TEST_F(DessinCellule, UnCoteSansElementGardeSonBord) {
    AjouterColonneInfos(u"A", 200);
    Montrer();
    Enregistrer();
    Infos = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"");
    Infos.AddElementsToCell({TElementInfo::CreatePng(u"", u"d", vaCenter)}, taRightJustify);
    Dessiner(1, Donnees());
    const auto textes = Textes();
    ASSERT_EQ(textes.size(), 1u);
    // Nothing on the left means no gap there either: the text starts at the plain margin, as in a
    // cell without elements.
    EXPECT_EQ(textes[0]->Valeurs[0],
              Grille->CellRect(1, Donnees()).Left + Grille->GetMargeCellule());
}

TEST_F(DessinCellule, DesElementsAuCentreSontCentresEtRemplacentLeContenu) {
    AjouterColonneInfos(u"A", 200);
    Montrer();
    Enregistrer();
    // Given both a text and a hint on purpose, so that the checks below can show neither is used
    // once elements sit at the centre.
    TypeInfosCell infos = TypeInfosCell::CreateStd(u"texte", taLeftJustify, u"bulle");
    infos.AddElementsToCell({TElementInfo::CreatePng(u"", u"c1", vaCenter),
                             TElementInfo::CreatePng(u"", u"c2", vaCenter)},
                            taCenter);
    Infos = infos;
    Dessiner(1, Donnees());
    const TRect cellule = Grille->CellRect(1, Donnees());
    const std::int32_t ecart = Grille->GetEcartElements();
    const std::int32_t carre = Grille->GetCarreCase(1, cellule).Largeur();
    // Two squares and the single gap between them, with none outside. For squares of 16 and a gap
    // of 3 that is 35: in a 200-pixel cell the first starts at 165 / 2 = 82, rounded down, and the
    // second at 82 + 19 = 101.
    const std::int32_t largeur = 2 * carre + ecart;
    // Fatal, because the next lines index the list.
    ASSERT_EQ(Grille->Hints().size(), 2u) << "neither the text nor the cell's own hint";
    EXPECT_EQ(Grille->Hints()[0].FRect.Left, cellule.Left + (cellule.Largeur() - largeur) / 2);
    EXPECT_EQ(Grille->Hints()[1].FRect.Left,
              cellule.Left + (cellule.Largeur() - largeur) / 2 + carre + ecart);
    EXPECT_TRUE(Textes().empty());
}

// --- Check-box metrics -------------------------------------------------------------

TEST_F(DessinCellule, LaCaseSuitLaHauteurDeLigneJusquA22) {
    EXPECT_EQ(Grille->GetTailleCase(), 18);  // rows of 20
    // Rows of 30 give 20, where following the height as before would give 28: this fits a height
    // capped at 22, less 2.
    Grille->SetDefaultRowHeight(30);
    EXPECT_EQ(Grille->GetTailleCase(), 20);
    // Indexed by style; style 4 comes back to the margin of style 0.
    const std::int32_t marges[] = {1, 3, 4, 5, 1};
    for (std::int32_t style = 0; style <= 4; ++style)
        EXPECT_EQ(Grille->GetMargeCase(style), marges[style]) << style;
    // Style 2 has a margin of 4 and the box is 20, so the square is 20 - 2 x 4 = 12 wide. It
    // starts at the rectangle's left edge, 10, and 4 below its top, 104.
    EXPECT_EQ(Grille->GetCarreCase(2, TRect{10, 100, 60, 130}), (TRect{10, 104, 22, 116}));
}

// Builds its window at 192, twice the usual 96 dots per inch, and adds neither column nor
// recording canvas since the test only asks for metrics.
class DessinCellule192 : public GrilleFenetre {
protected:
    DessinCellule192() : GrilleFenetre(192) {}
};

TEST_F(DessinCellule192, LesMargesDeLaCaseSuiventLaResolution) {
    Montrer();
    // Twice the margins 1, 3, 4 and 5 found for the same styles in the test above.
    const std::int32_t marges[] = {2, 6, 8, 10};
    for (std::int32_t style = 0; style <= 3; ++style)
        EXPECT_EQ(Grille->GetMargeCase(style), marges[style]) << style;
}

}  // namespace
}  // namespace vx
