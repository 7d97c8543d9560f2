// The list panel's fixed bottom rows: who draws which cell (the merged
// title and the value cells, by their descriptors), their heights against
// the grid's default, the DPI and the zoom, their cells against the grid's
// columns, their picture and its place under the grid, and what lies under
// a point of them.

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "ui/controls/dessines/DrawCases.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

// One call of a descriptor's bottom-row hooks.
struct TAppelBas {
    String Colonne;  // the descriptor's name
    bool Titre;
    std::int32_t Col;
    std::int32_t Row;
    TRect Rect;
    TListKlxDrawState Etat;
};

// A descriptor that notes every bottom cell it is asked to draw, and
// writes its name in it.
class TColonneBas : public TInfoColonne {
public:
    // FAppels is a reference to the caller's vector, so the columns made with the same vector
    // append to one list, and its order is the order of the calls across columns and rows. The
    // vector has to stay in place as long as the columns can be asked to draw.
    TColonneBas(const String& ANom, std::vector<TAppelBas>& AAppels)
        : TInfoColonne(ANom, 64, u""), FAppels(AAppels) {
        TitreLong = ANom;
        TitreCourt = ANom;
    }
    void DessinerFixedBottomRowTitre(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                     TListKlxDrawState AState) override {
        // The call is noted with Titre true here and false in the value hook, which is how a test
        // tells the two apart. ARect is in the picture's coordinates: the panel's X of the same
        // cell is ARect.Left plus the origin's X.
        FAppels.push_back({Nom, true, ACol, ARow, ARect, AState});
        GetCanvas()->TextOut(ARect.Left + 2, ARect.Top + 2, u"Total " + String(Nom));
    }
    void DessinerFixedBottomRow(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                TListKlxDrawState AState) override {
        FAppels.push_back({Nom, false, ACol, ARow, ARect, AState});
        GetCanvas()->TextOut(ARect.Left + 2, ARect.Top + 2, Nom);
    }

private:
    std::vector<TAppelBas>& FAppels;
};

// The state a cell gets when it draws the title. It is compared with the states received by the
// hooks, and later passed to GetCouleurEtat to find the colour expected on screen.
const TListKlxDrawState kEtatTitre{gdFixed, gdNotEditable};

class LignesBas : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // Builds four columns A to D in a 400 by 200 window. The DPI is a parameter so that a derived
    // fixture can run the same set-up at another resolution.
    explicit LignesBas(int ADpi = 96) : GrilleEnFenetre(ADpi, {0, 0}, 400, 200) {
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            Grille->AjouterColonne(std::make_unique<TColonneBas>(nom, Appels));
        // The column count is passed back as it stands, so this call changes the row count alone,
        // to 4.
        Grille->ChangeSize(Grille->ColCount(), 4);
    }
    // The panel painted on screen, its picture of the bottom rows made.
    void Peindre() {
        // Showing the window may paint it, so the calls noted so far are dropped after Montrer and
        // before the repaint. Without this order the exact call counts checked by the tests could
        // include an earlier paint.
        Montrer();
        Appels.clear();
        Liste->Invalidate();
        Liste->Repaint();
        tests::Pomper();
    }
    // ALigne is a bottom row and ACol a grid column index, title columns included: C is 2 even
    // when A and B are title columns. An index past the last cell makes at() throw, which fails
    // the test instead of reading outside the row.
    const TypeFixedCell& Cellule(std::int32_t ALigne, std::int32_t ACol) {
        return Liste->FixedBottomRow(ALigne).Cells.at(static_cast<std::size_t>(ACol));
    }
    std::vector<TAppelBas> Appels;
};

// --- Who draws what ---------------------------------------------------------------

