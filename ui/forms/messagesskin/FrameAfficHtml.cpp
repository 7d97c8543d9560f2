#include "ui/forms/messagesskin/FrameAfficHtml.h"

#include <algorithm>
#include <memory>

#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

// The frame's designed size, 96-DPI pixels; the height is the most the
// box grows to for its HTML.
constexpr int kLargeur = 500;
constexpr int kHauteurMax = 300;

TVXLabel* CreerLigne(TFrameAfficHtml* AFrame, StringView ANom, int ATop) {
    auto* ligne = new TVXLabel(AFrame);
    ligne->SetName(String(ANom));
    // Wrapping first: an auto-sized label without it takes its (empty)
    // caption's width, and its text would later wrap at that width.
    ligne->SetWordWrap(true);
    ligne->SetParent(AFrame);
    ligne->SetBounds(0, ATop, AFrame->Width(), 17);
    ligne->SetAlign(alTop);
    ligne->SetAlignWithMargins(true);
    return ligne;
}

}  // namespace

TFrameAfficHtml::TFrameAfficHtml(TComponent* AOwner)
    : TVXSkinFrame(AOwner),
      FExplication(
          (SetBounds(0, 0, kLargeur, kHauteurMax), CreerLigne(this, u"ExplicationErreurComp", 0))),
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

void TFrameAfficHtml::AjusterHauteur() {
    const int plafond = VXDPI::ValeurSelonDPIDonne(kHauteurMax, CurrentPPI());
    const int document = FViewer->CalculerTailleDocument(FViewer->Width()).Hauteur();
    const int bords = FViewer->Height() - FViewer->ClientHeight();
    SetHeight(std::min(plafond, FViewer->Top() + bords + document));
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
    // The general box's window was made for a fixed border: of that size
    // for good, it would take its first size back once shown.
    if (boite->HandleAllocated()) boite->RecreateWnd();
    // Measured in the box, at its resolution.
    frame->AjusterHauteur();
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
