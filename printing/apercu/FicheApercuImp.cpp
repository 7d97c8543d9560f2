/*
 * Builds and runs the preview window of a report: a toolbar, a thumbnail list, a scrollable page
 * and the buttons that launch the output. The caller hands over the report and the kind of target,
 * then shows the window modally; AvantAjustement restores size and zoom and shows page 1. Page
 * commands go through AfficherPage to RendrePage, which redraws FImage and brings the list,
 * entries, buttons and scroll bars into line with FPageCourante and FZoom. What it writes back to
 * those controls is kept from firing their commands, so one rendering does not start another.
 * DoClose stores zoom and position for the report's orientation.
 */
#include "printing/apercu/FicheApercuImp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/impression/FicheApercuImpConfiguration.h"
#include "foundation/text/ConversionsTexte.h"
#include "mail/ecrans/DemandeParametresInternet.h"
#include "printing/blocs/ImpressionUtil.h"
#include "printing/dessin/DessinImp.h"
#include "printing/rapport/CibleMaileva.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Touches.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurMiniatures = 150;
constexpr int kHauteurLibelle = 18;
constexpr int kHauteurPaletteBouton = 34;
constexpr int kLargeurBouton = 96;
constexpr int kLargeurEdit = 52;
constexpr int kBordPage = 10;
constexpr int kBandeFond = 10;
constexpr int kMargeMiniature = 5;
constexpr int kPlumeMiniature = 4;
// In percentage points. The zoom commands move by this step, and AfficherPage lowers the zoom by
// it when memory runs out.
constexpr int kPasZoom = 20;
// The most sheets a letter may have for the service to print its address
// in the envelope frame of its first page.
constexpr int kFeuillesMaxCadre = 5;

// The zoom entry's bounds and step.
constexpr double kPasEditZoom = 5;

// The rendered page: the form keeps the bitmap, this control shows it and
// hands the mouse over.
class TImageApercu : public TCustomControl {
public:
    TImageApercu(TComponent* AOwner, TFicheApercuImp& AFiche)
        : TCustomControl(AOwner), FFiche(AFiche) {}

protected:
    // Draws the bitmap unscaled from the corner, which is why RendrePage gives this control
    // exactly the bitmap's size.
    void Paint() override { Canvas()->Draw(0, 0, FFiche.ImagePage()); }
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override {
        TCustomControl::MouseDown(AButton, AShift, X, Y);
        // Screen coordinates, because scrolling moves this control under the pointer: client
        // coordinates would shift with it and falsify the distance dragged.
        const TPoint p = ClientToScreen({X, Y});
        FFiche.Image1MouseDown(p.X, p.Y);
    }
    void MouseMove(TShiftState AShift, int X, int Y) override {
        TCustomControl::MouseMove(AShift, X, Y);
        const TPoint p = ClientToScreen({X, Y});
        FFiche.Image1MouseMove(p.X, p.Y);
    }
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override {
        TCustomControl::MouseUp(AButton, AShift, X, Y);
        FFiche.Image1MouseUp();
    }

private:
    TFicheApercuImp& FFiche;
};

// The converter of the pages shown: the report's while its preview pages
// live; else one at the default resolution, so that a page is still drawn
// at its size.
const TConvertisseurUnitesImp& Convertisseur() {
    // Built once, at the first call. The choice on the next line is made again on each call, so
    // callers follow a change of ConvertisseurUnitesCourant.
    static const TConvertisseurUnitesImp parDefaut(ghcManuel);
    return ConvertisseurUnitesCourant != nullptr ? *ConvertisseurUnitesCourant : parDefaut;
}

// AMin must not exceed AMax, as std::clamp requires.
int Borner(int AValeur, int AMin, int AMax) {
    return std::clamp(AValeur, AMin, AMax);
}

// Negative amounts shrink the rectangle instead; DessinerCadreMaileva relies on this for its inner
// box.
TRect Agrandi(const TRect& ARect, int ADx, int ADy) {
    return {ARect.Left - ADx, ARect.Top - ADy, ARect.Right + ADx, ARect.Bottom + ADy};
}

}  // namespace

TFicheApercuImp::TFicheApercuImp(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(ChainesImpression_RS_ImpressionTitreFiche), 1),
      FBitmapMiniature(std::make_unique<TBitmap>()),
      FImage(std::make_unique<TBitmap>()) {
    // Both bitmaps exist by now, as members are initialised before the body runs; painting and the
    // thumbnail callback use them without a null test.
    CreerComposants();
}

// Defined here, where TBitmap is a complete type, as the unique_ptr members need to delete their
// bitmaps.
TFicheApercuImp::~TFicheApercuImp() = default;

// Makes a 22 by 22 button whose picture is a character of the glyph font. The caller still has to
// attach OnClick and place the button, by alignment or through PaletteOutil.
TVXFlatBoutonImage* TFicheApercuImp::CreerBouton(const char16_t* ANom, TypeCodeChar AGlyphe,
                                                 const ChaineRessource& AHint,
                                                 TWinControl* AParent) {
    auto* bouton = new TVXFlatBoutonImage(this);
    bouton->SetName(ANom);
    bouton->SetParent(AParent);
    bouton->SetCaractereOrnafont(AGlyphe, clDefault);
    bouton->Hint = ChargerChaineRessource(AHint);
    bouton->ShowHint = true;
    bouton->SetBounds(0, 0, 22, 22);
    return bouton;
}

