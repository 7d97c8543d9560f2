#pragma once
// In-place entries: a borderless field laid for a moment over a zone of
// another control (a panel drawn like an edit, a cell of a grid), so that
// the user types one text or one integer where the value is shown. The
// opening call returns once the entry has ended: whether a value was
// validated, the value, and the key that validated it. While it runs, the
// field holds the focus and a nested loop keeps every window alive.
//
// An entry ends with a validation key, Escape, a press outside the field,
// the field losing the focus, or the program asking the entry in progress
// to end (TSingletonGestionSaisies::SortirSiEnSaisie). A keyboard
// validation keeps an unchanged value; the other validations turn an
// unchanged value into a cancellation when the caller asks for it. A
// cancelled or failed entry leaves the caller's value as it was.
//
//   TypeToucheDeValidation touche;
//   String texte = u"Serveur";
//   if (Saisies::SaisirTexteSurZone(panneau, zone, 50, true, true, nullptr, touche,
//                                   texte, nullptr, true))
//       Renommer(texte);
//
// UI thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/window/Touches.h"

namespace vx {

class TControl;
class TEdit;

VX_RESOURCESTRING(Saisies_RS_TitreSaisieIncorrecte, u"Saisie incorrecte");
VX_RESOURCESTRING(Saisies_RS_NombreHorsBornes_DD,
                  u"Le nombre saisi doit être compris entre %d et %d.");

// Whether a key pressed in an entry validates it, and which key is reported.
// ACurseurAuDebut: nothing selected and the caret before the first
// character; ACurseurALaFin: nothing selected and the caret after the last.
using TypeFonctionToucheValidation =
    std::function<bool(WORD AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                       TypeToucheDeValidation& ATouche)>;

namespace Saisies {

// --- Keys shared by every in-place entry -------------------------------------

// A key outside ATouches never validates. In the list: Tab always (backward
// with Shift), Enter without Shift, Page Up and Page Down always, Home and
// End with Ctrl, Left with Ctrl or the caret at the start, Right with Ctrl
// or the caret at the end, Up and Down without Shift.
bool ToucheDeValidation(std::initializer_list<WORD> ATouches, WORD AKey, TShiftState AShift,
                        bool ACurseurAuDebut, bool ACurseurALaFin, TypeToucheDeValidation& ATouche);
// Enter only; Enter or Tab.
bool ValidationParRetour(WORD AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                         TypeToucheDeValidation& ATouche);
bool ValidationParRetourOuTabulation(WORD AKey, TShiftState AShift, bool ACurseurAuDebut,
                                     bool ACurseurALaFin, TypeToucheDeValidation& ATouche);

// The first step of an entry field's KeyDown: Escape cancels; a key that
// AFonction accepts validates, unless ARefuserVide and the field is empty.
// True when the key was consumed (AKey is then cleared and the field's own
// handling must not run). AFonction empty means ValidationParRetour.
bool TraiterToucheValidation(WORD& AKey, TShiftState AShift,
                             const TypeFonctionToucheValidation& AFonction, bool ARefuserVide,
                             TEdit& AChamp, TypeToucheDeValidation& ATouche);
// The OnExit of every entry field: a running entry ends validated by a
// press elsewhere.
void ValiderSurSortie();
// ATexte in an error box titled ATitre, with a single close button.
void AfficherErreurSaisie(const String& ATitre, const String& ATexte);

// --- Opening an entry --------------------------------------------------------
// Each returns True when a value was validated and written back.

// A text entry over AZone (AControle's client coordinates), at most
// ALongueurMax characters, starting from ATexte. AFonctionValidation empty
// means Enter only; AFiltre empty means no character filter.
bool SaisirTexteSurZone(TControl* AControle, const TRect& AZone, int ALongueurMax, bool AAutoSelect,
                        bool ARefuserVide, const TypeFonctionToucheValidation& AFonctionValidation,
                        TypeToucheDeValidation& ATouche, String& ATexte,
                        const TypeProcKeyOverride& AFiltre, bool AAnnulerSiInchange);
// False at once when another entry was open (it is closed keeping its
// value); otherwise over the zone the control gives (IControleFacadeEdition,
// mode 0), an unchanged text cancelling.
bool SaisirTexteSurControle(TControl* AControle, int ALongueurMax, bool AAutoSelect,
                            bool ARefuserVide,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, String& ATexte,
                            const TypeProcKeyOverride& AFiltre);
// An integer entry. AMin = AMax: no bounds. AVide in: the value is empty
// (shown empty when AAutoriserVide); out: the validated text was empty.
// AAfficherIndefini opens on the indefinite-value text. AMessageBornes, when
// not empty, replaces the bounds message.
bool SaisirEntierOuVideSurZone(TControl* AControle, const TRect& AZone, bool AAutoriserNegatif,
                               int AMin, int AMax, bool AAutoSelect, bool ARefuserVide,
                               const TypeFonctionToucheValidation& AFonctionValidation,
                               TypeToucheDeValidation& ATouche, int& AValeur, bool& AVide,
                               bool AAutoriserVide, bool AAfficherIndefini,
                               const String& AMessageBornes, bool AAnnulerSiInchange);
// The same, the value never empty.
bool SaisirEntierSurZone(TControl* AControle, const TRect& AZone, bool AAutoriserNegatif, int AMin,
                         int AMax, bool AAutoSelect, bool ARefuserVide,
                         const TypeFonctionToucheValidation& AFonctionValidation,
                         TypeToucheDeValidation& ATouche, int& AValeur, bool AAfficherIndefini,
                         const String& AMessageBornes, bool AAnnulerSiInchange);
// False at once when another entry was open; otherwise over the control's
// zone (mode 2), an unchanged value cancelling.
bool SaisirEntierSurControle(TControl* AControle, bool AAutoriserNegatif, int AMin, int AMax,
                             bool AAutoSelect, bool ARefuserVide,
                             const TypeFonctionToucheValidation& AFonctionValidation,
                             TypeToucheDeValidation& ATouche, int& AValeur, bool AAfficherIndefini,
                             const String& AMessageBornes);

}  // namespace Saisies
}  // namespace vx
