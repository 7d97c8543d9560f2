/*
 * Builds a colour picker and the component that runs it. The current choice lives in two places,
 * the background of LblNewClr and the hue, luminance and saturation in FHLS, and the six number
 * fields mirror them. A pick by mouse, field or panel updates both, fills the dependent fields
 * without firing their events, then calls Actualiser, which redraws the luminance strip and the
 * markers from those values. Execute loads the starting colour and the custom colours before the
 * modal loop and takes them back only on OK.
 */
#include "ui/forms/couleurs/VXColorDialog.h"

#include <QRgb>
#include <algorithm>
#include <array>
#include <memory>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/graphiques/PointDansPolygone.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

// Nine cells of 26 pixels make the width of 234; nine rows 21 apart, the last one 27 high and
// drawn to its final pixel, make 8 * 21 + 27 + 1 = 196.
constexpr int kLargeurNid = 234, kHauteurNid = 196;
constexpr int kCoteMire = 240;
constexpr int kLargeurDegrade = 13;
constexpr TColor kGrisCadre{0xC5C5C5};

// The preset colours, row by row from the top of the honeycomb.
constexpr std::array<std::uint32_t, 61> kCouleursNid = {
    0x1F4CC3, 0x4C53D4, 0x181BA7, 0x192080, 0x652EA0,                                //
    0x1967EC, 0x3797F4, 0x5785F0, 0x1F3AE7, 0x693EC9, 0x6A529D,                      //
    0x62BEDE, 0x1DCFFD, 0x67CFFD, 0x6665ED, 0x9B67ED, 0xA66DCE, 0x9E5AB2,            //
    0x74B0C5, 0x1FE5EF, 0x00EDFF, 0xB4D0F3, 0xD7DAF4, 0xC8A0D6, 0xAE75AC, 0x5F215B,  //
    0x6C9EA4, 0x10D4C9, 0x82EDF2, 0xB5F0F6, 0xFFFFFF, 0xD8D0A0, 0xCA9594, 0x994B65,
    0xB67469,                                                                        //
    0x637367, 0x27B97C, 0x2BC6A2, 0xBDBE59, 0xF9DEAF, 0xF2CA6A, 0xBA7645, 0x532821,  //
    0x2A785C, 0x51B975, 0x81BC6E, 0xD2B111, 0xEEC24E, 0xEFBB21, 0xA05434,            //
    0x465A19, 0x61B043, 0x878F22, 0xDA9900, 0xCC8D40, 0xAD641E,                      //
    0x677136, 0x6B862F, 0x8B7641, 0x745E1F, 0x974814};

// Left offset of each row, in half cells of 13 pixels. It also gives the row's cell count, 9 -
// offset / 13: 5, 6, 7, 8, 9, 8, 7, 6, 5, which adds up to the 61 preset colours. The two tables
// must change together.
constexpr std::array<int, 9> kDecalagesRangees = {52, 39, 26, 13, 0, 13, 26, 39, 52};

// Treats the scan line as 32-bit QRgb pixels and checks no bounds: the callers loop inside the
// size they gave the bitmap.
void EcrirePixel(TBitmap& ABitmap, int X, int Y, TColor ACouleur) {
    reinterpret_cast<QRgb*>(ABitmap.ScanLine(Y))[X] = CouleurVersQRgb(ACouleur);
}

TColor Composer(const TVXNumericEdit* R, const TVXNumericEdit* G, const TVXNumericEdit* B) {
    return RGB(static_cast<std::uint8_t>(R->Value()), static_cast<std::uint8_t>(G->Value()),
               static_cast<std::uint8_t>(B->Value()));
}

}  // namespace

// Reads a "name=hex" line and answers white for whatever it can't read: no '=', nothing before or
// after it, more than 8 digits, or a character that is not hexadecimal. The name itself is not
// compared with anything, so it doesn't decide which panel gets the colour.
TColor LireLigneCouleurPerso(StringView ALigne) {
    constexpr TColor blanc{0xFFFFFF};
    const std::size_t egal = ALigne.find(u'=');
    if (egal == StringView::npos || egal == 0) return blanc;
    const StringView valeur = ALigne.substr(egal + 1);
    // Eight digits of 4 bits fill the 32 bits of v, so the shifts below can't push a digit out.
    if (valeur.empty() || valeur.size() > 8) return blanc;
    std::uint32_t v = 0;
    for (const Char c : valeur) {
        Octet chiffre = 0;
        if (!Hexa::ValeurChiffreHexa(c, chiffre)) return blanc;
        // "1f" gives 1, then 1 * 16 + 15 = 31.
        v = (v << 4) | chiffre;
    }
    return TColor(v);
}

