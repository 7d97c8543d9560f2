#include "invocation/concentrateur/SouchesGenerees.h"

#include "foundation/core/Exception.h"

namespace vx {

namespace {

std::int64_t LireResultat(const std::uint8_t* ATrame) {
    std::int64_t valeur;
    std::memcpy(&valeur, ATrame, sizeof valeur);
    return valeur;
}

}  // namespace

HRESULT TSoucheInterface::QueryInterfaceParConcentrateur(const TGUID& AIid, void** AObjet) {
    alignas(16) std::uint8_t trame[48] = {};
    const TGUID* guid = &AIid;
    std::memcpy(trame + 32, &guid, sizeof guid);
    std::memcpy(trame + 40, &AObjet, sizeof AObjet);
    FConcentrateur->DistribuerAppel(0, trame);
    return static_cast<HRESULT>(LireResultat(trame));
}

std::int32_t TSoucheInterface::CompteParConcentrateur(std::int32_t AIndice) {
    alignas(16) std::uint8_t trame[32] = {};
    FConcentrateur->DistribuerAppel(AIndice, trame);
    return static_cast<std::int32_t>(LireResultat(trame));
}

TTrameAppel::TTrameAppel(TConcentrateurDInterface* AConcentrateur, std::int32_t AIndice)
    : FConcentrateur(AConcentrateur),
      FIndice(AIndice),
      FMethode(AConcentrateur->GetDescriptionTrames()->GetMethode(AIndice)),
      FTrame(static_cast<std::size_t>(FMethode->TaillePile) + 24) {}

void TTrameAppel::Placer(std::int32_t AParametre, const void* AValeur, std::size_t ATaille) {
    TInfoParametreServiceInvocable* p = FMethode->GetParametre(AParametre);
    if (p->EstIndirectDansTrame())
        p->SetAdresseValeur(Donnees(), const_cast<void*>(AValeur));
    else
        std::memcpy(p->GetAdresseValeur(Donnees()), AValeur, ATaille);
}

void TTrameAppel::Distribuer() {
    FConcentrateur->DistribuerAppel(FIndice, Donnees());
}

void TTrameAppel::Reprendre(std::int32_t AParametre, void* AValeur, std::size_t ATaille) {
    TInfoParametreServiceInvocable* p = FMethode->GetParametre(AParametre);
    if (!p->EstIndirectDansTrame()) std::memcpy(AValeur, p->GetAdresseValeur(Donnees()), ATaille);
}

void* TTrameRecue::Adresse(std::int32_t AParametre) const {
    return FMethode->GetParametre(AParametre)->GetAdresseValeur(FTrame);
}

void RefuserIndice(std::int32_t AIndice) {
    throw Exception(ConcentrateurDInterface_RS_MethodeInconnue, {AIndice, String()});
}

}  // namespace vx
