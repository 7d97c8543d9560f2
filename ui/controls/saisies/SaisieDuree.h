#pragma once
// The in-place entry of a duration or a time of day: the user types 8:30,
// 830, 1,5 or -0:45 over a zone of a control, and the caller gets a number
// of days (a fraction of a day for a time of day) checked against bounds,
// the lower one accepted, the upper one refused. The text is read by
// TSaisieHoraire::ValiderSaisie; the options choose hours and minutes,
// decimal hours (SD_EnCentieme) or a number of sequences of a given length
// (SD_EnSequence), and whether an empty text is accepted (as 0, or as the
// indefinite value Type_Note::NoteIndefinie).
//
// The entry runs as every in-place entry does (Saisies.h): Enter or Tab
// validates (Shift+Tab reported backward), Escape cancels, a press
// elsewhere or the focus going validates. A text that cannot be read or
// lies out of range shows why, then comes back to the initial text,
// selected, and the entry goes on; when the field has lost the focus
// meanwhile, or when the program closes the entry, it ends cancelled. An
// unchanged text validated by a press elsewhere is a validation.
//
// A cancelled or failed entry leaves the caller's value as it was: callers
// that ignore the result keep their value. On success an empty text gives
// 0.0, or Type_Note::NoteIndefinie with SD_AutoriserValeurIndefinie.
//
//   double duree = 0.5;  // 12h00
//   TypeToucheDeValidation touche;
//   if (SaisieDuree::SaisirDureeSurZone(panneau, zone, 0, 1, 0, touche, duree, {}))
//       Appliquer(duree);
//
// UI thread only.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "foundation/time/OptionSaisieDuree.h"
#include "ui/controls/saisies/ChampsSaisie.h"
#include "ui/controls/saisies/Saisies.h"

namespace vx {

VX_RESOURCESTRING(SaisieDuree_RS_FormatInvalide, u"La valeur saisie n'a pas le format attendu");
VX_RESOURCESTRING(SaisieDuree_RS_HeureHorsBornes_SS, u"L'heure doit être comprise entre %s et %s");
VX_RESOURCESTRING(SaisieDuree_RS_DureeHorsBornes_SS,
                  u"La durée doit être comprise entre %s et %s.");

// The field of a duration entry, made for one entry over a zone of the
// control that owns it (ChampsSaisie.h: hidden, borderless, of any size, in
// the standard skin font or the grid's, its keys kept from the form). It
// lies at the zone's height, out of the tab order, its whole text selected
// on focus; Enter and Tab validate it, Escape cancels it. With both
// SD_EnCentieme and SD_EnSequence only digits, signs, decimal separators
// and the editing shortcuts can be typed.
class TChampsSaisieDuree : public TChampSaisieEditionEnPlace {
public:
    // Codes of Valider.
    static constexpr std::uint8_t kValide = 0, kFormatInvalide = 1, kHorsBornes = 2;

    TChampsSaisieDuree(TControl* AOwner, const TRect& AZone, double AMin, double AMax, double APas,
                       TypeOptionsSaisieDuree AOptions);

    // An empty text, when empty values are allowed, is valid and leaves
    // AValeur as it is; any other text is read into AValeur (also when it
    // lies out of range).
    std::uint8_t Valider(double& AValeur) const;
    // Tells the user why Valider refused (information box, no title).
    void AfficherErreur(std::uint8_t ACode) const;
    // The text the entry opens on for AValeur.
    static String TexteInitial(double AValeur, double APas, TypeOptionsSaisieDuree AOptions);

    double BorneMin() const { return FBorneMin; }
    double BorneMax() const { return FBorneMax; }
    bool Heure() const { return FHeure; }
    bool VidePermis() const { return FVidePermis; }

protected:
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    void Dispatch(TMessage& AMessage) override;

private:
    // The characters a number of sequences in decimal hours is made of.
    static bool CaractereNumerique(Char AKey);
    // One bound as the range message writes it.
    String BorneEnTexte(double ABorne) const;

    bool FHeure;
    bool FVidePermis;
    double FBorneMax;
    double FBorneMin;
    double FUniteSequence;
    TypeOptionsSaisieDuree FOptions;
};

namespace SaisieDuree {

// A duration entry over AZone (AControle's client coordinates), in days,
// bounds cut to ±20000 days; APas is the length of a sequence
// (SD_EnSequence). False at once, opening nothing, when another entry was
// open (it is closed keeping its value). True when a value was validated
// into AValeur; AValeur is unchanged otherwise.
bool SaisirDureeSurZone(TControl* AControle, const TRect& AZone, double AMin, double AMax,
                        double APas, TypeToucheDeValidation& ATouche, double& AValeur,
                        TypeOptionsSaisieDuree AOptions);
// A time of day in [0, 1). AHeureTexte receives AHeure as "hh:nn" ("08h30"),
// whatever the result. AAutoSelect and AFonctionValidation are there for
// the callers of the other entries: the text is always selected on focus
// and Enter or Tab validates.
bool SaisirHeureSurZone(TControl* AControle, const TRect& AZone, bool AAutoSelect,
                        const TypeFonctionToucheValidation& AFonctionValidation,
                        TypeToucheDeValidation& ATouche, double& AHeure, String& AHeureTexte);
// The same over the zone the control gives (IControleFacadeEdition, mode
// 2); EIntfCastError when it gives none.
bool SaisirHeureSurControle(TControl* AControle, bool AAutoSelect,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, double& AHeure, String& AHeureTexte);

}  // namespace SaisieDuree
}  // namespace vx
