/*
 * Answers questions about a tree list from its nodes, read one copy at a time through
 * ITreeTabAffList: ancestry, path title, counter text and whether a drop is accepted. Nothing here
 * writes to the tree. Upward walks follow NumeroPere until it is 0, the downward one keeps its own
 * stack of NumerosFils, and GetNombreNoeuds bounds them. EvaluerDepot relies on EstAncetreNoeud to
 * keep a branch out of itself.
 */
#include "ui/selection/arbre/RegleArbreListe.h"

#include <vector>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

namespace {

// A shortened caption is 9 + 3 = 12 characters long, so cutting starts at 13, the first length it
// makes shorter.
constexpr std::size_t kLongueurAbregeable = 12;
constexpr std::size_t kLongueurAbregee = 9;

String Abreger(const String& ALibelle) {
    if (ALibelle.size() <= kLongueurAbregeable) return ALibelle;
    return ALibelle.substr(0, kLongueurAbregee) + u"...";
}

String Joindre(const std::vector<String>& ALibelles) {
    String chemin;
    for (std::size_t i = 0; i < ALibelles.size(); ++i) {
        if (i > 0) chemin += u'\\';
        chemin += ALibelles[i];
    }
    return chemin;
}

// ParMouvement is left as it was: when the inside half of a row is refused, the grid still has to
// ask again once the cursor reaches the other half.
void Refuser(TypeDecisionDepot& ADecision) {
    ADecision.Action = dlaChangerPosition;
    ADecision.Accepte = false;
    ADecision.Ligne = TDragControlVelmont::dlpNone;
    ADecision.Hint = ChargerChaineRessource(VXTreeviewListe_RS_ParentError);
}

// A drag from row 2 to row 5 draws the line under the target, from row 5 to row 2 above it. Equal
// rows never get here, as EvaluerDepot returns before.
TDragControlVelmont::TDropLinePosition LigneDeplacement(std::int32_t AOrigine,
                                                        std::int32_t ACible) {
    return AOrigine < ACible ? TDragControlVelmont::dlpBottom : TDragControlVelmont::dlpTop;
}

}  // namespace

bool EstAncetreNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero, std::uint32_t AAncetre) {
    if (AAncetre == 0) return false;
    TypeTreeNode n;
    if (!AArbre.LireNoeud(ANumero, n)) return false;
    // Bounded by the node count: a broken parent chain cannot loop forever.
    for (std::int32_t pas = AArbre.GetNombreNoeuds(); pas >= 0 && n.NumeroPere != 0; --pas) {
        if (n.NumeroPere == AAncetre) return true;
        // The parent's number is passed by value, so its record can be read over n.
        if (!AArbre.LireNoeud(n.NumeroPere, n)) return false;
    }
    return false;
}

String LibelleCheminNoeud(const TypeTreeNode& ANoeud) {
    String texte = ANoeud.Caption;
    if (ANoeud.HtmlDocument) {
        // The document wins over Caption, even when its text comes out empty.
        texte = ANoeud.HtmlDocument->HTMLString();
        if (VXHTMLUtils::EstTexteHTML(texte)) {
            int valeur = 0;
            texte = VXHTMLUtils::RetirerMarqueurHTML(texte, valeur, 0);
        }
        texte = VXHTMLUtils::HTMLVersTexte(texte);
    }
    // The cut comes before the trim: a text that starts with a line break gives an empty label.
    const std::size_t fin = texte.find_first_of(u"\r\n");
    if (fin != String::npos) texte.resize(fin);
    return Trim(texte);
}

String TitreCheminNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero,
                        const std::function<int(const String&)>& AMesurer, int ALargeur) {
    TypeTreeNode n;
    if (!AArbre.LireNoeud(ANumero, n)) return String();
    std::vector<String> libelles{LibelleCheminNoeud(n)};
    for (std::int32_t pas = AArbre.GetNombreNoeuds(); pas >= 0 && n.NumeroPere != 0; --pas) {
        // An unreadable parent ends the climb, and the path starts from the last ancestor that was
        // read.
        if (!AArbre.LireNoeud(n.NumeroPere, n)) break;
        libelles.insert(libelles.begin(), LibelleCheminNoeud(n));
    }
    String chemin = Joindre(libelles);
    if (AMesurer && AMesurer(chemin) > ALargeur) {
        // The last label, the node's own, is skipped. "Documents personnels\Factures" becomes
        // "Documents...\Factures"; the result is not measured again, so it can still be too wide.
        for (std::size_t i = 0; i + 1 < libelles.size(); ++i) libelles[i] = Abreger(libelles[i]);
        chemin = Joindre(libelles);
    }
    return u" \\" + chemin;
}