void TFicheApercuImp::CreerComposants() {
    SetResizeable(true);
    SetMaximiser(true);
    // A starting size only: AvantAjustement replaces it once the report's orientation and the main
    // window's size are known.
    SetClientSize(kLargeurMaxPortrait, kHauteurMaxPortrait);

    CreerBarreOutils();

    PaletteBouton = new TVXSkinPanel(this);
    PaletteBouton->SetName(u"PaletteBouton");
    PaletteBouton->SetParent(this);
    PaletteBouton->SetHeight(kHauteurPaletteBouton);
    PaletteBouton->SetAlign(alBottom);
    PaletteBouton->SetPadding({4, 4, 4, 4});
    // Right-aligned controls line up from the right edge in the order of
    // their left edges: "Fermer" rightmost, then the run command and its
    // page-range tool.
    BoutonOutilImpression = CreerBouton(u"BoutonOutilImpression", 0xF0AD,
                                        ChainesImpression_RS_Configurer, PaletteBouton);
    BoutonOutilImpression->SetLeft(0);
    BoutonOutilImpression->SetAlign(alRight);
    BoutonOutilImpression->OnClick = [this](TControl*) { BoutonOutilImpressionClick(); };
    BoutonImprimer = new TVXButton(PaletteBouton);
    BoutonImprimer->SetName(u"BoutonImprimer");
    BoutonImprimer->SetParent(PaletteBouton);
    BoutonImprimer->SetCaption(ChargerChaineRessource(ChainesImpression_RS_Imprimer));
    BoutonImprimer->SetWidth(kLargeurBouton);
    BoutonImprimer->SetLeft(30);
    BoutonImprimer->SetMargins({6, 0, 6, 0});
    BoutonImprimer->SetAlignWithMargins(true);
    BoutonImprimer->SetAlign(alRight);
    BoutonImprimer->OnClick = [this](TControl*) { BoutonApercuOuImprimerClick(); };
    BoutonFermer = new TVXButton(PaletteBouton);
    BoutonFermer->SetName(u"BoutonFermer");
    BoutonFermer->SetParent(PaletteBouton);
    BoutonFermer->SetCaption(ChargerChaineRessource(ChainesImpression_RS_Fermer));
    BoutonFermer->SetWidth(kLargeurBouton);
    BoutonFermer->SetLeft(200);
    BoutonFermer->SetAlign(alRight);
    BoutonFermer->Cancel = true;
    BoutonFermer->OnClick = [this](TControl*) { Close(); };

    auto* panneauMiniatures = new TVXSkinPanel(this);
    panneauMiniatures->SetName(u"PanneauMiniatures");
    panneauMiniatures->SetParent(this);
    panneauMiniatures->SetWidth(kLargeurMiniatures);
    panneauMiniatures->SetAlign(alLeft);
    LblZoomMiniatures = new TVXLabel(panneauMiniatures);
    LblZoomMiniatures->SetName(u"LblZoomMiniatures");
    LblZoomMiniatures->SetParent(panneauMiniatures);
    // The whole width, so that the text stays centred at any DPI.
    LblZoomMiniatures->SetAutoSize(false);
    LblZoomMiniatures->SetHeight(kHauteurLibelle);
    LblZoomMiniatures->SetAlign(alTop);
    LblZoomMiniatures->SetAlignment(taCenter);
    LblPageMiniatures = new TVXLabel(panneauMiniatures);
    LblPageMiniatures->SetName(u"LblPageMiniatures");
    LblPageMiniatures->SetParent(panneauMiniatures);
    // Puts this label below the zoom label before both are aligned to the top, so that they stack
    // with the zoom first and the page second.
    LblPageMiniatures->SetTop(40);
    // The whole width, so that the text stays centred at any DPI.
    LblPageMiniatures->SetAutoSize(false);
    LblPageMiniatures->SetHeight(kHauteurLibelle);
    LblPageMiniatures->SetAlign(alTop);
    LblPageMiniatures->SetAlignment(taCenter);
    ListeMiniatures = new TVXSkinListe(panneauMiniatures);
    ListeMiniatures->SetName(u"ListeMiniatures");
    ListeMiniatures->SetParent(panneauMiniatures);
    ListeMiniatures->SetAlign(alClient);
    TVelmontListe* grille = ListeMiniatures->Grille();
    // With no fixed rows the draw callback counts cells from 0, and DessinerMiniature turns row 0
    // into page 1. Adding a header row here would shift the page numbers.
    grille->SetFixedRows(0);
    grille->SetFixedCols(0);
    grille->SetColCount(1);
    // Empty until RendrePage sets one row per page.
    grille->SetRowCount(0);
    ListeMiniatures->OnDrawCell = [this](TComponent*, std::int32_t, std::int32_t ARow,
                                         const TRect& ARect, TListKlxDrawState) {
        // Without a drawing canvas the cell is skipped.
        if (TCanvas* canvas = ListeMiniatures->Grille()->GetCanvasDessin())
            DessinerMiniature(*canvas, ARow, ARect);
    };
    // RendrePage clears and sets the selection itself. The flag keeps those changes from coming
    // back here as a user's choice and rendering the page again.
    ListeMiniatures->SurSelection = [this](TControl*) {
        if (!FActualisationMiniatures) ListeMiniaturesSelection();
    };

    SBApercu = new TVXScrollBox(this);
    SBApercu->SetName(u"SBApercu");
    SBApercu->SetParent(this);
    SBApercu->SetAlign(alClient);
    // The scroll ranges come from RendrePage, which sets them to the bitmap's size.
    SBApercu->AutoScroll = false;
    SBApercu->DefilementMolette = false;
    Image1 = new TImageApercu(SBApercu, *this);
    Image1->SetName(u"Image1");
    Image1->SetParent(SBApercu);
    // A new size centres the page again (thumbnails kept).
    SBApercu->OnResize = [this](TControl*) {
        // The layout can resize the box before a page has been shown; there is nothing to redraw
        // then.
        if (FPageCourante > 0) Redessiner();
    };
    SBApercu->SetColor(VXJeuxCouleurs::CouleurFond());
}

