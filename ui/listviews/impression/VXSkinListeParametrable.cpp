/*
 * Builds and drives a column organiser whose on-screen widths are a scaled picture of printed
 * widths. Width flows two ways: AppliquerLargeurs turns the stored LargeurMM into pixels, and
 * SurColonneRedimensionnee turns a dragged pixel width back into LargeurMM. Both directions use
 * Echelle(), which depends on FZonePixels and LargeurImprimableMM, so the zone has to be
 * recomputed before widths are applied. PlacerSeparateur then puts the page-end bar in place, and
 * the dimension line, the hatching and the drag feedback all read their limits from that bar's
 * position. FDecalage, the scroll offset, is shared by the bar and the dimension line.
 */
#include "ui/listviews/impression/VXSkinListeParametrable.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Canvas.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

constexpr int kHauteurZone = 18;
constexpr int kMargeBasZone = 3;
constexpr int kLargeurSeparation = 2;

// The double-click cursor, read from the resources once.
void ChargerCurseurDoubleClic() {
    // The static local makes the load run on the first call only; a false result is kept too, so a
    // failed load is not tried again.
    static const bool charge =
        ChargerCurseurPropre(crCurseurDoubleClic, u"CurseurDoubleClic", 0, 0);
    (void)charge;
}

String TexteMillimetres(std::int32_t AMillimetres) {
    return IntToStr(AMillimetres) + u" " + ChargerChaineRessource(VXSkinListeParametrable_RS_MM);
}

}  // namespace

// The gauge's panel: the organiser paints the dimension line on it.
class TVXSkinListeParametrable::TPanneauZone : public TVXSkinPanel {
public:
    TPanneauZone(TVXSkinListeParametrable* AOrganiseur)
        : TVXSkinPanel(AOrganiseur), FOrganiseur(AOrganiseur) {}

protected:
    void Paint() override {
        TVXSkinPanel::Paint();
        // The inherited painting comes first so that the dimension line lies over the panel's
        // background.
        if (Canvas()) FOrganiseur->PeindreZone(*Canvas());
    }

private:
    // A plain back pointer: the panel is created by the organiser, which is also passed as its
    // owner.
    TVXSkinListeParametrable* FOrganiseur;
};