void CompterCochesDescendants(ITreeTabAffList& AArbre, std::uint32_t ANumero, std::int32_t& ACoches,
                              std::int32_t& ATotal) {
    ACoches = 0;
    ATotal = 0;
    std::vector<std::uint32_t> aVoir;
    TypeTreeNode n;
    if (!AArbre.LireNoeud(ANumero, n)) return;
    for (std::uint32_t fils : n.NumerosFils.Items()) aVoir.push_back(fils);
    // Each node is read once: the walk ends even on a tree whose links loop.
    for (std::int32_t pas = AArbre.GetNombreNoeuds(); !aVoir.empty() && pas > 0; --pas) {
        const std::uint32_t numero = aVoir.back();
        aVoir.pop_back();
        if (!AArbre.LireNoeud(numero, n)) continue;
        // Radio buttons and toggles count like check boxes. A node without a mark is not counted,
        // but its children are still visited.
        if (n.CheckType != ncNone) {
            ++ATotal;
            if (n.Checked) ++ACoches;
        }
        for (std::uint32_t fils : n.NumerosFils.Items()) aVoir.push_back(fils);
    }
}

String TexteCompteurNoeud(ITreeTabAffList& AArbre, std::uint32_t ANumero, bool AAvecCoches,
                          bool AAvecFils) {
    const std::int32_t fils = AArbre.GetNombreFils(ANumero);
    if (fils <= 0) return String();
    if (AAvecCoches) {
        // The marks cover the whole branch, while fils counts direct children only: 2 children
        // with 5 marked descendants, 3 of them checked, give "(3/5)".
        std::int32_t coches = 0, total = 0;
        CompterCochesDescendants(AArbre, ANumero, coches, total);
        return Format(u"(%d/%d)", {coches, total});
    }
    if (AAvecFils) return Format(u"(%d)", {fils});
    return String();
}

TypeDecisionDepot EvaluerDepot(ITreeTabAffList& AArbre, std::uint32_t AOrigine,
                               std::int32_t ALigneOrigine, std::uint32_t ADestination,
                               std::int32_t ALigneCible, const TRect& ARectCible, int AY) {
    TypeDecisionDepot d;
    TypeTreeNode origine, destination;
    if (!AArbre.LireNoeud(AOrigine, origine) || !AArbre.LireNoeud(ADestination, destination)) {
        Refuser(d);
        return d;
    }
    d.Accepte = ALigneCible != ALigneOrigine;
    // Held over its own row, the node is not accepted, but without Refuser, so no refusal text is
    // shown.
    if (!d.Accepte) return d;
    if (EstAncetreNoeud(AArbre, ADestination, AOrigine)) {
        Refuser(d);
        return d;
    }
    auto dedans = [&] {
        d.Accepte = ADestination != origine.NumeroPere;
        if (!d.Accepte) {
            Refuser(d);
            return;
        }
        d.Action = dlaInsererDedans;
        d.Ligne = TDragControlVelmont::dlpInside;
    };
    const bool avecDedans = (destination.ActionDrop & adDropIn) != 0;
    const bool avecRang = (destination.ActionDrop & adMovePos) != 0;
    if (avecDedans && avecRang) {
        d.ParMouvement = true;
        // For a target row from 100 to 120 the middle is 110: dragging down, AY 115 moves the node
        // below the target and AY 105 drops it inside. AY 110 itself counts as inside in both
        // directions.
        const int milieu = ARectCible.Top + ARectCible.Hauteur() / 2;
        const bool versLeBas = ALigneOrigine < ALigneCible;
        if ((versLeBas && AY > milieu) || (!versLeBas && AY < milieu)) {
            d.Action = dlaChangerPosition;
            d.Ligne = LigneDeplacement(ALigneOrigine, ALigneCible);
        } else {
            dedans();
        }
    } else if (avecDedans) {
        dedans();
    } else if (avecRang) {
        d.Action = dlaChangerPosition;
        d.Ligne = LigneDeplacement(ALigneOrigine, ALigneCible);
    } else {
        Refuser(d);
    }
    return d;
}

}  // namespace vx
