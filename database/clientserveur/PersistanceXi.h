#pragma once
// The operations delegate of a client/server table: once a table has one,
// the creations, modifications and deletions asked of it are checked by
// the table, then carried out by the delegate (the persistent table of a
// database, which gives identifiers and journals the change) instead of
// being applied to the table directly.

#include <cstdint>
#include <span>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IPersistanceXi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5B0E6C1D-8F0A-4B8B-9A43-2E7C5D9F1A60}");

    // The number of the new article; the delegate may fill the record (its ident).
    virtual std::uint32_t Creer(void* AArticle) = 0;
    virtual void Modifier(std::uint32_t ANumero, void* AArticle) = 0;
    virtual void Supprimer(std::span<const std::uint32_t> ANumeros) = 0;
    // The name of the persistent table.
    virtual String GetNom() = 0;
};

class IXiClientServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A2413BD6-3364-4962-806E-9F975AB2BE78}");

    virtual RefPtr<IPersistanceXi> GetDelegueOperations() = 0;
    virtual void SetDelegueOperations(RefPtr<IPersistanceXi> ADelegue) = 0;
};

}  // namespace vx