TVXSkinListeParametrable::TVXSkinListeParametrable(TComponent* AOwner) : TVXCustomGroupBox(AOwner) {
    FPanelZoneImprimee = new TPanneauZone(this);
    FPanelZoneImprimee->SetName(u"FPanelZoneImprimee");
    FPanelZoneImprimee->SetParent(this);
    FPanelZoneImprimee->SetAlign(alTop);
    FPanelZoneImprimee->SetHeight(kHauteurZone);
    FPanelZoneImprimee->SetAlignWithMargins(true);
    FPanelZoneImprimee->SetMargins({0, 0, 0, kMargeBasZone});

    FListe = new TVXSkinListe(this);
    FListe->SetParent(this);
    FListe->SetAlign(alClient);
    FListe->SetKlxOptions({AvecModification});
    FListe->SetOptions(
        {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goColMoving});
    FListe->SetScrollBars(ssHorizontal);
    FListe->SetNombreTris(1);
    FListe->SetFixedCols(0);
    if (TInfosLibelle* l = FListe->GetLibelleExtraction()) l->SetVisible(false);
    if (TInfosLibelle* l = FListe->GetLibelleSelection()) l->SetVisible(false);
    // A narrow printed column can come down to very few pixels at this scale, so the minimum must
    // not widen it.
    FListe->SetDefaultMinColWidth(1);
    FListe->SetShowHintTitre(true);
    FListe->SetAvecBoutonExportCSV(false);
    // Starts from an empty list: columns arrive later, when SetParent calls SurDefinirColonne.
    FListe->SupprimerColonnes();
    FListe->SetZoneLibre(true, u"- " + ChargerChaineRessource(VXSkinListeParametrable_RS_InfoHaut) +
                                   u"\n- " +
                                   ChargerChaineRessource(VXSkinListeParametrable_RS_InfoBas));
    FListe->OnColumnMoved = [this](TComponent*, std::int32_t ADe, std::int32_t AVers) {
        SurColonneDeplaceeListe(ADe, AVers);
    };
    FListe->SurTrierColonnes = [this](TComponent*, TypeTrisChanges ATris) { SurTrisListe(ATris); };
    FListe->OnPreTopLeftChanged = [this](TComponent*, TListCoord, TListCoord ANouveau) {
        SurDefilement(ANouveau);
    };
    FListe->OnHintTitre = [this](TComponent*, std::int32_t ACol, std::int32_t ARow) {
        return HintCellule(ACol, ARow);
    };
    FListe->SurAccederHint = [this](TComponent*, std::int32_t AColonne, std::int32_t, const String&,
                                    std::int32_t&) {
        // Data rows: the grid gives its column plus one.
        return HintCellule(AColonne - 1, FListe->FixedRows());
    };
    TVelmontListe* grille = FListe->Grille();
    // The hatching is painted at step 2 of the grid's own painting, on the canvas the grid is
    // drawing with at that moment.
    grille->SurEtapePeinture = [this](TComponent*, std::int32_t AEtape, bool&) {
        if (AEtape == 2)
            if (TCanvas* canvas = FListe->Grille()->GetCanvasDessin()) PeindreHachures(*canvas);
    };
    grille->SurDessinerRedimensionnement = [this](TComponent*, TCanvas& ACanvas, std::int32_t ACol,
                                                  const TRect& ARect) {
        PeindreRetourRedimensionnement(ACanvas, ACol, ARect);
    };
    grille->OnMouseMove = [this](TControl*, TShiftState, int X, int Y) { SuivreSouris(X, Y); };
    // The separator does not exist yet at this call. Nothing reaches for it, because
    // AjusterHauteur returns at once while the organiser has no parent.
    SetNombreLignesTitre(1);

    // Given no alignment, unlike the other two children: PlacerSeparateur sets its bounds so that
    // it stands across both the zone panel and the list.
    FPanelSeparation = new TVXSkinPanel(this);
    FPanelSeparation->SetName(u"FPanelSeparation");
    FPanelSeparation->SetParent(this);
    FPanelSeparation->SetWidth(kLargeurSeparation);
    FPanelSeparation->SetColor(VXJeuxCouleurs::CouleurTexteContraste());
    // Made in code, an organiser is never loaded: its caption is set now too.
    SetCaption(u" " + ChargerChaineRessource(VXSkinListeParametrable_RS_Titre) + u" ");
}

TVXSkinListeParametrable::~TVXSkinListeParametrable() {
    // Raised first so that a resize or height adjustment triggered during teardown returns without
    // touching the list.
    FDestruction = true;
    // The list's events name this organiser: they go before it does.
    if (FListe) {
        FListe->OnColumnMoved = nullptr;
        FListe->SurTrierColonnes = nullptr;
        FListe->OnPreTopLeftChanged = nullptr;
        FListe->OnHintTitre = nullptr;
        FListe->SurAccederHint = nullptr;
        FListe->SurTailleColonneChangee = nullptr;
        if (TVelmontListe* g = FListe->Grille()) {
            g->SurEtapePeinture = nullptr;
            g->SurDessinerRedimensionnement = nullptr;
            g->OnMouseMove = nullptr;
        }
    }
}

void TVXSkinListeParametrable::Loaded() {
    TVXCustomGroupBox::Loaded();
    SetCaption(u" " + ChargerChaineRessource(VXSkinListeParametrable_RS_Titre) + u" ");
}

// With a real parent the order matters: the height is set, the host then defines its columns, and
// only after that are there columns for AppliquerLargeurs to size. A null parent stops after the
// inherited call. Each later change to a non-null parent calls SurDefinirColonne again, so the
// host's handler has to cope with being run more than once.
void TVXSkinListeParametrable::SetParent(TWinControl* AParent) {
    TVXCustomGroupBox::SetParent(AParent);
    if (!AParent) return;
    AjusterHauteur();
    if (SurDefinirColonne) SurDefinirColonne(this);
    AppliquerLargeurs();
}

