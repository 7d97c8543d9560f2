// Lists: ul and ol reserve the room of their markers, li places its text
// after the marker and paints it (a bullet by depth, or the item's number).

#include <algorithm>

#include "foundation/values/Numerotations.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

String MinusculesAscii(String ATexte) {
    for (char16_t& c : ATexte)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return ATexte;
}

// The marker of the Nth item of an ordered list, without its full stop.
String NumeroItem(int ANumero, TypeOlAttribute AStyle) {
    switch (AStyle) {
        case ABCUpper:
            return TNumerotation::IntToTypeNumerotation(ANumero, nABC);
        case ABCLower:
            return MinusculesAscii(TNumerotation::IntToTypeNumerotation(ANumero, nABC));
        case RomanUpper:
            return TNumerotation::IntToTypeNumerotation(ANumero, NRoman);
        case RomanLower:
            return MinusculesAscii(TNumerotation::IntToTypeNumerotation(ANumero, NRoman));
        default:
            return TNumerotation::IntToTypeNumerotation(ANumero, n123);
    }
}

// The first text laid out under the node, depth first.
THtmlContent* PremierTexte(THtmlContent& ANode) {
    for (const auto& e : ANode.FChildNodes) {
        if (THtmlDocument::TestInLineType(e.get(), {hiText})) return e.get();
        if (dynamic_cast<THtmlInLine*>(e.get()))
            if (THtmlContent* t = PremierTexte(*e)) return t;
    }
    return nullptr;
}

}  // namespace

bool THtmlDocument::DrawHbList(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                               int& AMaxX) {
    auto& liste = static_cast<THtmlBlock&>(ANode);
    // The numbering belongs to the list being drawn: the enclosing list
    // goes on with its own once this one ends.
    const bool olEnglobante = FOlSequence;
    const int compteurEnglobant = FLiCounter;
    THtmlBlock* const listeEnglobante = FCurrentUlOl;
    const int espaceEnglobant = FLiLeftSpace;
    ++FLiIndent;
    const auto restaurer = [&] {
        --FLiIndent;
        FOlSequence = olEnglobante;
        FLiCounter = compteurEnglobant;
        FCurrentUlOl = listeEnglobante;
        FLiLeftSpace = espaceEnglobant;
    };
    if (!EnsureLineStart(ARect, APos, AMaxX)) {
        restaurer();
        return false;
    }
    TRect inner = InitBlockRects(liste, ARect, APos);
    FOlSequence = liste.FBlockType == hbOl;
    FLiCounter = 0;
    FCurrentUlOl = &liste;
    if (FOlSequence) {
        const int n = static_cast<int>(
            std::count_if(liste.FChildNodes.begin(), liste.FChildNodes.end(),
                          [](const auto& e) { return TestBlockType(e.get(), {hbLi}); }));
        int largeur = 0;
        switch (liste.FOlAttribute) {
            case ABCUpper:
            case ABCLower:
                largeur = FHote->MesurerTexte(NumeroItem(n, liste.FOlAttribute), FPolice).cx;
                break;
            case RomanUpper:
            case RomanLower:
                largeur = 2 * FHote->MesurerTexte(NumeroItem(n, liste.FOlAttribute), FPolice).cx;
                break;
            default:
                largeur = FHote->MesurerTexte(NumeroItem(n, Numeric), FPolice).cx;
                break;
        }
        FLiLeftSpace = static_cast<int>(largeur * 1.5);
    } else {
        FLiLeftSpace = TailleImpaire(FDefaultCharHeight / 3, true);
    }
    const TSizeHtml s = liste.CalcSize(ARect, false);
    if (TestOverflow(inner.Top, inner.Top + std::max(s.cy, GetLineHeight()) + liste.LostBottom())) {
        restaurer();
        return false;
    }
    inner.Left += FDefaultCharHeight;
    APos = {inner.Left, inner.Top};
    int maxX = inner.Left;
    const bool fond = MustPaintBackground(liste, ARect, APos);
    const bool ok = DrawChildren(liste, inner, APos, maxX);
    if (ok) UpdateMaxRight(ARect, inner, maxX, AMaxX);
    CloseBlockRects(liste, ARect, inner, APos);
    if (fond) PaintNodeBackground(liste, ARect, inner, 0, AMaxX);
    liste.DrawNodeBorders();
    restaurer();
    return ok;
}

