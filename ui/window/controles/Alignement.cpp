// The alignment of a windowed control's children: aligned children take
// their band of the client area (less the padding) in the order top,
// bottom, left, right, client, custom; inside one band, by position, the
// child that just moved first among equals; the others keep their
// anchored distances to the parent's edges.

#include <algorithm>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

// The child's rectangle with its margins when it aligns with them.
TRect AvecMarges(const TControl* C) {
    TRect r = C->BoundsRect();
    if (!C->AlignWithMargins()) return r;
    const TMargins& m = C->Margins();
    return {r.Left - m.Left, r.Top - m.Top, r.Right + m.Right, r.Bottom + m.Bottom};
}

}  // namespace

void TWinControl::SetPadding(const TPadding& APadding) {
    if (FPadding == APadding) return;
    FPadding = APadding;
    Realign();
}

void TWinControl::AdjustClientRect(TRect& ARect) {
    ARect.Left += FPadding.Left;
    ARect.Top += FPadding.Top;
    ARect.Right -= FPadding.Right;
    ARect.Bottom -= FPadding.Bottom;
}

void TWinControl::EnableAlign() {
    if (FAlignDesactive > 0 && --FAlignDesactive == 0 && FAlignementEnAttente) Realign();
}

void TWinControl::Realign() {
    AlignerControle(nullptr);
}

void TWinControl::AlignerControle(TControl* AControl) {
    if (FAlignementEnCours) return;
    if (FAlignDesactive > 0 || EtatContient(csDestroying)) {
        FAlignementEnAttente = true;
        return;
    }
    FAlignementEnAttente = false;
    {
        FAlignementEnCours = true;
        TGardeSortie fin([this] { FAlignementEnCours = false; });
        TRect rect = ClientRect();
        AlignControls(AControl, rect);
    }
    AjusterTaille();
}

void TWinControl::AlignControls(TControl* AControl, TRect& ARect) {
    AdjustClientRect(ARect);
    const TPoint taille{ClientWidth(), ClientHeight()};
    // A child placed by hand, in a client of the size the others were
    // aligned in, moves nothing else: only its anchors start from where it
    // is. Building a screen of many such children stays linear.
    if (AControl && AControl->Parent() == this && AControl->Align() == alNone &&
        FAlignementComplet && taille == FTailleAlignee) {
        if (!AControl->FAncrageConnu) AControl->MemoriserAncrage();
        return;
    }
    PlacerAncres(taille);
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient, alCustom})
        AlignerSelon(a, AControl, ARect);
    FAlignementComplet = true;
    FTailleAlignee = taille;
}

bool TWinControl::CustomAlignInsertBefore(TControl* /*AC1*/, TControl* /*AC2*/) {
    return false;
}

void TWinControl::CustomAlignPosition(TControl* /*AControl*/, int& /*ANewLeft*/, int& /*ANewTop*/,
                                      int& /*ANewWidth*/, int& /*ANewHeight*/,
                                      TRect& /*AAlignRect*/, const TAlignInfo& /*AInfo*/) {}