// Creates the navigation and zoom controls first, then hands them to PaletteOutil in the order
// they are to appear. The entries get their bounds before their OnChange, so setting the bounds
// cannot call the handler.
void TFicheApercuImp::CreerBarreOutils() {
    PaletteOutil = new TVXPanelTitre(this);
    PaletteOutil->SetName(u"PaletteOutil");
    PaletteOutil->SetParent(this);
    PaletteOutil->SetAlign(alTop);

    BoutonPremierePage = CreerBouton(u"BoutonPremierePage", 0xF060,
                                     ChainesImpression_RS_BoutonPremierePage, PaletteOutil);
    BoutonPremierePage->OnClick = [this](TControl*) { BoutonPremierePageClick(); };
    BoutonPagePrec =
        CreerBouton(u"BoutonPagePrec", 0xE9A9, ChainesImpression_RS_BoutonPagePrec, PaletteOutil);
    BoutonPagePrec->OnClick = [this](TControl*) { BoutonPagePrecClick(); };
    LblPage = new TVXLabel(PaletteOutil);
    LblPage->SetName(u"LblPage");
    LblPage->SetParent(PaletteOutil);
    LblPage->SetCaption(ChargerChaineRessource(ChainesImpression_RS_Page));
    EditPage = new TVXNumericEdit(PaletteOutil);
    EditPage->SetName(u"EditPage");
    EditPage->SetParent(PaletteOutil);
    EditPage->SetWidth(kLargeurEdit);
    EditPage->SetMinValue(1);
    // Provisional: AffecterRapport raises it to the report's page count.
    EditPage->SetMaxValue(1);
    EditPage->OnChange = [this](TControl*) { EditPageChange(); };
    BoutonPageSuiv =
        CreerBouton(u"BoutonPageSuiv", 0xE9A8, ChainesImpression_RS_BoutonPageSuiv, PaletteOutil);
    BoutonPageSuiv->OnClick = [this](TControl*) { BoutonPageSuivClick(); };
    BoutonDernierePage = CreerBouton(u"BoutonDernierePage", 0xF061,
                                     ChainesImpression_RS_BoutonDernierePage, PaletteOutil);
    BoutonDernierePage->OnClick = [this](TControl*) { BoutonDernierePageClick(); };
    BoutonZoomAjuste = CreerBouton(u"BoutonZoomAjuste", 0xF0B2,
                                   ChainesImpression_RS_BoutonZoomAjuste, PaletteOutil);
    BoutonZoomAjuste->OnClick = [this](TControl*) { BoutonZoomAjusteClick(); };
    BoutonZoom100 =
        CreerBouton(u"BoutonZoom100", 0xE9A7, ChainesImpression_RS_BoutonZoom100, PaletteOutil);
    BoutonZoom100->OnClick = [this](TControl*) { BoutonZoom100Click(); };
    BoutonZoomLargeur = CreerBouton(u"BoutonZoomLargeur", 0xF07E,
                                    ChainesImpression_RS_BoutonZoomLargeur, PaletteOutil);
    BoutonZoomLargeur->OnClick = [this](TControl*) { BoutonZoomLargeurClick(); };
    BoutonZoomMoins =
        CreerBouton(u"BoutonZoomMoins", 0xF010, ChainesImpression_RS_BoutonZoomMoins, PaletteOutil);
    BoutonZoomMoins->OnClick = [this](TControl*) { BoutonZoomMoinsClick(); };
    EditZoom = new TVXNumericEdit(PaletteOutil);
    EditZoom->SetName(u"EditZoom");
    EditZoom->SetParent(PaletteOutil);
    EditZoom->SetWidth(kLargeurEdit);
    EditZoom->SetMinValue(kZoomMin);
    EditZoom->SetMaxValue(kZoomMax);
    EditZoom->Increment = kPasEditZoom;
    EditZoom->SetUnitText(u"%");
    EditZoom->OnChange = [this](TControl*) { EditZoomChange(); };
    BoutonZoomPlus =
        CreerBouton(u"BoutonZoomPlus", 0xF00E, ChainesImpression_RS_BoutonZoomPlus, PaletteOutil);
    BoutonZoomPlus->OnClick = [this](TControl*) { BoutonZoomPlusClick(); };
    // The mode buttons stay pressed while their mode applies.
    for (TVXFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) {
        // One group with all-up allowed: pressing one mode releases the others, and RelacherModes
        // can leave all three up when the zoom no longer comes from a mode.
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }

    PaletteOutil->AjouterControle(BoutonPremierePage, 0, 0);
    PaletteOutil->AjouterControle(BoutonPagePrec, 0, 0);
    PaletteOutil->AjouterControle(LblPage, 0, 5);
    PaletteOutil->AjouterControle(EditPage, 0, 5);
    PaletteOutil->AjouterControle(BoutonPageSuiv, 0, 0);
    PaletteOutil->AjouterControle(BoutonDernierePage, 0, 0);
    PaletteOutil->AjouterSeparateur(0);
    PaletteOutil->AjouterControle(BoutonZoomAjuste, 0, 0);
    PaletteOutil->AjouterControle(BoutonZoom100, 0, 0);
    PaletteOutil->AjouterControle(BoutonZoomLargeur, 0, 0);
    PaletteOutil->AjouterControle(BoutonZoomMoins, 0, 10);
    PaletteOutil->AjouterControle(EditZoom, 0, 5);
    PaletteOutil->AjouterControle(BoutonZoomPlus, 0, 0);
}

// --- Interface ------------------------------------------------------------------

void TFicheApercuImp::AffecterRapport(TRapport* ARapport) {
    EditPage->SetMinValue(1);
    int derniere = 1;
    // A null report, or one without pages, is not taken: FRapport keeps the value it had. The
    // report is used until the window has closed, since DoClose writes to its options, so the
    // caller must keep it alive that long.
    if (ARapport != nullptr && ARapport->NombrePages() > 0) {
        FRapport = ARapport;
        // The run covers the document to its end unless BoutonOutilImpressionClick narrows the
        // range.
        FDernierePageImpression = ARapport->NombrePages();
        derniere = FDernierePageImpression;
    }
    EditPage->SetMaxValue(derniere);
}

// Sets the window title and the run button's text for the target. Call it before showing the form:
// AvantAjustement reads FTypeCible to decide whether the page-range tool appears. A kind not
// listed in the switch is stored but leaves the texts as they were.
void TFicheApercuImp::AffecterTypeCible(TypeCibleRapport ATypeCible) {
    FTypeCible = ATypeCible;
    const auto legender = [this](const ChaineRessource& ATitre, const ChaineRessource& ABouton) {
        SetCaption(ChargerChaineRessource(ATitre));
        BoutonImprimer->SetCaption(ChargerChaineRessource(ABouton));
    };
    switch (ATypeCible) {
        case impCibleImprimante:
            legender(ChainesImpression_RS_ImpressionTitreFiche, ChainesImpression_RS_Imprimer);
            BoutonImprimer->Hint = ChargerChaineRessource(ChainesImpression_RS_Imprimer);
            break;
        case impCibleMail:
            legender(ChainesImpression_RS_ImpressionTitreFiche,
                     ChainesImpression_RS_ImprimerMailer);
            break;
        // A PDF and a publication share their texts, but BoutonApercuOuImprimerClick treats them
        // differently: the PDF run gets a page range, the publication does not.
        case impCiblePDF:
        case impCiblePublication:
            legender(ChainesImpression_RS_PublicationTitreFiche, ChainesImpression_RS_Publier);
            break;
        case impCibleMaileva:
            legender(ChainesImpression_RS_PublicationTitreFiche, ChainesImpression_RS_Envoyer);
            break;
        default:
            break;
    }
}

// Without a report the user gets a message and the answer is false, with no window opened.
// Otherwise the call blocks until the window closes.
bool TFicheApercuImp::AfficherApercu() {
    if (FRapport == nullptr) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(FicheImp_Apercu_RS_ErreurAffichageApercu),
            ChargerChaineRessource(FicheImp_Apercu_RS_TitreApercuImpossible));
        return false;
    }
    return ShowModal() == mrOk;
}

// Portrait when there is no report. The answer selects the window proportions, the stored position
// and the stored zoom, so AvantAjustement and DoClose must both use it.
TPrinterOrientation TFicheApercuImp::Orientation() const {
    return FRapport != nullptr ? FRapport->Options().Orientation : poPortrait;
}