// Index 2 with the value 0x123456 gives "ColorC=00123456". The eight padded digits are also the
// longest value that LireLigneCouleurPerso accepts.
String EcrireLigneCouleurPerso(int AIndex, TColor ACouleur) {
    return Format(u"Color%s=%.8x", {String(1, static_cast<char16_t>(u'A' + AIndex)),
                                    static_cast<std::int64_t>(ACouleur.Valeur())});
}

void TImageEtiree::Paint() {
    // The picture is stretched to the control, so mouse positions have to be brought back to
    // bitmap pixels before use (ChoisirDansImage).
    if (Picture.Width() > 0 && Picture.Height() > 0) Canvas()->StretchDraw(ClientRect(), Picture);
}

TPanneauCouleurPerso::TPanneauCouleurPerso(TComponent* AOwner) : TPanel(AOwner) {}

void TPanneauCouleurPerso::SetMarque(bool A) {
    // SetCouleurCourante calls this for the whole row of panels at each step of a drag; leaving
    // early spares the repaint of those that don't change.
    if (FMarque == A) return;
    FMarque = A;
    Invalidate();
}

void TPanneauCouleurPerso::Paint() {
    TPanel::Paint();
    if (!FMarque) {
        // A thin frame, so that white panels stay apart on their white
        // background.
        Canvas()->Brush.Color = kGrisCadre;
        Canvas()->FrameRect(ClientRect());
        return;
    }
    // The tile bevel: light on the top and left, dark on the bottom and
    // right, two pixels each.
    TCanvas& c = *Canvas();
    const TRect r = ClientRect();
    c.Pen.Width = 1;
    // One continuous path per turn: up the left side and along the top in white, then down the
    // right side and back along the bottom in the dark colour. LineTo goes on from where the last
    // one stopped, so the calls can't be reordered. The second turn is one pixel further in.
    for (int i = 0; i < 2; ++i) {
        c.Pen.Color = clWhite;
        c.MoveTo(r.Left + i, r.Bottom - 1 - i);
        c.LineTo(r.Left + i, r.Top + i);
        c.LineTo(r.Right - 1 - i, r.Top + i);
        c.Pen.Color = TColor(0x696969);
        c.LineTo(r.Right - 1 - i, r.Bottom - 1 - i);
        c.LineTo(r.Left + i, r.Bottom - 1 - i);
    }
}

TVXPickColorDialog::TVXPickColorDialog(TComponent* AOwner, int AIndexSkin)
    : TVXSkinForm(AOwner, ChargerChaineRessource(VXColorDialog_RS_Title), AIndexSkin) {
    // The controls must exist first: FormCreate sets their captions and colours and draws into
    // their pictures.
    CreerComposants();
    FormCreate();
}

TVXPickColorDialog::~TVXPickColorDialog() = default;

