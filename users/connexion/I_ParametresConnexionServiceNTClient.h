#pragma once
// How a Windows-service client of a server context (a web server, a web
// service or a data-exchange client) connects to its data server, kept in
// the section "PARAMETRESSERVICENT" of the context's settings file.

#include <cstdint>
#include <functional>

#include "foundation/core/Interface.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/sessions/Type_Login.vxd.h"

namespace vx {

class IPersistanceParametresApplicatif;

// Gives the remembered text of GetTexteMemorise from its two arguments,
// which the store passes on without reading them.
using FournisseurTexteMemorise = std::function<String(StringView, StringView)>;

// The operations in their fixed order. Every setter that stores a value
// writes the file at once, and raises ParametresConnexion_RS_EcritureImpossible
// (users/connexion/EcritureParametresConnexion.h) when the file refuses the
// write; the value stays set, for the next write that succeeds.
class IParametresConnexionServiceNTClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B984C1EA-CEFD-4526-AE54-0399DC53EC51}");

    // Clears the login, the fingerprint, the method (ML_Standard), the
    // remembered text and both identifiers; saves.
    virtual void Reinitialiser() = 0;
    // True unless a login is stored and the method is ML_ServiceAuto.
    virtual bool LoginASaisir() = 0;
    // Address, a non-zero port, a login and a fingerprint, neither empty
    // in clear.
    virtual bool EstComplet() = 0;
    // The remembered text; while it is empty, asks the provider (when
    // there is one) and keeps its answer.
    virtual String GetTexteMemorise(StringView AArgument1, StringView AArgument2) = 0;
    virtual String GetAdresseIPServeur() = 0;
    virtual void SetAdresseIPServeur(StringView AAdresse) = 0;
    virtual std::uint16_t GetPortTCPServeur() = 0;
    virtual void SetPortTCPServeur(std::uint16_t APort) = 0;
    virtual TypeLoginChiffre GetLogin() = 0;
    // Stores and saves a login that differs from the stored one (compared
    // as logins compare); True when it was already equal.
    virtual bool SetLogin(const TypeLoginChiffre& ALogin) = 0;
    virtual TypeMotDePasseChiffre GetEmpreinteNumerique() = 0;
    // The rule of SetLogin.
    virtual bool SetEmpreinteNumerique(const TypeMotDePasseChiffre& AEmpreinte) = 0;
    virtual TypeMethodeDeLogin GetMethodeLogin() = 0;
    // Stores and saves a method that differs.
    virtual void SetMethodeLogin(TypeMethodeDeLogin AMethode) = 0;
    // Writes the section with these credentials and the store's
    // identifiers, address and port into APersistance, which it makes
    // owner-only, and that file to disk; the answer of its EcrireFichier.
    virtual bool EcrireDansPersistance(IPersistanceParametresApplicatif* APersistance,
                                       const TypeLoginChiffre& ALogin,
                                       const TypeMotDePasseChiffre& AEmpreinte,
                                       TypeMethodeDeLogin AMethode) = 0;

protected:
    ~IParametresConnexionServiceNTClient() = default;
};

}  // namespace vx
