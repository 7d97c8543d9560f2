/*
 * Gathers the outcome of one send and composes its text on request, so attachment lines may be
 * added before or after the outcome is set.
 */
#include "support/assistance/ResultatContactAssistance.h"

#include "foundation/text/Format.h"

namespace vx {

String TResultatContactAssistance::GetMessage() {
    // On failure the refused attachments stay recorded but are not listed, since nothing was sent.
    if (FErreur) return FMessage;
    String texte = FMessage;
    const std::int32_t nombre = FPiecesJointesEnErreur.Count();
    if (nombre == 0) return texte;
    texte += u"\r\n";
    texte += nombre == 1
                 ? ChargerChaineRessource(ResultatContactAssistance_RS_PieceJointeNonEnvoyee)
                 : ChargerChaineRessource(ResultatContactAssistance_RS_PiecesJointesNonEnvoyees);
    for (const String& ligne : FPiecesJointesEnErreur) texte += u"\r\n" + ligne;
    return texte;
}

void TResultatContactAssistance::SetSucces(const String& AMessage) {
    FErreur = false;
    FMessage = AMessage;
}

void TResultatContactAssistance::SetEchec(const String& AMessage) {
    FErreur = true;
    FMessage = AMessage;
}

void TResultatContactAssistance::AjouterPieceJointeEnErreur(const String& ANom,
                                                            const String& ADetail) {
    // The name comes right after the tab, so the sorted lines follow the names; an empty detail
    // leaves the line ending in " : ".
    FPiecesJointesEnErreur.Add(Format(u"%0:s%1:s : %2:s", {u"\t", ANom, ADetail}));
}

}  // namespace vx
