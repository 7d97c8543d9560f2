#include "ui/forms/dialogues/VXBoiteSaisie.h"

#include <memory>
#include <utility>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// The box's content at 96 DPI: the edit as wide as a line of some thirty
// words, the prompt on its own line above it.
constexpr int kLargeurContenu = 320;
constexpr int kEcart = 4;

ObservateurBoiteSaisie GObservateur;

}  // namespace

TVXBoiteSaisie::TVXBoiteSaisie(TComponent* AOwner, StringView ATitre, StringView AInvite,
                               StringView AValeur)
    : TVXBoiteDeDialogueGenerale(AOwner, {VXBOK, VXBCancel}, ATitre, new TPanel(nullptr)) {
    auto* LPage = static_cast<TPanel*>(Controle());
    LPage->SetParentColor(true);

    FInvite = new TVXLabel(LPage);
    FInvite->SetParent(LPage);
    FInvite->SetCaption(String(AInvite));
    FInvite->SetLeft(0);
    FInvite->SetTop(0);

    FSaisie = new TVXEdit(LPage);
    FSaisie->SetParent(LPage);
    FSaisie->SetText(String(AValeur));
    FSaisie->SetBounds(0, FInvite->Height() + kEcart, kLargeurContenu, FSaisie->Height());
    FSaisie->SelectAll();

    SetActiveControl(FSaisie);
    SetTailleContenu(kLargeurContenu, FSaisie->Top() + FSaisie->Height());
}

void TVXBoiteSaisie::ApresInitialisationFiche() {
    TVXBoiteDeDialogueGenerale::ApresInitialisationFiche();
    // Return in the edit validates, as in any one-field entry.
    if (TVXButton* LOK = Bouton(VXBOK)) LOK->Default = true;
}

String TVXBoiteSaisie::Valeur() const {
    return FSaisie->Text();
}

bool InputQuery(TComponent* AOwner, StringView ATitre, StringView AInvite, String& AValeur) {
    std::unique_ptr<TVXBoiteSaisie> LBoite(
        CreerVXForm<TVXBoiteSaisie>(AOwner, ATitre, AInvite, AValeur));
    if (const auto LObservateur = GObservateur) LObservateur(*LBoite);
    if (LBoite->ShowModal() != mrOk) return false;
    AValeur = LBoite->Valeur();
    return true;
}

ObservateurBoiteSaisie DefinirObservateurBoiteSaisie(ObservateurBoiteSaisie AObservateur) {
    return std::exchange(GObservateur, std::move(AObservateur));
}

}  // namespace vx
