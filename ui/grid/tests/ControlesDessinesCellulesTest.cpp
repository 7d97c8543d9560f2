// Drawn controls in the cells of a list: a column describes each cell by
// the control its row holds, the grid places and paints the control in
// its cell of the bitmap, and a click reaches the control through the
// grid's mouse handling.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Messages.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::Pomper;

constexpr int kLignes = 3;
constexpr TColor kCouleurBarre = TColor(0x2080F0);

// A column whose cell is the control its row (the key) holds.
class TColonneControle : public TInfoColonne {
public:
    using TControleDeCle = std::function<TDrawControl*(std::uint32_t)>;
    TColonneControle(const String& ANom, std::int32_t ALargeur, TControleDeCle AControle)
        : TInfoColonne(ANom, ALargeur, u""), FControle(std::move(AControle)) {
        TitreLong = TitreCourt = ANom;
    }
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        TDrawControl* controle = FControle(ACle);
        if (!controle) return false;
        AInfos = TypeInfosCell::CreateDrawControl(controle, taCenter, vaCenter);
        return true;
    }

private:
    TControleDeCle FControle;
};

class ControlesDessinesCellules : public ::testing::Test {
protected:
    explicit ControlesDessinesCellules(int ADpi = 96) {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(ADpi);
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 420, 200);
        Liste = new TVXCustomSkinListe(Forme.get());
        Liste->SetParent(Forme.get());
        Liste->SetBounds(0, 0, 400, 180);
        Grille = Liste->Grille();
        Grille->SetDefaultRowHeight(24);
        Grille->SetBounds(0, 0, 400, 180);
        for (int i = 0; i < kLignes; ++i) {
            TDrawCheckbox* c = Ajouter<TDrawCheckbox>();
            // The second row's box is not ticked.
            c->SetChecked(i != 1);
            Cases.push_back(c);
            TDrawZoneRects* b = Ajouter<TDrawZoneRects>();
            TDrawZoneRects::TZoneRect z;
            z.FValue = 1;
            z.FColor = kCouleurBarre;
            b->FZones.push_back(z);
            Barres.push_back(b);
        }
        Grille->AjouterColonne(std::make_unique<TInfoColonne>(u"Nom", 80, u""));
        Grille->AjouterColonne(std::make_unique<TColonneControle>(
            u"Présent", 70, [this](std::uint32_t ACle) { return De(Cases, ACle); }));
        Grille->AjouterColonne(std::make_unique<TColonneControle>(
            u"Absences", 110, [this](std::uint32_t ACle) { return De(Barres, ACle); }));
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + kLignes);
        Forme->Show();
        Pomper();
        Grille->Invalidate();
        Grille->Update();
        Pomper();
    }
    ~ControlesDessinesCellules() override {
        Forme.reset();
        Pomper();
        DefinirDpi(0);
    }

    template <class T>
    T* Ajouter() {
        auto possede = CreerPossede<T>(Grille, Grille->GetCanvasDessin(),
                                       Grille->GetCanvasControle(), false, crDefault);
        T* controle = possede.get();
        Grille->AjouterControleDessine(Possede<TDrawControl>(possede.release()));
        return controle;
    }
    template <class T>
    static TDrawControl* De(const std::vector<T*>& AControles, std::uint32_t ACle) {
        return ACle >= 1 && ACle <= AControles.size() ? AControles[ACle - 1] : nullptr;
    }
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    TRect Cellule(std::int32_t ACol, std::int32_t ADonnee) const {
        return Grille->CellRect(ACol, Ligne(ADonnee));
    }
    TColor Pixel(int X, int Y) const { return Grille->Bitmap().Canvas().Pixel(X, Y); }
    // The bitmap's pixels inside R, row by row.
    std::vector<TColor> Pixels(const TRect& R) const {
        std::vector<TColor> pixels;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }
    void Cliquer(const TPoint& P) {
        Grille->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(P.X, P.Y));
        Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(P.X, P.Y));
        Grille->Update();
    }
    static TPoint Centre(const TRect& R) {
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void Enregistrer(const char* ANom) const {
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        QDir().mkpath(dossier);
        const QString fichier = dossier + QStringLiteral("/") + QString::fromLatin1(ANom);
        EXPECT_TRUE(Grille->Bitmap().Image().save(fichier)) << fichier.toStdString();
    }

    std::unique_ptr<TForm> Forme;
    TVXCustomSkinListe* Liste = nullptr;
    TVelmontListe* Grille = nullptr;
    RefPtr<tests::TSourceLignesEssai> Source;
    std::vector<TDrawCheckbox*> Cases;
    std::vector<TDrawZoneRects*> Barres;
};