// 0 without a report, which makes AfficherPage refuse any page number, since none lies between 1
// and 0.
int TFicheApercuImp::DernierePage() const {
    return FRapport != nullptr ? FRapport->NombrePages() : 0;
}

TPoint TFicheApercuImp::PositionImage() const {
    return {Image1->Left(), Image1->Top()};
}

// --- Showing and closing ----------------------------------------------------------

void TFicheApercuImp::AvantAjustement() {
    TVXSkinForm::AvantAjustement();
    if (FRapport == nullptr) return;
    const bool paysage = Orientation() == poLandscape;
    // The default size is a share of the main window, capped at a maximum for the orientation. It
    // is set before RestaurerPosition so that a stored position can replace it.
    if (TCustomForm* principale = FichePrincipale(); principale != nullptr && principale != this) {
        const double part = paysage ? kPartPaysage : kPartPortrait;
        const int largeur = std::min(static_cast<int>(std::floor(principale->Width() * part)),
                                     paysage ? kLargeurMaxPaysage : kLargeurMaxPortrait);
        const int hauteur = std::min(static_cast<int>(std::floor(principale->Height() * part)),
                                     paysage ? kHauteurMaxPaysage : kHauteurMaxPortrait);
        SetBounds(Left(), Top(), largeur, hauteur);
    }
    // This path and the orientation suffix must match those in DoClose, or the position saved
    // there is not found here.
    const String chemin[] = {kCheminPositionApercu};
    RestaurerPosition(*this, chemin, paysage ? kSuffixeApercuPaysage : kSuffixeApercuPortrait,
                      kModeTailleFiche);

    // A report that forbids output can still be viewed: the run command and the range tool are
    // disabled, while navigation and zoom keep working.
    const bool sortie = !FRapport->Options().InterdireSortie;
    BoutonImprimer->SetEnabled(sortie);
    BoutonOutilImpression->SetEnabled(sortie);
    // The range tool is shown only for a printer run whose printer target exists and does not make
    // one document per resource.
    bool outil = false;
    if (FTypeCible == impCibleImprimante) {
        if (const TCibleRapport* cible =
                FRapport->ListeCibles().GetCibleRapport(impCibleImprimante))
            outil = !cible->Options().UnDocumentParRessource;
    }
    BoutonOutilImpression->SetVisible(outil);
    // Clamped because the zoom comes from stored options and the rest of the form counts on FZoom
    // lying between kZoomMin and kZoomMax. It must be set before the first page is shown, which is
    // drawn at this zoom.
    FZoom = Borner(FRapport->Options().GetZoomApercu(Orientation()), kZoomMin, kZoomMax);
    // The first rendering: it also fills the thumbnail list and sets the state of the buttons.
    BoutonPremierePageClick();
}

void TFicheApercuImp::DoClose(TCloseAction& AAction) {
    TVXSkinForm::DoClose(AAction);
    if (FRapport == nullptr) return;
    // Kept separately for portrait and landscape, and read back by AvantAjustement. It is the zoom
    // last used, including one that AfficherPage lowered for lack of memory.
    FRapport->Options().SetZoomApercu(Orientation(), FZoom);
    const String chemin[] = {kCheminPositionApercu};
    SauvegarderPosition(
        *this, chemin,
        Orientation() == poLandscape ? kSuffixeApercuPaysage : kSuffixeApercuPortrait);
}

// --- Commands -------------------------------------------------------------------

void TFicheApercuImp::BoutonPremierePageClick() {
    // The second argument asks RendrePage to move the thumbnail selection to the page too. The
    // navigation commands pass true; a click in the list itself passes false.
    AfficherPage(1, true);
}

void TFicheApercuImp::BoutonPagePrecClick() {
    // On page 1 nothing happens. The test is needed although the button is disabled there, since
    // the mouse wheel over the thumbnails calls this method as well.
    if (FPageCourante > 1) AfficherPage(FPageCourante - 1, true);
}

void TFicheApercuImp::BoutonPageSuivClick() {
    if (FPageCourante < DernierePage()) AfficherPage(FPageCourante + 1, true);
}

void TFicheApercuImp::BoutonDernierePageClick() {
    // Without a report this asks for page 0, which AfficherPage ignores.
    AfficherPage(DernierePage(), true);
}

void TFicheApercuImp::EditPageChange() {
    const int page = static_cast<int>(EditPage->Value());
    // A value equal to the page shown would only redraw it. A number outside the document is
    // turned away by AfficherPage, which leaves the current page in place.
    if (page != FPageCourante) AfficherPage(page, true);
}

void TFicheApercuImp::ListeMiniaturesSelection() {
    // Clearing the selection may also count as a change of selection, and then there is no row to
    // read.
    if (ListeMiniatures->GetNombreSelections() < 1) return;
    // The selected row's number is the page number, as both count from 1. The list already has the
    // right selection, so it is left alone.
    AfficherPage(static_cast<int>(ListeMiniatures->GetLigneSelectionnee(1)), false);
}

void TFicheApercuImp::RelacherModes() {
    for (TVXFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur})
        b->SetDownSansEvenement(false);
}

void TFicheApercuImp::BoutonZoomPlusClick() {
    RelacherModes();
    // Less than a full step from the top, the zoom goes straight to kZoomMax instead of past it.
    // Elsewhere it moves by 20: 90 becomes 110.
    FZoom = FZoom > kZoomMax - kPasZoom ? kZoomMax : FZoom + kPasZoom;
    Redessiner();
}

void TFicheApercuImp::BoutonZoomMoinsClick() {
    RelacherModes();
    // The mirror of BoutonZoomPlusClick: less than a full step above kZoomMin, the zoom stops at
    // kZoomMin.
    FZoom = FZoom < kZoomMin + kPasZoom ? kZoomMin : FZoom - kPasZoom;
    Redessiner();
}

void TFicheApercuImp::BoutonZoom100Click() {
    // Releases the three modes before pressing one, so the buttons end in the right state whether
    // the command came from a click or from code.
    RelacherModes();
    BoutonZoom100->SetDownSansEvenement(true);
    FZoom = 100;
    Redessiner();
}

void TFicheApercuImp::BoutonZoomAjusteClick() {
    RelacherModes();
    BoutonZoomAjuste->SetDownSansEvenement(true);
    // Measured on the current page and the present size of the scroll box, hence before the
    // redraw.
    FZoom = ZoomAjuste();
    Redessiner();
}

void TFicheApercuImp::BoutonZoomLargeurClick() {
    RelacherModes();
    BoutonZoomLargeur->SetDownSansEvenement(true);
    FZoom = ZoomLargeur();
    Redessiner();
}