bool THtmlDocument::DrawHbListItem(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                   int& AMaxX) {
    auto& item = static_cast<THtmlBlock&>(ANode);
    const TRect inner = item.GetInnerRect(ARect, APos);
    if (TestOverflow(inner.Top, inner.Top + GetLineHeight())) return false;
    const int s = TailleImpaire(FDefaultCharHeight / 3, true);
    int droite = inner.Left + FLiLeftSpace;
    if (FOlSequence) {
        droite += s;
        ++FLiCounter;
    }
    const bool ol = FOlSequence;
    const int numero = FLiCounter;
    const TRect texte{droite + s, inner.Top, inner.Right, inner.Bottom};
    APos = {texte.Left, texte.Top};
    item.FRects = {TRect{texte.Left, inner.Top, inner.Right, inner.Top + GetLineHeight()}};
    item.ClearLinesInfo();
    if (!DrawChildren(item, texte, APos, AMaxX)) return false;
    const bool finitParListe =
        !item.FChildNodes.empty() && TestBlockType(item.FChildNodes.back().get(), {hbUl, hbOl});
    if (item.FChildNodes.empty() || (!finitParListe && !AuDebutDeLigne(texte, APos))) {
        if (!NewLine(texte, APos, AMaxX)) return false;
    }
    item.FRects[0].Bottom = APos.Y;
    // A nested list has given the list state back by now.
    if (IsPainting()) {
        if (ol) {
            SelectNodeStyle(item);
            const String marque = NumeroItem(numero, item.FOlAttribute) + u".";
            const TSizeHtml t = FHote->MesurerTexte(marque, FPolice);
            FHote->DessinerTexte({droite - t.cx, inner.Top, droite, inner.Top + t.cy}, marque,
                                 FPolice, FCouleurPolice, false);
        } else {
            DrawListMarker(item, inner, droite, s);
        }
    }
    if (TestOverflow(APos.Y, APos.Y + item.MarginBottom())) return false;
    APos.Y += item.MarginBottom();
    APos.X = ARect.Left;
    return true;
}

void THtmlDocument::DrawListMarker(THtmlBlock& AItem, const TRect& AInner, int ARight, int ASpace) {
    // The bullet follows the font of the item's text.
    if (THtmlContent* t = PremierTexte(AItem))
        SelectNodeStyle(t->FParent ? *t->FParent : *t);
    else
        SelectNodeStyle(AItem);
    const int l = GetLineHeight();
    TColor couleur = AItem.GetColorFont();
    if (couleur == clNone) couleur = TColor(0x4B4B4B);
    const TPlumeHtml plume{couleur, AItem.RealDPISize(1), psSolid};
    TypeUlAttribute genre = FCurrentUlOl ? FCurrentUlOl->FUlAttribute : ulNone;
    if (genre == ulNone) genre = static_cast<TypeUlAttribute>((std::max(FLiIndent, 1) - 1) % 5);
    const int y = AInner.Top + (l - ASpace) / 2;
    const TRect r{ARight - ASpace, y, ARight, y + ASpace};
    switch (genre) {
        case Disc:
            Ellipse(r, plume, couleur, 0);
            break;
        case Square:
            FHote->Rectangle(r, plume, couleur);
            break;
        case Circle:
            Ellipse(r, plume, clNone, 0);
            break;
        case Dash:
            FHote->Marque(ARight - ASpace, AInner.Top + l / 2, ASpace, mhTiret, clBlack, clWhite);
            break;
        default:
            FHote->Marque(ARight - FDefaultCharHeight / 2, AInner.Top + l / 4, l / 2, mhFleche,
                          clBlack, clWhite);
            break;
    }
}

}  // namespace vx
