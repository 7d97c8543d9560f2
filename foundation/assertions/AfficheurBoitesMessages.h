#pragma once
// Message boxes with custom button captions, for the developer aids of the
// foundation (assertion dialogs) that run below the window layer.
//
// The window layer registers the implementation that shows real boxes.
// Until then, and in tests and programs without windows, the boxes are
// written to the standard error and answered at once, never waiting for
// anyone: the answer is the button that leaves things as they are (OK, No,
// Cancel, Ignore or Continue, by style).
//
// The boxes never suspend the other threads of the process: a thread
// stopped while holding the heap's or another lock would hang the box.

#include <cstdint>

#include "foundation/assertions/StylesBoiteMessage.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IAfficheurBoitesMessages : public IInterface {
public:
    static constexpr TGUID IID = Guid("{733BEFC1-57DF-4AC0-AC54-1DF38AEBD0DF}");

    // Shows a box and answers the identifier of the button chosen (IDOK...).
    virtual std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                                  const TypeNomsBoutons& ANomsBoutons) = 0;
};

// What a box of the window layer can add to the boxes above: read by the
// callers that found IAfficheurBoitesMessagesOptions on the afficheur in
// place (Supports), ignored otherwise.
struct TypeOptionsBoiteMessage {
    // The width of the box's content in 96-DPI pixels; 0: the box's own.
    std::int32_t LargeurContenu = 0;
    // A check box under the text with this caption; empty: none.
    String TexteCaseACocher;
    // In: the check box's state when shown; out: its state when closed.
    bool CaseCochee = false;
    // The plain bordered box rather than an information or confirmation.
    bool BoiteGenerale = false;
};

class IAfficheurBoitesMessagesOptions : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0B7E2A-93D4-4F1B-A6E8-2D71F4C9B305}");

    // As IAfficheurBoitesMessages::Afficher, with the options.
    virtual std::int32_t AfficherAvecOptions(const String& ATitre, const String& ATexte,
                                             std::uint32_t AStyle,
                                             const TypeNomsBoutons& ANomsBoutons,
                                             TypeOptionsBoiteMessage& AOptions) = 0;
};

// The answer of a box that nobody can see: OK, No, Cancel, Ignore or
// Continue by the style's buttons.
std::int32_t ReponseSansInteraction(std::uint32_t AStyle);

// The implementation in place, and its replacement (nullptr puts the one
// that writes to the standard error back); returns the one replaced.
RefPtr<IAfficheurBoitesMessages> AfficheurBoitesMessages();
RefPtr<IAfficheurBoitesMessages> DefinirAfficheurBoitesMessages(
    RefPtr<IAfficheurBoitesMessages> AAfficheur);

// A task-modal box whose buttons bear the given captions; answers the
// identifier of the button chosen.
std::int32_t MessageBoutonsPersonnalises(const String& ATitre, const String& ATexte,
                                         std::uint32_t AStyle, const TypeNomsBoutons& ANomsBoutons);

}  // namespace vx
