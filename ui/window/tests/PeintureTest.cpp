// What a paint changes: only the region invalidated, only the strip a
// scroll uncovers; the paint message and the canvas say which box it is.

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <memory>
#include <vector>

#include "OutilsFenetres.h"
#include "testing/MessagesQt.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::Pomper;

// Fills its whole client, whatever is asked, in a new colour at each paint;
// notes the box each paint was given.
class TPeintreComptable : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Grows by one entry for each paint that really ran, so the tests also read its size to tell
    // whether PeindreSurface painted at all.
    std::vector<TRect> Boites;    // the canvas's clip at each paint
    std::vector<TRect> Messages;  // rcPaint of each WM_PAINT
    TColor Couleur{0x00000001};

    // The box is noted before the inherited dispatch. An LParam of zero carries no paint structure
    // to read, so such a message is passed on without being noted.
    void Dispatch(TMessage& M) override {
        if (M.Msg == WM_PAINT && M.LParam != 0)
            Messages.push_back(reinterpret_cast<const TPaintStruct*>(M.LParam)->rcPaint);
        TCustomControl::Dispatch(M);
    }

protected:
    void Paint() override {
        // The step is odd and the sum is kept to 24 bits, so a colour comes back only after 2^24
        // paints. Pixels holding the current colour are therefore those the last paint changed.
        Couleur = TColor((Couleur.Valeur() + 0x010203) & 0x00FFFFFF);
        Boites.push_back(Canvas()->ClipRect());
        Canvas()->Brush.Color = Couleur;
        // Asking for the whole client is deliberate: what limits the pixels changed is then the
        // clip alone, which is what the tests measure.
        Canvas()->FillRect(ClientRect());
    }
};

// Each pixel is turned into a TColor before comparing, because QRgb and TColor keep red and blue
// in opposite places.
int PixelsDeCouleur(const QImage& AImage, TColor ACouleur) {
    int n = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            n += CouleurDepuisQRgb(AImage.pixel(x, y)) == ACouleur;
    return n;
}

class Peinture : public tests::TestFenetres {
protected:
    // The first paint is done here, so a test starts with no region waiting and with one box
    // already noted. That is why the tests read back() or compare sizes rather than expect an
    // empty list.
    Peinture() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 1920, 1080);
        Controle = new TPeintreComptable(Forme.get());
        Controle->SetParent(Forme.get());
        Controle->SetBounds(0, 0, 1920, 1080);
        Controle->HandleNeeded();
        Controle->PeindreSurface();
    }
    std::unique_ptr<TForm> Forme;
    // Handed to the form as owner and parent and never deleted by the tests; the pointer is good
    // as long as Forme lives.
    TPeintreComptable* Controle = nullptr;
};

TEST_F(Peinture, UneZoneDe120Sur20NeRepeintQueSesPixels) {
    // Right and bottom are exclusive: 220 - 100 by 220 - 200 gives the 120 by 20 pixels counted
    // below.
    const TRect zone{100, 200, 220, 220};
    Controle->InvalidateRect(&zone);
    Controle->PeindreSurface();
    EXPECT_EQ(PixelsDeCouleur(Controle->ImageSurface(), Controle->Couleur), 120 * 20);
    EXPECT_EQ(Controle->Boites.back(), zone) << "the canvas is clipped to the box";
    EXPECT_EQ(Controle->Messages.back(), zone) << "the message carries the box";
    // Nothing waits any more: a second paint paints nothing.
    const auto peintures = Controle->Boites.size();
    Controle->PeindreSurface();
    EXPECT_EQ(Controle->Boites.size(), peintures);
}

