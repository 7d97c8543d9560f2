#include "ui/forms/utilitaires/ControlsUtils.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "ui/controls/conteneurs/ClientRectAtypique.h"
#include "ui/forms/interfaces/IVXForm.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/FichesApplication.h"

namespace vx::VXControlsUtils {

namespace {

bool EstModale(TCustomForm* AForme) {
    if (auto* forme = dynamic_cast<IVXForm*>(AForme)) return forme->EstModale();
    return AForme->EstModale();
}

// A child's size with its margins when it is aligned with them.
int LargeurAvecMarges(const TControl& AControle) {
    if (!AControle.AlignWithMargins()) return AControle.Width();
    return AControle.Width() + AControle.Margins().Left + AControle.Margins().Right;
}

int HauteurAvecMarges(const TControl& AControle) {
    if (!AControle.AlignWithMargins()) return AControle.Height();
    return AControle.Height() + AControle.Margins().Top + AControle.Margins().Bottom;
}

const TMargins& MargesUtilisees(const TControl& AControle) {
    static const TMargins aucune{0, 0, 0, 0};
    return AControle.AlignWithMargins() ? AControle.Margins() : aucune;
}

}  // namespace

bool EssayerDonnerFocus(TWinControl* AControl) {
    if (!AControl) return false;
    if (!AControl->Focused() && AControl->HandleAllocated() &&
        !AControl->EtatContient(csDestroying) && !AControl->EtatContient(csDesigning) &&
        IsWindowVisible(AControl->Handle()) && IsWindowEnabled(AControl->Handle())) {
        try {
            if (AControl->CanFocus()) AControl->SetFocus();
        } catch (const EInvalidOperation&) {
            // The window layer refused the focus: the caller asked only to try.
        }
    }
    return AControl->Focused();
}

TCustomForm* GetFormePremierPlan(TCustomForm* AExclure) {
    TCustomForm* principale = FormePrincipale();
    if (principale && principale->HandleAllocated()) {
        // The live forms come first in the stacking order first: those
        // before the main form lie above it.
        const std::vector<TCustomForm*> formes = FormesVivantes();
        const auto positionPrincipale = std::find(formes.begin(), formes.end(), principale);
        TCustomForm* resultat = principale;
        for (auto it = std::make_reverse_iterator(positionPrincipale); it != formes.rend(); ++it) {
            TCustomForm* forme = *it;
            if (forme != AExclure && forme->HandleAllocated() && forme->Visible() &&
                EstModale(forme))
                resultat = forme;
        }
        return resultat;
    }
    TCustomForm* active = FormeActive();
    if (active && active != AExclure && active->Visible() && active->EstModale()) return active;
    if (principale && principale->Visible()) return principale;
    return nullptr;
}

TComponent* ProprietairePremierPlan() {
    if (TCustomForm* forme = GetFormePremierPlan(nullptr)) return forme;
    return &ProprietaireFiches();
}

void RendreVisibleDansParents(TControl* AControl) {
    if (!AControl) return;
    TControl* courant = AControl;
    for (TWinControl* parent = AControl->Parent(); parent && parent->Visible();
         parent = parent->Parent()) {
        if (auto* defilant = dynamic_cast<TScrollingWinControl*>(parent)) {
            defilant->ScrollInView(courant);
            courant = defilant;
        }
    }
}

TSize CalculerTailleSelonAlign(TWinControl* AConteneur, bool ARecursif) {
    AConteneur->HandleNeeded();
    int haut = 0, bas = 0, gauche = 0, droite = 0;
    int largeurBandes = 0, hauteurBandes = 0, largeurClient = 0, hauteurClient = 0;
    const int nombre = AConteneur->ControlCount();
    for (int i = 0; i < nombre; ++i) {
        const TControl& enfant = *AConteneur->Controls(i);
        if (!enfant.Visible()) continue;
        switch (enfant.Align()) {
            case alTop:
                haut += HauteurAvecMarges(enfant);
                break;
            case alBottom:
                bas += HauteurAvecMarges(enfant);
                break;
            case alLeft:
                gauche += LargeurAvecMarges(enfant);
                break;
            case alRight:
                droite += LargeurAvecMarges(enfant);
                break;
            default:
                break;
        }
    }
    // The last visible child of each kind gives the extent.
    for (int i = 0; i < nombre; ++i) {
        const TControl& enfant = *AConteneur->Controls(i);
        if (!enfant.Visible()) continue;
        switch (enfant.Align()) {
            case alTop:
            case alBottom:
                largeurBandes = LargeurAvecMarges(enfant);
                break;
            case alLeft:
            case alRight:
                hauteurBandes = HauteurAvecMarges(enfant);
                break;
            case alClient:
                largeurClient = LargeurAvecMarges(enfant);
                hauteurClient = HauteurAvecMarges(enfant);
                break;
            default:
                break;
        }
    }
    if (ARecursif) {
        for (int i = 0; i < nombre; ++i) {
            TControl* enfant = AConteneur->Controls(i);
            auto* fenetre = dynamic_cast<TWinControl*>(enfant);
            if (!enfant->Visible() || !fenetre || fenetre->ControlCount() == 0) continue;
            TSize taille = CalculerTailleSelonAlign(fenetre, true);
            const TMargins& marges = MargesUtilisees(*enfant);
            taille.cx +=
                marges.Left + marges.Right + fenetre->Padding().Left + fenetre->Padding().Right;
            taille.cy +=
                marges.Top + marges.Bottom + fenetre->Padding().Top + fenetre->Padding().Bottom;
            switch (enfant->Align()) {
                case alTop:
                case alBottom:
                    largeurBandes = std::max(largeurBandes, taille.cx);
                    break;
                case alLeft:
                case alRight:
                    hauteurBandes = std::max(hauteurBandes, taille.cy);
                    break;
                case alClient:
                    largeurClient = std::max(largeurClient, taille.cx);
                    hauteurClient = std::max(hauteurClient, taille.cy);
                    break;
                default:
                    break;
            }
        }
    }
    TPoint etendue{0, 0};
    for (int i = 0; i < nombre; ++i) {
        const TControl& enfant = *AConteneur->Controls(i);
        if (!enfant.Visible() || enfant.Align() != alNone) continue;
        etendue.X = std::max(etendue.X, enfant.Left() + enfant.Width());
        etendue.Y = std::max(etendue.Y, enfant.Top() + enfant.Height());
    }
    TSize resultat;
    resultat.cx = std::max(largeurBandes, gauche + largeurClient + droite);
    if ((gauche <= 0 && droite <= 0) || (haut <= 0 && bas <= 0))
        resultat.cy = std::max(hauteurBandes, haut + hauteurClient + bas);
    else
        resultat.cy = haut + std::max(hauteurBandes, hauteurClient) + bas;
    if (etendue.X != 0 || etendue.Y != 0) {
        TPoint origine{0, 0};
        if (auto* atypique = dynamic_cast<IClientRectAtypique*>(AConteneur)) {
            const TRect zone = atypique->GetClientRectAtypique();
            origine = {zone.Left, zone.Top};
        }
        resultat.cx = std::max(resultat.cx, std::max(largeurBandes, etendue.X - origine.X));
        resultat.cy = std::max(resultat.cy, std::max(hauteurBandes, etendue.Y - origine.Y));
    }
    return resultat;
}

int EmpilerControles(std::span<TControl* const> AControles) {
    std::vector<TControl*> gardes;
    for (TControl* c : AControles)
        if (c && c->Parent()) gardes.push_back(c);
    if (gardes.empty()) return 0;
    const TAlign alignement = gardes.front()->Align();
    TWinControl* parent = gardes.front()->Parent();
    for (TControl* c : gardes)
        if (c->Parent() != parent || c->Align() == alNone || c->Align() == alClient ||
            c->Align() != alignement)
            return 0;
    parent->HandleNeeded();
    int position;
    if (auto* atypique = dynamic_cast<IClientRectAtypique*>(parent)) {
        const TRect zone = atypique->GetClientRectAtypique();
        switch (alignement) {
            case alTop:
                position = zone.Top;
                break;
            case alBottom:
                position = zone.Bottom;
                break;
            case alLeft:
                position = zone.Left;
                break;
            case alRight:
                position = zone.Right;
                break;
            default:
                return 0;
        }
    } else {
        const TPadding& marge = parent->Padding();
        switch (alignement) {
            case alTop:
                position = marge.Top;
                break;
            case alBottom:
                position = parent->ClientHeight() - marge.Bottom;
                break;
            case alLeft:
                position = marge.Left;
                break;
            case alRight:
                position = parent->ClientWidth() - marge.Right;
                break;
            default:
                return 0;
        }
    }
    // Tab order: the windowed ones follow each other from the smallest
    // they held.
    int ordre = std::numeric_limits<int>::max();
    for (TControl* c : gardes)
        if (auto* fenetre = dynamic_cast<TWinControl*>(c); fenetre && c->Visible())
            ordre = std::min(ordre, fenetre->TabOrder());
    for (TControl* c : gardes)
        if (auto* fenetre = dynamic_cast<TWinControl*>(c); fenetre && c->Visible())
            fenetre->SetTabOrder(ordre++);
    for (TControl* c : gardes) {
        if (!c->Visible()) continue;
        const TMargins& m = MargesUtilisees(*c);
        switch (alignement) {
            case alTop:
                c->SetTop(position + m.Top);
                position = c->Top() + c->Height() + m.Bottom;
                break;
            case alBottom:
                c->SetTop(position - c->Height() - m.Bottom);
                position = c->Top() - m.Top;
                break;
            case alLeft:
                c->SetLeft(position + m.Left);
                position = c->Left() + c->Width() + m.Right;
                break;
            case alRight:
                c->SetLeft(position - c->Width() - m.Right);
                position = c->Left() - m.Left;
                break;
            default:
                break;
        }
    }
    return position;
}

}  // namespace vx::VXControlsUtils
