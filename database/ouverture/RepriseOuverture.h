#pragma once
// At the opening of a base, what a save cut short left behind its file:
// a complete recovery image newer than the file finishes the save (the file
// is rewritten from it), a torn one or one the file has already overtaken
// is deleted. Each decision is traced ("NetBase", level 1) and reported.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

VX_RESOURCESTRING(RepriseOuverture_RS_RepriseIncomplete_S,
                  u"Image de reprise incomplète supprimée : %s");
VX_RESOURCESTRING(RepriseOuverture_RS_RepriseDepassee_S,
                  u"Image de reprise plus ancienne que le fichier, supprimée : %s");
VX_RESOURCESTRING(RepriseOuverture_RS_RepriseAppliquee_S,
                  u"Enregistrement interrompu terminé depuis l'image de reprise : %s");
VX_RESOURCESTRING(RepriseOuverture_RS_RepriseDifferee_S,
                  u"Fichier en cours d'utilisation, reprise différée : %s");
VX_RESOURCESTRING(RepriseOuverture_RS_RepriseImpossible_S,
                  u"Impossible de terminer l'enregistrement interrompu de %s");
VX_RESOURCESTRING(RepriseOuverture_RS_Reprise, u"Reprise d'un enregistrement interrompu");

// The name of the trace that receives the decisions.
inline constexpr Char kTraceNetBase[] = u"NetBase";

enum class TypeIssueReprise : std::uint8_t {
    Aucune,               // no sidecar
    IncompleteSupprimee,  // torn: deleted
    DepasseeSupprimee,    // the file is already as new: deleted
    Appliquee,            // the file was rewritten from it, then it was deleted
    Differee,             // the file is held elsewhere: nothing touched
    Echec,                // the rewrite failed: the sidecar is kept
};

struct TypeCompteRenduReprise {
    TypeIssueReprise Issue = TypeIssueReprise::Aucune;
    std::vector<String> Traces;
};

// Settles the sidecar of ANomFichier, if any, before the file is read.
TypeCompteRenduReprise ReprendreEnregistrementInterrompu(const String& ANomFichier);

// The traces as information for the opening's result: a
// TResultatInformation "Reprise d'un enregistrement interrompu" with one
// sub-result per trace; nil when nothing was traced.
RefPtr<IResultat> ResultatReprise(const TypeCompteRenduReprise& ACompteRendu);

}  // namespace vx