void TVXPickColorDialog::CreerComposants() {
    SetClientSize(528, 343);
    auto placer = [this](TControl* C, const char16_t* ANom, int X, int Y, int L, int H) {
        C->SetName(ANom);
        C->SetBounds(X, Y, L, H);
        C->SetParent(this);
    };

    ImgPolygon = new TImageEtiree(this);
    placer(ImgPolygon, u"ImgPolygon", 6, 6, kLargeurNid, kHauteurNid);
    ImgMireHSL = new TImageEtiree(this);
    placer(ImgMireHSL, u"ImgMireHSL", 248, 6, kCoteMire, kCoteMire);
    PanelDegradeL = new TVXSkinPanel(this);
    placer(PanelDegradeL, u"PanelDegradeL", 499, 6, 9, 240);
    PanelArrow = new TVXSkinPanel(this);
    placer(PanelArrow, u"PanelArrow", 510, 0, 15, 252);

    PanelColor = new TPanel(this);
    placer(PanelColor, u"PanelColor", 248, 248, 77, 62);
    LblOldClr = new TPanel(this);
    LblOldClr->SetName(u"LblOldClr");
    LblOldClr->SetHeight(22);
    LblOldClr->SetParent(PanelColor);
    LblOldClr->SetAlign(alTop);
    LblNewClr = new TPanel(this);
    LblNewClr->SetName(u"LblNewClr");
    LblNewClr->SetParent(PanelColor);
    LblNewClr->SetAlign(alClient);

    auto champ = [&](TVXNumericEdit*& AEdit, TVXLabel*& ALabel, const char16_t* ANomEdit,
                     const char16_t* ANomLabel, int X, int Y, int AMax) {
        ALabel = new TVXLabel(this);
        placer(ALabel, ANomLabel, X, Y + 3, 56, 15);
        AEdit = new TVXNumericEdit(this);
        AEdit->SetMaxValue(AMax);
        AEdit->Increment = 1;
        AEdit->LargeIncrement = 10;
        placer(AEdit, ANomEdit, X + 58, Y, 34, 21);
    };
    champ(EdH, LblH, u"EdH", u"LblH", 333, 248, 239);
    champ(EdS, LblS, u"EdS", u"LblS", 333, 272, 240);
    champ(EdL, LblL, u"EdL", u"LblL", 333, 296, 240);
    champ(EdR, LblR, u"EdR", u"LblR", 430, 248, 255);
    champ(EdG, LblG, u"EdG", u"LblG", 430, 272, 255);
    champ(EdB, LblB, u"EdB", u"LblB", 430, 296, 255);

    LblPerso = new TVXLabel(this);
    placer(LblPerso, u"LblPerso", 7, 227, 238, 15);
    PanelPerso = new TVXSkinPanel(this);
    placer(PanelPerso, u"PanelPerso", 7, 245, 238, 39);
    for (int i = 0; i < kNombreCouleursPerso; ++i) {
        auto* p = new TPanneauCouleurPerso(this);
        p->SetName(u"PnlClr" + IntToStr(i + 1));
        // Eight panels to a row, with one extra pixel after the fourth column; the second row
        // starts at 19, so the 20-pixel rows share a line. For i = 13: column 5, x = 1 + 145 + 1 =
        // 147, y = 19.
        p->SetBounds(1 + (i % 8) * 29 + (i % 8 > 3 ? 1 : 0), i < 8 ? 0 : 19, 29, 20);
        p->SetColor(clWhite);
        p->SetParent(PanelPerso);
        p->OnClick = [this](TControl* S) { PnlClrClick(S); };
        p->OnDblClick = [this](TControl* S) { PnlClr1DblClick(S); };
        FPnlClr.push_back(p);
    }

    auto bouton = [&](TVXButton*& AB, const char16_t* ANom, int X, int Y, int L) {
        AB = new TVXButton(this);
        AB->SetAutoSize(false);
        placer(AB, ANom, X, Y, L, 23);
    };
    bouton(BtnOpenPerso, u"BtnOpenPerso", 7, 289, 238);
    bouton(BtnOK, u"BtnOK", 7, 316, 75);
    bouton(BtnCancel, u"BtnCancel", 88, 316, 75);
    bouton(BtnHelp, u"BtnHelp", 169, 316, 76);
    bouton(BtnAddPerso, u"BtnAddPerso", 248, 316, 277);
    BtnOK->Default = true;
    BtnOK->ModalResult = mrOk;
    BtnCancel->Cancel = true;
    BtnCancel->ModalResult = mrCancel;

    BtnOpenPerso->OnClick = [this](TControl* S) { BtnOpenPersoClick(S); };
    BtnAddPerso->OnClick = [this](TControl* S) { BtnAddPersoClick(S); };
    // The change handlers are attached after the fields have their limits, so the setup above
    // can't run them on a half-built form.
    for (TVXNumericEdit* e : {EdH, EdS, EdL}) e->OnChange = [this](TControl* S) { EdHSLChange(S); };
    for (TVXNumericEdit* e : {EdR, EdG, EdB}) e->OnChange = [this](TControl* S) { EdRGBChange(S); };
    for (TImageEtiree* image : {ImgPolygon, ImgMireHSL}) {
        image->OnMouseMove = [this](TControl* S, TShiftState A, int X, int Y) {
            ImageMouseMove(S, A, X, Y);
        };
        image->OnMouseUp = [this](TControl* S, TMouseButton B, TShiftState A, int X, int Y) {
            ImageMouseUp(S, B, A, X, Y);
        };
    }
    ImgPolygon->OnDblClick = [this](TControl* S) { ImgPolygonDblClick(S); };
    PanelArrow->OnMouseMove = [this](TControl* S, TShiftState A, int X, int Y) {
        PanelArrowMouseMove(S, A, X, Y);
    };
    PanelArrow->OnMouseUp = [this](TControl* S, TMouseButton B, TShiftState A, int X, int Y) {
        PanelArrowMouseUp(S, B, A, X, Y);
    };
    PanelArrow->OnPaint = [this](TControl* S) { PanelArrowPaint(S); };
    PanelDegradeL->OnPaint = [this](TControl* S) { PanelDegradeLPaint(S); };
    OnMouseWheel = [this](TControl* S, TShiftState A, int D, TPoint P, bool& H) {
        FormMouseWheel(S, A, D, P, H);
    };
}