void TWinControl::AlignerSelon(TAlign AAlign, TControl* AControl, TRect& ARect) {
    auto avant = [&](TControl* C1, TControl* C2) {
        const TRect r1 = AvecMarges(C1), r2 = AvecMarges(C2);
        switch (AAlign) {
            case alTop:
                return r1.Top < r2.Top;
            case alBottom:
                return r1.Bottom >= r2.Bottom;
            case alLeft:
                return r1.Left < r2.Left;
            case alRight:
                return r1.Right >= r2.Right;
            case alCustom:
                return CustomAlignInsertBefore(C1, C2);
            default:
                return false;
        }
    };
    // The control that moved first, the others in their order; each is then
    // placed before the first it precedes (after its equals at the top and
    // left, before them at the bottom and right). A stable sort does it in
    // n log n for the strict orders.
    std::vector<TControl*> liste;
    if (AControl && AControl->Parent() == this && AControl->Align() == AAlign &&
        AControl->Visible())
        liste.push_back(AControl);
    for (TControl* c : FControles)
        if (c != AControl && c->Align() == AAlign && c->Visible()) liste.push_back(c);
    switch (AAlign) {
        case alTop:
        case alLeft:
            std::stable_sort(liste.begin(), liste.end(), avant);
            break;
        case alBottom:
        case alRight:
            // Before its equals: the later of two equals comes first.
            std::reverse(liste.begin(), liste.end());
            std::stable_sort(liste.begin(), liste.end(), [&](TControl* C1, TControl* C2) {
                return avant(C1, C2) && !avant(C2, C1);
            });
            break;
        default: {
            // A descendant's order need not be a strict one: one by one.
            std::vector<TControl*> ordonnee;
            for (TControl* c : liste) {
                auto it = ordonnee.begin();
                while (it != ordonnee.end() && !avant(c, *it)) ++it;
                ordonnee.insert(it, c);
            }
            liste.swap(ordonnee);
        }
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        TControl* c = liste[i];
        const TMargins m = c->AlignWithMargins() ? c->Margins() : TMargins{0, 0, 0, 0};
        int l = ARect.Left + m.Left, t = ARect.Top + m.Top;
        int w = std::max(ARect.Largeur() - m.Left - m.Right, 0);
        int h = std::max(ARect.Hauteur() - m.Top - m.Bottom, 0);
        int wc = c->Width(), hc = c->Height();
        c->ContraindreTaille(wc, hc);
        switch (AAlign) {
            case alTop:
                h = hc;
                break;
            case alBottom:
                h = hc;
                t = ARect.Bottom - m.Bottom - hc;
                break;
            case alLeft:
                w = wc;
                break;
            case alRight:
                w = wc;
                l = ARect.Right - m.Right - wc;
                break;
            case alCustom:
                l = c->Left();
                t = c->Top();
                w = c->Width();
                h = c->Height();
                CustomAlignPosition(c, l, t, w, h, ARect, TAlignInfo{static_cast<int>(i), AAlign});
                break;
            default:
                break;
        }
        c->SetBounds(l, t, w, h);
        // The band taken is the size the child has now (constraints, CanResize).
        switch (AAlign) {
            case alTop:
                ARect.Top += c->Height() + m.Top + m.Bottom;
                break;
            case alBottom:
                ARect.Bottom -= c->Height() + m.Top + m.Bottom;
                break;
            case alLeft:
                ARect.Left += c->Width() + m.Left + m.Right;
                break;
            case alRight:
                ARect.Right -= c->Width() + m.Left + m.Right;
                break;
            default:
                break;
        }
    }
}

void TWinControl::PlacerAncres(const TPoint& ATailleClient) {
    for (TControl* c : FControles) {
        if (c->Align() != alNone) continue;
        if (!c->FAncrageConnu) {
            // Remembered only once the parent has a size to measure from.
            if (ATailleClient.X <= 0 && ATailleClient.Y <= 0) continue;
            c->FOrigineAncrage = c->BoundsRect();
            c->FTailleParentAncrage = ATailleClient;
            c->FAncrageConnu = true;
            continue;
        }
        const TRect o = c->FOrigineAncrage;
        const int dx = ATailleClient.X - c->FTailleParentAncrage.X;
        const int dy = ATailleClient.Y - c->FTailleParentAncrage.Y;
        const TAnchors a = c->Anchors();
        int l = o.Left, t = o.Top, w = o.Largeur(), h = o.Hauteur();
        if ((a & akLeft) && (a & akRight))
            w += dx;
        else if (a & akRight)
            l += dx;
        else if (!(a & akLeft))
            l += dx / 2;
        if ((a & akTop) && (a & akBottom))
            h += dy;
        else if (a & akBottom)
            t += dy;
        else if (!(a & akTop))
            t += dy / 2;
        c->SetBounds(l, t, std::max(w, 0), std::max(h, 0));
    }
}

bool TWinControl::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    // The children's extent, with the padding and the frame around it.
    int droite = 0, bas = 0;
    bool aucun = true;
    for (TControl* c : FControles) {
        if (!c->Visible()) continue;
        aucun = false;
        const TRect r = AvecMarges(c);
        droite = std::max(droite, r.Right);
        bas = std::max(bas, r.Bottom);
    }
    if (aucun) return false;
    const TRect client = ClientRect();
    ANouvelleLargeur = droite + FPadding.Right + Width() - client.Largeur();
    ANouvelleHauteur = bas + FPadding.Bottom + Height() - client.Hauteur();
    return true;
}

}  // namespace vx
