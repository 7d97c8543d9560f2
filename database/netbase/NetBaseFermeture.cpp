// Closing a base with its user parameters, and the flush guard of a
// server call: the journal blocks appended during the call reach the disk
// at its end, once.

#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/netbase/TextesEcritureNetBase.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

void TNetBase::FermerAvecParametres(bool AEnregistrer, std::uint8_t AGenreUtilisateur,
                                    std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                    IProgression* AProgression) {
    if (AEnregistrer && GererParametresUtilisateur(false)) {
        try {
            EcrireParametresUtilisateurStockes(FNomFichier, AGenreUtilisateur, AIdentUtilisateur,
                                               AGenreClient, AProgression);
        } catch (const std::exception&) {
            TTraceSimple::FormatterEtTracer(
                u"NetBase", ChargerChaineRessource(NetBase_RS_EchecParametresUtilisateurs_S),
                {MessageDException(std::current_exception())}, 1);
        }
    }
    Fermer();
}

bool TNetBase::DebuterFlush() {
    if (FFlushEnCours) return false;
    FFlushEnCours = true;
    return true;
}

bool TNetBase::TerminerFlush() {
    FFlushEnCours = false;
    if (!FFichier || !FFichier->GetEcritureEnAttente()) return false;
    try {
        FFichier->Flush();
    } catch (const EExceptionEcritureFichierPhysique&) {
        // Journal blocks that may not be on the disk: the server must not
        // go on answering as if they were.
        Fermer();
        throw EExceptionArretServeurNecessaire(RefPtr<IResultat>(
            Creer<TErreur>(ChargerChaineRessource(NetBase_RS_ErreurEcritureFichierFlush))));
    }
    return true;
}

}  // namespace vx
