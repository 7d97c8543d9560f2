/*
 * Turns an HTML layout tree into what a debugger window displays, and compares for each node the
 * measured rects (FCalcRects) with the painted ones (FRects). PourChaqueEcart is the shared
 * comparison: the details text lists every difference, while the rectangle check stops at the
 * first one that matters. Trees, viewers and callbacks are passed in by the caller, and nothing is
 * kept between calls.
 */
#include "ui/selection/debughtml/DebugArbreHtml.h"

#include <algorithm>
#include <utility>

#include "foundation/text/Format.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/selection/arbre/I_TreeTabAffList.h"
#include "ui/selection/arbre/TypeTreeNode.h"

namespace vx {

namespace {

// Header cells count as cells too; a node that is not a THtmlBlock never does.
bool EstCellule(const THtmlContent& ANoeud) {
    const auto* bloc = dynamic_cast<const THtmlBlock*>(&ANoeud);
    return bloc && (bloc->FBlockType == hbTd || bloc->FBlockType == hbTh);
}

// The positions where both a measured and a painted rect exist and differ.
template <typename F>
void PourChaqueEcart(const THtmlContent& ANoeud, F&& AFaire) {
    // Only positions present in both lists are compared. A node with three measured rects and one
    // painted is judged on the first alone, and a node never painted shows no difference. AFaire
    // returns false to stop the walk.
    const std::size_t n = std::min(ANoeud.FCalcRects.size(), ANoeud.FRects.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(ANoeud.FCalcRects[i] == ANoeud.FRects[i]))
            if (!AFaire(ANoeud.FCalcRects[i], ANoeud.FRects[i])) return;
}

}  // namespace

String LegendeNoeudDebug(const THtmlContent& ANoeud) {
    const String balise = Format(
        u"<span style=\"font-weight: bold; color: red; font-family: Courier New;\">%s&nbsp;</span>",
        {ANoeud.TypeToString()});
    TColor cadre = ANoeud.GetColorFrame();
    // clNone is no colour to draw with, so a node without a frame colour gets the current
    // foreground colour in the chip.
    if (cadre == clNone) cadre = VXJeuxCouleurs::CouleurPremierPlan();
    const TColorsArray couleurs{ANoeud.ColorBack(), ANoeud.GetColorFont(), cadre};
    // The chip is mark-up already; the debug line is the node's plain text
    // (ids, links, words) and would otherwise be read as mark-up.
    return balise + VXHTMLUtils::SpanAttributsCouleursHtml(u"&nbsp;F&nbsp;", couleurs, u"") +
           VXHTMLUtils::EncoderHTML(ANoeud.DebugLine(false));
}

void ParcourirArbreDebug(THtmlDocument& ADocument, const TAjoutNoeudDebug& AAjouter) {
    const std::uint32_t racine = AAjouter(0, ADocument.TypeToString(), ADocument);
    // Each entry: a node still to add and the number of its parent's tree
    // node; children are pushed last first so that they come out in order.
    std::vector<std::pair<THtmlContent*, std::uint32_t>> pile;
    auto empilerEnfants = [&](THtmlContent& APere, std::uint32_t ANumero) {
        for (auto it = APere.FChildNodes.rbegin(); it != APere.FChildNodes.rend(); ++it)
            pile.emplace_back(it->get(), ANumero);
    };
    empilerEnfants(ADocument, racine);
    while (!pile.empty()) {
        // The entry is copied out before pop_back, because the pushes that follow reuse or move
        // the stack's storage.
        auto [noeud, pere] = pile.back();
        pile.pop_back();
        // The node is added before its children are stacked, since they need the number it
        // receives. With A holding B, followed by C, the stack starts as C, A; A is taken and B
        // pushed on top, so the order is A, B, C.
        const std::uint32_t numero = AAjouter(pere, LegendeNoeudDebug(*noeud), *noeud);
        empilerEnfants(*noeud, numero);
    }
}

std::vector<String> DetailsNoeudDebug(const THtmlContent& ANoeud) {
    std::vector<String> lignes{ANoeud.DebugLine(false), ANoeud.InfosToString()};
    PourChaqueEcart(ANoeud, [&](const TRect& C, const TRect& D) {
        lignes.push_back(Format(u"Calc rect [%d,%d,%d,%d] %dx%d\r\nDraw rect [%d,%d,%d,%d] %dx%d",
                                {C.Left, C.Top, C.Right, C.Bottom, C.Largeur(), C.Hauteur(), D.Left,
                                 D.Top, D.Right, D.Bottom, D.Largeur(), D.Hauteur()}));
        // Continues through all the differences, unlike the check below, which needs only one.
        return true;
    });
    return lignes;
}

bool NoeudDeplaceDebug(const THtmlContent& ANoeud) {
    const bool cellule = EstCellule(ANoeud);
    bool marque = false;
    // Any difference marks an ordinary node. For a cell measured 50x20, painting at 80x20 or at
    // another place with the same size is accepted, but 50x30 marks it. The walk ends at the first
    // marking difference, so a later harmless one cannot reset the flag.
    PourChaqueEcart(ANoeud, [&](const TRect& C, const TRect& D) {
        const bool memeTaille = C.Largeur() == D.Largeur() && C.Hauteur() == D.Hauteur();
        if (memeTaille)
            marque = !cellule;
        else
            marque = !cellule || C.Hauteur() != D.Hauteur();
        return !marque;
    });
    return marque;
}

// Changes only the record it is given; the caller has to write it back to the tree.
void MarquerNoeudDebug(TypeTreeNode& ANoeud) {
    ANoeud.Checked = true;
    ANoeud.CheckType = ncCheck;
    ANoeud.FontColor = kCouleurNoeudDeplace;
}

std::vector<std::uint32_t> VerifierRectanglesDebug(
    ITreeTabAffList& AArbre, const std::function<THtmlContent*(std::uint32_t ANumero)>& AContenu) {
    std::vector<std::uint32_t> marques;
    AArbre.DebutMiseAJour();
    try {
        for (const std::uint32_t numero : AArbre.GetNumerosNoeuds()) {
            THtmlContent* contenu = AContenu(numero);
            if (!contenu || !NoeudDeplaceDebug(*contenu)) continue;
            // The node is read into a local record, marked and written back. A number the tree can
            // no longer read is skipped and is missing from the result.
            TypeTreeNode noeud;
            if (!AArbre.LireNoeud(numero, noeud)) continue;
            MarquerNoeudDebug(noeud);
            AArbre.ModifierNoeud(numero, noeud);
            marques.push_back(numero);
        }
    } catch (...) {
        // The update must be closed on the error path too, or the tree would stay in its update
        // state after the exception.
        AArbre.FinMiseAJour();
        throw;
    }
    AArbre.FinMiseAJour();
    return marques;
}

String BulleNoeudDebug(const THtmlContent* ANoeud, const String& AText) {
    // Returning AText unchanged matters: the debugger window compares the result with the caption
    // and leaves the grid's own hint in place when they are equal.
    if (!ANoeud || ANoeud->FTitle.empty()) return AText;
    // The hint is mark-up: the title goes in as text, as the node shows it.
    return AText + Format(u"<div>Title: %s<div>", {VXHTMLUtils::EncoderHTML(ANoeud->GetTitle())});
}

int PositionDefilementDebug(const THtmlContent& ANoeud, int APosition, int AHauteur) {
    int haut;
    if (!ANoeud.FRects.empty())
        haut = ANoeud.FRects.front().Top;
    else if (const TRect zone = ANoeud.GetZoneRect();
             dynamic_cast<const THtmlInLine*>(&ANoeud) && !zone.EstVide())
        haut = zone.Top;
    else if (!ANoeud.FCalcRects.empty())
        // The viewer paints only what is in view: a node further down has
        // only its measure to say where it is.
        haut = ANoeud.FCalcRects.front().Top;
    else
        return APosition;
    // Only the node's top edge is tested, both bounds included. With a view of 400 scrolled at
    // 100, a top at 500 stays put; a top at 510 scrolls to 490, leaving 20 pixels above it, and a
    // top at 15 gives 0, not -5.
    if (haut >= APosition && haut <= APosition + AHauteur) return APosition;
    return std::max(0, haut - 20);
}

void MontrerNoeudDebug(TVXCustomHTMLViewer& AViewer, THtmlContent& ANoeud) {
    const int position = AViewer.VertScrollBar().Position();
    const int nouvelle = PositionDefilementDebug(ANoeud, position, AViewer.ClientHeight());
    // The viewer is scrolled only on a real change. The outline comes last, once the view has been
    // scrolled and refreshed.
    if (nouvelle != position) AViewer.DefinirPosition(nouvelle);
    AViewer.RefreshView();
    AViewer.DrawNodeOutline(&ANoeud);
}

}  // namespace vx
