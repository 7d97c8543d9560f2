#pragma once
// TUtilitaireMotDePasseFrame: the password check of the users database
// joined to the rules view beside a password edit.
//
//   vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
//       panneau, taille, options, false, false);          // rules, no marks
//   vue->SetAlign(alTop);
//   ...
//   ok = TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
//       taille, options, edit->Text(), {}, false, false, vue); // marked
//
// Which lines apply is the same rule everywhere: the length line when a
// minimum is set, one line per character option (the option "identifier
// different" has none of its own), the forbidden-strings line when there
// are forbidden strings, the "different from the current password" line
// when the new password must differ. Repetitions are not shown: a check
// may fail with every shown line met.

#include <cstdint>
#include <vector>

#include "console/users/ViewerContraintesMDP.h"
#include "foundation/core/ChaineRessource.h"
#include "users/securite/UtilitaireMotDePasse.h"

namespace vx {

class TWinControl;

VX_RESOURCESTRING(ViewerContraintesMotDePasse_RS_TitreTop, u"Modification impossible");

// The text shown in place of a password left unchanged.
inline constexpr const char16_t* kMotDePasseMasque = u"\u25CC\u25CC\u25CC\u25CC\u25CC";

class TUtilitaireMotDePasseFrame : public TUtilitaireMotDePasse {
public:
    // A view in AParent (its owner and parent) listing the rules that
    // apply, unmarked. The caller aligns it; it goes with its parent.
    static TViewerContraintesMDP* CreateViewerInitialiseSansCoches(
        TWinControl* AParent, std::int32_t ATailleMinMotDePasse,
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
        bool AChaineInterditesPresente, bool AInterdireMDPIdentique);

    // Checks the password and shows the rules in AFrame, marked; the
    // check's result.
    static bool VerifContraintesUpdateFrame(
        std::int32_t ATailleMinMotDePasse,
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
        const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
        bool AMotDePasseIdentique, TViewerContraintesMDP* AFrame);

    // Checks the password; when it fails, shows the marked rules in a box
    // titled "Modification impossible" over the form in front, and waits
    // for it to be closed. The mask of an unchanged password answers False
    // at once, with no box.
    static bool VerifContraintesMessageVX(
        std::int32_t ATailleMinMotDePasse,
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
        const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
        bool AMotDePasseIdentique);

    // The lines that apply, every one unmet.
    static TLignesAAfficher LignesApplicables(
        std::int32_t ATailleMinMotDePasse,
        const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
        bool AChainesInterdites, bool AInterdireMDPIdentique);
    // Checks the password; ALignes gets the lines that apply with whether
    // each is met.
    static bool VerifierLignes(std::int32_t ATailleMinMotDePasse,
                               const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                               StringView AMotDePasse,
                               const std::vector<String>& AChainesInterdites,
                               bool AInterdireMDPIdentique, bool AMotDePasseIdentique,
                               TLignesAAfficher& ALignes);
};

}  // namespace vx
