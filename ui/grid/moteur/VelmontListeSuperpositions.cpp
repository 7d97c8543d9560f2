// What the engine draws on its window over the copy of its bitmap besides
// the sizing and moving feedback: the box of a running incremental search,
// and what every presentation does after the copy. Also the selection
// marks of the row headers, painted with the grid.

#include <algorithm>
#include <array>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/Souris.h"

namespace vx {

namespace {

constexpr std::uint8_t kAlphaSurvol = 30;

VX_RESOURCESTRING(VXSkinListe_RS_CodeExterne, u"Code externe produit");

// The match methods by name, for the structure spy.
constexpr std::array<const char16_t*, 7> kNomsMethodes{
    u"apValeur",     u"apValeurPresque", u"apValeurTexte", u"apValeurTextePresque",
    u"apStartsWith", u"apOrd",           u"apPire"};

// The methods that land between two rows rather than on one.
bool MethodeApprochee(TypeMethodeParseur AMethode) {
    return AMethode == apValeurPresque || AMethode == apValeurTextePresque || AMethode == apOrd ||
           AMethode == apPire;
}

// A label on a rounded background, vertically centred on AY, starting at X
// or, with AFinA, ending there.
void DessinerEtiquette(TCanvas& ACanvas, int X, int AY, StringView ATexte, bool AFinA, TColor AFond,
                       TColor APolice) {
    const TPoint e = ACanvas.TextExtent(ATexte);
    const int h = TailleImpaire(static_cast<int>(e.Y * 1.2), true);
    const int w = e.X + h;
    const int gauche = AFinA ? X - w : X;
    const TRect r{gauche, AY - h / 2, gauche + w, AY - h / 2 + h};
    ACanvas.Pen.Style = psClear;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = AFond;
    DessinerPilule(ACanvas, r, 0);
    ACanvas.Pen.Style = psSolid;
    ACanvas.Brush.Style = bsClear;
    ACanvas.Font.SetColor(APolice);
    VXDrawText::DessinerTexteAligneDansRect(ACanvas, r, ATexte, taCenter, {dtoSingleLine}, clNone);
}

}  // namespace

void TVelmontListe::ApresPresentation() {
    if (!HandleAllocated()) return;
    DessinerBoiteRecherche(*GetCanvasControle());
    DessinerRectsAnimes();
    TDrawControl* const controleChaud = FDrawControlSurvole;
    FDrawControlSurvole = nullptr;
    FZoneHtmlSurvolee = nullptr;
    Cursor = FNormalCursor;
    // In-place editors stand over the window image the copy just covered.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* enfant = dynamic_cast<TWinControl*>(Controls(i))) enfant->Invalidate();
    if (controleChaud) {
        const TPoint p = ScreenToClient(GetCursorPos());
        if (ClientRect().Contient(p)) {
            // The copy wiped the control's hot look but left it flagged hot,
            // so the hover below would see nothing to change: one still
            // under the mouse is drawn hot again now and stays the hovered
            // one, rather than waiting for the mouse to move.
            TypeDrawCtrlKinds genres;
            genres.Inclure(dckInnerCells);
            if (controleChaud->Hot() &&
                ControleSousPoint(p.X, p.Y, genres, false) == controleChaud) {
                controleChaud->SetEtatSurvol(true, {FLargeurCaractere, FHauteurCaractere});
                FDrawControlSurvole = controleChaud;
            }
            SurvolControlesCellules(0, p.X, p.Y);
        }
    }
}

void TVelmontListe::DessinerBoiteRecherche(TCanvas& ACanvas) {
    if (FTexteRecherche.empty() || FModeRecherche == 0 || FRowCount <= FFixedRows) return;
    TAbstractInfoColonne* colonne = ColonneTriPrincipale();
    if (colonne == nullptr) colonne = GetColonneGrille(FCurrent.X);
    if (colonne == nullptr) return;
    const TRect& rc = colonne->DisplayRect();
    if (rc.Right <= rc.Left) return;
    const std::int32_t col = std::max(FColonnesVisibles->IndexOf(colonne), 0);

    TypeInfosDessin info;
    CalcDrawInfo(info);
    const std::int32_t derniereDonnee = FRowCount - 1;
    const std::int32_t premiere = std::clamp(FPremiereLigneRecherche, FFixedRows, derniereDonnee);
    const std::int32_t derniere = std::clamp(FDerniereLigneRecherche, premiere, derniereDonnee);
    const auto visible = [&](std::int32_t ARow) {
        return ARow >= FTopLeft.Y && !CellRect(col, ARow).EstVide();
    };
    // The first visible row of the range lies below its start when the
    // range starts above the top row.
    const bool toutLeRang = premiere <= FFixedRows && derniere >= derniereDonnee;
    TRect boite{rc.Left, 0, rc.Right, info.GrilleY};
    if (!toutLeRang) boite.Top = CellRect(col, std::max(premiere, FTopLeft.Y), false).Top;
    if (visible(derniere)) boite.Bottom = CellRect(col, derniere, false).Bottom;

    const TFont policeAvant = ACanvas.Font;
    ACanvas.Font = Font();
    ACanvas.Font.SetSize(Font().Size() + 2);
    ACanvas.Font.SetStyle(TFontStyles{fsBold});
    const int hauteurTexte = ACanvas.TextHeight(u"0");
    const TColor accent = CouleurAccent();
    const TColor contraste = CouleurTexteContrastee(accent);

    // The pens grow with the resolution and the zoom, as the text does.
    const int cadre = std::max(1, ValeurZoomDPI(2));
    const int contour = std::max(1, ValeurZoomDPI(1));
    ACanvas.Brush.Style = bsClear;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Width = cadre;
    ACanvas.Pen.Color = accent;
    ACanvas.Rectangle(boite);
    ACanvas.Pen.Width = contour;
    ACanvas.Pen.Color = contraste;
    ACanvas.Rectangle(
        {boite.Left - cadre, boite.Top - cadre, boite.Right + contour, boite.Bottom + contour});
    ACanvas.Pen.Width = 1;

    // Markers pointing to the rows of the range left out of view.
    const int xMarque = (boite.Left + boite.Right - hauteurTexte) / 2;
    if (premiere < FFixedRows + 1 || premiere > FTopLeft.Y)
        DessinerTriangle(ACanvas, xMarque, std::max(0, boite.Top - hauteurTexte / 2), hauteurTexte,
                         3, contraste, accent);
    if (visible(derniere) && derniere != derniereDonnee)
        DessinerTriangle(ACanvas, xMarque, boite.Bottom - hauteurTexte / 2, hauteurTexte, 2,
                         contraste, accent);

    // The row the search stands on: the selection's first, or the middle of
    // the view when that one is scrolled away.
    std::int32_t ligne = -1;
    if (FOptions.Contient(goCellSelect)) {
        if (!FCellulesSelectionnees.empty()) ligne = FCellulesSelectionnees.front().Y;
    } else if (!FLignesSelectionnees.IsEmpty()) {
        ligne = static_cast<std::int32_t>(FLignesSelectionnees[0]) + FFixedRows - 1;
    }
    if (ligne < 0 || !visible(ligne)) {
        std::int32_t colonnes = 0, lignes = 0;
        GetNombreVisibles(info, colonnes, lignes);
        ligne = std::min(FTopLeft.Y + std::max(lignes, 1) / 2, derniereDonnee);
    }
    const TRect rl = CellRect(col, ligne, false);
    const bool approchee = MethodeApprochee(FResultatRecherche.Methode);
    TColor bande = VXJeuxCouleurs::CouleurVerte(false);
    int y = (rl.Top + rl.Bottom) / 2;
    if (approchee) {
        bande = VXJeuxCouleurs::CouleurRouge(false);
        y = FResultatRecherche.Avant ? rl.Top : rl.Bottom;
        const int epaisseur = std::max(1, ValeurZoomDPI(3));
        const int haut = y - epaisseur / 2;
        RemplirRectAlpha(ACanvas, 255, {boite.Left, haut, boite.Right, haut + epaisseur},
                         CouleurTexteContrastee(bande), bande);
    }

    String espion;
    if (OptionsLibrairies().EspionStructureVelmont) {
        espion = FModeRecherche == 2 ? ChargerChaineRessource(VXSkinListe_RS_CodeExterne)
                                     : String(kNomsMethodes[std::min<std::size_t>(
                                           FResultatRecherche.Methode, kNomsMethodes.size() - 1)]);
    }
    const TColor police = CouleurTexteContrastee(bande);
    const String texte = FTexteRecherche + u" " + espion;
    const int largeur = ACanvas.TextWidth(texte) + ACanvas.TextHeight(texte) * 2;
    if (boite.Right + largeur <= ClientWidth())
        DessinerEtiquette(ACanvas, boite.Right, y, texte, false, bande, police);
    else
        DessinerEtiquette(ACanvas, boite.Left, y, espion + u" " + FTexteRecherche, true, bande,
                          police);
    ACanvas.Font = policeAvant;
    ACanvas.Brush.Style = bsSolid;
}

void TVelmontListe::DessinerMarquesSelection() {
    if (FKlxOptions.Contient(SansSelection)) return;
    if (FListe && FListe->ModeTableurStatistiques()) return;
    if (FCellulesSelectionnees.empty()) return;
    TCanvas& canvas = *GetCanvasDessin();
    const TColor accent = CouleurAccent();
    const TypeCellSelectKind genre = FOptions.Contient(goCellSelect) ? ctkCell : ctkRow;
    std::vector<std::int32_t> lignes;
    for (const TListCoord& c : FCellulesSelectionnees)
        if (std::find(lignes.begin(), lignes.end(), c.Y) == lignes.end()) lignes.push_back(c.Y);
    for (std::int32_t ligne : lignes) {
        TRect r = RectEnteteLigne(ligne);
        if (FListe) FListe->DoSelectCustomRect(0, ligne, genre, srdLeftColFixedDraw, r);
        if (r.EstVide()) break;
        RemplirRectAlpha(canvas, kAlphaSurvol, r, clNone, accent);
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 2;
        canvas.Pen.Color = accent;
        canvas.MoveTo(r.Right - 1, r.Top);
        canvas.LineTo(r.Right - 1, r.Bottom);
    }
    canvas.Pen.Width = 1;
}

}  // namespace vx