TEST_F(ControlesDessinesCellules, ChaqueControleEstPeintAuCentreDeSaCellule) {
    Enregistrer("controles-dessines-cellules.png");
    for (int ligne = 1; ligne <= kLignes; ++ligne) {
        SCOPED_TRACE(ligne);
        TDrawCheckbox& boite = *Cases[static_cast<std::size_t>(ligne - 1)];
        const TRect cellule = Cellule(1, ligne);
        const TRect r = boite.GetBoundsRect();
        ASSERT_TRUE(boite.GetVisible());
        ASSERT_GT(r.Largeur(), 0);
        EXPECT_GE(r.Left, cellule.Left);
        EXPECT_LE(r.Right, cellule.Right);
        EXPECT_GE(r.Top, cellule.Top);
        EXPECT_LE(r.Bottom, cellule.Bottom);
        EXPECT_NEAR(Centre(r).X, Centre(cellule).X, 1);
        EXPECT_NEAR(Centre(r).Y, Centre(cellule).Y, 1);

        // The box is drawn in its bounds, the rest of the cell keeps the
        // cell's background.
        const TColor fond = Pixel(cellule.Left + 2, Centre(cellule).Y);
        int dessines = 0;
        for (const TColor c : Pixels(r)) dessines += c != fond;
        EXPECT_GT(dessines, 4);
        for (const TColor c :
             Pixels({cellule.Left + 1, cellule.Top + 1, r.Left - 1, cellule.Bottom - 1}))
            ASSERT_EQ(c, fond);
        for (const TColor c :
             Pixels({r.Right + 1, cellule.Top + 1, cellule.Right - 1, cellule.Bottom - 1}))
            ASSERT_EQ(c, fond);
    }
    // The ticked and the empty box are told apart in the bitmap.
    const TRect coche = Cases[0]->GetBoundsRect(), vide = Cases[1]->GetBoundsRect();
    ASSERT_EQ(coche.Largeur(), vide.Largeur());
    EXPECT_NE(Pixels(coche), Pixels(vide));
}

// A control that fills its cell is laid over the whole cell, not at its own
// natural width: the bar's colour reaches both ends of the cell.
TEST_F(ControlesDessinesCellules, UnControleQuiRemplitSaCelluleEnPrendToutLaLargeur) {
    for (int ligne = 1; ligne <= kLignes; ++ligne) {
        SCOPED_TRACE(ligne);
        const TRect cellule = Cellule(2, ligne);
        const TRect r = Barres[static_cast<std::size_t>(ligne - 1)]->GetBoundsRect();
        EXPECT_EQ(r.Left, cellule.Left);
        EXPECT_EQ(r.Right, cellule.Right);
        const int y = Centre(cellule).Y;
        EXPECT_EQ(Pixel(cellule.Left + 2, y), kCouleurBarre);
        EXPECT_EQ(Pixel(cellule.Right - 3, y), kCouleurBarre);
        // Nothing of the bar spills into the neighbouring cell.
        EXPECT_NE(Pixel(cellule.Left - 3, y), kCouleurBarre);
    }
}

class ControlesDessinesCellulesDpi : public ::testing::WithParamInterface<int>,
                                     public ControlesDessinesCellules {
protected:
    ControlesDessinesCellulesDpi() : ControlesDessinesCellules(GetParam()) {}
};

// A control's height comes from the font it is drawn with, the grid's cell
// font, not the one its canvas had when the control was made: at every DPI
// it stays within its row.
TEST_P(ControlesDessinesCellulesDpi, LaHauteurDUnControleSuitLaPoliceDeLaGrille) {
    const int hauteurPolice = Grille->HauteurCaractere();
    ASSERT_GT(hauteurPolice, 0);
    for (int ligne = 1; ligne <= kLignes; ++ligne) {
        SCOPED_TRACE(ligne);
        TDrawZoneRects& barre = *Barres[static_cast<std::size_t>(ligne - 1)];
        EXPECT_EQ(barre.CharSize().cy, hauteurPolice);
        const TRect r = barre.GetBoundsRect();
        EXPECT_EQ(r.Hauteur(), 2 * VXDPI::ValeurSelonHauteurPolice(2) + hauteurPolice);
        const TRect cellule = Cellule(2, ligne);
        EXPECT_GE(r.Top, cellule.Top);
        EXPECT_LE(r.Bottom, cellule.Bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ControlesDessinesCellulesDpi, ::testing::Values(96, 192));

TEST_F(ControlesDessinesCellules, UnClicSurLaCaseLaBasculeParLaSourisDeLaGrille) {
    TDrawCheckbox& vide = *Cases[1];
    std::vector<TObject*> clics;
    vide.FOnClick = [&](TObject* ASender) { clics.push_back(ASender); };
    const std::vector<TColor> cochee = Pixels(Cases[0]->GetBoundsRect());
    const std::vector<TColor> avant = Pixels(vide.GetBoundsRect());

    Cliquer(Centre(vide.GetBoundsRect()));
    EXPECT_TRUE(vide.Checked());
    EXPECT_EQ(clics, std::vector<TObject*>{&vide});
    // The control took the click: its row is not selected by it.
    EXPECT_FALSE(Grille->EstLigneSelectionnee(2));
    // Painted again, ticked as the first row's box.
    EXPECT_NE(Pixels(vide.GetBoundsRect()), avant);
    EXPECT_EQ(Pixels(vide.GetBoundsRect()), cochee);
    Enregistrer("controles-dessines-cellules-clic.png");

    Cliquer(Centre(vide.GetBoundsRect()));
    EXPECT_FALSE(vide.Checked());
    EXPECT_EQ(clics.size(), 2u);
    EXPECT_EQ(Pixels(vide.GetBoundsRect()), avant);
    // The other boxes are left as they were.
    EXPECT_TRUE(Cases[0]->Checked());
    EXPECT_TRUE(Cases[2]->Checked());
}

}  // namespace
}  // namespace vx
