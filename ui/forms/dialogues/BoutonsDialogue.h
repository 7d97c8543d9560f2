#pragma once
// The standard buttons of the dialog boxes: their captions and the modal
// result each one answers when it closes a box.
//
//   const TVXBDBoutons boutons{VXBYes, VXBNo};
//   LibelleBouton(VXBYes);                  // "&Oui"
//   BoutonVersModalResult(VXBSuppression);  // mrYes
//
// Several buttons answer mrOk ("Voir les données", "Fermer", "Exporter",
// "Envoyer le rapport"...): a caller that offers two of them tells them
// apart by the button that closed the box, never by the modal result
// (BoutonsAResultatCommun says when that is needed).

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

// The window system's own captions of these three buttons.
VX_RESOURCESTRING(VXBoiteDeDialogue_RS_Oui, u"&Oui");
VX_RESOURCESTRING(VXBoiteDeDialogue_RS_Non, u"&Non");
VX_RESOURCESTRING(VXBoiteDeDialogue_RS_Fermer, u"&Fermer");

inline constexpr TModalResult mrNoToAll = 13, mrYesToAll = 14;

// Bit n of a set is value n.
enum TVXBDBouton : std::uint8_t {
    VXBAucun,  // never created
    VXBYes,
    VXBYesToAll,
    VXBNo,
    VXBNoToAll,
    VXBCancel,
    VXBOK,
    VXBRetry,
    VXBVoirDonnees,
    VXBExtraireDonnees,
    VXBFermer,
    VXBCreer,
    VXBInterrompre,
    VXBExporter,
    VXBRappErr,
    VXBSuppression,
    VXBInfo  // no caption; its click leaves the box open
};
inline constexpr int kNombreBoutonsDialogue = VXBInfo + 1;

using TVXBDBoutons = EnsembleEnum<TVXBDBouton>;

// The caption of a button; empty for VXBAucun and VXBInfo.
String LibelleBouton(TVXBDBouton ABouton);
// mrNone for the buttons that answer nothing.
TModalResult BoutonVersModalResult(TVXBDBouton ABouton);
// True when two buttons of the set answer the same modal result other
// than mrNone.
bool BoutonsAResultatCommun(TVXBDBoutons ABoutons);

}  // namespace vx
