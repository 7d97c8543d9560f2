#include "ui/controls/boutons/VXButton.h"

#include <algorithm>
#include <utility>

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXButton", u"TButtonStyleHook"};

// The caption's margins and the smallest button, at 96 DPI.
constexpr int kMargeHorizontale = 15;
constexpr int kMargeVerticale = 8;
constexpr int kLargeurMin = 69;
constexpr int kHauteurMin = 22;
// The space between two buttons of a group, at 96 DPI.
constexpr int kEcartGroupe = 6;

}  // namespace

TVXButton::TVXButton(TComponent* AOwner) : TButton(AOwner) {
    VXDPI::PreparerBoutonSkin(this);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
}

void TVXButton::SetAutoSize(bool AValue) {
    FAutoSizeBouton = AValue;
    AjusterTaille();
}

void TVXButton::SetGroupeAlignement(TAlignment AValue) {
    if (AValue == FGroupeAlignement) return;
    FGroupeAlignement = AValue;
    std::vector<TVXButton*> groupe;
    if (!DansUnGroupe() || !ListerGroupe(groupe, false)) return;
    for (TVXButton* b : groupe) b->FGroupeAlignement = AValue;
}

void TVXButton::SetGroupeAlignementIndex(int AValue) {
    if (AValue == FGroupeAlignementIndex) return;
    FGroupeAlignementIndex = AValue;
    if (DansUnGroupe()) ArrangerGroupe();
}

TSize TVXButton::MesurerCaption() {
    const int ppi = CurrentPPI();
    if (!WordWrap()) {
        const TRect zone{0, 0, Width(), Height()};
        return VXDrawText::TailleTexteSelonDPI(&Font(), Caption(), zone,
                                               DT_CALCRECT | DT_ACCELERATEURS, ppi);
    }
    // A wrapped caption breaks within the room the margins leave in the
    // button's width as it is (already in its pixels), so that measuring
    // it again gives the same size instead of widening the button at
    // every turn. A word longer than that room widens it: the lines are
    // then broken again within the word's width.
    const int marges = 2 * VXDPI::ValeurSelonDPIDonne(kMargeHorizontale, ppi);
    const int largeur = std::max(1, Width() - marges);
    const std::uint32_t flags = DT_CALCRECT | DT_WORDBREAK | DT_ACCELERATEURS;
    TSize taille =
        VXDrawText::TailleTexteSelonDPI(&Font(), Caption(), {0, 0, largeur, Height()}, flags, ppi);
    if (taille.cx > largeur)
        taille = VXDrawText::TailleTexteSelonDPI(&Font(), Caption(), {0, 0, taille.cx, Height()},
                                                 flags, ppi);
    return taille;
}

void TVXButton::AjusterTaille() {
    if (EtatContient(csLoading)) return;
    if (FAutoSizeBouton) {
        const int ppi = CurrentPPI();
        auto s = [ppi](int v) { return VXDPI::ValeurSelonDPIDonne(v, ppi); };
        FTailleBouton = MesurerCaption();
        FTailleBouton = {std::max(FTailleBouton.cx + 2 * s(kMargeHorizontale), s(kLargeurMin)),
                         std::max(FTailleBouton.cy + s(kMargeVerticale), s(kHauteurMin))};
        if (FGroupeAlignement == taRightJustify)
            SetBounds(Left() + Width() - FTailleBouton.cx, Top(), FTailleBouton.cx,
                      FTailleBouton.cy);
        else
            SetBounds(Left(), Top(), FTailleBouton.cx, FTailleBouton.cy);
    }
    if (DansUnGroupe() && !FMiseAEchelle) ArrangerGroupe();
}

int TVXButton::BordGarde() const {
    return FGroupeAlignement == taRightJustify ? Left() + Width() : Left();
}

bool TVXButton::ListerGroupe(std::vector<TVXButton*>& AListe, bool ATrier) const {
    AListe.clear();
    const TWinControl* parent = Parent();
    if (!parent || !DansUnGroupe()) return false;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* b = dynamic_cast<TVXButton*>(parent->Controls(i));
        if (!b || b->FGroupeAlignementIndex != FGroupeAlignementIndex) continue;
        auto place = AListe.end();
        if (ATrier)
            place = std::find_if(AListe.begin(), AListe.end(), [b](const TVXButton* c) {
                return c->BordGarde() > b->BordGarde();
            });
        AListe.insert(place, b);
    }
    return !AListe.empty();
}

void TVXButton::ArrangerGroupe() {
    std::vector<TVXButton*> g;
    if (!ListerGroupe(g, true)) return;
    const int ecart = VXDPI::ValeurSelonDPIDonne(kEcartGroupe, CurrentPPI());
    const int n = static_cast<int>(g.size());
    // The buttons on the side away from the kept edge follow this one, in
    // the order the group had: a button grown past its neighbour's Left
    // still comes after it.
    const int ici = static_cast<int>(std::find(g.begin(), g.end(), this) - g.begin());
    if (FGroupeAlignement == taLeftJustify) {
        for (int k = std::max(ici, 1); k < n; ++k)
            g[k]->SetLeft(g[k - 1]->Left() + g[k - 1]->Width() + ecart);
    } else {
        for (int k = std::min(ici, n - 2); k >= 0; --k)
            g[k]->SetLeft(g[k + 1]->Left() - g[k]->Width() - ecart);
    }
}

void TVXButton::Click() {
    if (!Action()) {
        TButton::Click();
        return;
    }
    // Disabled while the action runs, so that a second click cannot start
    // it again from a nested loop (a modal box the action shows).
    struct TReactivation {
        TVXButton& Bouton;
        ~TReactivation() {
            Bouton.SetEnabled(true);
            Bouton.Repaint();
        }
    };
    SetEnabled(false);
    Repaint();
    const TReactivation reactivation{*this};
    TButton::Click();
}

void TVXButton::Loaded() {
    TButton::Loaded();
    AjusterTaille();
}

void TVXButton::ChangeScale(int AM, int AD) {
    // The other buttons of the group are scaled with their parent, one
    // after the other: packing them around this one now would move buttons
    // still at the old scale. Their places scale as they are.
    struct TFinMiseAEchelle {
        bool& Drapeau;
        bool Avant;
        ~TFinMiseAEchelle() { Drapeau = Avant; }
    };
    const TFinMiseAEchelle fin{FMiseAEchelle, std::exchange(FMiseAEchelle, true)};
    TButton::ChangeScale(AM, AD);
    if (AM != AD && FAutoSizeBouton) AjusterTaille();
}

void TVXButton::Dispatch(TMessage& AMessage) {
    TButton::Dispatch(AMessage);
    if (AMessage.Msg == CM_TEXTCHANGED || AMessage.Msg == CM_FONTCHANGED) AjusterTaille();
}

}  // namespace vx