TEST_F(LignesBas, DeuxColonnesDeTitre_LaTroisiemeDessineLeTitreEtSaValeurEnColonne0) {
    Liste->SetNombreFixedBottomRows(2);
    Liste->SetNombreColonnesTitreBas(2);
    // With one fixed column, C at index 2 is an ordinary column of the grid. The fixed state
    // expected on its cell therefore comes from the title it draws and not from its place.
    ASSERT_EQ(Grille->FixedCols(), 1);
    Peindre();
    struct TAttendu {
        const char16_t* Colonne;
        bool Titre;
        std::int32_t Col;
        TListKlxDrawState Etat;
    };
    // Per row: C's title (pending title: a fixed look), C's value with the
    // same state, then D's plain value; A and B draw nothing.
    const TAttendu attendus[] = {
        {u"C", true, 0, kEtatTitre}, {u"C", false, 0, kEtatTitre}, {u"D", false, 1, {}}};
    // Two rows of three calls each: C's title, C's value, D's value. The size is asserted first
    // because the loop below relies on this grouping by three.
    ASSERT_EQ(Appels.size(), 6u);
    for (std::size_t i = 0; i < Appels.size(); ++i) {
        // The remainder picks the expected call and the quotient gives the row. For i = 4, 4 % 3 =
        // 1 is C's value and 4 / 3 = 1 is the second row. Col is counted after the title columns,
        // so C is 2 - 2 = 0 and D is 3 - 2 = 1.
        const TAttendu& a = attendus[i % 3];
        SCOPED_TRACE(i);
        EXPECT_EQ(Appels[i].Colonne, a.Colonne);
        EXPECT_EQ(Appels[i].Titre, a.Titre);
        EXPECT_EQ(Appels[i].Col, a.Col);
        EXPECT_EQ(Appels[i].Row, static_cast<std::int32_t>(i / 3));
        EXPECT_EQ(Appels[i].Etat, a.Etat);
    }
    // The title spans A and B, up to C's cell; what was drawn in picture
    // coordinates is kept in the panel's.
    const TPoint origine = Liste->GetOrigineFixedBottomRows();
    const TypeFixedCell& c = Cellule(0, 2);
    // CellRect answers in the grid's coordinates, so the grid's own Left is added to compare it
    // with a cell's Rect, which is in the panel's.
    const std::int32_t xC = Grille->CellRect(2, 0, false).Left + Grille->Left();
    EXPECT_EQ(c.Rect.Left, xC) << "C's value where C's column shows";
    EXPECT_EQ(c.TitleRect.Left, origine.X + 1);
    EXPECT_EQ(c.TitleRect.Right, c.Rect.Left - 1) << "up to the line before C's cell";
    EXPECT_EQ(Appels[0].Rect.Left, c.TitleRect.Left - origine.X);
    EXPECT_TRUE(Cellule(0, 0).Rect.EstVide() && Cellule(0, 1).Rect.EstVide())
        << "the title columns have no value cell";
    EXPECT_GT(Cellule(1, 3).Rect.Top, Cellule(0, 3).Rect.Top) << "the second row lies lower";
}

// When no value column is in view there is no C to draw the title, so the task falls to the last
// title column in view and the title rect runs to the picture's right edge.
TEST_F(LignesBas, QuandSeulesLesColonnesDeTitreSeVoient_LeTitrePrendToutLaLigne) {
    Liste->SetNombreFixedBottomRows(1);
    Liste->SetNombreColonnesTitreBas(2);
    // A and B fill more than the grid's width: C and D are off screen.
    Grille->SetColWidth(0, 250);
    // A and B now take 250 + 250 = 500 pixels against a window 400 wide, so B itself is cut and C
    // starts outside.
    Grille->SetColWidth(1, 250);
    Peindre();
    ASSERT_EQ(Appels.size(), 2u);
    EXPECT_EQ(Appels[0].Colonne, u"B") << "the last column shown draws the title";
    EXPECT_TRUE(Appels[0].Titre);
    const TypeFixedCell& b = Cellule(0, 1);
    const TBitmap& image = Liste->ImageFixedBottomRows();
    EXPECT_EQ(b.TitleRect.Left, Liste->GetOrigineFixedBottomRows().X + 1);
    // The title starts one pixel inside the picture and ends one pixel before its right edge,
    // where in the test above it ended before C's cell.
    EXPECT_EQ(b.TitleRect.Right, Liste->GetOrigineFixedBottomRows().X + image.Width() - 1)
        << "the whole row";
    EXPECT_TRUE(b.Rect.EstVide()) << "no value cell to show";
    for (std::int32_t c = 0; c < 4; ++c) EXPECT_TRUE(Cellule(0, c).Rect.EstVide()) << c;
}

