#include "foundation/assertions/TamponEvaluationsDebogueur.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/containers/HashMap.h"
#include "foundation/core/Exception.h"

namespace vx {

namespace {

// The buffer exists while its texts do; the counter stays above 0 once it
// was made, which tells a destroyed buffer from one not made yet.
std::mutex GVerrou;
// A plain pointer: no destructor of this unit competes with the late
// finaliser at process end.
THashMap<std::uint32_t, String>* GTextes = nullptr;
std::uint32_t GProchainNumero = 0;

// With GVerrou held.
THashMap<std::uint32_t, String>& Textes() {
    if (!GTextes) {
        if (GProchainNumero != 0) throw Exception(TamponEvaluationsDebogueur_RS_TamponDetruit);
        GTextes = new THashMap<std::uint32_t, String>();
        GProchainNumero = 1;
        TTamponEvaluationsDebogueur::InscrireFinalisation(cfFinalisationTardive);
    }
    return *GTextes;
}

String Lire(std::uint32_t ANumero) {
    std::lock_guard verrou(GVerrou);
    THashMap<std::uint32_t, String>& textes = Textes();
    if (ANumero == 0) return {};
    String texte;
    if (!textes.TryGetValue(ANumero, texte))
        throw EListError(TamponEvaluationsDebogueur_RS_EvaluationInconnue);
    return texte;
}

// The buffer is there from the program's start.
[[maybe_unused]] const bool GCree = [] {
    std::lock_guard verrou(GVerrou);
    Textes();
    return true;
}();

}  // namespace

std::uint32_t TTamponEvaluationsDebogueur::AjouterEvaluation(const String& ATexte) {
    std::lock_guard verrou(GVerrou);
    THashMap<std::uint32_t, String>& textes = Textes();
    if (ATexte.empty()) return 0;
    const std::uint32_t numero = GProchainNumero++;
    textes.Add(numero, ATexte);
    return numero;
}

String TTamponEvaluationsDebogueur::GetEvaluation(std::uint32_t ANumero) {
    return Lire(ANumero);
}

std::int32_t TTamponEvaluationsDebogueur::TailleEvaluation(std::uint32_t ANumero) {
    const String texte = Lire(ANumero);
    return static_cast<std::int32_t>(texte.size() + 2 +
                                     std::count(texte.begin(), texte.end(), u'\''));
}

void TTamponEvaluationsDebogueur::Finaliser() {
    std::lock_guard verrou(GVerrou);
    delete std::exchange(GTextes, nullptr);
}

}  // namespace vx
