#include "foundation/streams/RegistreRessources.h"

#include <map>
#include <mutex>
#include <utility>

#include "foundation/text/ChainesBase.h"

namespace vx::RegistreRessources {

namespace {

struct Registre {
    std::mutex Verrou;
    std::map<std::pair<String, String>, TDonneesRessource> Entrees;
};

// Built on first use, so that modules may register from their static
// initialisers in any order.
Registre& LeRegistre() {
    static Registre registre;
    return registre;
}

std::pair<String, String> Cle(StringView AType, StringView ANom) {
    return {UpperCase(AType), UpperCase(ANom)};
}

void Ranger(StringView AType, StringView ANom, TDonneesRessource ADonnees) {
    Registre& r = LeRegistre();
    std::lock_guard verrou(r.Verrou);
    r.Entrees[Cle(AType, ANom)] = std::move(ADonnees);
}

}  // namespace

void Inscrire(StringView AType, StringView ANom, std::span<const Octet> AOctets) {
    Ranger(AType, ANom, {AOctets, nullptr});
}

void Inscrire(StringView AType, StringView ANom, Octets AOctets) {
    auto proprietaire = std::make_shared<const Octets>(std::move(AOctets));
    Ranger(AType, ANom, {std::span<const Octet>(*proprietaire), proprietaire});
}

bool Retirer(StringView AType, StringView ANom) {
    Registre& r = LeRegistre();
    std::lock_guard verrou(r.Verrou);
    return r.Entrees.erase(Cle(AType, ANom)) > 0;
}

bool Trouver(StringView AType, StringView ANom, TDonneesRessource& ADonnees) {
    Registre& r = LeRegistre();
    std::lock_guard verrou(r.Verrou);
    auto it = r.Entrees.find(Cle(AType, ANom));
    if (it == r.Entrees.end()) return false;
    ADonnees = it->second;
    return true;
}

}  // namespace vx::RegistreRessources