TEST_F(LignesBas, LesLignesSuiventLeDefilementHorizontalDeLaGrille) {
    Liste->SetNombreFixedBottomRows(1);
    // Four columns of 150 make 600 pixels in a 400 wide panel, so about two and a half are in view
    // and the grid has something to scroll.
    for (std::int32_t c = 0; c < 4; ++c) Grille->SetColWidth(c, 150);
    Peindre();
    ASSERT_EQ(Grille->LeftCol(), 1);
    EXPECT_FALSE(Cellule(0, 1).Rect.EstVide());
    Grille->SetLeftCol(2);
    // There is no Invalidate before this Repaint, unlike in Peindre: a plain repaint after a
    // scroll has to be enough for the cells to be placed again.
    Liste->Repaint();
    tests::Pomper();
    EXPECT_TRUE(Cellule(0, 1).Rect.EstVide()) << "scrolled out with its column";
    EXPECT_EQ(Cellule(0, 2).Rect.Left, Grille->CellRect(2, 0, false).Left + Grille->Left())
        << "C right after the fixed column, as in the grid";
    // A wider column: the cells follow it at the next paint.
    Grille->SetColWidth(2, 120);
    // C goes from 150 to 120, which moves D's left edge by 30 pixels. The expected place is read
    // again from the grid, so the check holds whatever the line widths are.
    Liste->Repaint();
    tests::Pomper();
    EXPECT_EQ(Cellule(0, 3).Rect.Left, Grille->CellRect(3, 0, false).Left + Grille->Left());
}

TEST_F(LignesBas, UneCelluleSortieDeLaVueNAPlusDePlaceNiDeColonneSousLaSouris) {
    Liste->SetNombreFixedBottomRows(1);
    for (std::int32_t c = 0; c < 4; ++c) Grille->SetColWidth(c, 150);
    Peindre();
    // With A fixed and C leftmost, D starts a little after 300 and gets a cell. This gives it a
    // rect that the scroll back has to clear.
    Grille->SetLeftCol(2);
    Liste->Repaint();
    tests::Pomper();
    ASSERT_FALSE(Cellule(0, 3).Rect.EstVide()) << "D shows after the scroll";
    // Back: D is out of the window again, and stays out over the paints.
    Grille->SetLeftCol(1);
    // Two full paints, because an old rect could be cleared by the first and come back with the
    // second. At LeftCol 1, D would start after 450, past the 400 pixels of the panel.
    for (int i = 0; i < 2; ++i) {
        Liste->Invalidate();
        Liste->Repaint();
        tests::Pomper();
    }
    // The rect is copied, and its middle is then used as the mouse position. If D had kept its old
    // place, this point would fall inside it and the lookup would answer D.
    const TRect d = Cellule(0, 3).Rect;
    EXPECT_TRUE(d.EstVide()) << d.Left << "," << d.Top;
    EXPECT_TRUE(Cellule(0, 3).TitleRect.EstVide());
    TListCoord cellule{-1, -1};
    TAbstractInfoColonne* colonne = Liste->GetCelluleFixedBottom(
        TPoint{(d.Left + d.Right) / 2, (d.Top + d.Bottom) / 2}, cellule);
    // Another column or none at all is accepted here, since the point taken from an empty rect may
    // fall anywhere. D alone is refused.
    EXPECT_FALSE(colonne && colonne->Nom == u"D") << "a cell not shown is found by the mouse";
    EXPECT_FALSE(Cellule(0, 2).Rect.EstVide()) << "C shows in D's place";
}

TEST_F(LignesBas, SansColonneLImageDesLignesEstVide) {
    Liste->SetNombreFixedBottomRows(2);
    Peindre();
    // A picture with some width must exist first, so that the zeros below show it was emptied when
    // the last column went, and not that it had yet to be made.
    ASSERT_GT(Liste->ImageFixedBottomRows().Width(), 0);
    Grille->SetColCount(0);
    Peindre();
    EXPECT_EQ(Liste->ImageFixedBottomRows().Width(), 0);
    EXPECT_EQ(Liste->ImageFixedBottomRows().Height(), 0);
}

// --- Heights --------------------------------------------------------------------------

