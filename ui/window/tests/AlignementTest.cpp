/*
 * Places child controls inside windowed parents and checks where they end up, both as bounds and
 * as painted pixels. The fixture provides a borderless 300 by 200 form and a helper that makes
 * coloured panels in it; small derived controls add a frame, a custom alignment or a counter by
 * overriding Dispatch or the CustomAlign methods. Most expected rectangles follow from the order
 * in which parent, bounds and alignment are set, so that order is part of each test. Tests that
 * look at pixels show the form or grab the widget first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>
#include <vector>

#include "OutilsFenetres.h"
#include "foundation/core/Exception.h"
#include "ui/window/Application.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

using tests::Pomper;

class Alignement : public tests::TestFenetres {
protected:
    Alignement() {
        Forme = std::make_unique<TForm>(nullptr);
        // Without a border the whole 300 by 200 is client area, which the expected rectangles rely
        // on.
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
    }

    TPanel* Panneau(TWinControl* AParent, TRect ABornes, TAlign AAlign, TColor ACouleur = clWhite) {
        // The form is given as owner, so the tests can keep plain pointers to the panels.
        auto* p = new TPanel(Forme.get());
        p->SetBoundsRect(ABornes);
        p->SetColor(ACouleur);
        p->SetParent(AParent);
        // Alignment comes last: bands on the same side are ordered by where they stand, so the
        // bounds must already be set when the parent aligns its children.
        p->SetAlign(AAlign);
        return p;
    }

    std::unique_ptr<TForm> Forme;
};

TEST_F(Alignement, BandesEnHautPuisClientSurUneFicheDe300Sur200) {
    // The low byte holds red, the reverse of Qt's pixel layout; CouleurDepuisQRgb converts the
    // pixels before they are compared with these values.
    const TColor rouge{0x0000FF}, vert{0x00FF00}, bleu{0xFF0000}, gris{0x808080};
    TPanel* p20 = Panneau(Forme.get(), {0, 0, 300, 20}, alTop, rouge);
    TPanel* p30 = Panneau(Forme.get(), {0, 20, 300, 50}, alTop, vert);
    TPanel* p40 = Panneau(Forme.get(), {0, 50, 300, 90}, alTop, bleu);
    // The starting 10 by 10 does not matter, because alClient takes what the bands leave: 20 + 30
    // + 40 = 90, hence rows 90 to 200.
    TPanel* client = Panneau(Forme.get(), {0, 0, 10, 10}, alClient, gris);

    EXPECT_EQ(p20->BoundsRect(), (TRect{0, 0, 300, 20}));
    EXPECT_EQ(p30->BoundsRect(), (TRect{0, 20, 300, 50}));
    EXPECT_EQ(p40->BoundsRect(), (TRect{0, 50, 300, 90}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 90, 300, 200}));

    Forme->Show();
    Pomper();
    const QImage image = Forme->Widget()->grab().toImage();
    // The picture is kept for looking at; a failed save does not fail the test.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/AlignementBandes.png");
    // Rows up to 199 are read below, so the size must be right before pixel() is called.
    ASSERT_EQ(image.size(), QSize(300, 200));
    struct {
        int Ligne;
        TColor Couleur;
    } const lignes[] = {{0, rouge}, {19, rouge}, {20, vert}, {49, vert},
                        {50, bleu}, {89, bleu},  {90, gris}, {199, gris}};
    // The rows are the first and last of each band, so a shift by a single pixel shows up.
    for (const auto& l : lignes)
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(150, l.Ligne)), l.Couleur) << "ligne " << l.Ligne;
}

TEST_F(Alignement, UneFicheQuiGranditEtireLeClientEtGardeLesBandes) {
    TPanel* haut = Panneau(Forme.get(), {0, 0, 300, 20}, alTop);
    TPanel* client = Panneau(Forme.get(), {0, 0, 10, 10}, alClient);
    // The top band only widens and keeps its height of 20; the client takes the extra height as
    // well, 260 - 20 = 240.
    Forme->SetBounds(0, 0, 400, 260);
    EXPECT_EQ(haut->BoundsRect(), (TRect{0, 0, 400, 20}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 20, 400, 260}));
}

// Created in code at the same top, the band set aligned last goes first:
// the control that moved is placed before its equals.
TEST_F(Alignement, LeDernierAligneAEgaliteDeHautPasseDevant) {
    TPanel* a = Panneau(Forme.get(), {0, 0, 300, 20}, alTop);
    // On being aligned, b has the same top as a and goes before it: b takes 0 to 30 and a is
    // pushed down to 30.
    TPanel* b = Panneau(Forme.get(), {0, 0, 300, 30}, alTop);
    EXPECT_EQ(b->Top(), 0);
    EXPECT_EQ(a->Top(), 30);
}

TEST_F(Alignement, MargesEtRembourrageDesQuatreCotes) {
    TPanel* hote = Panneau(Forme.get(), {0, 0, 200, 100}, alNone);
    hote->SetPadding({5, 6, 7, 8});
    TPanel* gauche = Panneau(hote, {0, 0, 30, 10}, alNone);
    // Margins are set before the alignment, so the first placing already counts them.
    gauche->SetMargins({2, 3, 4, 1});
    gauche->SetAlignWithMargins(true);
    gauche->SetAlign(alLeft);
    TPanel* droite = Panneau(hote, {0, 0, 20, 10}, alRight);
    TPanel* bas = Panneau(hote, {0, 0, 10, 10}, alBottom);
    TPanel* client = Panneau(hote, {0, 0, 10, 10}, alClient);

    // Client area less padding: [5, 193) × [6, 92).
    EXPECT_EQ(bas->BoundsRect(), (TRect{5, 82, 193, 92}));
    // The bottom band is served before the left one although it was added later, which leaves rows
    // 6 to 82. The margins then give left 5 + 2 = 7, top 6 + 3 = 9, right 7 + 30 = 37 and bottom
    // 82 - 1 = 81.
    EXPECT_EQ(gauche->BoundsRect(), (TRect{7, 9, 37, 81}));
    // No margins here: the panel ends at the padded edge 193, starts at 193 - 20 = 173 and takes
    // the full height above the bottom band.
    EXPECT_EQ(droite->BoundsRect(), (TRect{173, 6, 193, 82}));
    // The left edge is 37 plus the right margin of 4, so the margin keeps the client away from the
    // left panel too.
    EXPECT_EQ(client->BoundsRect(), (TRect{41, 6, 173, 82}));
}

TEST_F(Alignement, UneContrainteDeHauteurReduitLaBandePrise) {
    TPanel* haut = Panneau(Forme.get(), {0, 0, 300, 50}, alNone);
    // The last of the four values caps the height. The band asks for 50, gets 25, and the client
    // must start at 25, so the room taken is measured after the constraint.
    haut->SetConstraints({0, 0, 0, 25});
    haut->SetAlign(alTop);
    TPanel* client = Panneau(Forme.get(), {0, 0, 10, 10}, alClient);
    EXPECT_EQ(haut->Height(), 25);
    EXPECT_EQ(client->Top(), 25);
}

TEST_F(Alignement, UnControleCacheRendSaBande) {
    TPanel* haut = Panneau(Forme.get(), {0, 0, 300, 40}, alTop);
    TPanel* client = Panneau(Forme.get(), {0, 0, 10, 10}, alClient);
    // Hiding makes the parent align again at once: the client takes the full 200 rows, and Show
    // takes the 40 back.
    haut->Hide();
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 300, 200}));
    haut->Show();
    EXPECT_EQ(client->Top(), 40);
}

TEST_F(Alignement, LesEnfantsPrennentLaCouleurEtLaPoliceDuParentTantQuIlsNEnOntPasDePropres) {
    TPanel* parent = Panneau(Forme.get(), {0, 0, 200, 100}, alNone, clWhite);
    TPanel* suiveur = Panneau(parent, {0, 0, 10, 10}, alNone);
    // The helper has already given this panel a colour of its own, so it must be told to follow
    // the parent again; propre is left with its own blue.
    suiveur->SetParentColor(true);
    TPanel* propre = Panneau(parent, {0, 0, 10, 10}, alNone, clBlue);
    parent->SetColor(clRed);
    EXPECT_EQ(suiveur->Color(), clRed);
    EXPECT_EQ(propre->Color(), clBlue);

    parent->Font().SetColor(clGreen);
    // Font() changes the font in place; FontChanged is the call after which the children take it
    // up.
    parent->FontChanged();
    // From here this child has a font of its own, so the maroon set next on the parent must not
    // reach it.
    propre->Font().SetColor(clYellow);
    propre->FontChanged();
    parent->Font().SetColor(clMaroon);
    parent->FontChanged();
    EXPECT_EQ(suiveur->Font().Color(), clMaroon);
    EXPECT_EQ(propre->Font().Color(), clYellow);
}

TEST_F(Alignement, LesAncresSuiventLeParent) {
    struct {
        TAnchors Ancres;
        TRect Attendu;
    } const cas[] = {
        {akLeft | akTop, {10, 10, 60, 30}},
        {akLeft | akRight | akTop, {10, 10, 160, 30}},
        {akRight | akBottom, {110, 60, 160, 80}},
        {akTop, {60, 10, 110, 30}},  // neither side: keeps its place in proportion
    };
    for (const auto& c : cas) {
        TPanel* hote = Panneau(Forme.get(), {0, 0, 200, 100}, alNone);
        TPanel* p = Panneau(hote, {10, 10, 60, 30}, alNone);
        // The anchors are set while the parent still measures 200 by 100, since the later resize
        // is worked out against that size.
        p->SetAnchors(c.Ancres);
        // The parent grows by 100 across and 50 down. Anchored left and right, the panel stretches
        // from 60 to 160; anchored right and bottom, it moves from (10, 10) to (110, 60); with top
        // alone it moves by half the extra width, 10 + 50 = 60.
        hote->SetBounds(0, 0, 300, 150);
        EXPECT_EQ(p->BoundsRect(), c.Attendu) << int(c.Ancres);
        // The form serves for the whole loop, so each host is removed before the next one is made.
        delete hote;
    }
}

// A parent that places its alCustom children in a row from the right.
class TRangee : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    // The lower Tag is placed first, whatever the order of creation.
    bool CustomAlignInsertBefore(TControl* AC1, TControl* AC2) override {
        return AC1->Tag < AC2->Tag;
    }
    // Called for one child at a time. It takes a slice as wide as the child from the right of
    // AAlignRect, at full height, and leaves the rest for the following children.
    void CustomAlignPosition(TControl* AControl, int& ANewLeft, int& ANewTop, int& ANewWidth,
                             int& ANewHeight, TRect& AAlignRect,
                             const TAlignInfo& /*AInfo*/) override {
        ANewLeft = AAlignRect.Right - AControl->Width();
        ANewTop = AAlignRect.Top;
        ANewHeight = AAlignRect.Hauteur();
        ANewWidth = AControl->Width();
        // Shrinking the shared rectangle is what makes the row: without it both panels would end
        // at the right edge.
        AAlignRect.Right = ANewLeft;
    }
};