void TVXSkinListeParametrable::Resize() {
    TVXCustomGroupBox::Resize();
    // A resize may arrive from the base class before the constructor has created the list, hence
    // the null test.
    if (FDestruction || !FListe) return;
    RecalculerZone();
}

void TVXSkinListeParametrable::RecalculerZone() {
    // Truncated towards zero: a width of 501 at the ratio 0.8 gives 400.8, so 400 pixels.
    FZonePixels = static_cast<std::int32_t>(std::trunc(FRapportPositionHorsZone * Width()));
    AppliquerLargeurs();
}

void TVXSkinListeParametrable::SetRapportPositionHorsZone(double AValue) {
    // Written as a negated test so that NaN, for which each comparison is false, is refused along
    // with values out of range.
    if (!(AValue > 0 && AValue <= 1)) return;
    FRapportPositionHorsZone = AValue;
    RecalculerZone();
    SignalerDisposition();
}

void TVXSkinListeParametrable::SetNombreLignesTitre(std::int32_t AValue) {
    FNombreLignesTitre = AValue;
    FListe->SetRowCount(AValue + 1);
    FListe->SetFixedRows(AValue);
    AjusterHauteur();
}

std::int32_t TVXSkinListeParametrable::NombreTris() const {
    return FListe->NombreTris();
}

void TVXSkinListeParametrable::SetNombreTris(std::int32_t AValue) {
    FListe->SetNombreTris(AValue);
}

void TVXSkinListeParametrable::AjusterHauteur() {
    if (FDestruction || !Parent()) return;
    // Leaves three default row heights beyond the list's ideal height and the zone panel.
    AjusterHauteurContenu(FListe->GetHauteurIdeale() + FPanelZoneImprimee->Height() +
                          3 * FListe->DefaultRowHeight());
}

// Goes through MillimetresImprimes, as the hints and the separator do, so the width on screen
// agrees with the millimetres shown to the user.
std::int32_t TVXSkinListeParametrable::PixelsDeColonne(const TAbstractInfoColonne& AColonne) const {
    return Echelle().PixelsDeMillimetres(
        TEchelleImpression::MillimetresImprimes(AColonne.LargeurMM));
}

void TVXSkinListeParametrable::AppliquerLargeurs() {
    TTableInfoColonneOrdonnee& colonnes = FListe->Grille()->ColonnesVisibles();
    // Leaves before the resize event is touched. That event is therefore first installed by the
    // first call that finds a column, not by the constructor.
    if (colonnes.Count() == 0) return;
    // Widths set here must not come back as user resizes: SurColonneRedimensionnee would overwrite
    // LargeurMM with a value derived from whole pixels, and would report a layout change for each
    // column.
    FListe->SurTailleColonneChangee = nullptr;
    // Puts the resize event back when the function ends, by return or by exception, and so after
    // PlacerSeparateur has run.
    struct TReinstallation {
        TVXSkinListeParametrable* Organiseur;
        ~TReinstallation() {
            Organiseur->FListe->SurTailleColonneChangee = [o = Organiseur](TComponent*,
                                                                           std::int32_t ANumero) {
                o->SurColonneRedimensionnee(ANumero);
            };
        }
    } reinstallation{this};
    for (std::int32_t i = 0; i < colonnes.Count(); ++i)
        if (TAbstractInfoColonne* c = colonnes.Items(i))
            FListe->SetLargeurColonne(c->Numero, PixelsDeColonne(*c));
    PlacerSeparateur();
}

