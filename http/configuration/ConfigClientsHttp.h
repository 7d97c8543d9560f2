#pragma once
// TypeConfigClientsHttp: the HTTP-client configuration of the workstation.
//
// Which TLS versions the sessions allow, which kind of proxy configuration
// is in force (the machine's default settings, the program's own proxies, a
// configuration script, or discovery), the own proxies and exceptions, the
// lists of everything ever seen or entered (the known lists the editor
// offers), the test URLs, and the credentials stored for proxies. It also
// answers which proxy a request to a server goes through.
//
// A value: no lock of its own. The master copy belongs to the configuration
// thread (ThreadConfigClientsHttp.h), which guards it; each client holds a
// copy made by Dupliquer, kept current by its revision, which every change
// moves. Copies never carry the credentials.
//
// Every list is sorted by the user's locale ignoring case, without
// duplicates (ListeTriee.h); entries added through the operations are
// trimmed (code points 0 to 32) and never empty. Every system or own proxy
// is also a known proxy, every system or own exception a known exception,
// the configuration URL a known URL.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "http/configuration/ListeTriee.h"
#include "http/proxy/AuthProxy.h"
#include "http/proxy/InfoProxyHttp.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

VX_RESOURCESTRING(ConfigClientsHttp_RS_InfoAuthIncomplete_S,
                  u"Identification de proxy incomplète dans la configuration : %s absent.");

enum TypeGenreConfigProxyClientsHttp : std::uint8_t {
    gcpConfigSysteme,  // the machine's default proxy settings
    gcpConfigVelmont,  // the program's own proxies and exceptions
    gcpUrlConfig,      // the configuration script at UrlConfigProxies
    gcpWpad            // discovery of the network's script
};

// "gcpConfigSysteme" ...; a value outside the four gives "gcpConfigSysteme".
String NomGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre);
bool TryNomEnGenreConfigProxy(StringView ANom, TypeGenreConfigProxyClientsHttp& AGenre);

// A proposed change of the proxy settings (the search of other
// configurations makes them).
struct TypePropositionModifConfigClientsHttp {
    TypeGenreConfigProxyClientsHttp GenreConfigProxy = gcpConfigSysteme;
    String ProxyHttpVelmont;
    String ProxyHttpsVelmont;
    TypeListeNoms TabExceptionsProxiesVelmont;
    String UrlConfigProxies;

    TypePropositionModifConfigClientsHttp Dupliquer() const { return *this; }
};
using TypeTabPropositionsModifConfigClientsHttp =
    std::vector<TypePropositionModifConfigClientsHttp>;
TypeTabPropositionsModifConfigClientsHttp DupliquerTabPropositionsModifConfigClientsHttp(
    const TypeTabPropositionsModifConfigClientsHttp& ATab);

class TypeConfigClientsHttp {
public:
    // The schemes ever chosen, in order of preference.
    static constexpr std::uint32_t kSchemasSupportes[] = {WINHTTP_AUTH_SCHEME_DIGEST,
                                                          WINHTTP_AUTH_SCHEME_BASIC};

    std::int32_t GetRevision() const { return FRevision; }
    void IncRevision() { ++FRevision; }