void TFicheApercuImp::EditZoomChange() {
    const int zoom = static_cast<int>(EditZoom->Value());
    // An unchanged zoom returns before RelacherModes, so a mode button that is pressed stays
    // pressed. The cast above drops decimals: 99.6 counts as 99.
    if (zoom == FZoom) return;
    RelacherModes();
    // Clamped here as well, so that FZoom stays in range whatever the entry delivers.
    FZoom = Borner(zoom, kZoomMin, kZoomMax);
    Redessiner();
}

void TFicheApercuImp::KeyDown(WORD& AKey, TShiftState AShift) {
    // VK_ADD and VK_SUBTRACT are the numeric keypad's plus and minus; other keys go on to the base
    // form.
    if ((AShift & ssCtrl) != 0 && (AKey == VK_ADD || AKey == VK_SUBTRACT)) {
        if (AKey == VK_ADD)
            BoutonZoomPlusClick();
        else
            BoutonZoomMoinsClick();
        // A zeroed key counts as used, so it is not handled a second time.
        AKey = 0;
        return;
    }
    TVXSkinForm::KeyDown(AKey, AShift);
}

bool TFicheApercuImp::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    // Ctrl is tested first, so Ctrl with the wheel zooms wherever the pointer is, the thumbnails
    // included.
    if ((AShift & ssCtrl) != 0) {
        if (ADelta > 0)
            BoutonZoomPlusClick();
        else
            BoutonZoomMoinsClick();
        return true;
    }
    // The wheel position is in screen coordinates and must be converted before it is compared with
    // the list. The test is half open: for a list 150 wide, x from 0 to 149 is inside.
    const TPoint p = ListeMiniatures->ScreenToClient(APoint);
    if (p.X >= 0 && p.Y >= 0 && p.X < ListeMiniatures->Width() && p.Y < ListeMiniatures->Height()) {
        // Over the thumbnails the wheel turns pages, one per call, rather than scrolling the list;
        // rolling up goes back.
        if (ADelta > 0)
            BoutonPagePrecClick();
        else
            BoutonPageSuivClick();
        return true;
    }
    return TVXSkinForm::DoMouseWheel(AShift, ADelta, APoint);
}

// --- Running the target ----------------------------------------------------------

void TFicheApercuImp::BoutonApercuOuImprimerClick() {
    if (FRapport == nullptr) return;
    // Checked before anything is prepared or shown, so that missing mail settings leave the
    // preview as it was.
    if (FTypeCible == impCibleMail && !TUtilitaireMailSMTP::VerificationParamSMTP()) return;
    // Must come before Lancer, which generates the output from the target prepared here.
    if (TCibleRapport* cible = FRapport->CibleCourante()) cible->PreparerGeneration();
    FRapport->AfficherProgression();
    try {
        // Mail and publication give up the preview pages and run without a page range. The other
        // targets keep the pages and print from FPremierePageImpression to
        // FDernierePageImpression.
        if (FTypeCible == impCibleMail || FTypeCible == impCiblePublication)
            FRapport->LibererApercu();
        else
            FRapport->SetRangePage(FPremierePageImpression, FDernierePageImpression);
        // A run that answers false closes the window as cancelled. After a successful run the
        // window stays open, as no modal result is set.
        if (!FRapport->Lancer()) SetModalResult(mrCancel);
    } catch (const std::exception& e) {
        // The progress display is hidden before a possible rethrow, so it does not stay on screen
        // while the exception travels up. Traiter tells whether it has dealt with the error; if
        // not, the bare throw passes on the same exception with its type intact.
        SetModalResult(mrCancel);
        FRapport->MasquerProgression();
        if (!TExceptionImpression::Traiter(e)) throw;
        return;
    }
    FRapport->MasquerProgression();
}

void TFicheApercuImp::BoutonOutilImpressionClick() {
    if (FRapport == nullptr) return;
    TCibleRapport* cible = FRapport->ListeCibles().GetCibleRapport(impCibleImprimante);
    if (cible == nullptr) return;
    // Copies are the printer options'; a printer slot holding another kind
    // of target prints one copy.
    auto* options = dynamic_cast<TOptionsCibleImprimante*>(&cible->Options());
    // The count at opening, kept to see afterwards whether the user changed it.
    const int copies = options != nullptr ? options->NbCopies : 1;
    std::unique_ptr<TFicheApercuImpConfiguration> fiche(
        CreerVXForm<TFicheApercuImpConfiguration>(this));
    fiche->Document().FNombrePage = DernierePage();
    fiche->Document().FPageCourante = FPageCourante;
    fiche->Document().FNombreCopie = copies;
    fiche->ShowModal();
    // The answers are copied out now because the dialog and its document are destroyed below,
    // before printing starts.
    const bool imprimer = fiche->Document().FImprimerDepuisConfig;
    // Taken whether or not printing was asked for from the dialog, so the range also applies to a
    // later click on BoutonImprimer.
    FPremierePageImpression = fiche->Document().FPremierePage;
    FDernierePageImpression = fiche->Document().FDernierePage;
    // The target is prepared again only when the count differs: going from 1 to 3 stores 3 and
    // prepares, leaving it at 1 does neither.
    if (options != nullptr && fiche->Document().FNombreCopie != copies) {
        options->NbCopies = fiche->Document().FNombreCopie;
        cible->PreparerGeneration();
    }
    // Closes the dialog for good before the run, so it is not left behind the progress display.
    fiche.reset();
    if (imprimer) {
        // The preview closes after the run, whether Lancer succeeded or not. An exception that the
        // run rethrows skips the Close.
        BoutonApercuOuImprimerClick();
        Close();
    }
}

// --- Rendering ---------------------------------------------------------------------

TPoint TFicheApercuImp::MargesEcran() const {
    // The unprintable border in screen pixels, or nothing when there is no current target. Only
    // the left and top margins are read; the callers use them for the right and bottom as well.
    if (FRapport == nullptr || FRapport->CibleCourante() == nullptr) return {0, 0};
    const TMarges& marges = FRapport->CibleCourante()->Options().MargesNonImprimable;
    const TConvertisseurUnitesImp& c = Convertisseur();
    return {c.PixelsEnPixelsEcranX(marges.GaucheEnPixels()),
            c.PixelsEnPixelsEcranY(marges.HautEnPixels())};
}

TSize TFicheApercuImp::TaillePageCentiemes(int ANum) const {
    const TMetafile* page = FRapport != nullptr ? FRapport->GetPageApercu(ANum) : nullptr;
    // {0, 0} stands for a page that is not there. The zoom methods test for it, as they divide by
    // these sizes.
    if (page == nullptr) return {0, 0};
    const TConvertisseurUnitesImp& c = Convertisseur();
    // Tenths of millimetres to hundredths.
    return {static_cast<int>(std::lround(c.PixelsEnMillimetresX(page->Width()) * 10)),
            static_cast<int>(std::lround(c.PixelsEnMillimetresY(page->Height()) * 10))};
}

