#include "foundation/publication/NoeudEvenement.h"

#include <algorithm>

namespace vx {

std::int32_t HashMotEvenement(StringView AMot) {
    const std::size_t n = AMot.size();
    std::uint32_t h = static_cast<std::uint32_t>(n) << 24;
    if (n >= 1) h += AMot[n - 1];
    if (n >= 2) h += static_cast<std::uint32_t>(AMot[n - 2]) << 8;
    if (n >= 3) h += static_cast<std::uint32_t>(AMot[n - 3]) << 16;
    return static_cast<std::int32_t>(h);
}

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, String AContenu)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent->FNiveau + 1),
      FHashContenu(HashMotEvenement(FContenu)) {}

TNoeudEvenement* TNoeudEvenement::Chercher(TypeEvenement AEvenement, bool AHonorerInhibitions) {
    TNoeudEvenement* noeud = this;
    for (;;) {
        if (AHonorerInhibitions && noeud->FNbDesactivations > 0) return nullptr;
        if (static_cast<std::size_t>(noeud->FNiveau) >= AEvenement.size()) return noeud;
        TNoeudEvenement* suivant = noeud->Suffixe(AEvenement[noeud->FNiveau]);
        if (!suivant) return noeud;
        noeud = suivant;
    }
}

TNoeudEvenement* TNoeudEvenement::Suffixe(StringView AMot) const {
    const std::int32_t hash = HashMotEvenement(AMot);
    for (const auto& s : FSuffixes)
        if (s->FHashContenu == hash && s->FContenu == AMot) return s.get();
    return nullptr;
}

TNoeudEvenement* TNoeudEvenement::SuffixeOuNouveau(StringView AMot) {
    if (TNoeudEvenement* s = Suffixe(AMot)) return s;
    FSuffixes.push_back(std::make_unique<TNoeudEvenement>(this, String(AMot)));
    return FSuffixes.back().get();
}

std::unique_ptr<TNoeudEvenement> TNoeudEvenement::Detacher(TNoeudEvenement* ASuffixe) {
    auto it = std::find_if(FSuffixes.begin(), FSuffixes.end(),
                           [ASuffixe](const auto& s) { return s.get() == ASuffixe; });
    if (it == FSuffixes.end()) return nullptr;
    std::unique_ptr<TNoeudEvenement> detache = std::move(*it);
    FSuffixes.erase(it);
    detache->FParent = nullptr;
    return detache;
}

bool TNoeudEvenement::EstInutile() const {
    return FParent && FNbDesactivations == 0 && FCallbacks.empty() && FCallbacksUneFois.empty() &&
           FSuffixes.empty();
}

}  // namespace vx