TEST_F(Alignement, AlignementPersonnaliseParLeParent) {
    auto* rangee = new TRangee(Forme.get());
    rangee->SetBounds(0, 0, 100, 20);
    rangee->SetParent(Forme.get());
    TPanel* second = Panneau(rangee, {0, 0, 30, 5}, alNone);
    // Tags are set before the alignment, because they decide the order as soon as the children are
    // aligned.
    second->Tag = 2;
    TPanel* premier = Panneau(rangee, {0, 0, 20, 5}, alNone);
    premier->Tag = 1;
    second->SetAlign(alCustom);
    premier->SetAlign(alCustom);
    // The first panel takes 100 - 20 = 80 to 100 and the second 80 - 30 = 50 to 80; both grow from
    // a height of 5 to the full 20.
    EXPECT_EQ(premier->BoundsRect(), (TRect{80, 0, 100, 20}));
    EXPECT_EQ(second->BoundsRect(), (TRect{50, 0, 80, 20}));
}

TEST_F(Alignement, LaTailleAutomatiqueEnglobeLesEnfants) {
    TPanel* hote = Panneau(Forme.get(), {0, 0, 200, 100}, alNone);
    hote->SetPadding({0, 0, 4, 4});
    Panneau(hote, {10, 10, 60, 30}, alNone);
    hote->SetAutoSize(true);
    // The farthest child edge is (60, 30), and the right and bottom padding of 4 gives 64 by 34.
    EXPECT_EQ(hote->Width(), 64);
    EXPECT_EQ(hote->Height(), 34);
    // A child added later enlarges the host again: 70 + 4 = 74.
    Panneau(hote, {0, 50, 20, 70}, alNone);
    EXPECT_EQ(hote->Height(), 74);
}