// Finds the zoom at which both width and height of the current page fit the scroll box. The room
// is in millimetres and the page in hundredths: 105 mm of room for a page of 21000 gives 10500 /
// 21000 * 100 = 50, and 49 after the subtraction below. Without a page the zoom stays as it is.
int TFicheApercuImp::ZoomAjuste() const {
    const TSize page = TaillePageCentiemes(FPageCourante);
    if (page.cx <= 0 || page.cy <= 0) return FZoom;
    const TPoint m = MargesEcran();
    const TConvertisseurUnitesImp& c = Convertisseur();
    const double largeur = c.PixelsEcranXEnMillimetres(SBApercu->ClientWidth() - 2 * m.X - 1);
    const double hauteur = c.PixelsEcranYEnMillimetres(SBApercu->ClientHeight() - 2 * m.Y - 1);
    const int z = static_cast<int>(
        std::floor(std::min(hauteur * 100 / page.cy, largeur * 100 / page.cx) * 100));
    // A box smaller than its margins gives a negative result, which the clamp raises to kZoomMin.
    return Borner(z - 1, kZoomMin, kZoomMax);
}

// Same calculation as ZoomAjuste on the width alone; the page may then be taller than the box and
// is reached by scrolling.
int TFicheApercuImp::ZoomLargeur() const {
    const TSize page = TaillePageCentiemes(FPageCourante);
    if (page.cx <= 0) return FZoom;
    const TPoint m = MargesEcran();
    const double largeur =
        Convertisseur().PixelsEcranXEnMillimetres(SBApercu->ClientWidth() - 2 * m.X - 1);
    const int z = static_cast<int>(std::floor(largeur * 100 / page.cx * 100));
    return Borner(z - 1, kZoomMin, kZoomMax);
}

void TFicheApercuImp::AfficherPage(int ANum, bool AActualiserMiniatures) {
    // The one gate to RendrePage, which dereferences the report and the page without testing them.
    // A refused number changes nothing on screen.
    if (FRapport == nullptr || ANum < 1 || ANum > DernierePage()) return;
    if (FRapport->GetPageApercu(ANum) == nullptr) return;
    for (;;) {
        try {
            // A rendering can simply be started over, because RendrePage works out its sizes again
            // from FZoom each time.
            RendrePage(ANum, AActualiserMiniatures);
            return;
        } catch (const std::bad_alloc&) {
            // A bitmap too large for the memory left: a smaller zoom.
            if (FZoom <= kZoomMin) throw;
            // Each failure takes off 20, so 150 is followed by 130, then 110. The zoom cannot pass
            // kZoomMin, where the next failure is rethrown, so the loop ends.
            FZoom = std::max<int>(kZoomMin, FZoom - kPasZoom);
        }
    }
}