    const String& GetUserAgent() const { return FUserAgent; }
    bool GetUtiliserVersionsTLSDuSysteme() const { return FUtiliserVersionsTLSDuSysteme; }
    bool GetSansSupportTls1_3() const { return FSansSupportTls1_3; }
    bool GetAnciennesVersionsTLS() const { return FAnciennesVersionsTLS; }
    TypeGenreConfigProxyClientsHttp GetGenreConfigProxy() const { return FGenreConfigProxy; }
    const String& GetProxyHttpSysteme() const { return FProxyHttpSysteme; }
    const String& GetProxyHttpsSysteme() const { return FProxyHttpsSysteme; }
    const TypeListeNoms& GetTabExceptionsProxiesSysteme() const {
        return FTabExceptionsProxiesSysteme;
    }
    const String& GetProxyHttpVelmont() const { return FProxyHttpVelmont; }
    const String& GetProxyHttpsVelmont() const { return FProxyHttpsVelmont; }
    const TypeListeNoms& GetTabExceptionsProxiesVelmont() const {
        return FTabExceptionsProxiesVelmont;
    }
    const String& GetUrlConfigProxies() const { return FUrlConfigProxies; }
    const TypeListeNoms& GetTabProxiesConnus() const { return FTabProxiesConnus; }
    const TypeListeNoms& GetTabExceptionsProxiesConnues() const {
        return FTabExceptionsProxiesConnues;
    }
    const TypeListeNoms& GetTabUrlConfigProxiesConnues() const {
        return FTabUrlConfigProxiesConnues;
    }
    const TypeListeNoms& GetTabUrlTest() const { return FTabUrlTest; }
    const TypeListeNoms& GetTabProxiesAvecInfoAuth() const { return FTabProxiesAvecInfoAuth; }
    // The built-in page first (SitesTestConfigClientsHttp.h), then the test URLs.
    TypeListeNoms GetTabUrlTestPlusBuiltIn() const;

    // Each counts only a real change; texts are trimmed and compared with
    // their case.
    void SetUserAgent(StringView AValeur);
    void SetUtiliserVersionsTLSDuSysteme(bool AValeur);
    void SetSansSupportTls1_3(bool AValeur);
    void SetAnciennesVersionsTLS(bool AValeur);
    void SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AValeur);
    // A new proxy also joins the known proxies.
    void SetProxyHttpSysteme(StringView AValeur);
    void SetProxyHttpsSysteme(StringView AValeur);
    void SetProxyHttpVelmont(StringView AValeur);
    void SetProxyHttpsVelmont(StringView AValeur);
    // A new URL also joins the known URLs.
    void SetUrlConfigProxies(StringView AValeur);
    // The list is rebuilt from the argument (nothing when it is the list
    // held); each exception also joins the known exceptions.
    void SetTabExceptionsProxiesSysteme(const TypeListeNoms& AValeur);
    void SetTabExceptionsProxiesVelmont(const TypeListeNoms& AValeur);
    void SetTabProxiesConnus(const TypeListeNoms& AValeur);
    void SetTabExceptionsProxiesConnues(const TypeListeNoms& AValeur);
    void SetTabUrlConfigProxiesConnues(const TypeListeNoms& AValeur);
    void SetTabUrlTest(const TypeListeNoms& AValeur);

    void AjouterProxyConnu(StringView AProxy);
    void AjouterExceptionProxiesConnue(StringView AException);
    void AjouterUrlConfigProxiesConnue(StringView AUrl);
    void AjouterUrlTest(StringView AUrl);

    // False for a system proxy (either) or an empty name.
    bool ProxyConnuModifiable(StringView AProxy) const;
    // Also empties an own proxy of that name and drops its credentials.
    void SupprimerProxyConnu(StringView AProxy);
    // False for a system exception.
    bool ExceptionProxiesConnueModifiable(StringView AException) const;
    // Also removes it from the own exceptions.
    void SupprimerExceptionProxiesConnue(StringView AException);
    // Also empties the configuration URL of that name.
    void SupprimerUrlConfigProxiesConnue(StringView AUrl);
    bool UrlTestModifiable(StringView AUrl) const;
    void SupprimerUrlTest(StringView AUrl);
    // AException as given, at its sorted place, when absent.
    static void InsererDansTabExceptions(StringView AException, TypeListeNoms& ATabExceptions);

    // Credentials: replaced for a proxy that has some, else inserted (the
    // name as given) at its sorted place.
    void SetInfoAuthProxy(StringView AProxy, const TypeInfoAuthHttp& AInfoAuth);
    void SupprimerInfoAuthDeProxy(StringView AProxy);
    // The scheme to answer a proxy offering ASchemas (first APremierSchema)
    // and the stored credentials for it. False when there are none, or
    // when AInfoAuth already holds the very stored set under the same
    // scheme (it was refused: the user must be asked).
    bool TryGetInfoAuthProxy(StringView AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, std::uint32_t& ASchemaRetenu,
                             TypeInfoAuthHttp& AInfoAuth);

    // A copy with the same revision and no credentials.
    TypeConfigClientsHttp Dupliquer() const;

    // The element "Version1" under ANoeudRacine. Reading without one
    // changes nothing; a bad value raises (fields read before keep their
    // new values: read into a copy to keep the old ones).
    void LireXml(IDOMElement* ANoeudRacine);
    void EcrireXml(IDOMElement* ANoeudRacine) const;

    // The proxy settings of a session for this kind: named proxies for the
    // system and own kinds when a proxy is set, otherwise no proxy.
    TypeInfoProxyHttp ConstruireInfoProxyDeGenre(TypeGenreConfigProxyClientsHttp AGenre) const;
    TypeInfoProxyHttp ConstruireInfoProxy() const {
        return ConstruireInfoProxyDeGenre(FGenreConfigProxy);
    }
    // Mirrors the machine's default settings into the system fields.
    void AffecterInfoProxySysteme(const TypeInfoProxyHttp& AInfoProxy);
    void AppliquerPropositionModif(const TypePropositionModifConfigClientsHttp& AProposition);

    // True: AProxy is the answer (empty: direct). False: discovery is
    // needed, by the script at AUrlAutoProxy, or by detection when empty.
    bool TryGetProxyEffectif(StringView ANomServeur, bool AHttps, String& AProxy,
                             String& AUrlAutoProxy) const;
    String GetProxyEffectifConfigSysteme(StringView ANomServeur, bool AHttps) const;
    // The rule under one set of settings: exceptions compared whole, ignoring
    // case; "<local>" for a name without ".".
    static String ProxyPourServeur(StringView ANomServeur, bool AHttps, const String& AProxyHttp,
                                   const String& AProxyHttps, const TypeListeNoms& AExceptions);