// Captions come first, then a red starting colour, then the bitmaps. Actualiser reads the three
// bitmaps, FHLS and the RGB fields, so it has to follow them all.
void TVXPickColorDialog::FormCreate() {
    LblH->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Teinte));
    LblS->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Saturation));
    LblL->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Luminance));
    LblR->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Rouge));
    LblG->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Vert));
    LblB->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Bleu));
    LblPerso->SetCaption(ChargerChaineRessource(VXColorDialog_RS_CouleursPersonnalisees));
    BtnOK->SetCaption(ChargerChaineRessource(VXColorDialog_RS_OK));
    BtnAddPerso->SetCaption(ChargerChaineRessource(VXColorDialog_RS_AjouterCouleursPerso));
    BtnOpenPerso->SetCaption(ChargerChaineRessource(VXColorDialog_RS_DefinirCouleursPerso));
    BtnCancel->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Annuler));
    BtnHelp->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Aide));
    LblNewClr->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Nouvelle));
    LblOldClr->SetCaption(ChargerChaineRessource(VXColorDialog_RS_Ancienne));

    LblOldClr->SetColor(clRed);
    LblOldClr->Font().SetColor(CouleurTexteContrastee(clRed));
    SetCouleurCourante(clRed);

    ConstruireMire();
    ConstruireNidAbeilles();
    FDegrade.SetSize(kLargeurDegrade, kCoteMire);
    ImgPolygon->Picture.Assign(FNidAbeilles.Image());
    ImgMireHSL->Picture.Assign(FMire.Image());

    FHLS = CouleurVersHLS(clRed);
    ChampsRGBSansEvenement(clRed);
    ChampsHSLSansEvenement();
    Actualiser();

    // Narrows the form to the custom colour panel, which leaves the plane, the strip and the
    // fields out of view until BtnOpenPersoClick widens it.
    SetClientSize(PanelPerso->BoundsRect().Right, ClientRect().Hauteur());
}

// Hue runs from left to right and saturation falls from kHlsMax in the top row to 1 in the bottom
// one. The luminance is fixed at half, so the plane depends on no current value and is drawn once.
void TVXPickColorDialog::ConstruireMire() {
    FMire.SetSize(kCoteMire, kCoteMire);
    for (int y = 0; y < kCoteMire; ++y)
        for (int x = 0; x < kCoteMire; ++x)
            EcrirePixel(FMire, x, y,
                        TypeCouleurHLS{static_cast<std::uint16_t>(x), kHlsMax / 2,
                                       static_cast<std::uint16_t>(kHlsMax - y)}
                            .VersCouleur());
}

// Draws the honeycomb and records each cell's outline and colour, which later serve for hit tests,
// for the marker and to recognise a preset colour. Row 3, for example, starts at x = 13, y = 63
// and has 8 cells.
void TVXPickColorDialog::ConstruireNidAbeilles() {
    FNidAbeilles.SetSize(kLargeurNid, kHauteurNid);
    TCanvas& c = FNidAbeilles.Canvas();
    c.Brush.Color = clBtnFace;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect{0, 0, kLargeurNid, kHauteurNid});
    FPolygones.clear();
    std::size_t n = 0;
    for (int r = 0; r < static_cast<int>(kDecalagesRangees.size()); ++r) {
        const int g = 21 * r;
        const int nombre = 9 - kDecalagesRangees[r] / 13;
        for (int i = 0, x = kDecalagesRangees[r]; i < nombre; ++i, x += 26) {
            TPolygoneIndex p;
            p.FColor = TColor(kCouleursNid.at(n++));
            // Cells are 27 high but rows are 21 apart, so the slanted top of a row fits between
            // the points of the row above.
            p.FPoints = {{x, g + 7},       {x + 12, g},      {x + 13, g},      {x + 25, g + 7},
                         {x + 25, g + 20}, {x + 13, g + 27}, {x + 12, g + 27}, {x, g + 20}};
            c.Pen.Color = p.FColor;
            c.Pen.Width = 1;
            c.Brush.Color = p.FColor;
            c.Polygon(p.FPoints);
            FPolygones.push_back(std::move(p));
        }
    }
}

