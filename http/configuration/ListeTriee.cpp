#include "http/configuration/ListeTriee.h"

#include "foundation/text/Collation.h"

namespace vx::ListeTriee {

int Comparer(StringView A, StringView B) {
    return ComparerSelonLocale(A, B, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse});
}

bool Chercher(const TypeListeNoms& AListe, StringView AValeur, std::size_t& APosition) {
    for (APosition = 0; APosition < AListe.size(); ++APosition) {
        const int c = Comparer(AListe[APosition], AValeur);
        if (c >= 0) return c == 0;
    }
    return false;
}

bool Contient(const TypeListeNoms& AListe, StringView AValeur) {
    std::size_t position = 0;
    return Chercher(AListe, AValeur, position);
}

bool Inserer(TypeListeNoms& AListe, StringView AValeur) {
    std::size_t position = 0;
    if (Chercher(AListe, AValeur, position)) return false;
    AListe.insert(AListe.begin() + static_cast<std::ptrdiff_t>(position), String(AValeur));
    return true;
}

bool Retirer(TypeListeNoms& AListe, StringView AValeur) {
    std::size_t position = 0;
    if (!Chercher(AListe, AValeur, position)) return false;
    AListe.erase(AListe.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

}  // namespace vx::ListeTriee
