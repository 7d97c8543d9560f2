/*
 * Exercises the tab control, the scroll box and the tool bar on real forms, checking sizes, page
 * and bar visibility, colours and events. Most tests put a TForm on the stack, give it controls
 * made with new, show it and pump the Qt events before measuring. Input goes in mostly as Windows
 * messages through Perform, and the effect is read right after the call. Scaling is tested in two
 * ways, by ChangeScale on a live control and by setting the DPI before the form exists.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/communs/ToolBar.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {
namespace {

// Page control.

TEST(PageControl, LesOngletsFont20PixelsA96Et30A150PourCent) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 200);
    auto* pages = new TVXPageControl(&forme);
    pages->SetParent(&forme);
    auto* page = new TTabSheet(&forme);
    page->SetCaption(u"Général");
    page->SetPageControl(pages);
    forme.Show();
    tests::Pomper();
    EXPECT_EQ(pages->TabHeight(), 20);
    // ChangeScale takes the new resolution and then the old one, so the tabs go from 20 to 20 ×
    // 144 / 96 = 30.
    forme.ChangeScale(144, 96);
    EXPECT_EQ(pages->TabHeight(), 30);
    ASSERT_TRUE(pages->HandleAllocated());
    // The scaled height has to live in the control and not just in its window, because this drops
    // the window and the next line asks for a new one.
    pages->RecreateWnd();
    pages->HandleNeeded();
    EXPECT_EQ(pages->TabHeight(), 30) << "a window made again keeps the height";
    pages->Realign();
    EXPECT_EQ(pages->TabRect(0).Hauteur(), 30);
    EXPECT_GE(page->Top(), 30) << "the page starts under its tabs";
}

TEST(PageControl, UnOngletCacheNeSeMontreNiNeSeChoisit) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 400, 200);
    auto* pages = new TVXPageControl(&forme);
    pages->SetParent(&forme);
    pages->SetBounds(0, 0, 400, 200);
    TTabSheet* feuilles[3];
    for (int i = 0; i < 3; ++i) {
        feuilles[i] = new TTabSheet(&forme);
        feuilles[i]->SetCaption(i == 0 ? u"Un" : i == 1 ? u"Deux" : u"Trois");
        feuilles[i]->SetPageControl(pages);
    }
    forme.Show();
    tests::Pomper();
    // Taken before the tab is hidden, because TabRect(1) is empty afterwards and the old place is
    // what the third tab is compared with.
    const TRect deux = pages->TabRect(1);
    feuilles[1]->SetTabVisible(false);
    // Hiding a tab does not renumber the pages: index 1 stays and has an empty rectangle, while
    // the third page keeps index 2.
    EXPECT_TRUE(pages->TabRect(1).EstVide());
    // The third tab takes the second one's place, and a click there is its.
    EXPECT_EQ(pages->TabRect(2).Left, deux.Left);
    EXPECT_EQ(pages->IndexOfTabAt(deux.Left + 2, deux.Top + 2), 2);
    // The arrows go over the hidden page.
    pages->SetActivePageIndex(0);
    // From page 0 a plain step would land on index 1, which has no tab, so the selection goes on
    // to 2.
    tests::Taper(pages->Widget(), Qt::Key_Right, QString());
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    // The active page's tab hidden: the first page with a tab is shown.
    feuilles[2]->SetTabVisible(false);
    // Page 1 is still hidden at this point, which leaves page 0 as the only one with a tab.
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_TRUE(feuilles[0]->Visible());
    EXPECT_FALSE(feuilles[2]->Visible());
}

TEST(PageControl, UneSecondeMiseAEchelleSuitLaResolutionAtteinte) {
    TForm forme(nullptr);
    auto* pages = new TVXPageControl(&forme);
    pages->SetParent(&forme);
    forme.Show();
    tests::Pomper();
    pages->ChangeScale(144, 96);
    // The second call starts from the resolution the first one reached: 20 × 144 / 96 = 30, then
    // 30 × 192 / 144 = 40.
    pages->ChangeScale(192, 144);
    EXPECT_EQ(pages->TabHeight(), 40) << "20 at 96 DPI is 40 at 192, whatever the way there";
}

TEST(PageControl, UnClicSurUnOngletChangeLaPageVisible) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 200);
    auto* pages = new TVXPageControl(&forme);
    pages->SetParent(&forme);
    TTabSheet* feuilles[2];
    for (int i = 0; i < 2; ++i) {
        feuilles[i] = new TTabSheet(&forme);
        feuilles[i]->SetCaption(i == 0 ? u"Un" : u"Deux");
        feuilles[i]->SetPageControl(pages);
    }
    int changements = 0;
    // Set after the pages are added but before the form is shown, so the final count of 1 also
    // proves that the first display raises no change.
    pages->OnChange = [&](TControl*) { ++changements; };
    forme.Show();
    tests::Pomper();
    EXPECT_TRUE(feuilles[0]->Visible());
    EXPECT_FALSE(feuilles[1]->Visible());
    const TRect deux = pages->TabRect(1);
    // The press and the release fall on the same point, 3 pixels inside the second tab, and the
    // pair must count as one change.
    pages->Perform(WM_LBUTTONDOWN, 0, MakeLParam(deux.Left + 3, deux.Top + 3));
    pages->Perform(WM_LBUTTONUP, 0, MakeLParam(deux.Left + 3, deux.Top + 3));
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_FALSE(feuilles[0]->Visible());
    EXPECT_TRUE(feuilles[1]->Visible());
    EXPECT_EQ(changements, 1);
    // The active page is the one deleted. Its index 1 no longer exists with a single page left, so
    // the control must fall back to 0 and make that page visible.
    delete feuilles[1];
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePageIndex(), 0) << "the page left is shown";
    EXPECT_TRUE(feuilles[0]->Visible());
}

// Scroll box.

struct BoiteAffichee {
    // Must stay the first member: the constructor passes its address as owner to the two controls,
    // and members are built in the order of their declaration.
    TForm Forme{nullptr};
    TVXScrollBox* Boite;
    TPanel* Contenu;
    int PostResize = 0;
    BoiteAffichee() : Boite(new TVXScrollBox(&Forme)), Contenu(new TPanel(&Forme)) {
        Forme.SetBounds(0, 0, 400, 300);
        Boite->SetParent(&Forme);
        Boite->SetBounds(0, 0, 200, 150);
        Contenu->SetParent(Boite);
        Contenu->SetBounds(0, 0, 100, 100);
        Forme.Show();
        tests::Pomper();
        // Installed after the pumping, so notifications delivered while the form first appears are
        // not counted. The handler holds this, so the structure must not be copied or moved.
        Boite->OnPostResize = [this](TControl*) { ++PostResize; };
    }
};

TEST(ScrollBox, SeuleLaBarreDuSensQuiDebordeSeMontre) {
    BoiteAffichee b;
    struct TCas {
        int Largeur, Hauteur;
        bool Horizontale, Verticale;
    };
    // The box is 200 × 150: a width of 300 overflows sideways only and a height of 400 downwards
    // only. The first size comes back at the end to check that a bar once shown goes away again.
    for (const TCas& c : {TCas{100, 100, false, false}, TCas{300, 100, true, false},
                          TCas{100, 400, false, true}, TCas{100, 100, false, false}}) {
        b.Contenu->SetBounds(0, 0, c.Largeur, c.Hauteur);
        // Has the box work out its bars for the new content size before they are read.
        b.Boite->Realign();
        EXPECT_EQ(b.Boite->HorzScrollBar().IsScrollBarVisible(), c.Horizontale)
            << c.Largeur << "×" << c.Hauteur;
        EXPECT_EQ(b.Boite->VertScrollBar().IsScrollBarVisible(), c.Verticale)
            << c.Largeur << "×" << c.Hauteur;
    }
}

TEST(ScrollBox, LeContenuEtSesBarresSuiventLaMiseAEchelle) {
    BoiteAffichee b;
    b.Contenu->SetBounds(2, 2, 100, 400);
    b.Boite->Realign();
    // Everything doubles: the edges 2, 2, 102, 402 become 4, 4, 204, 804. The range is the
    // content's bottom edge, 804, and not its height of 800, so the margin above it can be
    // scrolled too. The box is then 400 wide and 204 still fits, hence no horizontal bar.
    b.Forme.ChangeScale(192, 96);
    EXPECT_EQ(b.Contenu->BoundsRect(), (TRect{4, 4, 204, 804}));
    EXPECT_EQ(b.Boite->VertScrollBar().Range(), 804);
    EXPECT_TRUE(b.Boite->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(b.Boite->HorzScrollBar().IsScrollBarVisible());
}

TEST(ScrollBox, UneFormeMontreeA192DpiEchelonneLeContenu) {
    // Set before the form is built, so that it is the showing of the form, with no call to
    // ChangeScale, that brings the content to twice its size.
    DefinirDpi(192);
    struct TRetour {
        // Resets the DPI however the test ends, so later tests do not inherit 192. The guard is
        // declared before the form and so is destroyed after it.
        ~TRetour() { DefinirDpi(0); }
    } retour;
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 400, 300);
    auto* boite = new TVXScrollBox(&forme);
    boite->SetParent(&forme);
    boite->SetBounds(0, 0, 200, 150);
    auto* contenu = new TPanel(&forme);
    contenu->SetParent(boite);
    contenu->SetBounds(2, 2, 100, 400);
    forme.Show();
    tests::Pomper();
    EXPECT_EQ(contenu->BoundsRect(), (TRect{4, 4, 204, 804}));
    EXPECT_TRUE(boite->VertScrollBar().IsScrollBarVisible());
}

TEST(ScrollBox, UnCranDeMoletteDeplaceDe120) {
    BoiteAffichee b;
    // 1000 of content in a box 150 high leaves far more room than the 360 scrolled below, so no
    // position is cut short by the end of the range.
    b.Contenu->SetBounds(0, 0, 100, 1000);
    b.Boite->Realign();
    ASSERT_TRUE(b.Boite->VertScrollBar().IsScrollBarVisible());
    // The wheel delta travels in the high word of WPARAM and the key flags in the low one. A
    // negative delta turns the wheel towards the user and scrolls down.
    auto molette = [&](int ADelta) {
        return b.Boite->Perform(WM_MOUSEWHEEL, MakeWParam(0, ADelta), 0);
    };
    EXPECT_EQ(molette(-120), 1);
    EXPECT_EQ(b.Boite->VertScrollBar().Position(), 120);
    EXPECT_EQ(molette(-240), 1) << "two notches in one message";
    // 120 + 240 = 360; the notch back up then gives 360 - 120 = 240.
    EXPECT_EQ(b.Boite->VertScrollBar().Position(), 360);
    EXPECT_EQ(molette(120), 1);
    EXPECT_EQ(b.Boite->VertScrollBar().Position(), 240);
    EXPECT_EQ(b.Contenu->Top(), -240) << "the content moved with the bar";
    bool vu = false;
    // With AHandled set the message still returns 1, but the box leaves its own scrolling out: the
    // position stays at 240 and does not become 360.
    b.Boite->OnMouseWheel = [&](TControl*, TShiftState, int, TPoint, bool& AHandled) {
        vu = true;
        AHandled = true;
    };
    EXPECT_EQ(molette(-120), 1);
    EXPECT_TRUE(vu);
    EXPECT_EQ(b.Boite->VertScrollBar().Position(), 240) << "the handler took the notch";
}

TEST(ScrollBox, DixChangementsDeTailleDonnentUnSeulPostResize) {
    BoiteAffichee b;
    // The sizes run from 201 × 151 to 210 × 160, so each call is a true change and none can be
    // dropped as a repeat.
    for (int i = 1; i <= 10; ++i) b.Boite->SetBounds(0, 0, 200 + i, 150 + i);
    ASSERT_TRUE(tests::PomperJusqua([&] { return b.PostResize > 0; }));
    // The condition is never true, so this pumps until its limit and gives a second notification
    // the time to show up. Without it the count of 1 would prove little.
    tests::PomperJusqua([] { return false; }, 30);
    EXPECT_EQ(b.PostResize, 1);
    EXPECT_FALSE(b.Boite->PostResizeEnAttente());
}

TEST(ScrollBox, DevenirVisibleAvecLaMinuterieEnCoursDeclencheAussitot) {
    BoiteAffichee b;
    b.Boite->Hide();
    // Changed while hidden, the size leaves the notification pending instead of raising it.
    b.Boite->SetBounds(0, 0, 250, 150);
    ASSERT_TRUE(b.Boite->PostResizeEnAttente());
    b.Boite->Show();
    // Nothing is pumped between Show and this check, so the event has to be raised inside Show
    // itself.
    EXPECT_EQ(b.PostResize, 1);
    EXPECT_FALSE(b.Boite->PostResizeEnAttente());
}

TEST(ScrollBox, LEvenementDeDefilementChoisitLaPosition) {
    BoiteAffichee b;
    b.Contenu->SetBounds(0, 0, 100, 1000);
    b.Boite->Realign();
    std::uint16_t codeVu = 0;
    // APosition is a reference: the message proposes 50, the handler writes 200, and the bar must
    // take the handler's value.
    b.Boite->OnVScroll = [&](TControl*, std::uint16_t ACode, int& APosition) {
        codeVu = ACode;
        APosition = 200;
    };
    b.Boite->Perform(WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, 50), 0);
    EXPECT_EQ(codeVu, SB_THUMBPOSITION);
    EXPECT_EQ(b.Boite->VertScrollBar().Position(), 200);
}

// Tool bar.

TEST(ToolBar, LesCouleursDesBoutonsSuiventLeurEtat) {
    TForm forme(nullptr);
    auto* barre = new TVXToolBar(&forme);
    // The bar needs neither a parent nor a window here, since CouleursBouton works out the colours
    // from the state and the bar's fields alone.
    barre->FCouleurFond = TColor(0x4B4B4B);
    barre->FCouleurTexte = clWhite;
    struct TCas {
        TCustomDrawState Etat;
        TColor Texte, Fond;
    };
    const TJeuxCouleurs& j = barre->FJeuCouleurs;
    EXPECT_EQ(j.Nom, u"NEUTRE");
    // Selected wins over hot when both are set. A disabled button changes its text colour only and
    // keeps the bar's background.
    for (const TCas& c : {TCas{{cdsHot}, clWhite, j.CouleurFoncee},
                          TCas{{cdsSelected}, j.CouleurClaire, j.CouleurFoncee},
                          TCas{{cdsSelected, cdsHot}, j.CouleurClaire, j.CouleurFoncee},
                          TCas{{}, clWhite, TColor(0x4B4B4B)},
                          TCas{{cdsDisabled}, j.CouleurMoyen, TColor(0x4B4B4B)}}) {
        // Made afresh for each case, so a colour left unwritten cannot pass with the value of the
        // case before.
        TColor texte = clNone, fond = clNone;
        barre->CouleursBouton(c.Etat, texte, fond);
        EXPECT_EQ(texte, c.Texte) << c.Etat.Bits();
        EXPECT_EQ(fond, c.Fond) << c.Etat.Bits();
    }
}

// The pixels of R nearer to ATexte than half the way from AFond: the
// caption's ink, whatever the smoothing of its edges.
int EncreDe(const QImage& AImage, const TRect& R, TColor ATexte, TColor AFond) {
    const QColor texte(CouleurVersQRgb(ATexte)), fond(CouleurVersQRgb(AFond));
    // Sum of the three channel differences, from 0 for the same colour to 765 between black and
    // white.
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    // For white on 0x4B4B4B the distance is 3 × 180 = 540 and the threshold 270: a grey of 166 is
    // 267 from white and counts, a grey of 165 is exactly 270 and does not. Two equal colours give
    // 0, and then no pixel counts.
    const int seuil = distance(texte, fond) / 2;
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            if (distance(QColor(AImage.pixel(x, y)), texte) < seuil) ++n;
    return n;
}

TEST(ToolBar, LaBarrePeintChaqueBoutonDansLesCouleursDeSonEtat) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 500, 100);
    auto* barre = new TVXToolBar(&forme);
    barre->SetParent(&forme);
    barre->FCouleurFond = TColor(0x4B4B4B);
    barre->FCouleurTexte = clWhite;
    barre->SetCouleur(TColor(0x4B4B4B));
    TToolButton* survole = barre->AjouterBouton(u"Survolé");
    TToolButton* enfonce = barre->AjouterBouton(u"Enfoncé");
    TToolButton* inactif = barre->AjouterBouton(u"Inactif");
    TToolButton* normal = barre->AjouterBouton(u"Normal");
    enfonce->SetDown(true);
    inactif->SetEnabled(false);
    forme.Show();
    tests::Pomper();
    // The hover comes from a real mouse move, since the bar finds the button under the pointer by
    // itself.
    barre->Perform(WM_MOUSEMOVE, 0, MakeLParam(survole->Left() + 2, 2));
    ASSERT_EQ(barre->BoutonSurvole(), survole);
    // Paints at once, so the image read next shows the hover state without waiting for a paint
    // event.
    barre->PeindreSurface();
    const QImage& image = barre->ImageSurface();
    const TJeuxCouleurs& j = barre->FJeuCouleurs;
    struct TCas {
        TToolButton* Bouton;
        TColor Texte, Fond;
    };
    for (const TCas& c :
         {TCas{survole, clWhite, j.CouleurFoncee}, TCas{enfonce, j.CouleurClaire, j.CouleurFoncee},
          TCas{inactif, j.CouleurMoyen, TColor(0x4B4B4B)},
          TCas{normal, clWhite, TColor(0x4B4B4B)}}) {
        const TRect r = c.Bouton->BoundsRect();
        ASSERT_EQ(r.Hauteur(), barre->ClientHeight()) << "over the bar's whole height";
        // Sampled one pixel in from two opposite corners, away from the caption, to show that the
        // background fills the button. Right and Bottom lie outside the rectangle, hence the - 2
        // below.
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(r.Left + 1, r.Top + 1)), c.Fond)
            << Utf16VersUtf8(c.Bouton->Caption());
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(r.Right - 2, r.Bottom - 2)), c.Fond)
            << Utf16VersUtf8(c.Bouton->Caption());
        // A low bar on purpose: it proves that the caption is drawn in the right colour without
        // depending on the shapes of a given font.
        EXPECT_GT(EncreDe(image, r, c.Texte, c.Fond), 5) << Utf16VersUtf8(c.Bouton->Caption());
    }
}

TEST(ToolBar, LaPoliceDesMenusEstPriseALaResolutionDeLaBarre) {
    DefinirDpi(192);
    struct TRetour {
        ~TRetour() { DefinirDpi(0); }
    } retour;
    TForm forme(nullptr);
    auto* barre = new TVXToolBar(&forme);
    // Read at 192 DPI, like the bar's own font. Sizes in points are compared because they do not
    // vary with the resolution, unlike heights in pixels.
    const TFont menu = PoliceMenuSysteme();
    EXPECT_EQ(barre->Font().Size(), menu.Size());
    EXPECT_EQ(barre->Font().PixelsPerInch(), barre->CurrentPPI())
        << "made at the design's resolution, scaled with the bar";
    barre->SetParent(&forme);
    forme.Show();
    tests::Pomper();
    EXPECT_EQ(barre->Font().PixelsPerInch(), 192);
    EXPECT_EQ(barre->Font().Size(), menu.Size()) << "the size in points kept once scaled";
}

TEST(ToolBar, UnRelachementSurLeBoutonPresseLeClique) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 100);
    auto* barre = new TVXToolBar(&forme);
    barre->SetParent(&forme);
    TToolButton* a = barre->AjouterBouton(u"Ouvrir");
    TToolButton* b = barre->AjouterBouton(u"Fermer");
    int clicsA = 0, clicsB = 0;
    a->OnClick = [&](TControl*) { ++clicsA; };
    b->OnClick = [&](TControl*) { ++clicsB; };
    forme.Show();
    tests::Pomper();
    const int ya = 3;
    barre->Perform(WM_LBUTTONDOWN, 0, MakeLParam(a->Left() + 2, ya));
    // The press alone already shows the button as selected; the click waits for the release.
    EXPECT_TRUE(barre->EtatBouton(a).Contient(cdsSelected));
    // Pressed on one button and released on the other: neither handler may run.
    barre->Perform(WM_LBUTTONUP, 0, MakeLParam(b->Left() + 2, ya));
    EXPECT_EQ(clicsA + clicsB, 0) << "released elsewhere: no click";
    barre->Perform(WM_LBUTTONDOWN, 0, MakeLParam(b->Left() + 2, ya));
    barre->Perform(WM_LBUTTONUP, 0, MakeLParam(b->Left() + 2, ya));
    EXPECT_EQ(clicsB, 1);
    // Disabled after its one click, so a full press and release must leave the count at 1.
    b->SetEnabled(false);
    barre->Perform(WM_LBUTTONDOWN, 0, MakeLParam(b->Left() + 2, ya));
    barre->Perform(WM_LBUTTONUP, 0, MakeLParam(b->Left() + 2, ya));
    EXPECT_EQ(clicsB, 1) << "a disabled button does not click";
}

}  // namespace
}  // namespace vx