// Answers the index of the first cell that contains the point, in bitmap pixels, or -1 on the
// background around the cells.
int TVXPickColorDialog::PolygoneSous(int X, int Y) const {
    for (std::size_t i = 0; i < FPolygones.size(); ++i)
        if (PointDansPolygone(X, Y, FPolygones[i].FPoints)) return static_cast<int>(i);
    return -1;
}

void TVXPickColorDialog::MarquerPanneauPerso(TPanneauCouleurPerso* APanel, TColor AColor) {
    APanel->SetMarque(APanel->Color() == AColor);
}

TColor TVXPickColorDialog::GetCouleur() const {
    // The chosen colour has no field of its own: this panel's background is where it is kept.
    return LblNewClr->Color();
}

// Sets the new colour and marks the custom panels that match it. It leaves FHLS and the number
// fields alone: callers bring those up to date, then call Actualiser.
void TVXPickColorDialog::SetCouleurCourante(TColor AColor) {
    LblNewClr->SetColor(AColor);
    LblNewClr->Font().SetColor(CouleurTexteContrastee(AColor));
    LblNewClr->Invalidate();
    for (TPanneauCouleurPerso* p : FPnlClr) MarquerPanneauPerso(p, AColor);
}

void TVXPickColorDialog::SetCouleurInitiale(TColor AColor) {
    // A system colour is turned into its RGB value first; otherwise it would not compare equal to
    // a preset.
    const TColor c = ColorToRGB(AColor);
    LblOldClr->SetColor(c);
    LblOldClr->Font().SetColor(CouleurTexteContrastee(c));
    LblOldClr->Invalidate();
    SetCouleurCourante(c);
    FHLS = CouleurVersHLS(c);
    const bool prereglee = std::any_of(FPolygones.begin(), FPolygones.end(),
                                       [c](const TPolygoneIndex& P) { return P.FColor == c; });
    if (prereglee) {
        // Through the RGB fields' change events, as a pick in the honeycomb.
        EdR->SetValue(GetRValue(c));
        EdG->SetValue(GetGValue(c));
        EdB->SetValue(GetBValue(c));
    } else {
        ChampsRGBSansEvenement(c);
        ChampsHSLSansEvenement();
    }
    Actualiser();
}

// Silent, since EdRGBChange would compute FHLS again from the rounded RGB value and could shift
// the hue or saturation just chosen.
void TVXPickColorDialog::ChampsRGBSansEvenement(TColor AColor) {
    EdR->SetValueSansEvenement(GetRValue(AColor));
    EdG->SetValueSansEvenement(GetGValue(AColor));
    EdB->SetValueSansEvenement(GetBValue(AColor));
}

void TVXPickColorDialog::ChampsHSLSansEvenement() {
    EdH->SetValueSansEvenement(FHLS.Teinte);
    EdS->SetValueSansEvenement(FHLS.Saturation);
    EdL->SetValueSansEvenement(FHLS.Luminosite);
}

// Redraws the strip for the current hue and saturation, then the markers. FHLS and the RGB fields
// must both be up to date before the call, because DessinerMarqueurs reads both.
void TVXPickColorDialog::Actualiser() {
    for (int i = 0; i < FDegrade.Height(); ++i) {
        const TColor ligne =
            TypeCouleurHLS{FHLS.Teinte, static_cast<std::uint16_t>(kHlsMax - i), FHLS.Saturation}
                .VersCouleur();
        for (int x = 0; x < FDegrade.Width(); ++x) EcrirePixel(FDegrade, x, i, ligne);
    }
    TCanvas& c = FDegrade.Canvas();
    c.Brush.Color = kGrisCadre;
    // Drawn after the gradient, whose rows cover the full width and would paint over the frame.
    c.FrameRect(TRect{0, 0, FDegrade.Width(), FDegrade.Height()});
    DessinerMarqueurs();
    PanelDegradeL->Invalidate();
    PanelArrow->Invalidate();
}

