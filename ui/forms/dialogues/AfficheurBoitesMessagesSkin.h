#pragma once
// The message boxes of the layers below the windows (assertion dialogs,
// MessageBoutonsPersonnalises, AfficherResultat) shown as the skinned
// boxes with check boxes. Registered at start-up:
//
//   InscrireAfficheurBoitesMessages();   // in main, once the loop exists
//
// Kind: an information box for a lone OK (an error too), a confirmation
// box for a question, the general bordered box when the options ask for it. The title is the box's
// bold first line (the caption of the general box). The text is always plain text, escaped, never
// mark-up: it may come from a server or an exception.
//
// Buttons: those of the style (MB_OK ... MB_CANCELTRYCONTINUE), in the
// usual order, each with the caller's caption or its standard French one,
// each answering its own identifier (IDOK ... IDCONTINUE). Escape answers
// IDCANCEL when the box offers it, else IDNO, else what a box nobody sees
// answers (ReponseSansInteraction); so does a box closed otherwise.
//
// Called off the UI thread, or without a main loop, a box cannot be shown:
// the call goes to the afficheur that was in place before (by default the
// one that writes the box to the standard error and answers at once as a
// box nobody sees).

#include <cstdint>
#include <vector>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/dialogues/BoutonsDialogue.h"

namespace vx {

// The standard captions of the buttons of a style.
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_OK, u"OK");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Abandonner, u"&Abandonner");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Reessayer, u"&Réessayer");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Ignorer, u"&Ignorer");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Recommencer, u"&Recommencer");
VX_RESOURCESTRING(AfficheurBoitesMessages_RS_Continuer, u"&Continuer");

// One button of a style: the identifier it answers and the button of the
// box that carries it.
struct TBoutonDeStyle {
    std::int32_t Id;
    TVXBDBouton Bouton;
    friend bool operator==(const TBoutonDeStyle&, const TBoutonDeStyle&) = default;
};

// The buttons of AStyle, left to right.
std::vector<TBoutonDeStyle> BoutonsDuStyle(std::uint32_t AStyle);
// The standard caption of the button answering AId; empty when none.
String LibelleStandard(std::int32_t AId);
// The identifier a box of AStyle answers when ABouton closed it.
std::int32_t IdentifiantReponse(std::uint32_t AStyle, TVXBDBouton ABouton);

// Puts the skinned boxes in place of the afficheur in place; answers the
// one replaced.
RefPtr<IAfficheurBoitesMessages> InscrireAfficheurBoitesMessages();

}  // namespace vx
