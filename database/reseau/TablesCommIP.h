#pragma once
// TXiClientConnecte: the in-memory table of the TCP server's connections,
// with the indexes that find a connection by identifier, by socket, by its
// identifier on the relay's side, and the connections opened through a
// given parent connection.
//
// Indexes, in creation order: 1 unique on IdentConnexion; 2 on
// SocketClient then IdentConnexion; 3 on IdentConnexionServeur; 4 on
// IdentConnexionParent then IdentConnexion; 5 on Adresse. Identifiers
// compare as unsigned 32-bit values. The lookups of indexes 2 and 4 search
// at level 1: on their first key alone.

#include <cstdint>
#include <vector>

#include "database/reseau/Tables_CommIP.vxd.h"
#include "database/tables/Xi.h"

namespace vx {

class TXiClientConnecte : public TXi<TypeClientIP> {
public:
    TXiClientConnecte();

    bool TrouverParIdent(std::int32_t AIdentConnexion, std::uint32_t& ANumero,
                         TypeClientIP& AClient);
    bool TrouverParSocket(std::int64_t ASocket, std::uint32_t& ANumero, TypeClientIP& AClient);
    bool TrouverParIdentServeur(std::int32_t AIdentConnexionServeur, std::uint32_t& ANumero,
                                TypeClientIP& AClient);
    // The connections whose parent is AIdentConnexionParent, by ascending
    // identifier, the parent itself left out.
    std::vector<std::uint32_t> ListerEnfants(std::int32_t AIdentConnexionParent);

protected:
    ~TXiClientConnecte() override = default;

private:
    bool Trouver(TIndexComparaison_* AIndex, const TypeClientIP& ACle, int ANiveau,
                 std::uint32_t& ANumero, TypeClientIP& AClient);

    TIndexComparaison_* FParIdent = nullptr;
    TIndexComparaison_* FParSocket = nullptr;
    TIndexComparaison_* FParIdentServeur = nullptr;
    TIndexComparaison_* FParParent = nullptr;
    TIndexComparaison_* FParAdresse = nullptr;
};

}  // namespace vx
