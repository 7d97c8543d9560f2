/*
 * Lays out a title bar and compares, in pixels, where its title, icon, buttons and added controls
 * end up. A test sets the width, caption, buttons and controls, forces the layout with
 * ForcerMiseEnPage, then reads the rectangles; the last test lets painting do that instead.
 * Controls go into numbered zones: 0 is filled from the left, 1 from the right edge inwards, and 2
 * shares what is left between them. Figures are for 96 DPI, except in the tests that call
 * DefinirDpi(192) before a window is made.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Dpi.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// A form holding a bar at its top; the bar's width is the test's.
class MiseEnPageTitre : public ::testing::Test {
protected:
    // The form is given both as constructor argument and as parent. The tests keep plain pointers
    // to the bar and its controls and delete none of them.
    MiseEnPageTitre() {
        Forme.SetBounds(0, 0, 600, 300);
        Barre = new TVXPanelTitre(&Forme);
        Barre->SetParent(&Forme);
    }
    // The control gets no parent here; AjouterControle hands it to a bar afterwards. The width set
    // here is the one the layout later treats as wanted, so it must be set before the control is
    // added.
    TVXEdit* Saisie(int ALargeur) {
        auto* e = new TVXEdit(&Forme);
        e->SetWidth(ALargeur);
        return e;
    }
    // Declared before the form, so it is constructed first and destroyed last: the form lives
    // entirely within the test screen's lifetime.
    TEcranEssai Ecran;
    TForm Forme{nullptr};
    TVXPanelTitre* Barre = nullptr;
};

TEST_F(MiseEnPageTitre, UnTitreSeulCommenceALaMargeEtSArreteAuxBoutons) {
    Barre->SetWidth(400);
    Barre->SetCaption(u"Utilisateurs");
    Barre->ForcerMiseEnPage();
    EXPECT_EQ(Barre->RectTitre().Left, 5);
    // A title that fits takes only its measured width; it is not stretched over the rest of the
    // 400 pixels.
    EXPECT_EQ(Barre->RectTitre().Largeur(), Barre->TailleTitre().cx);
    EXPECT_EQ(Barre->RectTitre().Hauteur(), Barre->Height());
    EXPECT_TRUE(Barre->MiseEnPageFaite());

    // A long title has what the buttons leave, no more.
    Barre->SetWidth(160);
    Barre->SetCaption(u"Utilisateurs et groupes de l'annuaire de l'entreprise");
    Barre->SetBoutonAide(true);
    Barre->SetBoutonQuitter(true);
    Barre->ForcerMiseEnPage();
    TVXBoutonTitre* aide = Barre->GetBouton(kBoutonAide);
    TVXBoutonTitre* quitter = Barre->GetBouton(kBoutonQuitter);
    // Buttons are placed from the right edge inwards: the quit button ends at 155 in a bar of 160,
    // and the help button ends 5 pixels before the quit button starts.
    EXPECT_EQ(quitter->Left() + quitter->Width(), 160 - 5);
    EXPECT_EQ(aide->Left() + aide->Width(), quitter->Left() - 5);
    EXPECT_EQ(aide->Top(), (Barre->Height() - aide->Height()) / 2);
    EXPECT_EQ(Barre->RectTitre().Left, 5);
    // The title's rectangle runs right up to the help button, without the 5 pixels that separate
    // the buttons from each other.
    EXPECT_EQ(Barre->RectTitre().Right, aide->Left());
    EXPECT_LT(Barre->RectTitre().Largeur(), Barre->TailleTitre().cx);
}

// A caption equal to the component's name counts as no title at all: even its measured size is
// zero, so it takes no room from the controls.
TEST_F(MiseEnPageTitre, UnNomDeComposantNEstPasUnTitre) {
    Barre->SetName(u"BandeauClients");
    Barre->SetWidth(400);
    Barre->SetCaption(u"BandeauClients");
    Barre->ForcerMiseEnPage();
    EXPECT_TRUE(Barre->RectTitre().EstVide());
    EXPECT_EQ(Barre->TailleTitre().cx, 0);
}

TEST_F(MiseEnPageTitre, LaPlaceManquanteReduitLesControlesSaufLesBoutonsImage) {
    // 101 + 20 + 179 = 300 pixels wanted in a bar of 150: half each,
    // truncated, and no room for the title.
    Barre->SetWidth(150);
    Barre->SetCaption(u"Clients");
    TVXEdit* gauche = Saisie(101);
    auto* bouton = new TVXFlatBoutonImage(&Forme);
    // Automatic sizing is switched off before the width is set, here and on the label, so that 20
    // and 179 are the widths the layout starts from.
    bouton->SetAutosize(false);
    bouton->SetWidth(20);
    auto* droite = new TVXLabel(&Forme);
    droite->SetAutoSize(false);
    droite->SetWidth(179);
    Barre->AjouterControle(gauche, 0, 0);
    Barre->AjouterControle(bouton, 0, 0);
    Barre->AjouterControle(droite, 1, 0);
    Barre->ForcerMiseEnPage();
    // The factor is 150 / 300: 101 gives 50.5, cut to 50, and 179 gives 89.5, cut to 89. The image
    // button counts in the 300 but keeps its 20 pixels.
    EXPECT_EQ(gauche->Width(), 50);
    EXPECT_EQ(bouton->Width(), 20);
    EXPECT_EQ(droite->Width(), 89);
    EXPECT_TRUE(Barre->RectTitre().EstVide());
    // 50 + 20 + 89 = 159 is 9 more than the bar has. Set against the right edge, the label would
    // start at 61 and cover the button, which ends at 70; it is therefore pushed to 70 and runs
    // past the edge.
    EXPECT_EQ(gauche->Left(), 0);
    EXPECT_EQ(bouton->Left(), 50);
    // The right zone never starts left of where the left zone ended.
    EXPECT_EQ(droite->Left(), 50 + 20);

    // Room again: the wanted widths come back, and the title its place.
    Barre->SetWidth(500);
    Barre->ForcerMiseEnPage();
    // A width reduced by the layout must not be mistaken for a new wanted width, or the controls
    // would stay at 50 and 89 for good.
    EXPECT_EQ(gauche->Width(), 101);
    EXPECT_EQ(droite->Width(), 179);
    EXPECT_EQ(Barre->RectTitre().Left, 5);
    // With room for it, the title comes first and the left zone starts where it ends; the right
    // zone still touches the bar's edge.
    EXPECT_EQ(gauche->Left(), Barre->RectTitre().Right);
    EXPECT_EQ(droite->Left() + droite->Width(), 500);
}

TEST_F(MiseEnPageTitre, LesEspacesEtLaZoneCentraleSePartagentLeReste) {
    Barre->SetWidth(400);
    TVXEdit* g = Saisie(100);
    TVXEdit* d1 = Saisie(60);
    TVXEdit* d2 = Saisie(40);
    TVXEdit* c1 = Saisie(10);
    TVXEdit* c2 = Saisie(10);
    Barre->AjouterControle(g, 0, 4);
    Barre->AjouterControle(d1, 1, 3);
    Barre->AjouterControle(d2, 1, 2);
    Barre->AjouterControle(c1, 2, 5);
    Barre->AjouterControle(c2, 2, 5);
    Barre->ForcerMiseEnPage();
    // The third argument of AjouterControle is the space kept before the control, counted from the
    // side its zone fills from. Here g covers 4 to 104.
    EXPECT_EQ(g->Left(), 4);
    // The first of the right zone is rightmost.
    EXPECT_EQ(d1->Left(), 400 - 3 - 60);
    // d1 starts at 337, so d2 starts at 337 - 2 - 40 = 295, which is where the centre must stop.
    EXPECT_EQ(d2->Left(), d1->Left() - 2 - 40);
    // The centre: (295 - 104 - 20) / 2 each, its spaces on both sides.
    const int w = (d2->Left() - 104 - 20) / 2;
    // (295 - 104 - 20) / 2 = 85, whatever width the controls asked for (10 here). The 20 is 5
    // pixels on both sides of two controls. c1 covers 109 to 194 and c2 covers 204 to 289; the odd
    // pixel lost in the division stays free at the end.
    EXPECT_EQ(c1->Width(), w);
    EXPECT_EQ(c1->Left(), 104 + 5);
    EXPECT_EQ(c2->Left(), 104 + 5 + w + 5 + 5);
    // Centred vertically, no higher than the bar.
    EXPECT_EQ(g->Top(), std::max(0, (Barre->Height() - g->Height()) / 2));
    EXPECT_LE(g->Height(), Barre->Height());
}

TEST_F(MiseEnPageTitre, UnePlaceProgrammeeDevientLaLargeurVoulue) {
    Barre->SetWidth(400);
    TVXEdit* e = Saisie(100);
    Barre->AjouterControle(e, 0, 0);
    Barre->ForcerMiseEnPage();
    // A width changed between two layouts, and not by a layout, replaces the wanted one. Otherwise
    // the next layout would put 100 back and undo the caller's change.
    e->SetWidth(130);
    Barre->ForcerMiseEnPage();
    EXPECT_EQ(Barre->Zone(0).front()->LargeurVoulue(), 130);
    EXPECT_EQ(e->Width(), 130);
}

// One title level and the width its side controls are left with when the buttons alone fill the
// bar. LargeurGauche is expected of the right control as well as the left.
struct CasSansPlace {
    TypeTitre Niveau;
    int LargeurGauche;
};

TEST_F(MiseEnPageTitre, SansPlacePourLesBoutonsLesZonesLateralesSontVides) {
    const CasSansPlace cas[] = {
        {TT_Principal, 0}, {TT_PiedDePage, 0}, {TT_CommandesApplication, 100}};
    for (const CasSansPlace& c : cas) {
        SCOPED_TRACE(testing::Message() << "niveau " << int(c.Niveau));
        // A fresh bar for each level, without owner because it lives on the stack; only its parent
        // ties it to the form.
        TVXPanelTitre barre(nullptr);
        barre.SetParent(&Forme);
        barre.SetNiveauTitre(c.Niveau);
        barre.SetWidth(30);
        barre.SetBoutonQuitter(true);
        barre.SetBoutonConfiguration(true);
        TVXEdit* gauche = Saisie(100);
        TVXEdit* droite = Saisie(100);
        TVXEdit* centre = Saisie(77);
        barre.AjouterControle(gauche, 0, 5);
        barre.AjouterControle(droite, 1, 5);
        barre.AjouterControle(centre, 2, 5);
        barre.ForcerMiseEnPage();
        // The first two levels squeeze the side controls to nothing, while TT_CommandesApplication
        // leaves them their 100 pixels although the bar has only 30.
        EXPECT_EQ(gauche->Width(), c.LargeurGauche);
        EXPECT_EQ(droite->Width(), c.LargeurGauche);
        // The centre control is neither stretched nor reduced when nothing is left to share: it
        // keeps the 77 it came with.
        EXPECT_EQ(centre->Width(), 77);
        EXPECT_TRUE(barre.RectTitre().EstVide());
        // The wanted width is kept for when room comes back.
        barre.SetWidth(500);
        barre.ForcerMiseEnPage();
        EXPECT_EQ(gauche->Width(), 100);
        // The form outlives this bar, so the bar is detached before it goes out of scope at the
        // end of the pass.
        barre.SetParent(nullptr);
    }
}

// Separators: 'S' a separator, 'V' a visible control, 'h' a hidden one;
// the separators' visibility expected, in order.
struct CasSeparateurs {
    // Read one character at a time to fill the bar, and shown as the trace of a failing case.
    const char* Zone;
    // One entry for each 'S' of Zone, in the same order; controls have no entry.
    std::vector<bool> Visibles;
};

// A separator shows only if a visible control stands between it and the previous shown separator,
// or the zone's start, and another visible one follows. In "VShSV" the first separator has a V on
// either side; the second has only a hidden control since the first, so it stays hidden and no
// double line appears.
TEST_F(MiseEnPageTitre, UnSeparateurNeSeMontreQuEntreDeuxControlesVisibles) {
    const CasSeparateurs cas[] = {
        {"SV", {false}},
        {"VS", {false}},
        {"VSV", {true}},
        {"VSSV", {true, false}},
        {"SVSVS", {false, true, false}},
        {"hSV", {false}},
        {"VSh", {false}},
        {"VShSV", {true, false}},
    };
    for (const CasSeparateurs& c : cas) {
        SCOPED_TRACE(c.Zone);
        TVXPanelTitre barre(nullptr);
        barre.SetParent(&Forme);
        barre.SetWidth(500);
        for (const char* p = c.Zone; *p; ++p) {
            if (*p == 'S') {
                // Everything goes into zone 1, where the first control added is the rightmost, so
                // the strings read from the right edge towards the left.
                barre.AjouterSeparateur(1);
                continue;
            }
            TVXEdit* e = Saisie(30);
            e->SetVisible(*p == 'V');
            barre.AjouterControle(e, 1, 5);
        }
        barre.ForcerMiseEnPage();
        std::vector<bool> vus;
        // The separators are made by the bar itself, so they are picked out of the zone's entries
        // by EstSeparateur. The entries follow the order of adding, which the expected lists rely
        // on.
        for (const auto& r : barre.Zone(1))
            if (r->EstSeparateur()) vus.push_back(r->Ctrl()->Visible());
        EXPECT_EQ(vus, c.Visibles);
        barre.SetParent(nullptr);
    }
}

TEST_F(MiseEnPageTitre, LEspaceAvantUnSeparateurVisibleLeSepareDuControleSuivant) {
    Barre->SetWidth(500);
    TVXEdit* a = Saisie(50);
    TVXEdit* b = Saisie(50);
    Barre->AjouterControle(a, 0, 2);
    Barre->AjouterSeparateur(0);
    Barre->AjouterControle(b, 0, 3);
    Barre->ForcerMiseEnPage();
    // The separator was added second, hence index 1. The zone keeps an entry for a separator even
    // when it is hidden, so the visibility has to be checked before its place means anything.
    TControl* sep = Barre->Zone(0)[1]->Ctrl();
    ASSERT_TRUE(sep->Visible());
    // a covers 2 to 52, so the line stands at 60. It is one pixel wide, and b starts at 60 + 1 + 8
    // = 69: after a visible separator the 8 pixels replace b's own space of 3.
    EXPECT_EQ(sep->Left(), a->Left() + 50 + 8);
    EXPECT_EQ(b->Left(), sep->Left() + 1 + 8);
    // One pixel of the bar stays free above and below the line.
    EXPECT_EQ(sep->Height(), Barre->Height() - 2);
    EXPECT_EQ(sep->Top(), 1);
}

TEST_F(MiseEnPageTitre, LOrdreDeTabulationVaDeGaucheADroitePuisAuxBoutons) {
    Barre->SetWidth(500);
    TVXEdit* g = Saisie(40);
    TVXEdit* c = Saisie(40);
    TVXEdit* d1 = Saisie(40);
    TVXEdit* d2 = Saisie(40);
    TVXEdit* cache = Saisie(40);
    cache->SetVisible(false);
    // The order of adding differs from the expected tab order, so the numbers can only come from
    // the places on screen.
    Barre->AjouterControle(d1, 1, 5);
    Barre->AjouterControle(cache, 0, 5);
    Barre->AjouterControle(g, 0, 5);
    Barre->AjouterControle(c, 2, 5);
    Barre->AjouterControle(d2, 1, 5);
    Barre->SetBoutonQuitter(true);
    Barre->SetBoutonAide(true);
    Barre->ForcerMiseEnPage();
    // The hidden control takes no number, though it was added to the left zone before g. d2 comes
    // before d1 because the right zone fills from the edge and d1, added first, is the rightmost.
    // The buttons come last, help before quit, although quit was switched on first.
    EXPECT_EQ(g->TabOrder(), 0);
    EXPECT_EQ(c->TabOrder(), 1);
    EXPECT_EQ(d2->TabOrder(), 2);
    EXPECT_EQ(d1->TabOrder(), 3);
    EXPECT_EQ(Barre->GetBouton(kBoutonAide)->TabOrder(), 4);
    EXPECT_EQ(Barre->GetBouton(kBoutonQuitter)->TabOrder(), 5);
}

TEST_F(MiseEnPageTitre, LargeurNecessaireAdditionneCeQueLaBarreMontre) {
    Barre->SetWidth(100);
    Barre->SetCaption(u"Clients");
    Barre->SetBoutonAide(true);
    TVXEdit* e = Saisie(120);
    Barre->AjouterControle(e, 0, 4);
    EXPECT_EQ(Barre->LargeurNecessaire(true), Barre->Width());  // no window yet
    Barre->ForcerMiseEnPage();
    const int bouton = Barre->GetBouton(kBoutonAide)->Width();
    const int titre = Barre->TailleTitre().cx;
    // With true the sum uses the wanted width of the control, 120; with false, the width it has
    // now. The title counts for its full measured width in both, even when it is cut.
    EXPECT_EQ(Barre->LargeurNecessaire(true), 5 + bouton + 5 + 4 + 120 + 5 + titre);
    EXPECT_EQ(Barre->LargeurNecessaire(false), 5 + bouton + 5 + 4 + e->Width() + 5 + titre);
    // Makes sure that the control really was reduced; otherwise the two sums above would be equal
    // and would not tell the two modes apart.
    EXPECT_LT(e->Width(), 120);

    // Sized to what it needs, the bar shows everything whole.
    Barre->SetWidth(Barre->LargeurNecessaire(true));
    Barre->ForcerMiseEnPage();
    EXPECT_EQ(e->Width(), 120);
    EXPECT_EQ(Barre->RectTitre().Largeur(), titre);
}

TEST_F(MiseEnPageTitre, LIconeSePlaceAGaucheEtDecaleLeTitre) {
    Barre->SetWidth(400);
    Barre->SetCaption(u"Clients");
    Barre->SetIcone(TypeInfoChar::CreateBasic(0xF007, clNone, efsNormal, rNormal));
    Barre->ForcerMiseEnPage();
    TControl* icone = Barre->Icone();
    ASSERT_NE(icone, nullptr);
    // The icon's box is a square of 26 after the margin of 5, so it ends at 31 and the title
    // starts another 5 further, at 36.
    EXPECT_EQ(icone->BoundsRect(), (TRect{5, 0, 5 + 26, 26}));
    EXPECT_EQ(Barre->RectTitre().Left, 5 + 26 + 5);
}

TEST_F(MiseEnPageTitre, UneBarreSecondaireLaisseLaPlaceDeSaPuce) {
    Barre->SetNiveauTitre(TT_Secondaire);
    Barre->SetWidth(400);
    Barre->SetCaption(u"Clients");
    Barre->ForcerMiseEnPage();
    // This level starts its title at 10, where a bar of the default level starts it at 5.
    EXPECT_EQ(Barre->RectTitre().Left, 10);
}

TEST_F(MiseEnPageTitre, ALaResolutionDoubleLesMargesDoublent) {
    // The form takes the screen's resolution when its window is made.
    DefinirDpi(192);
    Barre->SetCaption(u"Clients");
    Barre->SetIcone(TypeInfoChar::CreateBasic(0xF007, clNone, efsNormal, rNormal));
    // Forcing the layout also makes the window, and with it the change from 96 to 192 DPI. A size
    // read before this call would still be the undoubled one.
    Barre->ForcerMiseEnPage();
    ASSERT_EQ(Barre->CurrentPPI(), 192);
    EXPECT_EQ(Barre->Height(), 52);
    EXPECT_EQ(Barre->Icone()->BoundsRect(), (TRect{10, 0, 10 + 52, 52}));
    EXPECT_EQ(Barre->Icone()->GlyphSize(), 36);
    // 10 + 52 + 10 = 72, twice the 36 of the same bar at 96 DPI.
    EXPECT_EQ(Barre->RectTitre().Left, 10 + 52 + 10);
}

// The box of the icon's ink: the pixels that stand clearly apart from the
// bar's colour (the buffer's corner).
TRect EncreIcone(const TVXOrnafontImage& AIcone) {
    const QImage image = AIcone.Tampon().Image();
    // The corner pixel stands for the background, so the measure holds only as long as the glyph
    // leaves that corner free.
    const int fond = qGray(image.pixel(0, 0));
    // Starts inside out, with the left edge at the far right and the right edge at 0, so the first
    // ink pixel sets all four sides. Without any ink it stays that way, and the caller's check for
    // more than 10 pixels fails.
    TRect boite{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - fond) > 60) {
                boite.Left = std::min(boite.Left, x);
                boite.Top = std::min(boite.Top, y);
                // Right and Bottom are exclusive: ink in columns 3 to 7 gives Left 3 and Right 8,
                // a width of 5.
                boite.Right = std::max(boite.Right, x + 1);
                boite.Bottom = std::max(boite.Bottom, y + 1);
            }
    return boite;
}

TEST_F(MiseEnPageTitre, UneIconeMiseAvantLaFenetreSeDessineALaResolutionDeLaFiche) {
    // The comparison is about this font's glyph, so there is nothing to measure if the font does
    // not load.
    ASSERT_TRUE(ChargerPoliceOrnafont());
    const TypeInfoChar utilisateurs = TypeInfoChar::CreateBasic(0xF0C0, clNone, efsNormal, rNormal);
    Barre->SetCaption(u"Utilisateurs");
    Barre->SetIcone(utilisateurs);
    Barre->ForcerMiseEnPage();
    // The reference must be measured before the resolution changes below.
    const TRect a96 = EncreIcone(*Barre->Icone());
    ASSERT_GT(a96.Largeur(), 10);

    // The icon is set while the form is still at 96 DPI; making its window
    // at 192 scales the bar and the icon with it.
    DefinirDpi(192);
    // A second form is needed: the fixture's form already has its window, made at 96 DPI.
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 600, 300);
    auto* barre = new TVXPanelTitre(&forme);
    barre->SetParent(&forme);
    barre->SetCaption(u"Utilisateurs");
    barre->SetIcone(utilisateurs);
    // The case depends on this: the icon was set at 96, and only the call below takes the bar to
    // 192.
    ASSERT_EQ(barre->CurrentPPI(), 96);
    barre->ForcerMiseEnPage();
    ASSERT_EQ(barre->CurrentPPI(), 192);
    const TRect a192 = EncreIcone(*barre->Icone());
    // Glyph edges fall on whole pixels at each size, so the double is met only to within 3 pixels.
    EXPECT_NEAR(a192.Largeur(), 2 * a96.Largeur(), 3);
    EXPECT_NEAR(a192.Hauteur(), 2 * a96.Hauteur(), 3);
    EXPECT_LE(a192.Right, barre->Icone()->Width()) << "within the icon's box";
}

// The hint of a title cut short.

class HintTitre : public MiseEnPageTitre {
protected:
    // Sends the bar the hint message directly, with the structure's address in the LPARAM, so that
    // the bar can rewrite it in place. "avant" coming back means that the bar left the hint alone.
    String Hint(TPoint APoint) {
        THintInfo info;
        info.CursorPos = APoint;
        info.HintStr = u"avant";
        Barre->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.HintStr;
    }
};

TEST_F(HintTitre, UnTitreTronqueSeMontreEntierEnGrasDansSaBulle) {
    Barre->SetWidth(90);
    Barre->SetCaption(u"Clients & fournisseurs de la société");
    Barre->ForcerMiseEnPage();
    ASSERT_LT(Barre->RectTitre().Largeur(), Barre->TailleTitre().cx);
    const TPoint dedans{Barre->RectTitre().Left + 2, 10};
    // The hint is HTML, so the caption's "&" must arrive as "&amp;"; copied as it is, it would be
    // read as the start of an entity.
    EXPECT_EQ(Hint(dedans), String(VXHTMLUtils::MarqueurHTML) +
                                u"[0]<div style=\"font-weight: bold\">Clients &amp; "
                                u"fournisseurs de la société</div>");
    // Outside the title, the hint is left as it was.
    EXPECT_EQ(Hint({Barre->RectTitre().Right + 1, 10}), u"avant");
}

TEST_F(HintTitre, UnTitreEntierGardeSaBulle) {
    Barre->SetWidth(500);
    Barre->SetCaption(u"Clients & fournisseurs");
    Barre->ForcerMiseEnPage();
    // The same kind of point inside the title, but the text is whole, so the hint has nothing to
    // add.
    EXPECT_EQ(Hint({Barre->RectTitre().Left + 2, 10}), u"avant");
}

// Painting drives the layout.

TEST_F(MiseEnPageTitre, LaPeintureRefaitLaMiseEnPageQuandUnControleChange) {
    // Aligned to the top, the bar takes the form's width of 600, from which the positions below
    // are counted.
    Barre->SetAlign(alTop);
    TVXEdit* e = Saisie(100);
    Barre->AjouterControle(e, 1, 0);
    int miseAJour = 0;
    // Counts the layouts: the positions alone would not show whether a paint had laid the bar out
    // again for nothing.
    Barre->OnCtrlPosUpdated = [&](TControl*) { ++miseAJour; };
    Forme.Show();
    Pomper();
    EXPECT_GE(miseAJour, 1);
    EXPECT_EQ(e->Left(), 600 - 100);
    // Showing the form may lay the bar out more than once, so the later counts are taken relative
    // to this one.
    const int avant = miseAJour;
    e->SetWidth(150);
    // Invalidate only asks for a paint; the layout happens when Pomper lets the paint run, so the
    // results are read after it.
    Barre->Invalidate();
    Pomper();
    EXPECT_EQ(miseAJour, avant + 1);
    EXPECT_EQ(e->Left(), 600 - 150);
    e->SetVisible(false);
    Barre->Invalidate();
    Pomper();
    // Hiding a control counts as a change just as resizing it does, and costs exactly one layout.
    EXPECT_EQ(miseAJour, avant + 2);
    // Nothing changed: painting again lays nothing out.
    Barre->Invalidate();
    Pomper();
    EXPECT_EQ(miseAJour, avant + 2);
}

}  // namespace
}  // namespace vx::tests
