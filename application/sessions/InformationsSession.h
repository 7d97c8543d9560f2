/*
 * Defines two separate interfaces, each with one class that holds the values handed to its
 * constructor and returns them through getters. The first describes the running program, either
 * from explicit values or read from its information object; the second adds a client's attribute,
 * address and identifier. Only SetIdentifiant changes a holder after construction, and it moves
 * the identifier and its flag together.
 */
#pragma once
// What a user session says of the program it belongs to: the application's
// own session, or a client program connected to a server. Immutable value
// holders, except the client's identifier, set once it is known.

#include <cstdint>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// Shares its three getters with the client interface by repetition, not inheritance, so an object
// found under one identifier does not answer for the other.
class IInformationsSessionApplicative : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F0D4C2E-3B7A-4E51-9C8D-1A2B3C4D5E61}");
    virtual TypeProduitVelmont GetGenreProduit() = 0;
    virtual TypeGenreApplicationVelmont GetGenreApplication() = 0;
    virtual TypeVersion GetVersion() = 0;

protected:
    // Protected and not virtual: callers cannot delete an object through this interface, its
    // lifetime belongs to the implementing object.
    ~IInformationsSessionApplicative() = default;
};

class IInformationsSessionClientExecutable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E4B7D19-5C2A-4F83-B6E1-7D9C2A4B8F30}");
    virtual TypeProduitVelmont GetGenreProduit() = 0;
    virtual TypeGenreApplicationVelmont GetGenreApplication() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual std::uint8_t GetAttributClient() = 0;
    virtual String GetAdresseClient() = 0;
    virtual bool GetIdentifie() = 0;
    // Returns the stored value whatever GetIdentifie says, so callers test the flag first.
    virtual TGUID GetIdentifiant() = 0;
    // Stores it; the client is then identified.
    virtual void SetIdentifiant(const TGUID& AIdentifiant) = 0;

protected:
    ~IInformationsSessionClientExecutable() = default;
};

// The constructor taking an IInformationApplication reads it three times and does not keep it:
// later changes there are not seen here. The pointer must not be null, as it is dereferenced at
// once.
class TInformationsSessionApplicative
    : public Implements<TObjetInterfacable, IInformationsSessionApplicative> {
public:
    TInformationsSessionApplicative(TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre,
                                    TypeVersion AVersion)
        : FProduit(AProduit), FGenre(AGenre), FVersion(std::move(AVersion)) {}
    // The program's own values at this moment.
    explicit TInformationsSessionApplicative(IInformationApplication* AInformation)
        : TInformationsSessionApplicative(AInformation->GetProduit(), AInformation->GetGenre(),
                                          AInformation->GetVersion()) {}

    TypeProduitVelmont GetGenreProduit() override { return FProduit; }
    TypeGenreApplicationVelmont GetGenreApplication() override { return FGenre; }
    TypeVersion GetVersion() override { return FVersion; }

private:
    TypeProduitVelmont FProduit;
    TypeGenreApplicationVelmont FGenre;
    TypeVersion FVersion;
};

// The constructor takes the flag and the identifier separately and does not check one against the
// other; a client not yet known is passed with AIdentifie false.
class TInformationsSessionClientExecutable
    : public Implements<TObjetInterfacable, IInformationsSessionClientExecutable> {
public:
    TInformationsSessionClientExecutable(TypeProduitVelmont AProduit,
                                         TypeGenreApplicationVelmont AGenre, TypeVersion AVersion,
                                         std::uint8_t AAttribut, String AAdresse, bool AIdentifie,
                                         const TGUID& AIdentifiant)
        : FProduit(AProduit),
          FGenre(AGenre),
          FVersion(std::move(AVersion)),
          FAttribut(AAttribut),
          FAdresse(std::move(AAdresse)),
          FIdentifie(AIdentifie),
          FIdentifiant(AIdentifiant) {}

    TypeProduitVelmont GetGenreProduit() override { return FProduit; }
    TypeGenreApplicationVelmont GetGenreApplication() override { return FGenre; }
    TypeVersion GetVersion() override { return FVersion; }
    std::uint8_t GetAttributClient() override { return FAttribut; }
    String GetAdresseClient() override { return FAdresse; }
    bool GetIdentifie() override { return FIdentifie; }
    TGUID GetIdentifiant() override { return FIdentifiant; }
    // A second call replaces the identifier; nothing here sets the flag back to false.
    void SetIdentifiant(const TGUID& AIdentifiant) override {
        FIdentifiant = AIdentifiant;
        FIdentifie = true;
    }

private:
    TypeProduitVelmont FProduit;
    TypeGenreApplicationVelmont FGenre;
    TypeVersion FVersion;
    std::uint8_t FAttribut;
    String FAdresse;
    bool FIdentifie;
    TGUID FIdentifiant;
};

}  // namespace vx
