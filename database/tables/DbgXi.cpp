/*
 * Turns a table's field names and articles into flat lists of texts, then into one escaped string
 * kept under a key for a debugger. The Evaluer functions check their arguments, gather texts
 * through NomsChamps or Contenus, join them and return the buffer's key. Both lists use mfRaw and
 * put the number first, so names and values line up by position.
 */
#include "database/tables/DbgXi.h"

#include "database/tables/CustomXi.h"
#include "database/tables/IndexCreation.h"
#include "foundation/assertions/TamponEvaluationsDebogueur.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx {

std::vector<String> TDbgXi::NomsChamps(const TCustomXi* AXi) {
    try {
        std::vector<String> noms{u"_Numero @0 : tkInteger"};
        for (String& nom : AXi->GetInfosChamps().NomsChamps(mfRaw)) noms.push_back(std::move(nom));
        return noms;
    } catch (...) {
        // A partial list is dropped here, unlike in Contenus, so missing names cannot shift the
        // columns.
        return {};
    }
}

std::vector<String> TDbgXi::Contenus(const TCustomXi* AXi,
                                     std::span<const std::uint32_t> ANumeros) {
    std::vector<String> textes;
    try {
        const TInfosChamps& champs = AXi->GetInfosChamps();
        for (std::uint32_t n : ANumeros) {
            textes.push_back(UIntToStr(n));
            const void* contenu = TCustomXi::GetContenu(AXi, n);
            for (String& t : contenu ? champs.StrContenuSimple(contenu, mfRaw)
                                     : champs.ContenuInexistant(mfRaw))
                textes.push_back(std::move(t));
        }
    } catch (...) {
        // What was made so far is shown.
        AbandonnerErreur(u"TDbgXi.Contenus");
    }
    return textes;
}

std::uint32_t TDbgXi::EvaluerNomsChamps(const TCustomXi* AXi) {
    if (!AXi) return 0;
    return TTamponEvaluationsDebogueur::AjouterEvaluation(
        Chaine::JoindreAvecEchappement(NomsChamps(AXi), u';', u'\\'));
}

std::uint32_t TDbgXi::EvaluerContenus(TCustomXi* AXi, TIndexXi* AIndex, std::int32_t APremier,
                                      std::int32_t ANombre) {
    if (!AXi || ANombre <= 0) return 0;
    TIndexXi* index = AIndex ? AIndex : AXi->GetIndexCreation();
    TNumerosXi numeros;
    // Ranks outside the index give 0 and are skipped: with 5 entries, APremier 4 and ANombre 3
    // keep ranks 4 and 5 only.
    for (std::int32_t r = APremier; r < APremier + ANombre; ++r)
        if (const std::uint32_t n = index->NumeroDeRang(r)) numeros.push_back(n);
    return TTamponEvaluationsDebogueur::AjouterEvaluation(
        Chaine::JoindreAvecEchappement(Contenus(AXi, numeros), u';', u'\\'));
}

}  // namespace vx
