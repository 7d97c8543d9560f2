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

// A list panel of type TListe on a borderless form at ADpi, the panel and
// its grid of 20-pixel rows ALargeur x AHauteur, the form 20 pixels larger
// each way at AOrigine (sizes at 96 DPI; the window layer grows them to
// ADpi). The form is not shown: a fixture adds its columns first.
template <class TListe>
class GrilleEnFenetre : public ::testing::Test {
protected:
    explicit GrilleEnFenetre(int ADpi = 96, TPoint AOrigine = {0, 0}, int ALargeur = 400,
                             int AHauteur = 200) {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(ADpi);
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(AOrigine.X, AOrigine.Y, ALargeur + 20, AHauteur + 20);
        Liste = new TListe(Forme.get());
        Liste->SetParent(Forme.get());
        Liste->SetBounds(0, 0, ALargeur, AHauteur);
        Grille = Liste->Grille();
        Grille->SetDefaultRowHeight(20);
        Grille->SetBounds(0, 0, ALargeur, AHauteur);
    }
    // The form goes first, its deferred deletes with it, before the DPI
    // goes back to the screen's.
    ~GrilleEnFenetre() override {
        Forme.reset();
        Pomper();
        DefinirDpi(0);
    }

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
    TListe* Liste = nullptr;
    TVelmontListe* Grille = nullptr;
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