void TVXPickColorDialog::DessinerMarqueurs() {
    // Starting again from the unmarked bitmap erases the previous marker; drawing goes to the
    // control's picture, so FMire itself never receives one.
    ImgMireHSL->Picture.Assign(FMire.Image());
    {
        TCanvas& c = ImgMireHSL->Picture.Canvas();
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        // Inverse of the pick in the plane: with a maximum of 240, saturation 180 lies at y = 60.
        const int x = FHLS.Teinte, y = kHlsMax - FHLS.Saturation;
        const int a = VXDPI::ValeurSelonDPI(7), b = VXDPI::ValeurSelonDPI(3),
                  cc = VXDPI::ValeurSelonDPI(1), d = VXDPI::ValeurSelonDPI(2);
        // Four bars around the point, with a gap that leaves the chosen colour visible. Unscaled,
        // the left one runs from x - 10 to x - 3 and from y - 1 to y + 2.
        c.Rectangle(x - a - b, y - cc, x - b, y + d);
        c.Rectangle(x + b, y - cc, x + a + b, y + d);
        c.Rectangle(x - cc, y - a - b, x + d, y - b);
        c.Rectangle(x - cc, y + b, x + d, y + a + b);
    }
    ImgMireHSL->Invalidate();

    ImgPolygon->Picture.Assign(FNidAbeilles.Image());
    // The cell is found through the RGB fields, not through FHLS, as a conversion there and back
    // may miss the exact preset value.
    const TColor rgb = Composer(EdR, EdG, EdB);
    for (const TPolygoneIndex& p : FPolygones) {
        if (p.FColor != rgb) continue;
        TCanvas& c = ImgPolygon->Picture.Canvas();
        c.Pen.Width = 2;
        // A white outline would not show on the white cell, so that one gets a black one.
        c.Pen.Color = rgb == clWhite ? clBlack : clWhite;
        c.Brush.Style = bsClear;
        c.Polygon(p.FPoints);
        c.Pen.Width = 1;
        c.Brush.Style = bsSolid;
        break;
    }
    ImgPolygon->Invalidate();
}

void TVXPickColorDialog::ChoisirDansImage(TControl* AImage, int X, int Y) {
    // Holds because only the two TImageEtiree controls have the handlers that lead here.
    auto* image = static_cast<TImageEtiree*>(AImage);
    const int largeur = std::max(1, image->Width()), hauteur = std::max(1, image->Height());
    const int xi = std::clamp(X, 0, largeur), yi = std::clamp(Y, 0, hauteur);
    const TBitmap& source = image == ImgPolygon ? FNidAbeilles : FMire;
    // From control pixels to bitmap pixels: at X = 120 in a control 480 wide, a bitmap 240 wide
    // gives x = 60.
    const int x = source.Width() * xi / largeur, y = source.Height() * yi / hauteur;
    if (image == ImgPolygon) {
        const int i = PolygoneSous(x, y);
        // On the background between or around the cells the previous choice stands.
        if (i < 0) return;
        const TColor c = FPolygones[static_cast<std::size_t>(i)].FColor;
        SetCouleurCourante(c);
        FHLS = CouleurVersHLS(c);
        ChampsRGBSansEvenement(c);
        ChampsHSLSansEvenement();
    } else {
        // Past an edge the value is the edge's: hue 240 right of the plane,
        // saturation 0 below it. The luminance stays, so the new colour is
        // the plane's hue and saturation at the current luminance, as the
        // six fields then show it.
        FHLS.Teinte = static_cast<std::uint16_t>(X >= largeur ? kHlsMax : X < 0 ? 0 : x);
        FHLS.Saturation = static_cast<std::uint16_t>(kHlsMax - (Y >= hauteur ? kHlsMax
                                                                : Y < 0      ? 0
                                                                             : y));
        const TColor c = FHLS.VersCouleur();
        SetCouleurCourante(c);
        ChampsRGBSansEvenement(c);
        ChampsHSLSansEvenement();
    }
    Actualiser();
}

