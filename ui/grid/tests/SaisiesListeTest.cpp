// Entries over a grid's cells: the creation row's keys, where the field
// lies and in which size it writes, how an entry ends while the grid
// creates a row and while it does not, and the port entry over a cell.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/saisies/SaisiePortCellule.h"
#include "ui/grid/saisies/SaisiesListe.h"

namespace vx {
namespace {

// Calls the key rule on its own, with no form or grid behind it. An accepted key must report
// tvRetour whichever key it was, so Tab and Right end an entry exactly as Enter does; a refused
// key must leave the out value at tvAucune.
TEST(ValidationEnCreation, EntreeTabulationEtDroiteAvancentCommeEntree) {
    struct Cas {
        WORD Touche;
        TShiftState Shift;
        // The caret flags matter for a plain Right: accepted with ALaFin, refused with AuDebut.
        // Ctrl+Right is accepted with both false, and Shift+Enter is refused even with the caret
        // at the end.
        bool AuDebut, ALaFin;
        bool Valide;
    };
    const Cas cas[] = {
        {VK_RETURN, {}, false, false, true},    {VK_TAB, {}, false, false, true},
        {VK_TAB, ssShift, false, false, true},  {VK_RIGHT, {}, false, true, true},
        {VK_RIGHT, ssCtrl, false, false, true}, {VK_RETURN, ssShift, false, true, false},
        {VK_RIGHT, {}, true, false, false},  // the caret is not at the end
        {VK_LEFT, {}, true, false, false},      {VK_DOWN, {}, false, true, false},
        {VK_ESCAPE, {}, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "key " << c.Touche << " shift " << c.Shift);
        TypeToucheDeValidation touche = tvAucune;
        EXPECT_EQ(
            SaisiesListe::ValidationEnCreation(c.Touche, c.Shift, c.AuDebut, c.ALaFin, touche),
            c.Valide);
        EXPECT_EQ(touche, c.Valide ? tvRetour : tvAucune);
    }
}

// A column whose cells the creation row edits with AEdition (none: the
// cell is skipped, as a column without an editor).
class TColonneSaisie : public TInfoColonne {
public:
    using TInfoColonne::TInfoColonne;
    // Tests put lambdas here that hold their locals by reference, so whoever sets it must set it
    // back to nullptr before those locals die.
    std::function<void(std::int32_t ACol, std::int32_t ARow)> Edition;

    bool EditableAvecProcedureEdition() override { return true; }
    // Both answers are written before Edition runs and Edition receives neither, so the grid hears
    // tvAucune and stops after this cell whatever key ended the entry opened inside the hook.
    void AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        AToucheFinale = tvAucune;
        AContinuerEdition = false;  // one cell, then the creation ends
        if (Edition) Edition(ACol, ARow);
    }
};

// The fixture's form with a list of three columns and four data rows under
// a title row, which is the creation row; the first column's cells are
// edited there.
class SaisiesCellule : public tests::SaisieEnPlaceEssai {
protected:
    static constexpr std::int32_t kCol = 1;
    static constexpr std::int32_t kLigneDonnees = 2;

    SaisiesCellule() {
        Forme->SetBounds(0, 0, 400, 260);
        Liste = new TVXCustomSkinListe(Forme.get());
        Liste->SetParent(Forme.get());
        Liste->SetBounds(0, 50, 400, 200);
        G = Liste->Grille();
        G->SetDefaultRowHeight(22);
        G->SetBounds(0, 0, 400, 200);
        auto colonne = std::make_unique<TColonneSaisie>(u"A", 90, u"");
        // The raw pointer has to be read before the move below, which leaves the unique_ptr empty;
        // afterwards the column belongs to the grid and Colonne merely points at it.
        Colonne = colonne.get();
        G->AjouterColonne(std::move(colonne));
        for (const char16_t* nom : {u"B", u"C"})
            G->AjouterColonne(std::make_unique<TInfoColonne>(nom, 90, u""));
        G->SetKlxOptions(G->KlxOptions() + TKlxOptions{AvecCreation});
        G->SetRowCount(G->FixedRows() + 4);
        Liste->SurRequeteCreation = [](TComponent*, TListCoord) { return true; };
        tests::Pomper();
    }

