#pragma once
// TVXBoiteSaisie: the skinned box that asks for one line of text: a prompt
// above an edit, "OK" and "Annuler" under them. InputQuery shows it
// modally.
//
//   String mot;
//   if (InputQuery(this, u"Ajouter un mot", u"Mot", mot)) Ajouter(mot);
//
// The edit holds the initial value, all of it selected, and has the focus;
// Return validates (the default button) and Escape cancels. The value is
// taken as typed: trimming or checking it is the caller's business.

#include <functional>

#include "foundation/core/Types.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"

namespace vx {

class TVXEdit;
class TVXLabel;

class TVXBoiteSaisie : public TVXBoiteDeDialogueGenerale {
public:
    TVXBoiteSaisie(TComponent* AOwner, StringView ATitre, StringView AInvite, StringView AValeur);

    TVXLabel* Invite() const { return FInvite; }
    TVXEdit* Saisie() const { return FSaisie; }
    String Valeur() const;

protected:
    void ApresInitialisationFiche() override;

private:
    TVXLabel* FInvite;
    TVXEdit* FSaisie;
};

// Shows the box; True when it was closed with OK, AValeur then holding the
// text typed; AValeur is left alone otherwise.
bool InputQuery(TComponent* AOwner, StringView ATitre, StringView AInvite, String& AValeur);

// Called with each box InputQuery made, just before it is shown modally
// (tests drive it from there); empty: none. Returns the previous observer.
using ObservateurBoiteSaisie = std::function<void(TVXBoiteSaisie&)>;
ObservateurBoiteSaisie DefinirObservateurBoiteSaisie(ObservateurBoiteSaisie AObservateur);

}  // namespace vx