void TVXPickColorDialog::ImageMouseMove(TControl* ASender, TShiftState AShift, int X, int Y) {
    if (AShift & ssLeft) ChoisirDansImage(ASender, X, Y);
}

// Applies the final position, and is what makes a plain click count, since ImageMouseMove acts
// only while the left button is held.
void TVXPickColorDialog::ImageMouseUp(TControl* ASender, TMouseButton, TShiftState, int X, int Y) {
    ChoisirDansImage(ASender, X, Y);
}

void TVXPickColorDialog::ImgPolygonDblClick(TControl*) {
    // The first click's mouse-up has already picked the cell, so OK is enough.
    BtnOK->Click();
}

void TVXPickColorDialog::ChoisirLuminance(int Y) {
    // Unscaled, y stops at 252 - 11 - 1 = 240, the height of the strip, so the whole range of
    // luminance can be reached: y = 60 gives 240 - 240 * 60 / 240 = 180, and y = 240 gives 0.
    const int y = std::clamp(Y, 0, PanelArrow->Height() - VXDPI::ValeurSelonDPI(11) - 1);
    const int hauteurDegrade = std::max(1, PanelDegradeL->Height());
    const int l = kHlsMax - FDegrade.Height() * y / hauteurDegrade;
    FHLS.Luminosite = static_cast<std::uint16_t>(std::clamp(l, 0, kHlsMax));
    const TColor c = FHLS.VersCouleur();
    SetCouleurCourante(c);
    ChampsRGBSansEvenement(c);
    ChampsHSLSansEvenement();
    PanelArrow->Invalidate();
    Actualiser();
}

void TVXPickColorDialog::PanelArrowMouseMove(TControl*, TShiftState AShift, int, int Y) {
    if (AShift & ssLeft) ChoisirLuminance(Y);
}

void TVXPickColorDialog::PanelArrowMouseUp(TControl*, TMouseButton, TShiftState, int, int Y) {
    ChoisirLuminance(Y);
}

void TVXPickColorDialog::PanelArrowPaint(TControl*) {
    const int s = VXDPI::ValeurSelonDPI(11);
    const int hauteurBitmap = std::max(1, FDegrade.Height());
    // The reverse of ChoisirLuminance: luminance 180 puts the arrow at y = 60. The upper bound
    // keeps the arrow inside its panel, so at luminance 0 it is drawn at 239 rather than 240.
    const int y = std::clamp((kHlsMax - FHLS.Luminosite) * PanelDegradeL->Height() / hauteurBitmap,
                             0, std::max(0, PanelArrow->Height() - s - 2));
    DessinerTriangle(*PanelArrow->Canvas(), 0, y, s, 0, clBlack, clBlack);
}

void TVXPickColorDialog::PanelDegradeLPaint(TControl*) {
    PanelDegradeL->Canvas()->StretchDraw(PanelDegradeL->ClientRect(), FDegrade);
}

// Keeps the typed values in FHLS instead of deriving them from the resulting colour: at saturation
// 0 that colour is a grey, from which the hue could not be recovered.
void TVXPickColorDialog::EdHSLChange(TControl*) {
    FHLS.Teinte = static_cast<std::uint16_t>(EdH->Value());
    FHLS.Saturation = static_cast<std::uint16_t>(EdS->Value());
    FHLS.Luminosite = static_cast<std::uint16_t>(EdL->Value());
    const TColor c = FHLS.VersCouleur();
    SetCouleurCourante(c);
    ChampsRGBSansEvenement(c);
    Actualiser();
}

void TVXPickColorDialog::EdRGBChange(TControl*) {
    const TColor c = Composer(EdR, EdG, EdB);
    SetCouleurCourante(c);
    FHLS = CouleurVersHLS(c);
    // Filled without events, or EdHSLChange would answer by rewriting the RGB fields the user is
    // typing in.
    ChampsHSLSansEvenement();
    Actualiser();
}

void TVXPickColorDialog::FormMouseWheel(TControl*, TShiftState, int ADelta, TPoint AMousePos,
                                        bool& AHandled) {
    for (TControl* zone :
         {static_cast<TControl*>(PanelDegradeL), static_cast<TControl*>(PanelArrow)}) {
        // The wheel position is in screen coordinates and is tested against each zone in turn;
        // elsewhere AHandled is left as it came.
        const TPoint p = zone->ScreenToClient(AMousePos);
        const TRect r = zone->ClientRect();
        if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) {
            // Goes through EdL's change event, so EdHSLChange updates the colour, the RGB fields
            // and the drawing.
            EdL->SetValue(EdL->Value() + (ADelta < 0 ? -1 : 1));
            AHandled = true;
            return;
        }
    }
}