// Finds where the printable width ends on screen. Grid lines take pixels but no millimetres, so a
// fixed pixel position would drift from the columns. With 200 mm over 400 pixels at 2 pixels per
// mm, 1-pixel lines and columns of 50, 60 and 100 mm, the first two give t = 222 and s = 110; the
// third reaches the zone's end and stops the loop. The remaining 90 mm add 180, so the bar stands
// at 402, before the scroll offset.
void TVXSkinListeParametrable::PlacerSeparateur() {
    const TEchelleImpression echelle = Echelle();
    if (!echelle.Active()) return;
    TTableInfoColonneOrdonnee& colonnes = FListe->Grille()->ColonnesVisibles();
    const std::int32_t trait = FListe->ListLineWidth();
    std::int32_t t = 0;
    double s = 0;
    for (std::int32_t i = 0; i < colonnes.Count(); ++i) {
        TAbstractInfoColonne* c = colonnes.Items(i);
        if (!c) continue;
        const std::int32_t largeur = FListe->GetColWidth(i);
        if (t + largeur >= FZonePixels) break;
        s += TEchelleImpression::MillimetresImprimes(c->LargeurMM);
        t += largeur + trait;
    }
    FPanelSeparation->SetBounds(FPanelZoneImprimee->Left() + FDecalage + t +
                                    echelle.PixelsDeMillimetres(LargeurImprimableMM - s),
                                FPanelZoneImprimee->Top(), kLargeurSeparation,
                                FPanelZoneImprimee->Height() + FListe->Height());
    // The right arrow of the dimension line is placed from the separator's Left, so the panel must
    // be redrawn whenever the bar moves.
    FPanelZoneImprimee->Invalidate();
}

std::int32_t TVXSkinListeParametrable::SeparateurDansListe() const {
    return FPanelSeparation->Left() - FListe->Left();
}

// The host's event takes precedence over the manager; they are not both called. With neither set,
// nothing happens.
void TVXSkinListeParametrable::SignalerDisposition() {
    if (ActualiserPointeurInfosColonne)
        ActualiserPointeurInfosColonne(this);
    else if (FGestionnaire)
        FGestionnaire->ActualiserPointeurInfosColonne();
}

void TVXSkinListeParametrable::SurColonneRedimensionnee(std::int32_t ANumero) {
    TAbstractInfoColonne* colonne = FListe->GetColonneParNumero(ANumero);
    if (!colonne) return;
    TTableInfoColonneOrdonnee& colonnes = FListe->Grille()->ColonnesVisibles();
    // Fallback for a column not among the visible ones; otherwise the loop takes the width the
    // grid now shows.
    std::int32_t largeur = colonne->Largeur;
    for (std::int32_t i = 0; i < colonnes.Count(); ++i)
        if (colonnes.Items(i) == colonne) largeur = FListe->GetColWidth(i);
    // Stored before the signal, so that listeners read the new width, and before PlacerSeparateur,
    // which adds up LargeurMM.
    colonne->LargeurMM = Echelle().DixiemesDePixels(largeur);
    SignalerDisposition();
    PlacerSeparateur();
}

void TVXSkinListeParametrable::SurColonneDeplaceeListe(std::int32_t ADe, std::int32_t AVers) {
    SignalerDisposition();
    if (SurColonneDeplacee)
        SurColonneDeplacee(this, ADe, AVers);
    else if (FGestionnaire)
        FGestionnaire->ColonneDeplacee();
    PlacerSeparateur();
}

void TVXSkinListeParametrable::SurTrisListe(TypeTrisChanges ATris) {
    if (SurTrierColonnes)
        SurTrierColonnes(this, ATris);
    else if (FGestionnaire)
        FGestionnaire->TrierColonnes(ATris);
}

// Works from the position about to be taken, since the event comes before the scroll. There are no
// fixed columns, so X counts the columns gone off the left: with X = 2 and widths of 100 and 120,
// the offset becomes -220.
void TVXSkinListeParametrable::SurDefilement(TListCoord ANouveau) {
    std::int32_t decalage = 0;
    for (std::int32_t i = 0; i < ANouveau.X; ++i) decalage += FListe->GetColWidth(i);
    FDecalage = -decalage;
    PlacerSeparateur();
}

String TVXSkinListeParametrable::TexteZone() const {
    return ChargerChaineRessource(VXSkinListeParametrable_RS_ZoneImprimee) + u" " +
           TexteMillimetres(ArrondiPair(LargeurImprimableMM));
}