// A control with a 4-pixel frame of its own around the client area.
class TCadre : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::uint32_t> MessagesCadre;
    LRESULT DerniereZone = 0;

    // The frame messages are answered here and never reach the base class; the others go through
    // unchanged.
    void Dispatch(TMessage& M) override {
        switch (M.Msg) {
            case WM_NCCALCSIZE: {
                // LParam carries the address of the rectangle: it holds the outer bounds on entry
                // and must hold the client area on return, so it is changed in place.
                auto* r = reinterpret_cast<TRect*>(M.LParam);
                *r = {r->Left + 4, r->Top + 4, r->Right - 4, r->Bottom - 4};
                return;
            }
            case WM_NCPAINT: {
                TCanvas& c = CanvasFenetre();
                c.Brush.Color = clRed;
                // Red covers the whole window, client area included. The frame alone stays red
                // only because the client area is painted in its own colour as well.
                c.FillRect({0, 0, Width(), Height()});
                return;
            }
            case WM_NCLBUTTONDOWN:
                MessagesCadre.push_back(M.Msg);
                DerniereZone = static_cast<LRESULT>(M.WParam);
                return;
            default:
                TCustomControl::Dispatch(M);
        }
    }
};

TEST_F(Alignement, LeCadreReserveSesMargesEtSePeintAutourDuClient) {
    auto* cadre = new TCadre(Forme.get());
    cadre->SetBounds(10, 10, 100, 60);
    cadre->SetColor(clBlue);
    cadre->SetParent(Forme.get());
    TPanel* client = Panneau(cadre, {0, 0, 5, 5}, alClient);
    Forme->Show();
    Pomper();
    // Four pixels go on each side, 100 - 8 = 92 and 60 - 8 = 52, and client coordinates start at
    // zero inside the frame.
    EXPECT_EQ(cadre->ClientRect(), (TRect{0, 0, 92, 52}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 92, 52}));
    // The control's bounds count from the client area, but the Qt widget lies in the full window,
    // so its geometry is offset by the frame.
    EXPECT_EQ(client->Widget()->geometry(), QRect(4, 4, 92, 52));

    // The client panel covers the whole inner area and would hide the blue checked below.
    client->Hide();
    const QImage image = cadre->Widget()->grab().toImage();
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(1, 1)), clRed);
    // Columns 96 to 99 form the right side of the frame, so 98 must be red.
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(98, 30)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(50, 30)), clBlue);
}