void TVXPickColorDialog::PnlClrClick(TControl* ASender) {
    const TColor c = ASender->Color();
    // White stands for an empty slot, so clicking such a panel picks nothing.
    if (c == clWhite) return;
    SetCouleurCourante(c);
    FHLS = CouleurVersHLS(c);
    ChampsRGBSansEvenement(c);
    ChampsHSLSansEvenement();
    Actualiser();
}

void TVXPickColorDialog::PnlClr1DblClick(TControl*) {
    BtnOK->Click();
}

void TVXPickColorDialog::BtnAddPersoClick(TControl*) {
    const TColor nouvelle = GetCouleur();
    TPanneauCouleurPerso* cible = nullptr;
    // Takes the first white panel as the free slot and stops if the colour is met before it. When
    // no panel is white, the last one is overwritten, so further additions keep replacing that
    // same panel.
    for (TPanneauCouleurPerso* p : FPnlClr) {
        if (p->Color() == nouvelle) return;
        if (p->Color() == clWhite) {
            cible = p;
            break;
        }
    }
    if (cible == nullptr) cible = FPnlClr.back();
    cible->SetColor(nouvelle);
    MarquerPanneauPerso(cible, nouvelle);
}

void TVXPickColorDialog::BtnOpenPersoClick(TControl*) {
    BtnOpenPerso->SetEnabled(false);
    // Widens the form to the right edge of the arrow panel. The button is disabled as well, as
    // nothing here narrows the form again.
    SetClientSize(PanelArrow->BoundsRect().Right, ClientRect().Hauteur());
}

TVXColorDialog::TVXColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Fills the form, shows it, and copies the results back. On any answer but OK, Color and
// FCustomColors keep their values, so colours added to the panels before a cancel are dropped.
bool TVXColorDialog::Execute() {
    TCustomForm* proprietaire = VXControlsUtils::GetFormePremierPlan();
    std::unique_ptr<TVXPickColorDialog> forme(CreerVXForm<TVXPickColorDialog>(proprietaire, 1));
    forme->SetCouleurInitiale(Color);
    forme->PopupParent = proprietaire;
    forme->Position = poMainFormCenter;

    // With both options set, the form opens wide and the button stays disabled.
    if (Options.Contient(cdFullOpen)) forme->BtnOpenPerso->Click();
    if (Options.Contient(cdPreventFullOpen)) forme->BtnOpenPerso->SetEnabled(false);
    forme->BtnHelp->SetVisible(Options.Contient(cdShowHelp));

    // A system colour marks the panel of its value.
    const TColor initiale = ColorToRGB(Color);
    const std::size_t lues = std::min<std::size_t>(FCustomColors.size(), kNombreCouleursPerso);
    // Advances only when a colour is stored, so the panels fill without holes. The lines red,
    // white, red, blue fill two panels, red then blue: the panels start white, so white counts as
    // present, like the second red. At most one panel is used per line, which keeps the index in
    // range.
    int suivant = 0;
    for (std::size_t i = 0; i < lues; ++i) {
        const TColor valeur = LireLigneCouleurPerso(FCustomColors[i]);
        bool presente = false;
        for (int p = 0; p < kNombreCouleursPerso; ++p)
            if (forme->PnlClr(p)->Color() == valeur) presente = true;
        if (presente) continue;
        TPanneauCouleurPerso* panneau = forme->PnlClr(suivant++);
        panneau->SetColor(valeur);
        forme->MarquerPanneauPerso(panneau, initiale);
    }

    // Called once the colours and options are in place, so a handler sees the form as it is about
    // to be shown.
    if (OnAvantAffichage) OnAvantAffichage(forme.get());
    if (forme->ShowModal() != mrOk) return false;
    FCustomColors.clear();
    Color = forme->GetCouleur();
    for (int i = 0; i < kNombreCouleursPerso; ++i)
        FCustomColors.push_back(EcrireLigneCouleurPerso(i, forme->PnlClr(i)->Color()));
    return true;
}

}  // namespace vx