    // AEntree runs as the editor of the creation row's first cell, while
    // the grid creates a row.
    void PendantCreation(const std::function<void(std::int32_t ACol, std::int32_t ARow)>& AEntree) {
        bool lancee = false;
        // The grid calls this while EntrerLigneCreation is still running, so an entry opened by
        // AEntree runs inside the creation. EnCreation must be true here and false again once that
        // call has returned.
        Colonne->Edition = [&](std::int32_t ACol, std::int32_t ARow) {
            lancee = true;
            EXPECT_EQ(ARow, G->FixedRows() - 1);
            EXPECT_TRUE(SaisiesListe::EnCreation(*G));
            AEntree(ACol, ARow);
        };
        G->EntrerLigneCreation(0);
        // The lambda refers to lancee and AEntree, which end with this call, so it must not stay
        // in the column.
        Colonne->Edition = nullptr;
        EXPECT_TRUE(lancee) << "the creation row edited no cell";
        EXPECT_FALSE(SaisiesListe::EnCreation(*G));
    }
    // The field's caret put at APosition, nothing selected.
    void Caret(int APosition) {
        // ASSERT_NE needs a function returning void and, on failure, leaves Caret alone: SetSel is
        // not reached on a null field, yet the step that called Caret carries on.
        ASSERT_NE(Champ(), nullptr);
        Champ()->SetSel(APosition, 0);
    }
    // Returns once the entry has ended, so the steps that type and close it have to be queued with
    // Puis beforehand. ATexte is both the text to start from and the result, Fin receives the
    // ending key, and the returned bool says whether the entry was validated.
    bool SaisirTexte(std::int32_t ACol, std::int32_t ARow, String& ATexte,
                     const TypeFonctionToucheValidation& AFonction = nullptr) {
        return SaisiesListe::SaisirTexteDansCellule(*G, ACol, ARow, 40, false, false, AFonction,
                                                    Fin, ATexte, nullptr);
    }

    TVXCustomSkinListe* Liste = nullptr;
    TVelmontListe* G = nullptr;
    TColonneSaisie* Colonne = nullptr;
    TypeToucheDeValidation Fin = tvAucune;
    bool Fini = false;  // the last step ran: the entry did open
};

TEST_F(SaisiesCellule, LeChampCouvreLeTexteDeLaCelluleDansLaTailleDeLaGrille) {
    G->SetZoomAutorise(true);
    // The argument is not the level itself: the level reached here is 3. The zoom comes before the
    // rectangles are read, so they are the zoomed ones.
    G->Zoom(2);  // the text size follows the zoom
    ASSERT_EQ(G->NiveauZoom(), 3);
    const TRect attendu = G->RectTexteCellule(kCol, kLigneDonnees, G->GetMargeCellule(), false);
    const TRect cellule = G->CellRect(kCol, kLigneDonnees, true);
    // If both rectangles were equal, a field wrongly laid over the whole cell would pass the check
    // on its bounds.
    ASSERT_NE(attendu, cellule) << "the margin must show";
    String texte = u"abc";
    Puis([&] {
        TEdit* champ = Champ();
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->BoundsRect(), attendu);
        EXPECT_EQ(champ->Parent(), G);
        EXPECT_EQ(champ->Font().Size(), G->TaillePoliceSaisie());
        Touche(Qt::Key_Escape);
        Fini = true;
    });
    EXPECT_FALSE(SaisirTexte(kCol, kLigneDonnees, texte));
    // An entry that failed to open would also give false and leave the text alone; Fini tells that
    // apart from Escape.
    EXPECT_TRUE(Fini);
    EXPECT_EQ(texte, u"abc");
}

// In abc the caret goes from 1 to 2 on the first Right and from 2 to 3, the end, on the second.
// The third Right finds it at the end and validates, and Fin reads tvRetour though Enter was not
// pressed.
TEST_F(SaisiesCellule, EnCreationDroiteEnFinDeTexteValideCommeEntree) {
    String texte = u"abc";
    bool resultat = false;
    PendantCreation([&](std::int32_t ACol, std::int32_t ARow) {
        Puis([&] {
            Caret(1);
            Touche(Qt::Key_Right);  // moves the caret: not at the end yet
        });
        Puis([&] {
            EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
            EXPECT_EQ(Champ()->SelStart(), 2);
            Touche(Qt::Key_Right);
        });
        Puis([&] { Touche(Qt::Key_Right); });
        // The caller's keys give way to the creation row's.
        resultat = SaisirTexte(ACol, ARow, texte, &Saisies::ValidationParRetour);
    });
    EXPECT_TRUE(resultat);
    EXPECT_EQ(texte, u"abc");
    EXPECT_EQ(Fin, tvRetour);
}

