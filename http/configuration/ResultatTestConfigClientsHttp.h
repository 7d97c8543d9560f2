#pragma once
// The result of testing one URL with an HTTP-client configuration, shared by
// the element tests and the configuration dialogs.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_ErreurComm, u"Échec");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_AuthProxyNecessaire,
                  u"Authentification nécessaire");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_ErreurServeur, u"Avertissement");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_Succes, u"Succès");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescUrlTestConfigClientsHttp,
                  u"Adresse de test");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescEtatTestConfigClientsHttp, u"Résultat");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescInfoComplTestConfigClientsHttp,
                  u"Détail");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescProxyTestConfigClientsHttp,
                  u"Serveur proxy utilisé");

enum TypeEtatTestConfigClientsHttp : std::uint8_t {
    etcErreurComm,           // the request failed
    etcAuthProxyNecessaire,  // the proxy asks for credentials
    etcErreurServeur,        // the server answered with an error
    etcSucces                // the server answered with success
};

struct TypeResultatTestConfigClientsHttp {
    String UrlTest;
    TypeEtatTestConfigClientsHttp Etat = etcErreurComm;
    String InfoCompl;        // error text, or HTTP code and text
    String Proxy;            // empty for a direct access
    String TracesAutoProxy;  // lines of the proxy discovery used, each ending CR LF

    TypeResultatTestConfigClientsHttp Dupliquer() const { return *this; }
};
using TypeTabResultatsTestsConfigClientsHttp = std::vector<TypeResultatTestConfigClientsHttp>;
using TypeTabStrEtatsTestsConfigClientsHttp = std::array<String, 4>;

// The texts of the four states, in state order.
TypeTabStrEtatsTestsConfigClientsHttp GetTabStrEtatsTestsConfigClientsHttp();
TypeTabResultatsTestsConfigClientsHttp DupliquerTabResultatsTestsConfigClientsHttp(
    const TypeTabResultatsTestsConfigClientsHttp& ATabResultats);
// The first result for that URL (case ignored); AResultat empty when none.
bool TryGetResultatTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab,
                                         StringView AUrlTest,
                                         TypeResultatTestConfigClientsHttp& AResultat);
// Some result failed to reach its server (communication, or credentials).
bool AvecEchecTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab);
// Some result reached its server ("http://" when AHttp, "https://" when
// AHttps; an answer with an error counts as reaching it).
bool AccesInternetTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab,
                                        bool AHttp, bool AHttps);

}  // namespace vx