// Draws page ANum into FImage at FZoom, then updates the controls around it. Call it through
// AfficherPage, which makes sure that the report and the page exist.
void TFicheApercuImp::RendrePage(int ANum, bool AActualiserMiniatures) {
    const TMetafile& page = *FRapport->GetPageApercu(ANum);
    const TConvertisseurUnitesImp& c = Convertisseur();
    const int b = VXDPI::ValeurSelonDPI(kBordPage);
    const TSize taille = TaillePageCentiemes(ANum);
    const bool maileva = FRapport->TypeCibleCourante() == impCibleMaileva;
    // For this target the page is taken as the whole sheet, so no unprintable border is added and
    // page and paper coincide.
    const TPoint m = maileva ? TPoint{0, 0} : MargesEcran();
    // Hundredths of a millimetre times a percentage, hence the 10000: a width of 21000 at 50 %
    // gives 105 mm, then converted to screen pixels.
    TRect rect{b, b, b + c.MillimetresEnPixelsEcranX(taille.cx / 10000.0 * FZoom),
               b + c.MillimetresEnPixelsEcranY(taille.cy / 10000.0 * FZoom)};
    rect = {rect.Left + m.X, rect.Top + m.Y, rect.Right + m.X, rect.Bottom + m.Y};
    // Set before any drawing: DessinerCadreMaileva places its frame from FRectPage, and
    // DessinerMiniature highlights FPageCourante.
    FPageCourante = ANum;
    FRectPage = rect;
    // The page area plus the unprintable border around it. With b = 10, a margin of 5 and a page
    // 400 wide, the page runs from 15 to 415, the paper from 10 to 420, and the bitmap is 430
    // wide.
    const TRect papier = Agrandi(rect, m.X, m.Y);

    // Beyond kCoteMaxBitmap the page is cut off at the right or bottom rather than given a larger
    // bitmap.
    const int largeur = std::min(papier.Right + b, kCoteMaxBitmap);
    const int hauteur = std::min(papier.Bottom + b, kCoteMaxBitmap);
    // Can run out of memory at a high zoom; AfficherPage catches that and tries again smaller.
    FImage->SetSize(largeur, hauteur);
    const int boiteL = SBApercu->ClientWidth(), boiteH = SBApercu->ClientHeight();
    // A bitmap smaller than the box is centred: 430 in a box of 800 starts at 185. A larger one
    // starts at 0 and scrolls.
    const int gauche = largeur < boiteL ? (boiteL - largeur) / 2 : 0;
    const int haut = hauteur < boiteH ? (boiteH - hauteur) / 2 : 0;
    Image1->SetBounds(gauche, haut, largeur, hauteur);

    TCanvas& canvas = FImage->Canvas();
    const TColor fond = VXJeuxCouleurs::CouleurFond();
    const bool trace = FRapport->Options().DebugTrace;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = fond;
    canvas.FillRect({0, 0, largeur, hauteur});
    if (trace) {
        canvas.Brush.Color = clSilver;
        canvas.FrameRect({0, 0, largeur, hauteur});
    }
    canvas.Brush.Color = clWindow;
    // The paper goes down first, because the metafile draws only its own marks and leaves the rest
    // as it finds it.
    canvas.FillRect(papier);
    canvas.StretchDraw(rect, page);

    // The service's address frame belongs on the first page of a letter. The report may hold
    // several documents, so the loop looks for the one that starts at ANum.
    if (maileva && Orientation() == poPortrait) {
        if (auto* cible = dynamic_cast<TCibleRapportMailEva*>(FRapport->CibleCourante());
            cible != nullptr && cible->EstModeMaileva() && !cible->SansCadreEnveloppe()) {
            for (std::int32_t i = 0; i < cible->Documents().Count(); ++i) {
                const TDocument& d = *cible->Documents().GetValeur(i);
                // An empty document has no first or last page to read.
                if (d.Pages().IsEmpty()) continue;
                const int premiere = d.Pages()[0].FNumeroPage;
                const int derniereDoc = d.Pages()[-1].FNumeroPage;
                if (premiere == ANum) {
                    int feuilles = d.Pages().Count();
                    // Two pages to a sheet, rounded up: 9 pages make 5 sheets and still get the
                    // frame, 11 make 6 and do not.
                    if (cible->CourrierRectoVerso) feuilles = (feuilles + 1) / 2;
                    if (feuilles <= kFeuillesMaxCadre) DessinerCadreMaileva(canvas);
                    break;
                }
                // Documents follow each other in page order, so one that ends after ANum contains
                // it and the search can stop. With documents on pages 1 to 3 and 4 to 9, page 5
                // stops at the second without a frame.
                if (derniereDoc > ANum) break;
            }
        }
    }
    if (trace) {
        canvas.Brush.Color = clBlack;
        canvas.FrameRect(rect);
        canvas.Brush.Color = clRed;
        canvas.FrameRect(papier);
    }
    // The stretched page may overflow its paper by a rounding: the margins
    // around the paper are the background again.
    canvas.Brush.Style = bsSolid;
    // The brush is set again because the frame and trace drawing above may have changed its style
    // and colour.
    canvas.Brush.Color = fond;
    canvas.FillRect({0, 0, rect.Right, kBandeFond});
    canvas.FillRect({papier.Right + 1, 0, papier.Right + 1 + kBandeFond, hauteur});
    canvas.FillRect({0, papier.Bottom + 1, largeur, papier.Bottom + 1 + kBandeFond});
    if (trace) {
        canvas.Brush.Color = clSilver;
        canvas.FrameRect({0, 0, largeur, hauteur});
    }
    Image1->Invalidate();

    if (AActualiserMiniatures) {
        // Raised around the clearing and the new selection, so that SurSelection does not call
        // AfficherPage in the middle of this rendering.
        FActualisationMiniatures = true;
        ListeMiniatures->ViderSelection();
        TVelmontListe* grille = ListeMiniatures->Grille();
        // Set before the selection, as the row for ANum must exist to be selected.
        grille->SetRowCount(DernierePage());
        // One column as wide as the list, square cells.
        const int cote = std::max(1, grille->ClientWidth());
        grille->SetDefaultColWidth(cote);
        ListeMiniatures->SetColWidth(0, cote);
        grille->SetDefaultRowHeight(cote);
        // The list's data rows are numbered from 1, as the pages.
        ListeMiniatures->SelectionnerLigne(ANum);
        ListeMiniatures->RendreSelectionVisible();
        FActualisationMiniatures = false;
    }
    // Needed even when the list was not updated above: the highlight is drawn from FPageCourante,
    // so the old and new cells must both be repainted.
    ListeMiniatures->Invalidate();

    const bool derniere = ANum >= DernierePage();
    BoutonPageSuiv->SetEnabled(!derniere);
    BoutonDernierePage->SetEnabled(!derniere);
    BoutonPagePrec->SetEnabled(ANum > 1);
    BoutonPremierePage->SetEnabled(ANum > 1);

    // Written without events, or EditZoomChange and EditPageChange would be called from inside the
    // rendering.
    EditZoom->SetValueSansEvenement(FZoom);
    EditPage->SetValueSansEvenement(ANum);
    LblZoomMiniatures->SetCaption(IntToStr(FZoom) + u"%");
    LblPageMiniatures->SetCaption(
        ChargerChaineRessource(ChainesImpression_RS_Page) + u" " + IntToStr(ANum) + u" " +
        ChargerChaineRessource(ChainesImpression_RS_Sur) + u" " + IntToStr(DernierePage()));

    BoutonZoomPlus->SetDownSansEvenement(false);
    BoutonZoomMoins->SetDownSansEvenement(false);
    // The buttons are available only while a full step remains. Ctrl with the wheel or keypad
    // calls the same commands without this test and can still cover the last part up to the limit.
    BoutonZoomPlus->SetEnabled(FZoom <= kZoomMax - kPasZoom);
    BoutonZoomMoins->SetEnabled(FZoom >= kZoomMin + kPasZoom);

    SBApercu->HorzScrollBar().SetRange(largeur);
    SBApercu->VertScrollBar().SetRange(hauteur);
    SBApercu->MettreAJourBarresDefilement();
    // After the scroll bars are updated, since the cursor depends on whether they are visible.
    MettreAJourCurseur();
}

void TFicheApercuImp::MettreAJourCurseur() {
    // The move cursor tells the user that the page can be dragged, which has an effect only when
    // part of it is out of view.
    Image1->Cursor = SBApercu->HorzScrollBar().IsScrollBarVisible() ||
                             SBApercu->VertScrollBar().IsScrollBarVisible()
                         ? crSizeAll
                         : crDefault;
}

// Marks the area kept for the address: a dotted frame with crossed diagonals and a text box in its
// middle. It relies on FRectPage, so RendrePage must have set that first.
void TFicheApercuImp::DessinerCadreMaileva(TCanvas& ACanvas) const {
    const TConvertisseurUnitesImp& c = Convertisseur();
    const double f = FZoom / 100.0;
    // Millimetres from the page's top left corner, 104 wide and 43 high at full size. Scaling
    // before the conversion keeps the frame in place on the page: at 50 % the left edge is at 52.5
    // mm.
    TRect cadre{c.MillimetresEnPixelsEcranX(105 * f), c.MillimetresEnPixelsEcranY(39 * f),
                c.MillimetresEnPixelsEcranX(209 * f), c.MillimetresEnPixelsEcranY(82 * f)};
    cadre = {cadre.Left + FRectPage.Left, cadre.Top + FRectPage.Top, cadre.Right + FRectPage.Left,
             cadre.Bottom + FRectPage.Top};
    ACanvas.Pen.Color = clSilver;
    ACanvas.Pen.Style = psDot;
    ACanvas.Pen.Width = 1;
    ACanvas.Brush.Style = bsClear;
    ACanvas.Rectangle(cadre);
    ACanvas.MoveTo(cadre.Left, cadre.Top);
    ACanvas.LineTo(cadre.Right, cadre.Bottom);
    ACanvas.MoveTo(cadre.Right, cadre.Top);
    ACanvas.LineTo(cadre.Left, cadre.Bottom);
    // Negative growth, so the box lies inside the frame: 400 by 160 is reduced by 40 and 56 on
    // each side, which leaves 320 by 48.
    const TRect interieur = Agrandi(cadre, -(cadre.Largeur() / 10), -(cadre.Hauteur() * 35 / 100));
    ACanvas.Pen.Style = psSolid;
    ACanvas.Brush.Style = bsSolid;
    // The filled box covers the middle of the diagonals, so that they do not run through the text.
    ACanvas.Brush.Color = clWindow;
    ACanvas.Rectangle(interieur);
    const TRect texte = TDessinImp::ReduireRect(interieur, 87.5);
    ACanvas.Font.SetColor(clSilver);
    ACanvas.Font.SetSize(10);
    TDessinImp::EcrireTexteMultiligne(
        ACanvas, texte, ChargerChaineRessource(FicheImp_Apercu_RS_CadreReserveAMaileva), taCenter,
        taCenter, 0, u" ", u".", true);
    // Pen and font go back to plain black for whatever is drawn next. The brush is not restored;
    // RendrePage sets it before its own fills.
    ACanvas.Font.SetColor(clBlack);
    ACanvas.Pen.Color = clBlack;
    ACanvas.Pen.Style = psSolid;
}

