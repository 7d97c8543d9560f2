#pragma once
// A grid in a window for the tests that need its panel, its form or its
// window: a borderless form at 96 DPI (or the DPI asked) holding a list
// panel of the test's type. GrilleFenetre's panel notes the calls of timer
// 1; its helpers read and paint the bitmap and the window image.

#include <gtest/gtest.h>

#include <QCursor>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace tests {

// The colour ARemplissage blended at alpha 30 over ASous, as the feedback
// and the hover blend it.
inline TColor Melange(TColor ASous, TColor ARemplissage) {
    auto canal = [](int s, int r) { return (s * (255 - 30) + r * 30 + 127) / 255; };
    return RGB(canal(GetRValue(ASous), GetRValue(ARemplissage)),
               canal(GetGValue(ASous), GetGValue(ARemplissage)),
               canal(GetBValue(ASous), GetBValue(ARemplissage)));
}

inline bool Proche(TColor A, TColor B) {
    return std::abs(GetRValue(A) - GetRValue(B)) <= 3 &&
           std::abs(GetGValue(A) - GetGValue(B)) <= 3 && std::abs(GetBValue(A) - GetBValue(B)) <= 3;
}

// A panel that notes where timer 1 saw the cursor leave the grid.
class TListeSuivieEssai : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    std::vector<TPoint> Survols;
    void SuivreSurvol(TPoint APoint) override { Survols.push_back(APoint); }
};

// The stand-in fonts, ADpi, and a borderless form of AFormeRect (at 96
// DPI; the window layer grows it to ADpi), not shown.
inline std::unique_ptr<TForm> OuvrirFormeEssai(int ADpi, const TRect& AFormeRect) {
    EXPECT_TRUE(InscrirePolicesSubstitution());
    DefinirDpi(ADpi);
    auto forme = std::make_unique<TForm>(nullptr);
    forme->BorderStyle = bsNone;
    forme->SetBounds(AFormeRect.Left, AFormeRect.Top, AFormeRect.Largeur(), AFormeRect.Hauteur());
    return forme;
}

// The form goes first, its deferred deletes with it, before the DPI goes
// back to the screen's.
inline void FermerFormeEssai(std::unique_ptr<TForm>& AForme) {
    AForme.reset();
    Pomper();
    DefinirDpi(0);
}

// A list panel of type TListe on AForme at ARect, its grid of 20-pixel
// rows filling it: without bands, inside the panel's one-pixel frame, so
// that the panel's layout keeps the grid at ARect's size.
template <class TListe>
TListe* PoserListeEssai(TForm& AForme, const TRect& ARect) {
    auto* liste = new TListe(&AForme);
    liste->SetParent(&AForme);
    liste->SetScrollBars(ssNone);
    liste->SetBounds(ARect.Left - 1, ARect.Top - 1, ARect.Largeur() + 2, ARect.Hauteur() + 2);
    TVelmontListe* grille = liste->Grille();
    grille->SetDefaultRowHeight(20);
    grille->SetBounds(1, 1, ARect.Largeur(), ARect.Hauteur());
    return liste;
}

// A list panel of type TListe on a borderless form at ADpi, the panel and
// its grid of 20-pixel rows ALargeur x AHauteur, the form 20 pixels larger
// each way at AOrigine (sizes at 96 DPI; the window layer grows them to
// ADpi). The form is not shown: a fixture adds its columns first.
template <class TListe>
class GrilleEnFenetre : public ::testing::Test {
protected:
    explicit GrilleEnFenetre(int ADpi = 96, TPoint AOrigine = {0, 0}, int ALargeur = 400,
                             int AHauteur = 200)
        : Forme(OuvrirFormeEssai(ADpi, {AOrigine.X, AOrigine.Y, AOrigine.X + ALargeur + 20,
                                        AOrigine.Y + AHauteur + 20})),
          Liste(PoserListeEssai<TListe>(*Forme, {0, 0, ALargeur, AHauteur})),
          Grille(Liste->Grille()) {}
    ~GrilleEnFenetre() override { FermerFormeEssai(Forme); }

    // Shows the form and paints the grid.
    void Montrer() {
        Forme->Show();
        Pomper();
        Grille->Invalidate();
        Grille->Update();
        Pomper();
    }
    // Columns of these names, long and short titles alike.
    void AjouterColonnes(std::initializer_list<const char16_t*> ANoms, std::int32_t ALargeur = 64) {
        for (const char16_t* nom : ANoms) {
            auto colonne = std::make_unique<TInfoColonne>(nom, ALargeur, u"");
            colonne->TitreLong = nom;
            colonne->TitreCourt = nom;
            Grille->AjouterColonne(std::move(colonne));
        }
    }

    std::unique_ptr<TForm> Forme;
    TListe* Liste;
    TVelmontListe* Grille;
};

class GrilleFenetre : public GrilleEnFenetre<TListeSuivieEssai> {
protected:
    explicit GrilleFenetre(int ADpi = 96) : GrilleEnFenetre(ADpi) {}

    TColor PixelFenetre(int X, int Y) const { return Grille->GetCanvasControle()->Pixel(X, Y); }
    // Fills ARect of the bitmap only; the window shows it once the bitmap is
    // next copied there.
    void PeindreBitmap(const TRect& ARect, TColor ACouleur) const {
        TCanvas& canvas = Grille->Bitmap().Canvas();
        canvas.Brush.Color = ACouleur;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(ARect);
    }
    // The first and last columns of ARect of the bitmap holding a pixel
    // other than AFond; -1 when none.
    int PremiereColonneEncre(const TRect& ARect, TColor AFond = clWhite) const {
        for (int x = ARect.Left; x < ARect.Right; ++x)
            if (ColonneEncree(x, ARect, AFond)) return x;
        return -1;
    }
    int DerniereColonneEncre(const TRect& ARect, TColor AFond = clWhite) const {
        for (int x = ARect.Right - 1; x >= ARect.Left; --x)
            if (ColonneEncree(x, ARect, AFond)) return x;
        return -1;
    }
    bool ColonneEncree(int X, const TRect& ARect, TColor AFond) const {
        const TCanvas& canvas = Grille->Bitmap().Canvas();
        for (int y = ARect.Top; y < ARect.Bottom; ++y)
            if (canvas.Pixel(X, y) != AFond) return true;
        return false;
    }
    TypeInfosDessin Info() const {
        TypeInfosDessin info;
        Grille->CalcDrawInfo(info);
        return info;
    }
    HWND Fenetre() const { return Grille->Handle(); }
    void Tic(std::uintptr_t AId) const { Grille->Perform(WM_TIMER, AId, 0); }
};

}  // namespace tests
}  // namespace vx
