#include "transport/aleatoire/Codage.h"

#include <algorithm>

#include "foundation/text/Normalisation.h"
#include "transport/aleatoire/TirageAleatoire.h"

namespace vx {

namespace {

constexpr TypePwdChar kGenres[5] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

// Takes a random character of the text, removing it when asked.
Char Tirer(String& ATexte, bool ARetirer) {
    const auto i = TirerEntierInferieurA(static_cast<std::uint32_t>(ATexte.size()));
    const Char c = ATexte[i];
    if (ARetirer) ATexte.erase(i, 1);
    return c;
}

String SansObligatoires(int ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles) {
    String reserve;
    for (TypePwdChar g : kGenres)
        if (APossibles.Contient(g)) reserve += TCustomCodage::kAlphabetsGeneration[g];
    String resultat;
    for (int i = 0; i < ANombreCaracteres && !reserve.empty(); ++i)
        resultat += Tirer(reserve, ASansRepetition);
    return resultat;
}

void Enlever(std::vector<TypePwdChar>& AListe, TypePwdChar AGenre) {
    AListe.erase(std::remove(AListe.begin(), AListe.end(), AGenre), AListe.end());
}

}  // namespace

String TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition,
                                      TypesPwdChar APossibles, TypesPwdChar AObligatoires) {
    return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires,
                           kOccurencesSansLimite);
}

String TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition,
                                      TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                      const TypeOccurences& AOccurencesMax) {
    if (AObligatoires.EstVide())
        return SansObligatoires(ANombreCaracteres, ASansRepetition, APossibles);

    String alphabets[5];
    std::vector<TypePwdChar> obligatoires, utilisables;
    TypesPwdChar enAttente = AObligatoires;
    TypeOccurences limites = AOccurencesMax;
    for (TypePwdChar g : kGenres) {
        alphabets[g] = String(kAlphabetsGeneration[g]);
        if (AObligatoires.Contient(g)) obligatoires.push_back(g);
        // A limit of 0: never drawn.
        if ((AObligatoires.Contient(g) || APossibles.Contient(g)) && limites[g] != 0)
            utilisables.push_back(g);
    }
    std::erase_if(obligatoires, [&](TypePwdChar g) { return limites[g] == 0; });

    String resultat;
    while (static_cast<int>(resultat.size()) < ANombreCaracteres) {
        const int restants = ANombreCaracteres - static_cast<int>(resultat.size());
        int nombreEnAttente = 0;
        for (TypePwdChar g : kGenres) nombreEnAttente += enAttente.Contient(g) ? 1 : 0;
        if (nombreEnAttente == restants) {
            for (TypePwdChar g : kGenres)
                if (enAttente.Contient(g)) resultat += Tirer(alphabets[g], ASansRepetition);
            break;
        }
        if (obligatoires.empty() || utilisables.empty()) break;
        const TypePwdChar g =
            utilisables[TirerEntierInferieurA(static_cast<std::uint32_t>(utilisables.size()))];
        resultat += Tirer(alphabets[g], ASansRepetition);
        enAttente.Exclure(g);
        bool epuise = false;
        if (limites[g] > 0) epuise = --limites[g] == 0;
        // No repetition holds whatever the limit.
        if (ASansRepetition && alphabets[g].empty()) epuise = true;
        if (epuise) {
            Enlever(obligatoires, g);
            Enlever(utilisables, g);
        }
    }
    return resultat;
}

bool TCustomCodage::VerifierString(StringView AString, int ANbCaracteresMin, bool ASansRepetition,
                                   TypesPwdChar AObligatoires,
                                   const std::vector<String>& AChainesInterdites,
                                   const TypeOccurences& AOccurencesMin,
                                   TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
                                   bool& AErrRepetitions, bool& AErrChaines) {
    AErrTypesManquants = {};
    AErrTropCourt = false;
    AErrRepetitions = false;
    AErrChaines = false;

    if (ASansRepetition) {
        for (std::size_t i = 0; i < AString.size() && !AErrRepetitions; ++i)
            AErrRepetitions = AString.find(AString[i], i + 1) != StringView::npos;
    }
    AErrTropCourt = static_cast<int>(AString.size()) < ANbCaracteresMin;

    std::int64_t comptes[5] = {};
    for (Char c : AString) {
        bool classe = false;
        for (int g = 0; g < 4; ++g) {
            if (kAlphabetsVerification[g].find(c) != StringView::npos) {
                ++comptes[g];
                classe = true;
            }
        }
        if (!classe) ++comptes[tcSpe];
    }
    for (TypePwdChar g : kGenres) {
        std::int64_t minimum = AOccurencesMin[g] < 0 ? 0 : AOccurencesMin[g];
        if (AObligatoires.Contient(g)) minimum = std::max<std::int64_t>(minimum, 1);
        if (comptes[g] < minimum) AErrTypesManquants.Inclure(g);
    }

    const String minuscules = MinusculesInvariantes(AString);
    AErrChaines =
        std::any_of(AChainesInterdites.begin(), AChainesInterdites.end(),
                    [&](const String& c) { return MinusculesInvariantes(c) == minuscules; });

    return !AErrTropCourt && !AErrRepetitions && !AErrChaines && AErrTypesManquants.EstVide();
}

}  // namespace vx