TEST_F(Peinture, DeuxZonesNeRepeignentQueLeurUnion) {
    // The two areas are disjoint, 10 by 10 and 10 by 20, so 300 pixels change. Their common box is
    // 1010 by 520: the canvas reports that box, while the painting stays clipped to the region
    // inside it.
    const TRect a{0, 0, 10, 10}, b{1000, 500, 1010, 520};
    Controle->InvalidateRect(&a);
    Controle->InvalidateRect(&b);
    Controle->PeindreSurface();
    EXPECT_EQ(PixelsDeCouleur(Controle->ImageSurface(), Controle->Couleur), 100 + 200);
    EXPECT_EQ(Controle->Boites.back(), (TRect{0, 0, 1010, 520})) << "the box of both";
}

TEST_F(Peinture, LaPeintureDeQtPasseParLaMemeZone) {
    Forme->Show();
    // Showing the form may leave paints pending. They must be over first, or their region would be
    // merged with the zone below and the box would no longer match.
    ASSERT_TRUE(tests::PomperJusqua([&] { return Controle->ZoneInvalide().isEmpty(); }));
    const TRect zone{300, 300, 420, 320};
    Controle->InvalidateRect(&zone);
    Controle->Update();
    EXPECT_TRUE(Controle->ZoneInvalide().isEmpty());
    EXPECT_EQ(Controle->Boites.back(), zone);
    const QImage ecran = Controle->Widget()->grab().toImage();
    // Couleur is read after the grab. Had the grab run Paint again over the whole client, the new
    // colour would cover far more than these 2400 pixels.
    EXPECT_EQ(PixelsDeCouleur(ecran, Controle->Couleur), 120 * 20) << "and the screen shows it";
}

TEST_F(Peinture, DesRectanglesHorsNormesSontBornesOuIgnores) {
    struct Cas {
        TRect Rect;
        int Pixels;  // how many the next paint changes
    };
    // The expected count is the rectangle cut to the 1920 by 1080 client: {-10, -10, 10, 5} keeps
    // 0 to 10 by 0 to 5, so 50 pixels. The INT_MIN to INT_MAX case has a width no int can hold, so
    // it has to be cut before any width is computed.
    const Cas cas[] = {
        {{50, 50, 10, 10}, 0},                                // inverted
        {{50, 50, 50, 90}, 0},                                // empty
        {{-10, -10, 10, 5}, 10 * 5},                          // partly before the window
        {{1910, 1070, 4000, 4000}, 10 * 10},                  // partly after
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 1920 * 1080},  // everything and more
        {{INT_MAX - 1, 0, INT_MAX, 10}, 0},                   // far away
    };
    for (const Cas& c : cas) {
        Controle->InvalidateRect(&c.Rect);
        const auto peintures = Controle->Boites.size();
        Controle->PeindreSurface();
        // When nothing was painted, the current colour is still that of the previous paint and its
        // pixels are still in the image. After the whole-window case, counting them would give
        // 1920 * 1080 for the far away rectangle instead of 0.
        const int changes = Controle->Boites.size() == peintures
                                ? 0
                                : PixelsDeCouleur(Controle->ImageSurface(), Controle->Couleur);
        EXPECT_EQ(changes, c.Pixels)
            << c.Rect.Left << "," << c.Rect.Top << "," << c.Rect.Right << "," << c.Rect.Bottom;
    }
}

// With no pixel to cover, each request must end without reaching Paint: a rectangle, the whole
// client, a direct paint and a scroll.
TEST_F(Peinture, UnControleDeTailleNulleSePeintSansFaillir) {
    auto* vide = new TPeintreComptable(Forme.get());
    vide->SetParent(Forme.get());
    vide->SetBounds(0, 0, 0, 0);
    vide->HandleNeeded();
    const TRect zone{0, 0, 10, 10};
    vide->InvalidateRect(&zone);
    vide->Invalidate();
    vide->PeindreSurface();
    vide->ScrollWindow(0, 5);
    EXPECT_TRUE(vide->Boites.empty()) << "nothing to paint";
}

