#pragma once
// The developers' handler of failed assertions (VX_ASSERT), put in place by
// the graphical applications at start and removed at end.
//
// A mode per kind of thread (the main thread, the others) says what a
// failure does:
//  - cAssertStd: what the handler replaced does (by default, raise
//    EAssertionFailed);
//  - cAssertAsmInt3 (and any value above cAssertDialogue): stop in the
//    debugger when one is attached, else go on;
//  - cAssertDialogue: a box offering to stop in the debugger, to go on, or
//    to ignore this assertion from now on (until the handler is installed
//    again).

#include <cstdint>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

enum TypeOptionAssert : std::uint8_t { cAssertStd = 0, cAssertAsmInt3 = 1, cAssertDialogue = 2 };

VX_RESOURCESTRING(GestionAssertions_RS_SortieDebogueur_SDS, u"Assertion non valide %s(%d) :%s");
VX_RESOURCESTRING(GestionAssertions_RS_Position_SD, u"%s (ligne %d)");
VX_RESOURCESTRING(GestionAssertions_RS_Titre_S, u"Assertion non valide : %s");
VX_RESOURCESTRING(GestionAssertions_RS_AucunMessage, u"(Aucun message)");
VX_RESOURCESTRING(
    GestionAssertions_RS_Confirmation_SD,
    u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n%s\r\nLigne : %d");
VX_RESOURCESTRING(GestionAssertions_RS_TitreConfirmation, u"Confirmation");
VX_RESOURCESTRING(GestionAssertions_RS_RetourEcranPrecedent,
                  u"(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
VX_RESOURCESTRING(GestionAssertions_RS_BoutonArreter, u"Arrêter (INT3)");
VX_RESOURCESTRING(GestionAssertions_RS_BoutonContinuer, u"Continuer");
VX_RESOURCESTRING(GestionAssertions_RS_BoutonIgnorer, u"Tjs ignorer");
VX_RESOURCESTRING(GestionAssertions_RS_AucunDebogueur_SD,
                  u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
                  u"actuel.\r\n\r\n%s (%d)");
VX_RESOURCESTRING(GestionAssertions_RS_OperationImpossible, u"Opération impossible");

// The modes, as the library options give them (cAssertStd until set).
void DefinirOptionsAssertions(std::uint8_t AOptionAssertThreadPrincipal,
                              std::uint8_t AOptionAssertAutreThread);

// Empties the set of ignored assertions; puts this handler in place, keeping
// the one replaced, unless it is in place already.
void InstallerGestionAssertions();
// Empties the set of ignored assertions; puts the kept handler back when
// this one is still in place.
void RetirerGestionAssertions();

// The handler itself (the signature of TGestionnaireAssertion).
void GererAssertion(const String& AMessage, const String& AFichier, std::int32_t ALigne,
                    std::uintptr_t AAdresse);

// What the assertion dialog answers.
enum TypeReponseAssertion : std::uint8_t {
    raContinuer = 0,
    raArreter = 1,  // stop in the debugger
    raToujoursIgnorer = 2
};
// The dialog: the box (again after a refused confirmation, or after being
// told that no debugger is attached) until an answer holds.
TypeReponseAssertion DialogueAssertion(const String& ATitre, const String& ATexte,
                                       const String& AConfirmation);

// The debugger as the handler sees it; the platform's by default, another
// in tests (a breakpoint without a debugger would end the process).
struct TDebogueurAssertions {
    std::function<bool()> Present;
    std::function<void()> PointArret;
    std::function<void(const String&)> Sortie;
};
// Puts a debugger in place (the platform's when a member is empty);
// returns the one replaced.
TDebogueurAssertions DefinirDebogueurAssertions(TDebogueurAssertions ADebogueur);

}  // namespace vx
