// The hints of the grid's cells: a title's (with ShowHintTitre) or the
// column-resize advice over a title border, and a data cell's, which shows
// only when the cell cannot show its whole text, unless the owner forces it.

#include <algorithm>

#include "foundation/core/ChaineRessource.h"
#include "foundation/text/ChainesBase.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_HintRedimensionnerColonne,
                  u"Double-cliquer pour redimensionner automatiquement la colonne");

namespace {

// What a data cell's hint is made from, as the steps find it.
struct TTexteBulle {
    String Texte;
    TRect Rect;
    std::int32_t Place = 0;  // the width the text has in the cell
    std::int32_t Extra = 0;  // the width the cell's pictures take besides
    bool Html = false;
    bool Force = false;
};

}  // namespace

void TVXCustomSkinListe::DoHintCellule(THintInfo& AInfo, TPoint /*APoint*/,
                                       TListCoord /*ACellule*/) {
    CalculerHintCellule(AInfo);
}

void TVXCustomSkinListe::CalculerHintCellule(THintInfo& AHintInfo) {
    AHintInfo.HintStr.clear();
    const TPoint p = AHintInfo.CursorPos;
    const TListCoord cellule = FGrille->CalcCoordFromPoint(p.X, p.Y);
    if (cellule.X < 0 || cellule.Y < 0) return;
    const std::int32_t fixes = FGrille->FixedRows();
    const bool ligneCreation =
        FGrille->KlxOptions().Contient(AvecCreation) && cellule.Y == fixes - 1;
    if (cellule.Y < fixes && !ligneCreation) {
        AHintInfo.HintStr = HintTitre(cellule, p);
        return;
    }
    if (cellule.Y - fixes + 1 > 0) AHintInfo.HintStr = HintDonnee(cellule);
}

String TVXCustomSkinListe::HintTitre(TListCoord ACellule, TPoint APoint) {
    // Over a border the title says how to fit the column, whatever
    // ShowHintTitre says: the grid shows the sizing cursor there.
    if (FGrille->Options().Contient(goColSizing)) {
        TypeInfosDessin info;
        FGrille->CalcFixedInfo(info);
        std::uint8_t etat = kGridNormal;
        std::int32_t index = -1, position = 0, decalage = 0;
        FGrille->CalcSizingState(APoint.X, APoint.Y, etat, index, position, decalage, info);
        if (etat == kGridColSizing)
            return ChargerChaineRessource(VXSkinListe_RS_HintRedimensionnerColonne);
    }
    if (!FShowHintTitre) return {};
    String hint;
    if (OnHintTitre) hint = OnHintTitre(this, ACellule.X, ACellule.Y);
    if (hint.empty())
        if (TAbstractInfoColonne* colonne = FGrille->GetColonneGrille(ACellule.X))
            hint = colonne->HintCelluleTitre();
    return hint;
}

String TVXCustomSkinListe::HintDonnee(TListCoord ACellule) {
    TVelmontListe& g = *FGrille;
    const std::int32_t ligne = ACellule.Y - g.FixedRows() + 1;
    TAbstractInfoColonne* colonne = g.GetColonneGrille(ACellule.X);
    // A grid column beyond the displayed ones is named after the column of
    // that number.
    const String nom = colonne ? colonne->Nom : g.GetNomColonne(ACellule.X + 1);
    const std::int32_t marge = g.GetMargeCellule();
    // Measured and written in the grid's own face at its zoomed size.
    g.ReinitialiserPoliceCanvas();

    TTexteBulle b;
    b.Rect = g.CellRect(ACellule.X, ACellule.Y);
    TVelmontListe::TypeFusionCellule fusion;
    if (g.GetFusionCellule(ACellule, fusion)) b.Rect = fusion.RectFusion;
    b.Rect.Right = std::min(b.Rect.Right, g.ClientWidth());
    b.Place = b.Rect.Largeur() - marge;

    b.Texte = DoAccederHint(ACellule.X + 1, ligne, nom, b.Extra);
    if (b.Texte.empty()) {
        TypeInfoCumul cumul;
        TypeInfosCell infos;
        if (g.Interfaceur() && g.GetInfosCumulCellule(ACellule.X, ACellule.Y, cumul, infos) &&
            fusion.NombreColonnes > 1) {
            // A grouping row drawn across cells: its text starts after the
            // indentation and runs to the grid's edge when drawn as a line.
            b.Texte = !infos.FTexte.empty() ? infos.FTexte : cumul.Texte;
            const std::int32_t debut = b.Rect.Left + g.GetLargeurIndentation(cumul, true);
            if (cumul.EstDessineEnLigne())
                b.Place = g.ClientWidth() - debut - marge;
            else if (debut >= b.Rect.Left && debut < b.Rect.Right)
                b.Place = b.Rect.Right - debut;
            b.Html = true;
        } else if (g.GetInfosCellule(ACellule.X, ACellule.Y, b.Rect, infos)) {
            if ((infos.FDrawCell == dwMail || infos.FDrawCell == dwLink) &&
                !Trim(infos.FTexte).empty())
                return TVelmontListe::TexteBulleLien(infos.FTexte);
            b.Extra = g.LargeurElementsCellule(infos);
        }
    }
    if (SurForcerHint) b.Force = SurForcerHint(this, ligne, nom);
    if (b.Texte.empty()) {
        std::int32_t largeur = 0;
        b.Texte = g.GetTexteCellule(ACellule, largeur);
        b.Force = b.Force || b.Place < largeur;
    }
    if (Trim(b.Texte).empty()) return {};

    if (b.Html || VXHTMLUtils::EstTexteHTML(b.Texte)) {
        int declaree = 0;
        // Only a text carrying the marker is mark-up: a grouping row's
        // label comes from the data and is escaped like any plain text.
        const String html = VXHTMLUtils::EstTexteHTML(b.Texte)
                                ? VXHTMLUtils::RetirerMarqueurHTML(b.Texte, declaree, 0)
                                : VXHTMLUtils::TexteMultiligneVersHTML(b.Texte);
        if (!b.Force) {
            std::int32_t hauteur = 0;
            if (declaree > 0 && b.Place < declaree)
                b.Force = true;
            else
                b.Force = !g.MesurerHTML(b.Place, html, hauteur) || hauteur > b.Rect.Hauteur();
        }
        return b.Force ? g.TexteHTMLCelluleLargeur(html, {}, TFontStyles(), declaree) : String();
    }

    if (!b.Force) {
        TCanvas& canvas = *g.GetCanvasDessin();
        TRect mesure{0, 0, std::max(b.Place, 0), 0};
        canvas.DrawText(b.Texte, mesure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        if (b.Place < mesure.Largeur() + b.Extra)
            b.Force = true;
        else if (mesure.Hauteur() > canvas.TextHeight(b.Texte.substr(0, 1)))
            b.Force = b.Rect.Hauteur() < g.HauteurAvecMarges(mesure.Hauteur());
    }
    return b.Force ? g.TexteHTMLCellule(b.Texte, {}, TFontStyles()) : String();
}

}  // namespace vx