// Takes the size LargeurVoulue × HauteurVoulue in the middle of its next
// paint, as a control that sizes itself to what it drew does.
class TTailleEnPeinture : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // A width of zero means no resize is wanted.
    int LargeurVoulue = 0, HauteurVoulue = 0;

protected:
    void Paint() override {
        Canvas()->Brush.Color = clBlue;
        Canvas()->FillRect(ClientRect());
        // The size is compared first so that the resize happens once: the second paint finds the
        // size already taken and just draws.
        if (LargeurVoulue && (Width() != LargeurVoulue || Height() != HauteurVoulue))
            SetBounds(Left(), Top(), LargeurVoulue, HauteurVoulue);
        // Drawing on after the new size: the painter must still be whole.
        Canvas()->Brush.Color = clLime;
        Canvas()->FillRect({0, 0, 5, 5});
    }
};

TEST_F(Peinture, UnControleQuiSeRedimensionneEnSePeignantGardeSonPeintre) {
    struct Cas {
        const char* Nom;
        int Largeur, Hauteur;
    };
    // From 100 by 80, these cover both sides growing, both shrinking, and a height that changes
    // while the width stays.
    const Cas cas[] = {{"grows", 300, 200}, {"shrinks", 40, 30}, {"one way", 100, 250}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto* t = new TTailleEnPeinture(Forme.get());
        t->SetParent(Forme.get());
        t->SetBounds(0, 0, 100, 80);
        t->HandleNeeded();
        t->LargeurVoulue = c.Largeur;
        t->HauteurVoulue = c.Hauteur;
        const tests::TAvertissementsQt avertissements;
        t->PeindreSurface();
        EXPECT_EQ(avertissements.Texte(), "");
        EXPECT_EQ(t->ImageSurface().size(), QSize(c.Largeur, c.Hauteur))
            << "the image takes the size when the paint is over";
        EXPECT_EQ(CouleurDepuisQRgb(t->ImageSurface().pixel(2, 2)), clLime)
            << "what was drawn after the resize is in the image";
        EXPECT_EQ(t->ZoneInvalide(), QRegion(0, 0, c.Largeur, c.Hauteur))
            << "and all of it waits for a paint";
        // This second paint runs at the new size. When the control grew to 300 by 200, the corner
        // pixel (299, 199) lay outside the first paint's 100 by 80, so its blue can come from
        // nowhere else.
        t->PeindreSurface();
        EXPECT_EQ(avertissements.Texte(), "");
        EXPECT_EQ(CouleurDepuisQRgb(t->ImageSurface().pixel(c.Largeur - 1, c.Hauteur - 1)), clBlue)
            << "painted whole at its new size";
        delete t;
    }
}

// A child without a window is pixels of its parent: its invalidations and
// moves mark its places there, and nothing else.
class TCarre : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Peintures = 0;

protected:
    void Paint() override {
        ++Peintures;
        Canvas()->Brush.Color = clRed;
        Canvas()->FillRect(ClientRect());
    }
};

TEST_F(Peinture, UnEnfantSansFenetreNInvalideQueSaPlace) {
    auto* carre = new TCarre(Forme.get());
    carre->SetBounds(10, 20, 30, 40);
    carre->SetParent(Controle);
    Controle->PeindreSurface();
    carre->Invalidate();
    EXPECT_EQ(Controle->ZoneInvalide(), QRegion(10, 20, 30, 40));
    // Empties the region left by Invalidate, so that what is checked next comes from the move
    // alone.
    Controle->PeindreSurface();
    carre->SetBounds(100, 20, 30, 40);
    EXPECT_EQ(Controle->ZoneInvalide(), QRegion(10, 20, 30, 40) + QRegion(100, 20, 30, 40))
        << "where it was and where it goes";
    Controle->PeindreSurface();
    // x = 115 is inside the new place (100 to 130) and x = 15 inside the old one (10 to 40). The
    // parent fills its whole client, so the child has to be drawn after it to show red here.
    EXPECT_EQ(CouleurDepuisQRgb(Controle->ImageSurface().pixel(115, 30)), clRed);
    EXPECT_NE(CouleurDepuisQRgb(Controle->ImageSurface().pixel(15, 30)), clRed);

    // A paint elsewhere does not paint the child.
    const int peintures = carre->Peintures;
    const TRect ailleurs{500, 500, 600, 600};
    Controle->InvalidateRect(&ailleurs);
    Controle->PeindreSurface();
    EXPECT_EQ(carre->Peintures, peintures);
}

