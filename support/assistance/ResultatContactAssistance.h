#pragma once
// TResultatContactAssistance: what a support request sent through the
// support web API came to: success or failure with its message, and one
// line per attachment the service did not take ("\t<name> : <detail>"),
// kept sorted. Its text is the message, then, on success, those lines
// under "La pièce jointe suivante n'a pas été envoyée :" or "Les pièces
// jointes suivantes n'ont pas été envoyées :".

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/Resultat.h"

namespace vx {

VX_RESOURCESTRING(ResultatContactAssistance_RS_PieceJointeNonEnvoyee,
                  u"La pièce jointe suivante n'a pas été envoyée :");
VX_RESOURCESTRING(ResultatContactAssistance_RS_PiecesJointesNonEnvoyees,
                  u"Les pièces jointes suivantes n'ont pas été envoyées :");

class TResultatContactAssistance : public TResultat {
    VX_CLASSE(TResultatContactAssistance, TResultat)

public:
    using TResultat::TResultat;

    String GetMessage() override;
    bool EstErreur() override { return FErreur; }

    void SetSucces(const String& AMessage);
    void SetEchec(const String& AMessage);
    // ADetail empty when the service gave none.
    void AjouterPieceJointeEnErreur(const String& ANom, const String& ADetail);

    const TypeEnsemble<String>& PiecesJointesEnErreur() const { return FPiecesJointesEnErreur; }

private:
    bool FErreur = false;
    String FMessage;
    TypeEnsemble<String> FPiecesJointesEnErreur;
};

}  // namespace vx
