#include "ui/forms/messagesskin/FrameAfficHtml.h"

#include <memory>

#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

TVXLabel* CreerLigne(TFrameAfficHtml* AFrame, StringView ANom, int ATop) {
    auto* ligne = new TVXLabel(AFrame);
    ligne->SetName(String(ANom));
    ligne->SetParent(AFrame);
    ligne->SetBounds(0, ATop, AFrame->Width(), 17);
    ligne->SetAlign(alTop);
    ligne->SetAlignWithMargins(true);
    ligne->SetWordWrap(true);
    return ligne;
}

}  // namespace

TFrameAfficHtml::TFrameAfficHtml(TComponent* AOwner)
    : TVXSkinFrame(AOwner),
      FExplication((SetBounds(0, 0, 500, 300), CreerLigne(this, u"ExplicationErreurComp", 0))),
      FMessageErreur(CreerLigne(this, u"MessageErreurComp", 20)),
      FViewer(new TVXHTMLViewer(this)) {
    FViewer->SetName(u"HTMLViewer");
    FViewer->SetParent(this);
    FViewer->SetBounds(0, 40, Width(), Height() - 40);
}

TFrameAfficHtml::~TFrameAfficHtml() = default;

void TFrameAfficHtml::SetExplication(StringView ATexte) {
    FExplication->SetCaption(String(ATexte));
}

void TFrameAfficHtml::SetMessageErreur(StringView ATexte) {
    FMessageErreur->SetCaption(ChargerChaineRessource(FrameAfficHtml_RS_Erreur) + u" " +
                               String(ATexte));
}

void TFrameAfficHtml::SetHtml(StringView AHtml) {
    FViewer->SetAlign(alClient);
    FViewer->SetHTMLString(AHtml);
}

TVXBoiteDeDialogueGenerale* CreerBoiteErreurHtml(TComponent* AOwner, StringView ACaption,
                                                 StringView AExplication, StringView AErreur,
                                                 StringView AHtml) {
    auto* frame = new TFrameAfficHtml(nullptr);
    frame->SetExplication(AExplication);
    frame->SetMessageErreur(AErreur);
    frame->SetHtml(AHtml);
    auto* boite =
        CreerVXForm<TVXBoiteDeDialogueGenerale>(AOwner, TVXBDBoutons{VXBFermer}, ACaption, frame);
    // The frame is the box's child from now on and goes with it.
    boite->BorderStyle = bsSizeable;
    boite->AjusterTaille(false);
    return boite;
}

void AfficherErreurHtml(StringView ACaption, StringView AExplication, StringView AErreur,
                        StringView AHtml) {
    std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(CreerBoiteErreurHtml(
        VXControlsUtils::GetFormePremierPlan(), ACaption, AExplication, AErreur, AHtml));
    boite->Afficher(true);
}

}  // namespace vx