TEST_F(LignesBas, UneHauteurPropreResteQuandLaHauteurParDefautChange_LaLigneParDefautSuit) {
    Liste->SetNombreFixedBottomRows(2);
    // Row 1 gets a height of its own and row 0 stays on the default. After the default becomes 26
    // the total is 26 + 30 = 56, with nothing added for lines between the rows.
    Liste->FixedBottomRow(1).SetRowHeight(30);
    Grille->SetDefaultRowHeight(26);
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), 26);
    EXPECT_EQ(Liste->FixedBottomRow(1).RowHeight(), 30);
    EXPECT_EQ(Liste->GetHauteurFixedBottomRows(), 56);
    // The bracket's end notes the default the default rows now follow.
    ASSERT_TRUE(Liste->DebutMaj());
    Grille->SetDefaultRowHeight(18);
    Liste->FinMaj();
    // The stored height is read here, because the point is the number kept in the row once FinMaj
    // has closed the bracket: 18 for the default row, while the other keeps its 30.
    EXPECT_EQ(Liste->FixedBottomRow(0).HauteurStockee(), 18);
    EXPECT_TRUE(Liste->FixedBottomRow(0).DefaultRowHeight());
    EXPECT_EQ(Liste->FixedBottomRow(1).HauteurStockee(), 30);
}

TEST_F(LignesBas, UneLigneParDefautSuitLeZoomCommeLesLignesDeLaGrille) {
    Liste->SetNombreFixedBottomRows(1);
    // Zooming is allowed before Zoom is called, and the assertion on the grid's height below makes
    // sure it took effect. Otherwise the final equality would hold with nothing having grown.
    Liste->SetZoomAutorise(true);
    const std::int32_t avant = Grille->DefaultRowHeight();
    Grille->Zoom(2);
    ASSERT_GT(Grille->DefaultRowHeight(), avant) << "the grid's rows grew";
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), Grille->DefaultRowHeight())
        << "grown once, not twice";
}

TEST_F(LignesBas, GrandirOuCouperGardeLesLignesDuHaut) {
    Liste->SetNombreFixedBottomRows(3);
    Liste->FixedBottomRow(0).SetRowHeight(40);
    // Cutting from 3 to 1 drops rows from the end, so row 0 keeps its 40. A negative count is then
    // taken as 0, and the total height is 0 with no row left.
    Liste->SetNombreFixedBottomRows(1);
    ASSERT_EQ(Liste->NombreFixedBottomRows(), 1);
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), 40);
    Liste->SetNombreFixedBottomRows(-2);
    EXPECT_EQ(Liste->NombreFixedBottomRows(), 0);
    EXPECT_EQ(Liste->GetHauteurFixedBottomRows(), 0);
}

TEST_F(LignesBas, UneLigneTenueResteLaMemeQuandDesLignesSAjoutent) {
    Liste->SetNombreFixedBottomRows(1);
    TypeFixedBottomRow& premiere = Liste->FixedBottomRow(0);
    Liste->SetNombreFixedBottomRows(8);
    // Growing from 1 to 8 must not move the rows in memory, since callers may hold a reference to
    // one. The assertion stops the test before anything is written through a reference that would
    // no longer be valid.
    ASSERT_EQ(&Liste->FixedBottomRow(0), &premiere) << "the row held moved";
    premiere.SetRowHeight(33);
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), 33);
    EXPECT_EQ(premiere.Cells.size(), static_cast<std::size_t>(Grille->ColCount()))
        << "the row held is the one the grid keeps in step";
}

class LignesBas192 : public LignesBas {
protected:
    // The test framework builds a fixture with no argument, so the resolution is fixed by this
    // constructor.
    LignesBas192() : LignesBas(192) {}
};

TEST_F(LignesBas192, UneHauteurPropreEstEn96DpiEtSuitLEchelleUneSeuleFois) {
    Montrer();
    ASSERT_EQ(Liste->CurrentPPI(), 192);
    Liste->SetNombreFixedBottomRows(1);
    // The height is given in 96 DPI units and read back in the panel's: 30 x 192 / 96 = 60.
    Liste->FixedBottomRow(0).SetRowHeight(30);
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), 60);
    // Back to 96 DPI: the height follows the panel's resolution, without
    // being scaled a second time.
    Liste->ChangeScale(96, 192);
    // Going from 192 to 96 gives the 30 that was set. If the stored height were scaled as well as
    // the height read, 30 would first become 15 and the row would be too low.
    EXPECT_EQ(Liste->FixedBottomRow(0).RowHeight(), 30);
}

// --- Cells and the grid's counts --------------------------------------------------

TEST_F(LignesBas, UnChangementDeColCountDonneAChaqueLigneSesCellules) {
    Liste->SetNombreFixedBottomRows(2);
    // Starting from 4 columns, 7 makes the rows add cells and 2 makes them drop some, so both
    // directions are covered. Cells must match ColCount because they are indexed by grid column.
    for (std::int32_t n : {7, 2}) {
        Grille->SetColCount(n);
        for (std::int32_t l = 0; l < 2; ++l)
            EXPECT_EQ(Liste->FixedBottomRow(l).Cells.size(), static_cast<std::size_t>(n))
                << n << " columns, row " << l;
    }
    Liste->SetNombreFixedBottomRows(3);
    EXPECT_EQ(Liste->FixedBottomRow(2).Cells.size(), 2u) << "a new row too";
}

