#pragma once
// The operations delegate of a table that has no item in the current file
// version: it numbers the articles as a persistent table would (the
// ident counter of the table), without storing or journalling anything.

#include "database/clientserveur/XiClientServeur.h"

namespace vx {

class TPersistanceBidonPourIdentsAuto : public Implements<TObjetInterfacable, IPersistanceXi> {
public:
    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable) : FTable(ATable) {}

    std::uint32_t Creer(void* AArticle) override;
    void Modifier(std::uint32_t ANumero, void* AArticle) override;
    void Supprimer(std::span<const std::uint32_t> ANumeros) override;
    String GetNom() override;

private:
    TXiClientServeur_* FTable;
};

}  // namespace vx
