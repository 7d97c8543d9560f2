#include "invocation/concentrateur/SouchesGenerees.h"

#include "foundation/core/Exception.h"

namespace vx {

namespace {

// The frames of IInterface's own methods: QueryInterface's two arguments
// (the GUID's address, then the result's), none for the counts.
constexpr std::size_t kTrameQueryInterface = kTramePlaceArguments + 2 * kTramePosition;
constexpr std::size_t kTrameCompte = kTramePlaceArguments;
constexpr std::size_t kAlignementTrame = 16;

template <class T>
void PlacerMot(std::uint8_t* ATrame, std::int32_t APlace, T AValeur) {
    static_assert(sizeof(T) == kTramePosition && std::is_trivially_copyable_v<T>);
    std::memcpy(ATrame + APlace, &AValeur, sizeof AValeur);
}

std::int64_t LireResultat(const std::uint8_t* ATrame) {
    std::int64_t valeur;
    std::memcpy(&valeur, ATrame + kTramePlaceResultat, sizeof valeur);
    return valeur;
}

}  // namespace

HRESULT TSoucheInterface::QueryInterfaceParConcentrateur(const TGUID& AIid, void** AObjet) {
    alignas(kAlignementTrame) std::uint8_t trame[kTrameQueryInterface] = {};
    PlacerMot(trame, kTramePlaceArguments, &AIid);
    PlacerMot(trame, kTramePlaceArguments + kTramePosition, AObjet);
    FConcentrateur->DistribuerAppel(0, trame);
    return static_cast<HRESULT>(LireResultat(trame));
}

std::int32_t TSoucheInterface::CompteParConcentrateur(std::int32_t AIndice) {
    alignas(kAlignementTrame) std::uint8_t trame[kTrameCompte] = {};
    FConcentrateur->DistribuerAppel(AIndice, trame);
    return static_cast<std::int32_t>(LireResultat(trame));
}

TTrameAppel::TTrameAppel(TConcentrateurDInterface* AConcentrateur, std::int32_t AIndice)
    : FConcentrateur(AConcentrateur),
      FIndice(AIndice),
      FMethode(AConcentrateur->GetDescriptionTrames()->GetMethode(AIndice)),
      FTrame(static_cast<std::size_t>(kTramePlaceInterface) +
             static_cast<std::size_t>(FMethode->TaillePile)) {}

bool TTrameAppel::PlaceIndirecte(std::int32_t AParametre) const {
    return FMethode->GetParametre(AParametre)->EstIndirectDansTrame();
}

void TTrameAppel::PlacerAdresse(std::int32_t AParametre, const void* AValeur) {
    FMethode->GetParametre(AParametre)->SetAdresseValeur(Donnees(), const_cast<void*>(AValeur));
}

void* TTrameAppel::Place(std::int32_t AParametre) const {
    return FMethode->GetParametre(AParametre)->GetAdresseValeur(Donnees());
}

void TTrameAppel::RefuserCopie() const {
    throw Exception(ConcentrateurDInterface_RS_SansSouches,
                    {FConcentrateur->GetDescription()->GetNomService()});
}

void TTrameAppel::Distribuer() {
    FConcentrateur->DistribuerAppel(FIndice, Donnees());
}

void* TTrameRecue::Adresse(std::int32_t AParametre) const {
    return FMethode->GetParametre(AParametre)->GetAdresseValeur(FTrame);
}

void RefuserIndice(std::int32_t AIndice) {
    throw Exception(ConcentrateurDInterface_RS_MethodeInconnue, {AIndice, String()});
}

}  // namespace vx