TEST_F(LignesBas, DeNouvellesLignesDeLaGrilleRemettentLePanneauEnPage) {
    Liste->SetNombreFixedBottomRows(1);
    // The layout is done before the height is measured, so the difference checked below comes from
    // the added row alone: its height plus one grid line.
    Liste->Actualiser();
    const std::int32_t hauteur = Grille->Height();
    // Under the bottom rows the grid is no taller than its rows: a row more
    // makes it taller at once, the engine's notice laying the panel out.
    Grille->ChangeSize(Grille->ColCount(), Grille->RowCount() + 1);
    EXPECT_EQ(Grille->Height(),
              hauteur + Grille->GetRowHeights(Grille->RowCount() - 1) + Grille->ListLineWidth());
}

// --- The picture and its place -------------------------------------------------------

TEST_F(LignesBas, LImageEstSousLaGrilleSansLaChevaucherEtEstEnregistree) {
    Liste->SetScrollBars(ssHorizontal);
    // The label for the extracted count is shown to keep the horizontal band in place, so its
    // position under the rows can be checked.
    Liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(true);
    Liste->SetNombreFixedBottomRows(2);
    Liste->SetNombreColonnesTitreBas(1);
    Peindre();
    const QImage image = Liste->WidgetFenetre()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Saving an image does not create missing folders, so the output folder is made first.
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/lignes-bas-96.png");
    EXPECT_TRUE(image.save(fichier)) << fichier.toStdString();

    const TBitmap& bas = Liste->ImageFixedBottomRows();
    const TPoint origine = Liste->GetOrigineFixedBottomRows();
    // Both rects are in the panel's coordinates with Right and Bottom excluded. That is why the
    // rows' Top can equal the grid's Bottom while the intersection stays empty.
    const TRect grille{Grille->Left(), Grille->Top(), Grille->Left() + Grille->Width(),
                       Grille->Top() + Grille->Height()};
    const TRect rangees{origine.X, origine.Y, origine.X + bas.Width(), origine.Y + bas.Height()};
    ASSERT_EQ(bas.Height(), Liste->GetHauteurFixedBottomRows());
    EXPECT_TRUE(grille.Intersection(rangees).EstVide()) << "no overlap";
    EXPECT_EQ(rangees.Top, grille.Bottom) << "right under the grid";
    EXPECT_LE(rangees.Right, grille.Right + 1);
    const TVXAscenseurHListe& h = *Liste->AscenseurHorizontal();
    ASSERT_TRUE(h.Visible());
    EXPECT_EQ(h.Top(), rangees.Bottom) << "the band right under the rows";

    // The title and the cells in their states' colours, on the panel.
    const QImage& panneau = Liste->ImageSurface();
    // Qt and TColor keep red and blue in different byte orders, so the pixel is rebuilt with RGB
    // before it is compared with a ColorToRGB result.
    auto pixel = [&panneau](TPoint P) {
        const QRgb p = panneau.pixel(P.X, P.Y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const TypeFixedCell& b = Cellule(1, 1);
    // With one title column, B holds the title rect. The point is taken near the bottom right
    // corner, away from the text, which is written from 2 pixels inside the top left corner.
    EXPECT_EQ(pixel({b.TitleRect.Right - 2, b.TitleRect.Bottom - 2}),
              ColorToRGB(Liste->GetCouleurEtat(kEtatTitre)));
    const TypeFixedCell& d = Cellule(1, 3);
    EXPECT_EQ(pixel({d.Rect.Right - 2, d.Rect.Bottom - 2}), ColorToRGB(Liste->GetCouleurEtat({})));
    EXPECT_EQ(pixel({d.Rect.Left - 1, d.Rect.Top + 2}), ColorToRGB(Grille->CouleurLignes()))
        << "the line between two cells";
}

TEST_F(LignesBas, SansLigne_RienSousLaGrilleEtLaBandeAReprisSaPlace) {
    Liste->SetScrollBars(ssHorizontal);
    Liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(true);
    Liste->Actualiser();
    const TVXAscenseurHListe& h = *Liste->AscenseurHorizontal();
    // The positions are taken with no bottom row and before any is added. They are what the panel
    // must come back to when the count returns to 0.
    const std::int32_t hautSansLignes = h.Top();
    const std::int32_t grilleSansLignes = Grille->Height();
    Liste->SetNombreFixedBottomRows(2);
    Peindre();
    ASSERT_GT(Liste->ImageFixedBottomRows().Height(), 0);
    // The band has to have moved with two rows. If it had not, finding it at its first place at
    // the end would prove nothing.
    ASSERT_NE(h.Top(), hautSansLignes);
    Liste->SetNombreFixedBottomRows(0);
    Peindre();
    EXPECT_TRUE(Appels.empty()) << "no descriptor asked";
    EXPECT_EQ(Liste->ImageFixedBottomRows().Width(), 0);
    EXPECT_EQ(Liste->ImageFixedBottomRows().Height(), 0);
    EXPECT_EQ(h.Top(), hautSansLignes) << "the band at the panel's bottom again";
    EXPECT_EQ(Grille->Height(), grilleSansLignes);
}

TEST_F(LignesBas, LaZoneLibreSuitLaGrilleSansLigne_LaBandeSousLesLignesSinon) {
    Liste->SetScrollBars(ssHorizontal);
    Liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(true);
    Liste->SetZoneLibre(true, u"Trois élèves");
    const TVXAscenseurHListe& h = *Liste->AscenseurHorizontal();
    for (std::int32_t lignes : {0, 2}) {
        SCOPED_TRACE(lignes);
        Liste->SetNombreFixedBottomRows(lignes);
        Peindre();
        ASSERT_GT(Liste->HauteurZoneLibre(), 0);
        const std::int32_t grille = Grille->Top() + Grille->Height();
        // With no row the free zone follows the grid directly. With two rows the order from the
        // top is grid, rows, band, zone, so the zone starts at the band's bottom.
        const std::int32_t haut = lignes == 0 ? grille : h.Top() + h.Height();
        if (lignes > 0) {
            EXPECT_EQ(h.Top(), grille + Liste->GetHauteurFixedBottomRows());
        }
        // The caption's pixels lie in the zone's band.
        const QImage& panneau = Liste->ImageSurface();
        const TColor fond = ColorToRGB(Liste->Color());
        bool legende = false;
        // The scan stays one or two pixels inside the zone, so a frame or border line is not taken
        // for text. One pixel that differs from the background is enough.
        for (int y = haut + 1; y < haut + Liste->HauteurZoneLibre() - 1; ++y)
            for (int x = 2; x < Grille->Width() - 2; ++x) {
                const QRgb p = panneau.pixel(x, y);
                legende = legende || RGB(qRed(p), qGreen(p), qBlue(p)) != fond;
            }
        EXPECT_TRUE(legende) << "the caption from y = " << haut;
    }
}

TEST_F(LignesBas, LImageEstLimiteeA65535) {
    // A narrow panel: the picture's side is what is at stake.
    Liste->SetBounds(0, 0, 60, 200);
    Liste->SetNombreFixedBottomRows(2);
    Liste->FixedBottomRow(0).SetRowHeight(40000);
    // The two rows add up to 80000 pixels, more than a picture's side may have. The second starts
    // at about 40000, inside the limit, so it is still drawn although its lower part is cut.
    Liste->FixedBottomRow(1).SetRowHeight(40000);
    Peindre();
    EXPECT_EQ(Liste->ImageFixedBottomRows().Height(), kCoteMaxBitmap);
    EXPECT_GT(Liste->ImageFixedBottomRows().Width(), 0);
    ASSERT_FALSE(Appels.empty());
    EXPECT_EQ(Appels.back().Row, 1) << "the second row, which starts inside, is drawn";
}

// A descriptor that only places a drawn control in its bottom cell of
// row 0.
class TColonneControle : public TColonneBas {
public:
    using TColonneBas::TColonneBas;
    // Null until a test sets it, and the column then leaves its value cell blank. The column does
    // not own the control, which the panel creates.
    TDrawControl* Controle = nullptr;
    void DessinerFixedBottomRow(std::int32_t, std::int32_t ARow, const TRect& ARect,
                                TListKlxDrawState) override {
        // A control has a single rect, so it is placed for row 0 alone: the paint of row 1 would
        // otherwise move it down. The base hook is not called, so this column's value cells are
        // not noted in Appels.
        if (Controle && ARow == 0)
            static_cast<TVelmontListe*>(KLXStringList)
                ->PlacerDrawControl(*Controle, ARect, 2, false, 2);
    }
};

TEST_F(LignesBas, LesControlesDesLignesSontCachesPuisDessinesSurLImageQuandPlaces) {
    auto colonne = std::make_unique<TColonneControle>(u"E", Appels);
    // The plain pointer is taken before the column is moved into the grid, because the unique_ptr
    // is empty afterwards and Controle still has to be set.
    TColonneControle* e = colonne.get();
    Grille->SetColWidth(0, 40);
    Grille->AjouterColonne(std::move(colonne));
    Liste->SetNombreFixedBottomRows(2);
    TDrawControl* place = Liste->AjouterCaseACocher(u"p", u"", u"", {}, dckFixedBottomCells);
    TDrawControl* oublie = Liste->AjouterCaseACocher(u"o", u"", u"", {}, dckFixedBottomCells);
    e->Controle = place;
    // The second control is given bounds and made visible by hand, with no cell to place it. It
    // must be hidden by the paint itself, which is what the check on it shows.
    oublie->SetBounds(2, 2, 12, 12);
    oublie->SetVisible(true);
    Peindre();
    EXPECT_TRUE(place->GetVisible()) << "placed while its cell was painted";
    EXPECT_TRUE(place->GetEnabled());
    EXPECT_FALSE(oublie->GetVisible()) << "no cell placed it this time";
    // Drawn on the picture before the panel showed it: its square on the
    // panel is not the cell's plain colour.
    const TRect r = place->GetBoundsRect();
    ASSERT_FALSE(r.EstVide());
    const TPoint o = Liste->GetOrigineFixedBottomRows();
    const QImage& panneau = Liste->ImageSurface();
    // The control's bounds are in the picture's coordinates, so the origin of the bottom rows is
    // added to reach its pixels on the panel.
    auto pixel = [&panneau, o](std::int32_t X, std::int32_t Y) {
        const QRgb p = panneau.pixel(o.X + X, o.Y + Y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    // The cell's own colour, beside the control (centred in a wider cell).
    const TColor fond = pixel(r.Left - 4, r.Top + 1);
    bool dessine = false;
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y) dessine = dessine || pixel(x, y) != fond;
    EXPECT_TRUE(dessine);
    Liste->SetEnabled(false);
    // The panel is painted again before the control is read, since its state is checked as the
    // paint leaves it.
    Peindre();
    EXPECT_FALSE(place->GetEnabled()) << "a disabled panel's controls are disabled";
}

// --- Under a point --------------------------------------------------------------------

TEST_F(LignesBas, UnExportNeDeplacePasLesControlesDesLignes) {
    auto colonne = std::make_unique<TColonneControle>(u"E", Appels);
    TColonneControle* e = colonne.get();
    Grille->SetColWidth(0, 40);
    Grille->AjouterColonne(std::move(colonne));
    Liste->SetNombreFixedBottomRows(1);
    TDrawControl* place = Liste->AjouterCaseACocher(u"p", u"", u"", {}, dckFixedBottomCells);
    e->Controle = place;
    Peindre();
    const TRect avant = place->GetBoundsRect();
    ASSERT_TRUE(place->GetVisible());
    // The control must lie well away from the left edge. The export draws at the origin of its
    // canvas, so a control already near 0 could be moved without the comparison showing it.
    ASSERT_GT(avant.Left, 40) << "placed in E's cell, right of the other columns";
    // The export draws E's bottom cell at the origin of its own canvas.
    const std::vector<String> lignes =
        Grille->ExporterLignes(u' ', nullptr, nullptr, -1, false, false);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(place->GetBoundsRect(), avant) << "the control left its cell on screen";
    std::int32_t largeur = 0, dispo = 0;
    // The two widths returned by reference are not checked. The call is made for its possible
    // effect on the control, as measuring E's bottom cell could also go through the hook that
    // places it.
    Grille->LargeurLignesBasFixes(Grille->ColCount() - 1, largeur, dispo);
    EXPECT_EQ(place->GetBoundsRect(), avant) << "moved by the fitted width";
}

TEST_F(LignesBas, LaCelluleSousUnPoint) {
    Liste->SetNombreFixedBottomRows(2);
    Liste->SetNombreColonnesTitreBas(2);
    Peindre();
    const TypeFixedCell& titre = Cellule(1, 2);
    const TypeFixedCell& d = Cellule(1, 3);
    struct TCas {
        const char* Nom;
        TPoint Point;
        const char16_t* Colonne;  // nil: none
        TListCoord Cellule;
    };
    // The title's rect is held by C's cell, yet the point answers B, the last title column. D
    // answers column 3 - 2 = 1, so the title and D's value both give {1, 1} and the returned
    // descriptor is what separates them.
    const TCas cas[] = {
        {"the title", {titre.TitleRect.Left + 3, titre.TitleRect.Top + 3}, u"B", {1, 1}},
        {"a value", {d.Rect.Left + 3, d.Rect.Top + 3}, u"D", {1, 1}},
        {"C's value", {Cellule(0, 2).Rect.Left + 1, Cellule(0, 2).Rect.Top + 1}, u"C", {0, 0}},
        {"in the grid", {Grille->Left() + 5, Grille->Top() + 5}, nullptr, {-1, -1}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Starting from {7, 7} shows that a miss really writes {-1, -1} and does not leave the
        // caller's value as it was.
        TListCoord cellule{7, 7};
        TAbstractInfoColonne* colonne = Liste->GetCelluleFixedBottom(c.Point, cellule);
        EXPECT_EQ(cellule, c.Cellule);
        if (c.Colonne)
            ASSERT_NE(colonne, nullptr) << c.Nom;
        else
            EXPECT_EQ(colonne, nullptr);
        // The expectation that no column is found does not stop the test, so the pointer and the
        // expected name are both checked before Nom is read.
        if (colonne && c.Colonne) {
            EXPECT_EQ(colonne->Nom, String(c.Colonne));
        }
    }
}

TEST_F(LignesBas, LeControleDessineSousUnPointSeCompteDepuisLOrigineDesLignes) {
    Liste->SetNombreFixedBottomRows(1);
    Liste->Actualiser();
    TDrawControl* bas = Liste->AjouterCaseACocher(u"b", u"", u"", {}, dckFixedBottomCells);
    TDrawControl* cellule = Liste->AjouterCaseACocher(u"c", u"", u"", {}, dckInnerCells);
    for (TDrawControl* c : {bas, cellule}) {
        // Both controls get the same bounds, x from 10 to 40 and y from 4 to 16, so the point (15,
        // 8) is inside each. Which one is found then depends on their kind and on the origin.
        c->SetBounds(10, 4, 30, 12);
        c->SetVisible(true);
    }
    const TPoint o = Liste->GetOrigineFixedBottomRows();
    EXPECT_EQ(Liste->GetDrawControlEnPosition(o.X + 15, o.Y + 8, false), bas);
    EXPECT_EQ(Liste->GetDrawControlEnPosition(15, 8, true), nullptr)
        << "a cell's control is the grid's";
    // Without hover the control is skipped by the plain lookup and still found with the last
    // argument true. Once hidden, it is not found either way.
    bas->SetAvecSurvol(false);
    EXPECT_EQ(Liste->GetDrawControlEnPosition(o.X + 15, o.Y + 8, false), nullptr);
    EXPECT_EQ(Liste->GetDrawControlEnPosition(o.X + 15, o.Y + 8, true), bas) << "any, with ATous";
    bas->SetVisible(false);
    EXPECT_EQ(Liste->GetDrawControlEnPosition(o.X + 15, o.Y + 8, true), nullptr);
}

TEST_F(LignesBas, EnModeTableurLOrigineEstSousLaGrilleEtALaGaucheDeSesNumeros) {
    Liste->SetNombreFixedBottomRows(1);
    Liste->SetModeTableurStatistiques(true);
    // The mode changes where the origin lies, so the panel is laid out again before each reading.
    Liste->Actualiser();
    EXPECT_EQ(Liste->GetOrigineFixedBottomRows(),
              (TPoint{Grille->Left() - 1, Grille->Top() + Grille->Height() + 1}));
    Liste->SetModeTableurStatistiques(false);
    Liste->Actualiser();
    // In the normal mode X is the panel's edge and Y is the grid's height plus 1, with the grid's
    // Top left out. The spreadsheet mode starts from the grid's own Left and Top instead.
    EXPECT_EQ(Liste->GetOrigineFixedBottomRows(), (TPoint{0, Grille->Height() + 1}));
}

}  // namespace
}  // namespace vx