String TVXSkinListeParametrable::HintCellule(std::int32_t AColonne, std::int32_t ALigne) const {
    // An empty string means no hint. The data-row handler passes FixedRows() as the row, which is
    // 1 with one title row and so gets past this test.
    if (ALigne == 0) return {};
    TTableInfoColonneOrdonnee& colonnes = FListe->Grille()->ColonnesVisibles();
    if (AColonne < 0 || AColonne >= colonnes.Count() || !colonnes.Items(AColonne)) return {};
    return TexteMillimetres(
        TEchelleImpression::MillimetresImprimes(colonnes.Items(AColonne)->LargeurMM));
}

TVXSkinListeParametrable::TRetourRedimensionnement
TVXSkinListeParametrable::RetourRedimensionnement(std::int32_t ACol, const TRect& ARect) const {
    TRetourRedimensionnement r;
    const TEchelleImpression echelle = Echelle();
    r.Millimetres = ArrondiPair(echelle.MillimetresDePixels(ARect.Largeur()));
    r.Texte = TexteMillimetres(r.Millimetres);
    // Without a scale the text is still returned, but Mesure stays false and the bar and arrows
    // are not drawn.
    if (!echelle.Active()) return r;
    r.Mesure = true;
    const std::int32_t separateur = SeparateurDansListe();
    const std::int32_t trait = FListe->ListLineWidth();
    TTableInfoColonneOrdonnee& colonnes = FListe->Grille()->ColonnesVisibles();
    std::int32_t b = 0;
    std::int32_t c = r.Millimetres;
    for (std::int32_t i = 0; i < colonnes.Count(); ++i) {
        // The dragged column is left out because the grid and its descriptor still hold the old
        // width; its live width comes from ARect and is already counted in c.
        if (i != ACol) {
            b += FListe->GetColWidth(i);
            if (TAbstractInfoColonne* col = colonnes.Items(i))
                c += TEchelleImpression::MillimetresImprimes(col->LargeurMM);
        }
        // Line widths are added only while the sum is short of the separator.
        if (b < separateur) b += trait;
    }
    // Compares whole millimetres: with 190 printable, other columns of 80 and 50 and a dragged
    // width of 60, c is 190 and the fit is exact. The bar then snaps to the separator, hiding any
    // pixel of rounding; otherwise it marks the right end of all the columns together.
    r.AjustementExact = ArrondiPair(LargeurImprimableMM) == c;
    r.XBarre = r.AjustementExact ? separateur : b + ARect.Largeur();
    return r;
}

void TVXSkinListeParametrable::PeindreZone(TCanvas& ACanvas) {
    const int h = FPanelZoneImprimee->Height();
    VXJeuxCouleurs::InitialiserPolice(&ACanvas.Font, {fsBold}, 10,
                                      VXJeuxCouleurs::CouleurTexteContraste());
    ACanvas.Font.SetName(u"Arial");
    const TColor couleur = ACanvas.Font.Color();
    ACanvas.Pen.Color = couleur;
    const String texte = TexteZone();
    // Keeps the arrow's size odd, which gives it a middle row for its tip: a height of 18 gives
    // 15, and 19 gives 17.
    const int taille = h % 2 == 0 ? h - 3 : h - 2;
    const TRect gauche = DessinerTriangle(ACanvas, FDecalage, 1, taille, 0, couleur, couleur);
    const int w = gauche.Largeur();
    // Converts the separator's position to the panel's coordinates, then steps back two arrow
    // widths.
    const int xDroite = FPanelSeparation->Left() - FPanelZoneImprimee->Left() - 2 * w;
    DessinerTriangle(ACanvas, xDroite, 1, taille, 1, couleur, couleur);
    const int plume = VXDPI::ValeurSelonDPI(2);
    ACanvas.Pen.Width = plume;
    const int y = (h - plume) / 2 + 1;
    ACanvas.MoveTo(FDecalage + plume, y);
    ACanvas.LineTo(xDroite - plume, y);
    ACanvas.Pen.Width = 1;
    ACanvas.Brush.Color = FPanelZoneImprimee->Color();
    ACanvas.Brush.Style = bsSolid;
    // Drawn after the line so that the text lies over its middle; the added spaces keep the line's
    // ends off the letters.
    VXDrawText::DessinerTexteAligneDansRect(ACanvas, {FDecalage, 0, xDroite, h},
                                            u" " + texte + u" ", taCenter, {}, clNone);
}