TEST_F(Peinture, UnEnfantFenetreQuiBougeNeRepeintPasSonParent) {
    auto* enfant = new TPanel(Forme.get());
    enfant->SetBounds(10, 10, 50, 50);
    enfant->SetParent(Controle);
    Controle->PeindreSurface();
    enfant->SetBounds(200, 10, 50, 50);
    EXPECT_TRUE(Controle->ZoneInvalide().isEmpty()) << "its window moves by itself";
}

// Rows of 20 pixels, each its own colour, from FPremiere on: a scroll moves
// the rows already painted and paints the one that comes in.
class TLignes : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    static constexpr int kHauteur = 20;
    int Premiere = 0;
    std::vector<TRect> Boites;

    // Row 0 is 0x102030 and row 1 is 0x152331. From row 48 on the sum passes 24 bits and the mask
    // brings it back; the mask also keeps a valid colour for the negative rows reached by
    // scrolling up.
    static TColor CouleurLigne(int ALigne) {
        return TColor(static_cast<std::uint32_t>(0x00102030 + ALigne * 0x00050301) & 0x00FFFFFF);
    }
    // Going down moves the pixels up, hence the minus sign. Premiere changes first, so that
    // whatever paints the uncovered strip already numbers its rows from the new top.
    void Descendre(int ALignes) {
        Premiere += ALignes;
        ScrollWindow(0, -ALignes * kHauteur);
    }

protected:
    void Paint() override {
        const TRect zone = Canvas()->ClipRect();
        Boites.push_back(zone);
        // The start is rounded down to a row boundary, as the clip may begin inside a row: a top
        // of 95 starts at 80. Rows outside the clip are not drawn.
        for (int y = zone.Top / kHauteur * kHauteur; y < zone.Bottom; y += kHauteur) {
            Canvas()->Brush.Color = CouleurLigne(Premiere + y / kHauteur);
            Canvas()->FillRect({0, y, ClientWidth(), y + kHauteur});
        }
    }
};

TEST_F(Peinture, DefilerDUneLigneNePeintQueLaLigneQuiEntre) {
    auto* lignes = new TLignes(Forme.get());
    lignes->SetParent(Forme.get());
    lignes->SetBounds(0, 0, 1920, 1080);
    lignes->HandleNeeded();
    lignes->PeindreSurface();

    lignes->Descendre(1);
    lignes->PeindreSurface();
    EXPECT_EQ(lignes->Boites.back(), (TRect{0, 1060, 1920, 1080})) << "one row painted";

    // The same picture as a control painted whole at that row.
    auto* temoin = new TLignes(Forme.get());
    temoin->SetParent(Forme.get());
    temoin->SetBounds(0, 0, 1920, 1080);
    temoin->Premiere = 1;
    temoin->HandleNeeded();
    temoin->PeindreSurface();
    // The box tells what was painted, not whether the other 53 rows were moved correctly;
    // comparing whole images checks those too.
    EXPECT_EQ(lignes->ImageSurface(), temoin->ImageSurface());

    // Up again, by three rows; a scroll longer than the window paints it all.
    lignes->Descendre(-3);
    lignes->PeindreSurface();
    // Minus three rows moves the pixels down by 60, which uncovers the top strip. Premiere is now
    // -2.
    EXPECT_EQ(lignes->Boites.back(), (TRect{0, 0, 1920, 60}));
    // 100 rows make 2000 pixels, more than the 1080 of the window, so no painted pixel can be
    // kept.
    lignes->Descendre(100);
    lignes->PeindreSurface();
    EXPECT_EQ(lignes->Boites.back(), (TRect{0, 0, 1920, 1080}));
    temoin->Premiere = lignes->Premiere;
    temoin->Invalidate();
    temoin->PeindreSurface();
    EXPECT_EQ(lignes->ImageSurface(), temoin->ImageSurface());
}

