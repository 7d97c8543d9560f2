#pragma once
// The postal address and the name of a user, for callers that only know
// his number (letters, labels). Every answer is empty for a missing user or
// a place that does not exist; enciphered lines are deciphered with the
// base's cipher.

#include <cstdint>

#include "database/base/RequetesXi.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

// The postal address of a recipient.
class IRequetesVisuDestinataire : public IInterface {
public:
    static constexpr TGUID IID = Guid("{614F5A15-4A17-4711-B894-5D03648AACA4}");
    virtual String GetAdresse1(std::uint32_t ANumero) = 0;
    virtual String GetAdresse2(std::uint32_t ANumero) = 0;
    virtual String GetAdresse3(std::uint32_t ANumero) = 0;
    virtual String GetAdresse4(std::uint32_t ANumero) = 0;
    virtual String GetCodePostal(std::uint32_t ANumero) = 0;
    virtual String GetVille(std::uint32_t ANumero) = 0;
    virtual String GetComplementAdresse1(std::uint32_t ANumero) = 0;
    virtual String GetComplementAdresse2(std::uint32_t ANumero) = 0;
    virtual String GetRegion(std::uint32_t ANumero) = 0;
    virtual String GetPays(std::uint32_t ANumero) = 0;
};

// A recipient who is a person.
class IRequetesVisuIndividu : public IRequetesVisuDestinataire {
public:
    using Ancetre = IRequetesVisuDestinataire;
    static constexpr TGUID IID = Guid("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}");
    virtual String GetCivilite(std::uint32_t ANumero) = 0;
    virtual String GetNomComplet(std::uint32_t ANumero, TypeModeNomEtPrenom AFormat) = 0;
};

class TRequetesVisuUtilisateur : public Implements<TRequetesXi, IRequetesVisuIndividu> {
public:
    // Not owned. The identifier sources are held for the screens and read
    // by no query here.
    TRequetesVisuUtilisateur(TXiUtilisateur* AUtilisateurs, TXiVilleBU* AVilles,
                             TXiRegionBU* ARegions, TXiPaysBU* APays,
                             TXiClientServeur_* ASourcesIdentifiants)
        : FUtilisateurs(AUtilisateurs),
          FVilles(AVilles),
          FRegions(ARegions),
          FPays(APays),
          FSourcesIdentifiants(ASourcesIdentifiants) {}

    String GetAdresse1(std::uint32_t ANumero) override;
    String GetAdresse2(std::uint32_t ANumero) override;
    String GetAdresse3(std::uint32_t ANumero) override;
    String GetAdresse4(std::uint32_t ANumero) override;
    String GetCodePostal(std::uint32_t ANumero) override;
    String GetVille(std::uint32_t ANumero) override;
    // Users have no address complements: always empty.
    String GetComplementAdresse1(std::uint32_t) override { return {}; }
    String GetComplementAdresse2(std::uint32_t) override { return {}; }
    String GetRegion(std::uint32_t ANumero) override;
    String GetPays(std::uint32_t ANumero) override;
    String GetCivilite(std::uint32_t ANumero) override;
    // The name without a separate first name.
    String GetNomComplet(std::uint32_t ANumero, TypeModeNomEtPrenom AFormat) override;

    TXiClientServeur_* GetSourcesIdentifiants() const { return FSourcesIdentifiants; }

protected:
    ~TRequetesVisuUtilisateur() override = default;

private:
    // Deciphered; empty for a missing user.
    String Ligne(std::uint32_t ANumero, TypeChaineChiffree TypeUtilisateur::*ALigne) const;
    // The name of the place the user's AReference designates in ALieux;
    // empty for a missing user or place.
    template <class TTable>
    String NomLieu(std::uint32_t ANumero, std::uint32_t TypeUtilisateur::*AReference,
                   TTable* ALieux) const {
        const TypeUtilisateur* u = FUtilisateurs->Contenu(ANumero);
        const auto* lieu = u ? ALieux->Contenu(u->*AReference) : nullptr;
        return lieu ? lieu->Nom : String();
    }

    TXiUtilisateur* FUtilisateurs;
    TXiVilleBU* FVilles;
    TXiRegionBU* FRegions;
    TXiPaysBU* FPays;
    TXiClientServeur_* FSourcesIdentifiants;
};

}  // namespace vx
