#include "ui/grid/colonnes/TablesInfoColonne.h"

#include <algorithm>

#include "ui/grid/colonnes/InfoColonne.h"

namespace vx {

TAbstractInfoColonne* TTableInfoColonne::Items(std::int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return FElements[static_cast<std::size_t>(AIndex)];
}

std::int32_t TTableInfoColonne::Add(TAbstractInfoColonne* AColonne) {
    FElements.push_back(AColonne);
    return Count() - 1;
}

void TTableInfoColonne::Insert(std::int32_t AIndex, TAbstractInfoColonne* AColonne) {
    AIndex = std::clamp(AIndex, 0, Count());
    FElements.insert(FElements.begin() + AIndex, AColonne);
}

std::int32_t TTableInfoColonne::IndexOf(const TAbstractInfoColonne* AColonne) const {
    const auto it = std::find(FElements.begin(), FElements.end(), AColonne);
    return it == FElements.end() ? -1 : static_cast<std::int32_t>(it - FElements.begin());
}

void TTableInfoColonne::Extract(const TAbstractInfoColonne* AColonne) {
    const std::int32_t index = IndexOf(AColonne);
    if (index >= 0) FElements.erase(FElements.begin() + index);
}

void TTableInfoColonne::Move(std::int32_t AFrom, std::int32_t ATo) {
    if (AFrom < 0 || AFrom >= Count() || ATo < 0 || ATo >= Count() || AFrom == ATo) return;
    TAbstractInfoColonne* colonne = FElements[static_cast<std::size_t>(AFrom)];
    FElements.erase(FElements.begin() + AFrom);
    FElements.insert(FElements.begin() + ATo, colonne);
}

TAbstractInfoColonne* TTableInfoColonne::GetByNom(StringView ANom) const {
    for (TAbstractInfoColonne* colonne : FElements)
        if (colonne->Nom == ANom) return colonne;
    return nullptr;
}

TAbstractInfoColonne* TTableInfoColonneOrdonnee::GetByNumero(std::int32_t ANumero) const {
    for (TAbstractInfoColonne* colonne : FElements)
        if (colonne->Numero == ANumero) return colonne;
    return nullptr;
}

TTableInfoColonneOrdreCreation::TTableInfoColonneOrdreCreation() = default;

TTableInfoColonneOrdreCreation::~TTableInfoColonneOrdreCreation() {
    Clear();
}

TAbstractInfoColonne* TTableInfoColonneOrdreCreation::Items(std::int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return FElements[static_cast<std::size_t>(AIndex)].get();
}

std::int32_t TTableInfoColonneOrdreCreation::IndexOf(const TAbstractInfoColonne* AColonne) const {
    const auto it =
        std::find_if(FElements.begin(), FElements.end(),
                     [AColonne](const Possession& AElement) { return AElement.get() == AColonne; });
    return it == FElements.end() ? -1 : static_cast<std::int32_t>(it - FElements.begin());
}

TAbstractInfoColonne* TTableInfoColonneOrdreCreation::GetByNom(StringView ANom) const {
    for (const Possession& colonne : FElements)
        if (colonne->Nom == ANom) return colonne.get();
    return nullptr;
}

TAbstractInfoColonne* TTableInfoColonneOrdreCreation::Add(Possession AColonne) {
    return FElements.emplace_back(std::move(AColonne)).get();
}

void TTableInfoColonneOrdreCreation::Supprimer(const TAbstractInfoColonne* AColonne) {
    const std::int32_t index = IndexOf(AColonne);
    if (index >= 0) FElements.erase(FElements.begin() + index);
}

void TTableInfoColonneOrdreCreation::Clear() {
    // The list is emptied before the descriptors go, so that a descriptor
    // being destroyed never finds itself, or one already freed, still listed.
    std::vector<Possession> elements;
    elements.swap(FElements);
    elements.clear();
}

}  // namespace vx
