#pragma once
// TGestionMessageSimpleSkin: the handler that shows the simple messages
// (AfficherMessage, AfficherMessageAvecDelai and the calls built on them)
// as the skinned message boxes. A graphical program pushes one on the
// handler stack of simple messages at start-up:
//
//   InscrireGestionMessageSimpleSkin();   // in main, once the loop exists
//
// A message not shown (AAfficher False) answers mrYes, or mrOk for an
// error or a form, without any box.

#include <functional>

#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/dialogues/BoutonsDialogue.h"

namespace vx {

class TVXCustomBoiteDeDialogue;

// The buttons of a box for the buttons of a simple message: Cancel and OK
// together give Cancel and OK, OK alone the Close button; bit 5 and the
// bits above 7 add nothing.
TVXBDBoutons BoutonsBoitePourMessage(TypeBoutonsMessageSimple ABoutons);

// The width a box fitted to its text takes: at least 300, and for each
// line of ATexte (CR LF, CR and LF all break) and for ATitre in bold its
// measured width plus 30. AMesure answers the width of a text, bold or not.
int LargeurAjusteeMessage(const String& ATexte, const String& ATitre,
                          const std::function<int(const String&, bool)>& AMesure);
// The same in the face of the standard font at 9 points, the 300 and the 30
// being 96-DPI pixels scaled to the current resolution.
int LargeurAjusteeMessage(const String& ATexte, const String& ATitre);

// The filled box of a message without a control of its own, not shown,
// owned by AOwner: what AfficherMessage shows (its text, buttons, stack
// option and fitted width).
TVXCustomBoiteDeDialogue* CreerBoiteMessageSimple(TComponent* AOwner, const String& AMessage,
                                                  const String& ATitre, TypeMessageSimple AType,
                                                  TypeBoutonsMessageSimple ABoutons,
                                                  bool AAjusterLargeur, std::uint8_t AEmpilage,
                                                  std::uint8_t AOptions);
// The same box closing itself after ADelai ms (0: the box's default), as
// AfficherMessageAvecDelai shows it.
TVXCustomBoiteDeDialogue* CreerBoiteMessageAvecDelai(TComponent* AOwner, const String& AMessage,
                                                     const String& ATitre, int ADelai,
                                                     TypeMessageSimple AType,
                                                     TypeBoutonsMessageSimple ABoutons,
                                                     std::uint8_t AEmpilage, std::uint8_t AOptions);

class TGestionMessageSimpleSkin : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    explicit TGestionMessageSimpleSkin(int AIdentifiant) : FIdentifiant(AIdentifiant) {}

    int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                        TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                        std::uint8_t AEmpilage, std::uint8_t AOptions) override;
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                 bool AAttendre, std::uint8_t AEmpilage,
                                 std::uint8_t AOptions) override;
    int GetIdentifiant() override { return FIdentifiant; }

    // Called with each box once it is filled, just before it is shown; a
    // screen that follows the boxes (or a test) looks at it there.
    void SetSurBoiteCreee(std::function<void(TVXCustomBoiteDeDialogue&)> A) {
        FSurBoiteCreee = std::move(A);
    }

private:
    int Montrer(TVXCustomBoiteDeDialogue* ABoite, bool AAttendre);

    int FIdentifiant;
    std::function<void(TVXCustomBoiteDeDialogue&)> FSurBoiteCreee;
};

// Pushes a handler of identifier 1 on the stack of simple-message
// handlers of the dictionary of extensions, registering a stack first when
// there is none; answers the handler.
RefPtr<TGestionMessageSimpleSkin> InscrireGestionMessageSimpleSkin();

}  // namespace vx
