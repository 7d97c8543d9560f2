/*
 * Holds one text in several languages and picks the translation for the current thread's preferred
 * languages. Four vectors run in parallel, indexed by the position of a language in the list given
 * to the constructor, so the methods that take a list must receive the same one in the same order.
 * A customisation works on the current text and keeps the initial one aside.
 */
#include "application/localisation/ChaineMultilingue.h"

#include <algorithm>

namespace vx {

TChaineMultilingue::TChaineMultilingue(const TypeListeLangues& ALangues)
    : FTraductions(ALangues.size()),
      FDefinies(ALangues.size(), false),
      FTraductionsInit(ALangues.size()),
      FPersonnalisees(ALangues.size(), false) {}

bool TChaineMultilingue::GetTraductionDeLangue(std::size_t AIndiceLangue, String& AValeur) const {
    if (AIndiceLangue >= FDefinies.size() || !FDefinies[AIndiceLangue]) {
        AValeur.clear();
        return false;
    }
    AValeur = FTraductions[AIndiceLangue];
    return true;
}

// The index is not checked and must be below the number of languages. Set translations before
// customising them: a later customisation starts again from the text saved the first time.
void TChaineMultilingue::SetTraductionDeLangue(std::size_t AIndiceLangue, String AValeur) {
    FTraductions[AIndiceLangue] = std::move(AValeur);
    FDefinies[AIndiceLangue] = true;
}

String TChaineMultilingue::GetTraduction(const TypeListeLangues& ALangues,
                                         std::size_t AIndiceLangueParDefaut,
                                         bool AAjouterPrefixe) const {
    // With a single language the text is returned at once, whatever the thread prefers, and
    // without the prefix even if it was asked for.
    if (ALangues.size() == 1) return FTraductions.front();
    String r;
    bool trouvee = false;
    for (TypeIdLangue l : LanguesUIPrefereesThread()) {
        const auto it = std::find(ALangues.begin(), ALangues.end(), l);
        // A preferred language that is listed but has no translation set is passed over, and the
        // search goes on with the next one.
        if (it != ALangues.end() &&
            GetTraductionDeLangue(static_cast<std::size_t>(it - ALangues.begin()), r)) {
            trouvee = true;
            break;
        }
    }
    // The default language is used even if its translation was never set; the text is then empty.
    if (!trouvee && AIndiceLangueParDefaut < FTraductions.size())
        r = FTraductions[AIndiceLangueParDefaut];
    return AAjouterPrefixe ? FPrefixe + r : r;
}

// Gives the languages considered, in order of preference, whether or not a translation is set. For
// a list {A, B} and preferences C, B, A it returns {B, A}; for C alone, the default language.
TypeListeLangues TChaineMultilingue::LanguesEvaluees(const TypeListeLangues& ALangues,
                                                     std::size_t AIndiceLangueParDefaut) {
    if (ALangues.size() == 1) return ALangues;
    TypeListeLangues r;
    for (TypeIdLangue l : LanguesUIPrefereesThread())
        if (std::find(ALangues.begin(), ALangues.end(), l) != ALangues.end()) r.push_back(l);
    if (r.empty() && AIndiceLangueParDefaut < ALangues.size())
        r.push_back(ALangues[AIndiceLangueParDefaut]);
    return r;
}

bool TChaineMultilingue::Referencer() {
    // The exchange returns the former flag while setting it, so True comes back only when it was
    // not yet set.
    return !std::exchange(FDejaReferencee, true);
}

void TChaineMultilingue::PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation,
                                                  std::size_t AIndiceLangue,
                                                  TypeIdLangue AIdLangue) {
    if (AIndiceLangue >= FDefinies.size() || !FDefinies[AIndiceLangue]) return;
    // The first call saves the text and later ones restore it before customising, so changes do
    // not pile up: a rule adding "!" gives "Client!" twice, not "Client!!".
    if (!FPersonnalisees[AIndiceLangue]) {
        FTraductionsInit[AIndiceLangue] = FTraductions[AIndiceLangue];
        FPersonnalisees[AIndiceLangue] = true;
    } else {
        FTraductions[AIndiceLangue] = FTraductionsInit[AIndiceLangue];
    }
    APersonnalisation.Personnaliser(FTraductions[AIndiceLangue], AIdLangue);
}

}  // namespace vx