TEST_F(Alignement, LesBarresDeDefilementPrennentLeurPlaceEtDeplacentLesEnfants) {
    auto* boite = new TScrollingWinControl(Forme.get());
    boite->SetBounds(0, 0, 120, 100);
    boite->SetParent(Forme.get());
    TPanel* enfant = Panneau(boite, {10, 10, 60, 40}, alNone);
    EXPECT_FALSE(boite->VertScrollBar().IsScrollBarVisible());

    // A range of 300 in a height of 100 needs a vertical bar; no horizontal one appears, although
    // the bar narrows the client area.
    boite->VertScrollBar().SetRange(300);
    EXPECT_TRUE(boite->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(boite->HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(boite->ClientWidth(), 120 - 17);
    // The last position shows the end of the range: 300 - 100 = 200.
    EXPECT_EQ(boite->VertScrollBar().PositionMax(), 200);

    boite->VertScrollBar().SetPosition(50);
    // Scrolling moves the children themselves: 10 - 50 = -40, and 10 - 200 = -190 at the end.
    EXPECT_EQ(enfant->Top(), -40);
    boite->VertScrollBar().SetPosition(1000);  // clamped to the end
    EXPECT_EQ(boite->VertScrollBar().Position(), 200);
    EXPECT_EQ(enfant->Top(), -190);

    boite->ScrollInView(enfant);
    // The child was above the visible part, so it is brought just to the top edge and not back to
    // its original 10.
    EXPECT_EQ(enfant->Top(), 0);

    // A range that fits again takes the bar away and scrolls back.
    boite->VertScrollBar().SetRange(50);
    EXPECT_FALSE(boite->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(boite->ClientWidth(), 120);
    EXPECT_EQ(enfant->Top(), 10);
}

TEST_F(Alignement, LesEnfantsAlignesDefilentAvecLeContenu) {
    auto* boite = new TScrollingWinControl(Forme.get());
    boite->SetBounds(0, 0, 120, 100);
    boite->SetParent(Forme.get());
    boite->VertScrollBar().SetRange(300);
    TPanel* haut = Panneau(boite, {0, 0, 10, 40}, alTop);
    TPanel* client = Panneau(boite, {0, 0, 10, 10}, alClient);
    // The client fills the range and not the visible height, so it ends at 300; its width is 120
    // less the 17 of the bar.
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 103, 300}));
    boite->VertScrollBar().SetPosition(30);
    EXPECT_EQ(haut->BoundsRect(), (TRect{0, -30, 103, 10}));
    boite->Realign();  // aligning again keeps the scrolled places
    EXPECT_EQ(haut->Top(), -30);
    // Both edges have moved up by the scrolled 30: 40 to 10 and 300 to 270.
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 10, 103, 270}));
}

