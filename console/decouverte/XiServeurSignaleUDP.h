#pragma once
// TXiServeurSignaleUDP: the servers found by the UDP search, one article
// per machine, with two indexes: the unique key on the 128 bytes of
// Adresse (a server's row found again by its address), and the display
// order: this machine's servers first, then by the bytes of Adresse, then
// by NomBase. The list's rows are the ranks of the display order (from 1),
// its keys the articles' numbers.
//
// The table holds kNombreMaxServeursUDP rows at most: any host of the
// network can send replies from as many forged addresses as it likes, and
// every row is drawn, sorted and looked over by each purge.

#include <cstdint>
#include <vector>

#include "console/decouverte/AffichageServeurUDP.h"
#include "database/tables/Xi.h"

namespace vx {

inline constexpr std::int32_t kNombreMaxServeursUDP = 1024;

PTypeInfo TypeInfo_TypeAffichageServeurUDP();
template <>
struct DescriptionType<TypeAffichageServeurUDP> {
    static PTypeInfo Get() { return TypeInfo_TypeAffichageServeurUDP(); }
};

class TXiServeurSignaleUDP : public TXi<TypeAffichageServeurUDP> {
public:
    TXiServeurSignaleUDP();

    // The article of that address (compared on all 128 bytes); 0 when none.
    std::uint32_t NumeroDeAdresse(const plateforme::AdresseSocket& AAdresse);
    // Replaces the row of the same address, or adds it while the table has
    // fewer than kNombreMaxServeursUDP rows; its number, 0 when a new
    // address found the table full (nothing changed).
    std::uint32_t AjouterOuRemplacer(const TypeAffichageServeurUDP& AServeur);
    // Deletes every row whose TickcountMax is below AMaintenant; True when
    // one went.
    bool Purger(std::int64_t AMaintenant);

    std::int32_t NombreLignes() { return FParAffichage->GetNombre(); }
    // Row (display rank from 1) to number and back; 0 out of range.
    std::uint32_t NumeroDeLigne(std::int32_t ALigne) { return FParAffichage->NumeroDeRang(ALigne); }
    std::int32_t LigneDeNumero(std::uint32_t ANumero) {
        return FParAffichage->RangDeNumero(ANumero);
    }
    // The rows in display order.
    std::vector<TypeAffichageServeurUDP> Lignes();

protected:
    ~TXiServeurSignaleUDP() override = default;

private:
    TIndexComparaison_* FParAdresse = nullptr;
    TIndexComparaison_* FParAffichage = nullptr;
};

}  // namespace vx