TEST_F(Peinture, CeQuiAttendaitDEtrePeintDefileAvecSesPixels) {
    auto* lignes = new TLignes(Forme.get());
    lignes->SetParent(Forme.get());
    lignes->SetBounds(0, 0, 400, 300);
    lignes->HandleNeeded();
    lignes->PeindreSurface();
    const TRect attente{0, 100, 400, 120};
    lignes->InvalidateRect(&attente);
    lignes->Descendre(1);
    // The waiting strip goes up by 20, from 100 to 80, and the scroll adds 280 to 300 at the
    // bottom. Left at its old place, it would let stale pixels, moved up to 80, stay on screen.
    EXPECT_EQ(lignes->ZoneInvalide(), QRegion(0, 80, 400, 20) + QRegion(0, 280, 400, 20));
}

// Both kinds of child are tried: the square is pixels in the parent's surface, while the panel has
// a widget of its own whose geometry must follow.
TEST_F(Peinture, ScrollByDeplaceLesEnfantsAvecLesPixels) {
    auto* carre = new TCarre(Forme.get());
    carre->SetBounds(10, 100, 30, 40);
    carre->SetParent(Controle);
    auto* panneau = new TPanel(Forme.get());
    panneau->SetBounds(300, 100, 50, 50);
    panneau->SetParent(Controle);
    Controle->PeindreSurface();
    const int peintures = carre->Peintures;

    Controle->ScrollBy(0, -50);
    EXPECT_EQ(carre->BoundsRect(), (TRect{10, 50, 40, 90}));
    EXPECT_EQ(panneau->BoundsRect(), (TRect{300, 50, 350, 100}));
    EXPECT_EQ(panneau->Widget()->geometry(), QRect(300, 50, 50, 50));
    EXPECT_EQ(Controle->ZoneInvalide(), QRegion(0, 1030, 1920, 50)) << "the strip uncovered";
    Controle->PeindreSurface();
    // The square now spans 50 to 90, away from the strip starting at 1030, so the paint has no
    // reason to draw it again. Its red at (20, 60) was carried there by the scroll.
    EXPECT_EQ(carre->Peintures, peintures) << "the child moved with its pixels";
    EXPECT_EQ(CouleurDepuisQRgb(Controle->ImageSurface().pixel(20, 60)), clRed);
}

TEST_F(Peinture, UneBarreDeDefilementDeplaceLesPixelsDuContenu) {
    auto* boite = new TScrollingWinControl(Forme.get());
    boite->SetParent(Forme.get());
    boite->SetBounds(0, 0, 400, 300);
    auto* contenu = new TPanel(Forme.get());
    contenu->SetBounds(0, 0, 300, 2000);
    contenu->SetParent(boite);
    // The range exceeds the height of the box, which leaves room for the position of 20 set below.
    boite->VertScrollBar().SetRange(2000);
    boite->HandleNeeded();
    boite->PeindreSurface();
    // The client size is asked for rather than taken as 400 by 300, since a visible bar or border
    // takes its share. The uncovered strip is the last 20 pixels of that client.
    const int client = boite->ClientHeight();

    boite->VertScrollBar().SetPosition(20);
    EXPECT_EQ(contenu->Top(), -20);
    EXPECT_EQ(boite->ZoneInvalide(), QRegion(0, client - 20, boite->ClientWidth(), 20));
}

}  // namespace
}  // namespace vx
