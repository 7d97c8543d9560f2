// The message a copy to the clipboard shows over the list panel, and the
// copy itself as the panel offers it (the engine holds both).

#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::CopierDansPressePapier(const String& AText, const String& AMessage) {
    FGrille->CopierDansPressePapier(AText, AMessage);
}

void TVXCustomSkinListe::MasquerMessageCopie() {
    FGrille->MasquerMessageCopie();
}

void TVXCustomSkinListe::AfficherMessageTransitoire(const String& ATexte) {
    // The grid's timer hides it after a while, and starts again at each
    // new message. Started first: the timer may need the windows made,
    // and the layout that comes with them hides any message showing.
    if (FGrille) FGrille->DemarrerTimerMessage();
    FMessageTransitoire = ATexte;
    FMessageTransitoireAffiche = true;
    // The application's toast, at the bottom of the panel; a program that
    // registered none still says it, in a caption over the grid's bottom.
    if (!FToast.Afficher(0, ATexte, true)) {
        if (!FLibelleMessage) {
            // Made after the grid, it stands above it.
            FLibelleMessage = new TVXLabel(this);
            FLibelleMessage->SetName(u"LibelleMessageCopie");
            FLibelleMessage->SetParent(this);
            FLibelleMessage->SetTransparent(false);
            FLibelleMessage->SetColor(VXJeuxCouleurs::CouleurFond());
        }
        FLibelleMessage->SetCaption(ATexte);
        const std::int32_t marge = FGrille->GetMargeCellule();
        const std::int32_t hauteur = FLibelleMessage->Height();
        FLibelleMessage->SetBounds(FGrille->Left() + marge,
                                   FGrille->Top() + FGrille->Height() - hauteur - marge,
                                   FLibelleMessage->Width(), hauteur);
        FLibelleMessage->SetVisible(true);
    }
    Invalidate();
}

void TVXCustomSkinListe::MasquerMessageTransitoire() {
    if (!FMessageTransitoireAffiche) return;
    FMessageTransitoireAffiche = false;
    FMessageTransitoire.clear();
    FToast.Masquer();
    if (FLibelleMessage) FLibelleMessage->SetVisible(false);
    Invalidate();
}

}  // namespace vx