TEST_F(Alignement, UneBarreDeplaceeParLUtilisateurPasseParWmVscroll) {
    class TBoite : public TScrollingWinControl {
    public:
        using TScrollingWinControl::TScrollingWinControl;
        // The low word of WParam is the scroll code and the high word the position. Only the
        // position is rounded down, before the base class acts on it, so 37 becomes 30.
        void Dispatch(TMessage& M) override {
            // Only multiples of 10.
            if (M.Msg == WM_VSCROLL)
                M.WParam = (M.WParam & 0xFFFF) | ((((M.WParam >> 16) / 10) * 10) << 16);
            TScrollingWinControl::Dispatch(M);
        }
    };
    auto* boite = new TBoite(Forme.get());
    boite->SetBounds(0, 0, 120, 100);
    boite->SetParent(Forme.get());
    boite->VertScrollBar().SetRange(300);
    Forme->Show();
    auto* barre = boite->Widget()->findChild<QScrollBar*>();
    ASSERT_NE(barre, nullptr);
    // findChild may return either bar. If the first is not the vertical one, the last of the two
    // must be.
    QScrollBar* verticale = barre->orientation() == Qt::Vertical
                                ? barre
                                : boite->Widget()->findChildren<QScrollBar*>().back();
    EXPECT_TRUE(verticale->isVisibleTo(boite->Widget()));
    EXPECT_EQ(verticale->maximum(), 200);
    EXPECT_EQ(verticale->geometry(), QRect(103, 0, 17, 100));
    // Setting the value on the Qt bar stands for a user's drag. The change goes through
    // WM_VSCROLL, and the rounded position has to be written back to the Qt bar.
    verticale->setValue(37);
    EXPECT_EQ(boite->VertScrollBar().Position(), 30);
    EXPECT_EQ(verticale->value(), 30);
    // A window made again has its bar placed again.
    boite->RecreateWnd();
    boite->VertScrollBar().SetPosition(50);
    // The bars are looked up again because the pointers found earlier belonged to the former
    // window.
    auto barres = boite->Widget()->findChildren<QScrollBar*>();
    ASSERT_EQ(barres.size(), 2);
    for (QScrollBar* b : barres) {
        if (b->orientation() == Qt::Vertical) {
            EXPECT_EQ(b->value(), 50);
        }
    }
}