private:
    // Sets AChamp to AValeur; a change counts one revision.
    template <class T, class V>
    void Changer(T& AChamp, V&& AValeur) {
        if (AChamp == AValeur) return;
        AChamp = std::forward<V>(AValeur);
        ++FRevision;
    }

    // Sets AChamp to the trimmed AValeur; a change counts one revision and
    // adds the new value to AConnues, the list the user picks from.
    void ChangerEtRetenir(String& AChamp, StringView AValeur, TypeListeNoms& AConnues);
    // Empties AChamp when it names AValeur (ignoring case): one revision.
    void ViderSiEgal(String& AChamp, StringView AValeur);
    // Rebuilds one set's exceptions; each is also a known exception.
    void SetTabExceptions(TypeListeNoms& AListe, const TypeListeNoms& AValeur);
    void ReconstruireListe(TypeListeNoms& AListe, const TypeListeNoms& AValeur);
    void Ajouter(TypeListeNoms& AListe, StringView AValeur);
    bool Retirer(TypeListeNoms& AListe, StringView AValeur);
    void LireInfosAuth(IDOMNode* AVersion1);

    std::int32_t FRevision = 0;
    String FUserAgent;
    bool FUtiliserVersionsTLSDuSysteme = false;
    bool FSansSupportTls1_3 = false;
    bool FAnciennesVersionsTLS = false;
    TypeGenreConfigProxyClientsHttp FGenreConfigProxy = gcpConfigSysteme;
    String FProxyHttpSysteme;
    String FProxyHttpsSysteme;
    TypeListeNoms FTabExceptionsProxiesSysteme;
    String FProxyHttpVelmont;
    String FProxyHttpsVelmont;
    TypeListeNoms FTabExceptionsProxiesVelmont;
    String FUrlConfigProxies;
    TypeListeNoms FTabProxiesConnus;
    TypeListeNoms FTabExceptionsProxiesConnues;
    TypeListeNoms FTabUrlConfigProxiesConnues;
    TypeListeNoms FTabUrlTest;
    TypeListeNoms FTabProxiesAvecInfoAuth;
    TypeTabInfoAuthHttp FTabInfoAuth;  // parallel to FTabProxiesAvecInfoAuth
};

}  // namespace vx