// Draws one cell of the list: the page scaled to fit, its number at the top left, and a highlight
// if it is the page shown.
void TFicheApercuImp::DessinerMiniature(TCanvas& ACanvas, int ARow, const TRect& ARect) {
    if (FRapport == nullptr || ARow < 0) return;
    const int num = ARow + 1;
    const TMetafile* page = FRapport->GetPageApercu(num);
    // The page's width and height are divisors below, so an empty page is left undrawn.
    if (page != nullptr && (page->Width() == 0 || page->Height() == 0)) return;
    const TColor fond = VXJeuxCouleurs::CouleurFond();
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = fond;
    ACanvas.FillRect(ARect);
    // Without a page the whole cell stands in for the drawing, so its number, and the frame if it
    // is current, still appear.
    TRect dessin = ARect;
    if (page != nullptr) {
        // One line of text is kept free above the thumbnail for the page number.
        const int bandeau = ACanvas.TextHeight(u"X");
        const TRect zone{ARect.Left + kMargeMiniature, ARect.Top + bandeau,
                         ARect.Right - kMargeMiniature, ARect.Bottom - kMargeMiniature};
        // The smaller ratio keeps the whole page visible and its proportions intact. A page of
        // 2000 by 3000 in a zone of 130 by 120 gets 0.04, so 80 by 120, and is centred 25 from the
        // left.
        const double echelle = std::min(static_cast<double>(zone.Hauteur()) / page->Height(),
                                        static_cast<double>(zone.Largeur()) / page->Width());
        const int l = std::max(1, static_cast<int>(page->Width() * echelle));
        const int h = std::max(1, static_cast<int>(page->Height() * echelle));
        const int x = zone.Left + (zone.Largeur() - l) / 2;
        const int y = zone.Top + (zone.Hauteur() - h) / 2;
        dessin = {x, y, x + l, y + h};
        if (FRapport->CibleCourante() != nullptr) {
            const TMarges& marges = FRapport->CibleCourante()->Options().MargesNonImprimable;
            // Margins are in the page's own pixels, so they are scaled like the page: 60 on the
            // page above become 60 * 80 / 2000, about 2. Only the left and top edges move, so the
            // thumbnail shrinks a little and stays in its zone.
            dessin.Left += marges.GaucheEnPixels() * l / page->Width();
            dessin.Top += marges.HautEnPixels() * h / page->Height();
        }
        // The work bitmap serves all cells in turn and is allocated again only when the cell size
        // changes.
        if (FBitmapMiniature->Width() != ARect.Largeur() ||
            FBitmapMiniature->Height() != ARect.Hauteur())
            FBitmapMiniature->SetSize(ARect.Largeur(), ARect.Hauteur());
        TCanvas& travail = FBitmapMiniature->Canvas();
        travail.Brush.Style = bsSolid;
        // The metafile leaves its background untouched, so without this fill the previous
        // thumbnail would show through.
        travail.Brush.Color = clWhite;
        travail.FillRect({0, 0, ARect.Largeur(), ARect.Hauteur()});
        travail.StretchDraw({0, 0, dessin.Largeur(), dessin.Hauteur()}, *page);
        ACanvas.CopyRect(dessin, travail, {0, 0, dessin.Largeur(), dessin.Hauteur()});
    }
    const String numero = IntToStr(num);
    ACanvas.Brush.Style = bsSolid;
    if (num == FPageCourante) {
        const int plume = VXDPI::ValeurSelonDPI(kPlumeMiniature);
        ACanvas.Pen.Color = VXJeuxCouleurs::CouleurSelection();
        ACanvas.Pen.Width = plume;
        ACanvas.Pen.Style = psSolid;
        // No fill, or the frame's rectangle would paint over the thumbnail just copied.
        ACanvas.Brush.Style = bsClear;
        // Pushed outwards by the pen's width, so that the thick line surrounds the page instead of
        // covering its edge.
        const TRect cadre = Agrandi(dessin, plume, plume);
        ACanvas.Rectangle(cadre);
        ACanvas.Pen.Width = 1;
        // Filled again, so that the number below is written on a patch of the selection colour.
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Brush.Color = VXJeuxCouleurs::CouleurSelection();
        ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurTexteSelection());
    } else {
        ACanvas.Brush.Color = fond;
        ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(false));
    }
    ACanvas.TextOut(ARect.Left + 2, ARect.Top, numero);
}

// --- Dragging the page -----------------------------------------------------------

void TFicheApercuImp::Image1MouseDown(int X, int Y) {
    // The reference for the first move, in screen coordinates like the points that follow.
    FDernierPointSouris = {X, Y};
    FGlisserEnCours = true;
}

void TFicheApercuImp::Image1MouseMove(int X, int Y) {
    if (FGlisserEnCours) {
        TControlScrollBar& h = SBApercu->HorzScrollBar();
        TControlScrollBar& v = SBApercu->VertScrollBar();
        // Clamped to the bar's range, so that dragging past an edge stops there.
        h.SetPosition(Borner(h.Position() + X - FDernierPointSouris.X, 0, h.Range()));
        v.SetPosition(Borner(v.Position() + Y - FDernierPointSouris.Y, 0, v.Range()));
        // The next move is measured from here; measuring from the starting point would add the
        // same distance again at each event.
        FDernierPointSouris = {X, Y};
    }
    // Done on moves without a drag too, as the scroll bars may have appeared or gone since the
    // last one.
    MettreAJourCurseur();
}

void TFicheApercuImp::Image1MouseUp() {
    // Until the next press, moves only refresh the cursor.
    FGlisserEnCours = false;
}

}  // namespace vx