void TVXSkinListeParametrable::PeindreHachures(TCanvas& ACanvas) {
    if (!Echelle().Active()) return;
    TVelmontListe& g = *FListe->Grille();
    // The grid's own coordinates: the separator stands over the list panel.
    const std::int32_t x = SeparateurDansListe() - g.Left();
    const std::int32_t droite = g.ClientWidth();
    // The page end lies at or past the grid's right edge, so no part of the view is outside the
    // page.
    if (x >= droite) return;
    ACanvas.Brush.Color = FPanelSeparation->Color();
    ACanvas.Brush.Style = bsBDiagonal;
    ACanvas.FillRect({x, -1, droite, g.ClientHeight()});
    // Restored because the grid goes on using this same canvas.
    ACanvas.Brush.Style = bsSolid;
}

void TVXSkinListeParametrable::PeindreRetourRedimensionnement(TCanvas& ACanvas, std::int32_t ACol,
                                                              const TRect& ARect) {
    const TRetourRedimensionnement r = RetourRedimensionnement(ACol, ARect);
    const std::int32_t hauteurLigne = FListe->DefaultRowHeight();
    std::int32_t taille = 0;
    if (r.Mesure) {
        const TColor rouge = VXJeuxCouleurs::CouleurRouge(false);
        ACanvas.Pen.Color = rouge;
        ACanvas.Brush.Color = rouge;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.FillRect({r.XBarre - 2, ARect.Top, r.XBarre + 2, ARect.Bottom});
        if (r.AjustementExact) {
            taille = hauteurLigne / 2;
            const TColor couleur = FPanelSeparation->Color();
            // Centres the arrows in the row that ends at ARect.Bottom: with a row height of 20,
            // taille is 10 and y is Bottom - 15, leaving 5 pixels above and below.
            const int y = ARect.Bottom + (hauteurLigne - taille) / 2 - hauteurLigne;
            // The two arrows flank the 4-pixel bar. The taille % 2 term moves the left one a
            // further pixel away when the size is odd.
            DessinerTriangle(ACanvas, (r.XBarre - 2) - taille / 2 - taille % 2 - 2, y, taille, 1,
                             couleur, couleur);
            DessinerTriangle(ACanvas, r.XBarre + 4, y, taille, 0, couleur, couleur);
        }
    }
    VXJeuxCouleurs::InitialiserPolice(&ACanvas.Font, {fsBold}, 12, FListe->Font().Color());
    const int largeurTexte = ACanvas.TextWidth(r.Texte);
    const int gauche =
        std::min(ARect.Right + taille + 4, FListe->Grille()->ClientWidth() - largeurTexte);
    const int haut = ARect.Bottom - static_cast<int>(std::trunc(hauteurLigne * 1.1));
    const bool opaque = ACanvas.FondOpaque;
    // Text is drawn without a background so the cells stay visible behind it, and the canvas's
    // former setting is put back afterwards.
    ACanvas.FondOpaque = false;
    ACanvas.TextOut(gauche, haut, r.Texte);
    ACanvas.FondOpaque = opaque;
}

void TVXSkinListeParametrable::SuivreSouris(int X, int Y) {
    TVelmontListe& g = *FListe->Grille();
    const TListCoord cellule = FListe->CalcCoordFromPoint(X, Y);
    // The cursor's number draws the arrow until its picture is loaded.
    ChargerCurseurDoubleClic();
    // Set on each mouse move, because title rows and data rows share one grid control and so one
    // Cursor property.
    g.Cursor = cellule.Y >= g.FixedRows() ? crCurseurDoubleClic : crDefault;
}

}  // namespace vx
