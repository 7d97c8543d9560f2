// The grid's hint: what lies under the cursor, tried from the most precise
// source to the broadest (an HTML node, a drawn control of a cell, a zone
// recorded by the paint, a grouping row's button, the panel's word on the
// cell), then the debug aids.

#include "foundation/core/ChaineRessource.h"
#include "foundation/text/Format.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_BrowseCtrlClick,
                  u"Maintenir la touche ctrl enfoncée, et cliquer pour naviguer");

namespace {

// A hint that follows the cursor is asked again this often.
constexpr int kDelaiReaffichage = 400;

constexpr StringView kLienBulle =
    u"<span style=\"color: %s; text-decoration: underline;\">%s</span><br /><i>%s</i>";
constexpr StringView kTitreProcedures = u"<b><u>Liste des proc peinture</b></u><ol>";

bool EstEtatTailleOuDeplacement(std::uint8_t AEtat) {
    return AEtat == kGridRowSizing || AEtat == kGridColSizing || AEtat == kGridRowMoving ||
           AEtat == kGridColMoving;
}

}  // namespace

String TVelmontListe::GetTexteZoneHint(TPoint APoint) const {
    const TypeDrawHint* premiere = nullptr;
    // The last recorded zones were painted over the earlier ones.
    for (auto it = FHints.rbegin(); it != FHints.rend(); ++it) {
        if (!it->FRect.Contient(APoint)) continue;
        if (it->FPicto) return it->FTexte;
        if (!premiere) premiere = &*it;
    }
    return premiere ? premiere->FTexte : String();
}

String TVelmontListe::TexteBulleLien(const String& ALien) {
    // The address comes from the cell's text: shown, never read as mark-up.
    return VXHTMLUtils::AjouterMarqueurHTML(
        Format(kLienBulle, {VXHTMLUtils::CouleurVersCSS(VXHTMLUtils::CouleurLien),
                            VXHTMLUtils::EncoderHTML(ALien),
                            ChargerChaineRessource(VXSkinListe_RS_BrowseCtrlClick)}),
        0);
}

String TVelmontListe::TexteBulleHtml(TPoint APoint) {
    for (THtmlDocument* document : FDocumentsHtml) {
        THtmlContent* noeud = nullptr;
        if (!document || !document->HitTest(APoint.X, APoint.Y, noeud) || !noeud) continue;
        for (THtmlContent* n = noeud; n; n = n->FParent) {
            if (n->FTitle.empty()) continue;
            const auto* inl = dynamic_cast<const THtmlInLine*>(n);
            // The title is kept escaped; a plain hint shows it as written.
            if (!inl || inl->FInLineType != hiA || n->FURL.empty()) return n->GetTitle();
            return TexteBulleLien(n->FURL);
        }
        return {};
    }
    return {};
}

String TVelmontListe::TexteBulleControle(TPoint APoint) {
    TDrawControl* controle =
        ControleSousPoint(APoint.X, APoint.Y, TypeDrawCtrlKinds{dckInnerCells}, true);
    if (!controle) return {};
    return TexteHTMLCellule(controle->GetHintAt(APoint.X, APoint.Y), {}, TFontStyles());
}

String TVelmontListe::AjouterProceduresPeinture(const String& ATexte, const TListCoord& ACellule) {
    EnregistrerProceduresCellule(ACellule);
    if (FProceduresPeinture.Count() == 0) return ATexte;
    String html;
    if (VXHTMLUtils::EstTexteHTML(ATexte)) {
        int largeur = 0;
        html = VXHTMLUtils::RetirerMarqueurHTML(ATexte, largeur, 0) + u"<br/>";
    } else {
        html = Format(u"<p>%s</p>", {VXHTMLUtils::EncoderHTML(ATexte)});
    }
    html += kTitreProcedures;
    for (std::int32_t i = 0; i < FProceduresPeinture.Count(); ++i)
        html += Format(u"<li>%s</li>", {FProceduresPeinture[i]});
    html += u"</ol>";
    return VXHTMLUtils::AjouterMarqueurHTML(html, 0);
}

void TVelmontListe::ConstruireBulle(THintInfo& AInfo) {
    if (Glisser().Dragging()) return;
    const TPoint p = AInfo.CursorPos;
    AInfo.HintStr.clear();
    String texte = TexteBulleHtml(p);
    if (texte.empty()) texte = TexteBulleControle(p);
    if (texte.empty()) texte = GetTexteZoneHint(p);
    const TListCoord cellule = CalcCoordFromPoint(p.X, p.Y);
    if (texte.empty()) {
        TypeInfoCumul cumul;
        TypeInfosCell infos;
        TypeBoutonCumul bouton{};
        if (FListe->AvecBoutonCumulHint() && cellule.X >= 0 && cellule.Y >= FFixedRows &&
            GetInfosCumulCellule(cellule.X, cellule.Y, cumul, infos) &&
            cumul.FLevel < cumul.FLevelMax && GetBoutonCumulSous(cumul, p.X, bouton) >= 0) {
            // The owner's word on its button stands alone.
            AInfo.HintStr = FListe->DoBoutonCumulHint(cumul.NumeroArticle, bouton);
            return;
        }
        if (!EstEtatTailleOuDeplacement(FGridState)) {
            FListe->DoHintCellule(AInfo, p, cellule);
            texte = AInfo.HintStr;
        }
    }
    if (EspionPeinturesActif) texte = AjouterProceduresPeinture(texte, cellule);
    if (EspionPeinturesActif || FListe->VueDebugSourceOuverte())
        texte = TexteInfoDebugCellule(texte, p.X, p.Y);
    AInfo.HintStr = texte;
    AInfo.ReshowTimeout = texte.empty() ? 0 : kDelaiReaffichage;
}

}  // namespace vx
