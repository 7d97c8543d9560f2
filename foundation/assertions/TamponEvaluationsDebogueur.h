#pragma once
// Texts produced by functions that a developer calls from the debugger's
// evaluation window, kept so that long texts can be fetched by number
// (the window cuts long results).
//
// Texts are numbered from 1 in the order they are added and are never
// removed; the buffer lives until the process ends (late class finaliser).

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

VX_RESOURCESTRING(TamponEvaluationsDebogueur_RS_TamponDetruit,
                  u"Le tampon d'évaluations a déjà été détruit.");
VX_RESOURCESTRING(TamponEvaluationsDebogueur_RS_EvaluationInconnue, u"Elément introuvable");

class TTamponEvaluationsDebogueur : public TClasseFinalisableDe<TTamponEvaluationsDebogueur> {
public:
    TTamponEvaluationsDebogueur() = delete;

    // Stores the text and answers its number; 0 for an empty text (nothing
    // stored).
    static std::uint32_t AjouterEvaluation(const String& ATexte);
    // The text of a number (a copy); empty for 0. A number never given
    // raises EListError.
    static String GetEvaluation(std::uint32_t ANumero);
    // The length of the text written as a quoted literal: between single
    // quotes, each inner quote doubled.
    static std::int32_t TailleEvaluation(std::uint32_t ANumero);

    // Frees the buffer; any later call raises
    // TamponEvaluationsDebogueur_RS_TamponDetruit.
    static void Finaliser();
};

}  // namespace vx