TEST_F(Alignement, UnePeintureInterrompueNeDecalePasLesSuivantes) {
    auto* cadre = new TCadre(Forme.get());
    cadre->SetBounds(0, 0, 100, 60);
    cadre->SetColor(clBlue);
    cadre->SetParent(Forme.get());
    int peintures = 0;
    // Only the first paint throws; the second must find the canvas as if nothing had happened.
    cadre->OnPaint = [&](TControl*) {
        if (++peintures == 1) throw Exception(String(u"peinture ratée"));
    };
    std::vector<String> erreurs;
    // The handler collects the errors and the former one is kept. It captures a local by
    // reference, so it has to be replaced again before the test ends.
    auto ancien = Application().DefinirTraitementException(
        [&](const std::exception_ptr& E) { erreurs.push_back(MessageDException(E)); });
    Forme->Show();
    // This grab runs the paint that throws; the picture checked below comes from the second one.
    cadre->Widget()->grab();
    cadre->Invalidate();
    const QImage image = cadre->Widget()->grab().toImage();
    Application().DefinirTraitementException(std::move(ancien));
    EXPECT_EQ(erreurs, (std::vector<String>{u"peinture ratée"}));
    EXPECT_EQ(peintures, 2);
    // The client area is painted where it is, the frame left red around it.
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(4, 4)), clBlue);
    // The client area spans columns 4 to 95 and rows 4 to 55. Its two opposite corners are
    // checked, so an origin left shifted by the first paint would show.
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(95, 55)), clBlue);
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(97, 57)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(2, 2)), clRed);
}

TEST_F(Alignement, CeQuiEstDessineHorsPeintureResteSurLImage) {
    TPanel* p = Panneau(Forme.get(), {0, 0, 100, 100}, alNone, clWhite);
    Forme->Show();
    Pomper();
    // Drawing here happens outside a paint event; the square must still be there once pending
    // events have run.
    TCanvas& c = p->CanvasFenetre();
    c.Brush.Color = clRed;
    c.FillRect({10, 10, 20, 20});
    Pomper();
    QImage image = p->Widget()->grab().toImage();
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(15, 15)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(50, 50)), clWhite);
    // Invalidated, the control paints itself anew over it.
    p->Invalidate();
    // The fresh paint covers the square with the panel's own white.
    image = p->Widget()->grab().toImage();
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(15, 15)), clWhite);
}

// Counts the alignments that reach its bands (an alCustom child is placed
// at each of them).
class TCompteAlignements : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int Placements = 0;

protected:
    // Counts the call and leaves the proposed bounds as they are, so counting does not change the
    // layout.
    void CustomAlignPosition(TControl*, int&, int&, int&, int&, TRect&,
                             const TAlignInfo&) override {
        ++Placements;
    }
};

TEST_F(Alignement, DesEnfantsPlacesALaMainNAlignentPasLesAutres) {
    auto* parent = new TCompteAlignements(Forme.get());
    parent->SetBounds(0, 0, 300, 200);
    parent->SetParent(Forme.get());
    TPanel* bande = Panneau(parent, {0, 0, 300, 30}, alTop);
    // The panel is there only to make the alignments countable, as CustomAlignPosition is called
    // for it.
    TPanel* perso = Panneau(parent, {0, 100, 10, 10}, alCustom);
    (void)perso;
    // Setting up the two panels has already aligned them, so the count restarts here.
    parent->Placements = 0;
    std::vector<TPanel*> enfants;
    for (int i = 0; i < 1000; ++i) {
        auto* p = new TPanel(Forme.get());
        p->SetParent(parent);
        // Fifty panels to a row, six pixels apart: number 999 lands at x = 49 * 6 = 294 and y = 40
        // + 19 * 6 = 154.
        p->SetBounds(i % 50 * 6, 40 + i / 50 * 6, 5, 5);
        p->SetAnchors(akRight | akBottom);
        enfants.push_back(p);
    }
    EXPECT_EQ(parent->Placements, 0) << "no band aligned again for children placed by hand";

    // The anchors of each still hold: a larger parent moves them all.
    parent->SetBounds(0, 0, 400, 260);
    EXPECT_GT(parent->Placements, 0);
    // The parent grew by 100 and 60, so the first panel goes from (0, 40) to (100, 100) and the
    // last from (294, 154) to (394, 214).
    EXPECT_EQ(enfants.front()->BoundsRect(), (TRect{100, 100, 105, 105}));
    EXPECT_EQ(enfants.back()->BoundsRect(), (TRect{394, 214, 399, 219}));
    EXPECT_EQ(bande->Width(), 400);

    // A band that stops being one gives its room back.
    const int placements = parent->Placements;
    TPanel* sous = Panneau(parent, {0, 50, 400, 70}, alTop);
    EXPECT_EQ(sous->Top(), 30);
    bande->SetAlign(alNone);
    EXPECT_GT(parent->Placements, placements);
    EXPECT_EQ(sous->Top(), 0);
}

}  // namespace
}  // namespace vx