TEST_F(SaisiesCellule, HorsCreationDroiteDeplaceLeCurseurEtSeuleEntreeValide) {
    G->FocusCell(kCol, kLigneDonnees, true);
    const TListCoord courante = G->Current();
    String texte = u"abc";
    Puis([&] {
        Caret(1);
        Touche(Qt::Key_Right);
    });
    Puis([&] {
        EXPECT_EQ(Champ()->SelStart(), 2);
        Caret(3);
        // None of these validates; none reaches the grid under the field.
        Touche(Qt::Key_Right);
        Touche(Qt::Key_Tab);
        Touche(Qt::Key_Down);
        Touche(Qt::Key_PageDown);
        Touche(Qt::Key_Return, {}, Qt::ShiftModifier);
    });
    Puis([&] {
        // Checked in a step after the keys: the entry is still open, Tab has not taken the focus
        // away, and Down and Page Down have not moved the grid's current cell from the one focused
        // at the start.
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
        EXPECT_TRUE(Champ()->Focused());
        EXPECT_EQ(G->Current(), courante);
        Touche(Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirTexte(kCol, kLigneDonnees, texte));
    EXPECT_EQ(Fin, tvRetour);
    EXPECT_EQ(texte, u"abc");
}

// The same press elsewhere is made twice and the text ends as abc both times, so the returned bool
// is what separates a validated entry from a cancelled one.
TEST_F(SaisiesCellule, UnAppuiAilleursSansChangementValideEnCreationEtAnnuleSinon) {
    String texte = u"abc";
    bool resultat = false;
    PendantCreation([&](std::int32_t ACol, std::int32_t ARow) {
        Puis([&] { AppuyerAilleurs(); });
        resultat = SaisirTexte(ACol, ARow, texte);
    });
    EXPECT_TRUE(resultat) << "an unchanged cell of a new row is an answer";
    EXPECT_EQ(texte, u"abc");

    Puis([&] {
        AppuyerAilleurs();
        Fini = true;
    });
    EXPECT_FALSE(SaisirTexte(kCol, kLigneDonnees, texte));
    EXPECT_TRUE(Fini);
    EXPECT_EQ(texte, u"abc");
}

TEST_F(SaisiesCellule, UnEntierDansUneCelluleEnCreationValideParTabulation) {
    int valeur = 7;
    bool vide = false;
    bool resultat = false;
    PendantCreation([&](std::int32_t ACol, std::int32_t ARow) {
        Puis([&] {
            Champ()->SelectAll();
            TaperTexte("42");
        });
        Puis([&] { Touche(Qt::Key_Tab); });
        resultat = SaisiesListe::SaisirEntierDansCellule(*G, ACol, ARow, false, 0, 100, false,
                                                         false, nullptr, Fin, valeur, vide, false,
                                                         false, String());
    });
    EXPECT_TRUE(resultat);
    EXPECT_EQ(valeur, 42);
    EXPECT_FALSE(vide);
    EXPECT_EQ(Fin, tvRetour);
}

TEST_F(SaisiesCellule, UnEntierInchangeQuitteAilleursHorsCreationEstAnnule) {
    int valeur = 7;
    bool vide = false;
    Puis([&] {
        EXPECT_EQ(Champ()->BoundsRect(),
                  G->RectTexteCellule(kCol, kLigneDonnees, G->GetMargeCellule(), false));
        AppuyerAilleurs();
        Fini = true;
    });
    // The integer entry follows the text entry here: an unchanged value left by a press elsewhere
    // is no answer, so the result is false and valeur keeps 7.
    EXPECT_FALSE(SaisiesListe::SaisirEntierDansCellule(*G, kCol, kLigneDonnees, false, 0, 100,
                                                       false, false, nullptr, Fin, valeur, vide,
                                                       false, false, String()));
    EXPECT_TRUE(Fini);
    EXPECT_EQ(valeur, 7);
}

// The keys every cell entry takes: the caller's outside creation (none
// given: none here, the entry's default applies), the creation row's keys
// inside, whatever the caller gave.
TEST_F(SaisiesCellule, LesTouchesDUneCelluleSuiventLaLigneDeCreation) {
    const TypeFonctionToucheValidation tabulation = &Saisies::ValidationParRetourOuTabulation;
    // Asks a key function about AKey with no Shift and the caret at the end, the place where a
    // plain Right counts in the creation row. An empty function answers like a refusal, with
    // tvAucune.
    auto valide = [](const TypeFonctionToucheValidation& AFonction, WORD AKey) {
        TypeToucheDeValidation touche = tvAucune;
        const bool ok = AFonction && AFonction(AKey, {}, false, true, touche);
        return ok ? touche : tvAucune;
    };
    EXPECT_FALSE(SaisiesListe::FonctionValidationCellule(*G, nullptr));
    EXPECT_EQ(valide(SaisiesListe::FonctionValidationCellule(*G, tabulation), VK_TAB),
              tvTabulationAvant);
    EXPECT_EQ(valide(SaisiesListe::FonctionValidationCellule(*G, tabulation), VK_RIGHT), tvAucune);
    bool vue = false;
    // The function has to be asked for from inside the hook, because the answer depends on the
    // grid creating a row at that moment.
    Colonne->Edition = [&](std::int32_t, std::int32_t) {
        vue = true;
        for (const auto& fonction : {TypeFonctionToucheValidation(), tabulation}) {
            const auto enCreation = SaisiesListe::FonctionValidationCellule(*G, fonction);
            EXPECT_EQ(valide(enCreation, VK_RIGHT), tvRetour);
            EXPECT_EQ(valide(enCreation, VK_TAB), tvRetour);
        }
    };
    G->EntrerLigneCreation(0);
    Colonne->Edition = nullptr;
    EXPECT_TRUE(vue);
}

TEST_F(SaisiesCellule, UnPortDansUneCelluleSuitLesTouchesDeLaGrille) {
    struct Cas {
        bool Creation;
        Qt::Key Touche;
        TypeToucheDeValidation Fin;
    };
    // Tab ends the entry in both settings but reports tvTabulationAvant outside creation and
    // tvRetour inside it.
    const Cas cas[] = {
        {false, Qt::Key_Tab, tvTabulationAvant},
        {true, Qt::Key_Right, tvRetour},
        {true, Qt::Key_Tab, tvRetour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Creation ? "creating a row" : "outside creation");
        std::uint16_t port = 0;
        bool resultat = false;
        const auto entree = [&](std::int32_t ACol, std::int32_t ARow) {
            Puis([&, ACol, ARow] {
                EXPECT_EQ(Champ()->BoundsRect(),
                          G->RectTexteCellule(ACol, ARow, G->GetMargeCellule(), false));
                TaperTexte("http");
            });
            Puis([&] { Touche(c.Touche); });
            resultat = VclSaisiePort::SaisirPortDansCellule(port, *G, ACol, ARow, Fin, true, true,
                                                            true, false, {});
        };
        if (c.Creation)
            PendantCreation(entree);
        else
            entree(kCol, kLigneDonnees);
        EXPECT_TRUE(resultat);
        EXPECT_EQ(port, 80);
        EXPECT_EQ(Fin, c.Fin);
    }
}

TEST_F(SaisiesCellule, HorsCreationDroiteNeValidePasUnPortEntier) {
    std::uint16_t port = 5000;
    Puis([&] {
        // Position 4 is the end of 5000, where Right would validate in the creation row. Outside
        // it the entry stays open, and Escape then returns false with the port unchanged.
        Caret(4);
        Touche(Qt::Key_Right);
    });
    Puis([&] {
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
        Touche(Qt::Key_Escape);
        Fini = true;
    });
    EXPECT_FALSE(VclSaisiePort::SaisirPortDansCellule(port, *G, kCol, kLigneDonnees, Fin, false,
                                                      true, true, false, {}));
    EXPECT_TRUE(Fini);
    EXPECT_EQ(port, 5000);
}

}  // namespace
}  // namespace vx
