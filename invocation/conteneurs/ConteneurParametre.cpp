#include "invocation/conteneurs/ConteneurParametre.h"

#include <cstring>

namespace vx {

TConteneurParametre::TConteneurParametre(StringView ANom, void* AAdresseValeur)
    : FNom(ANom), FAdresseValeur(AAdresseValeur) {}

void TConteneurParametre::CouplerAvec(TConteneurParametre* AConteneur) {
    FConteneursCouples.push_back(AConteneur);
}

TConteneurParametre* TConteneurParametre::GetConteneursCouples(std::int32_t AIndice) const {
    return FConteneursCouples[static_cast<std::size_t>(AIndice)];
}

std::int32_t TConteneurParametre::NombreConteneursCouples() const {
    return static_cast<std::int32_t>(FConteneursCouples.size());
}

TConteneurParametre* TConteneurParametre::GetSousConteneurs(std::int32_t AIndice) const {
    return FSousConteneurs[static_cast<std::size_t>(AIndice)];
}

void TConteneurParametre::SetSousConteneurs(std::int32_t AIndice, TConteneurParametre* AConteneur) {
    FSousConteneurs[static_cast<std::size_t>(AIndice)] = AConteneur;
}

std::int32_t TConteneurParametre::NombreSousConteneurs() const {
    return static_cast<std::int32_t>(FSousConteneurs.size());
}

void TConteneurParametre::DimensionnerSousConteneurs(std::int32_t ANombre) {
    FSousConteneurs.resize(static_cast<std::size_t>(ANombre < 0 ? 0 : ANombre), nullptr);
}

TStockageAligne::TStockageAligne(std::size_t ATaille)
    : FDonnees(
          new std::max_align_t[(ATaille + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) +
                               1]),
      FTaille(ATaille) {
    std::memset(FDonnees.get(), 0, ATaille);
}

TConteneurParametreInterface::TConteneurParametreInterface(StringView ANom)
    : TConteneurParametre(ANom, nullptr) {
    SetAdresseValeur(&FValeur);
}

TConteneurParametreObjet::TConteneurParametreObjet(StringView ANom)
    : TConteneurParametre(ANom, nullptr) {
    SetAdresseValeur(&FValeur);
}

TConteneurParametreString::TConteneurParametreString(StringView ANom)
    : TConteneurParametre(ANom, nullptr) {
    SetAdresseValeur(&FValeur);
}

TConteneurParametreOctets::TConteneurParametreOctets(StringView ANom, std::size_t ATaille)
    : TConteneurParametre(ANom, nullptr), FValeur(ATaille) {
    SetAdresseValeur(FValeur.Donnees());
}

TConteneurParametreTableauOuvert::TConteneurParametreTableauOuvert(StringView ANom)
    : TConteneurParametre(ANom, nullptr) {
    SetAdresseValeur(&FValeur);
}

}  // namespace vx
