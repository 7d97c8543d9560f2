#pragma once
// TSessionsClientsHttp: the one object through which a process makes HTTP
// requests with the workstation's proxy configuration.
//
// It holds its own copy of the configuration (kept current by revision
// against the configuration thread), hands out up to three sessions opened
// from that copy, and changes the configuration only through the thread.
// After a change made through it, its sessions are reconfigured at once and
// its subscribers told. A change made elsewhere (another object, another
// program) is taken in at the start of a series of requests, never while a
// request of this object is alive: a request keeps the settings it began
// with.
//
// The sessions' requests get their proxy from the copy; when the copy needs
// a discovery (a script URL or WPAD), the discovery runs as a treatment of
// the configuration thread, made by the registered treatment maker
// (SetFabriqueTraitementsSessions). Tests and the search of other
// configurations are made the same way.
//
// One object is used by one thread. A secondary thread takes its own
// (CreerSessionsPourThread): same configuration thread, own sessions, own
// request count, never asks anybody for credentials.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "foundation/systeme/InfoOS.h"
#include "http/client/SessionClientsHttp.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "http/configuration/ResultatTestConfigClientsHttp.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "http/configuration/TraitementConfigClientsHttp.h"
#include "http/proxy/AuthProxy.h"
#include "http/sessions/ReponsesAutoProxy.h"

namespace vx {

VX_RESOURCESTRING(SessionsClientsHttp_RS_TraitementsIndisponibles,
                  u"Les tests de la configuration des proxies ne sont pas disponibles dans ce "
                  u"programme.");

class IAbonneChangementConfigClientsHttp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C740EB52-E3F2-4582-A9ED-19E341617AA7}");
    virtual void SurChangementConfig() = 0;

protected:
    ~IAbonneChangementConfigClientsHttp() = default;
};

// The configuration as the program sees it. Setters answer True when the
// configuration changed (the sessions then follow it).
class IConfigClientsHttp : public IInterface {
public:
    static constexpr TGUID IID = Guid("{7DC48AC8-F37E-4533-8D3D-9B9BC282A250}");

    virtual bool GetUtiliserVersionsTLSDuSysteme() = 0;
    virtual bool GetSansSupportTls1_3() = 0;
    virtual bool GetAnciennesVersionsTLS() = 0;
    virtual bool SetAnciennesVersionsTLS(bool AAnciennesVersionsTLS) = 0;
    virtual TypeGenreConfigProxyClientsHttp GetGenreConfigProxy() = 0;
    virtual bool SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre) = 0;
    virtual String GetProxyHttpSysteme() = 0;
    virtual String GetProxyHttpsSysteme() = 0;
    virtual TypeListeNoms GetTabExceptionsProxiesSysteme() = 0;
    virtual String GetProxyHttpVelmont() = 0;
    virtual bool SetProxyHttpVelmont(const String& AProxy) = 0;
    virtual String GetProxyHttpsVelmont() = 0;
    virtual bool SetProxyHttpsVelmont(const String& AProxy) = 0;
    virtual TypeListeNoms GetTabExceptionsProxiesVelmont() = 0;
    virtual bool SetTabExceptionsProxiesVelmont(const TypeListeNoms& ATabExceptions) = 0;
    virtual String GetUrlConfigProxies() = 0;
    virtual bool SetUrlConfigProxies(const String& AUrl) = 0;
    virtual TypeListeNoms GetTabProxiesConnus() = 0;
    virtual TypeListeNoms GetTabExceptionsProxiesConnues() = 0;
    virtual TypeListeNoms GetTabUrlConfigProxiesConnues() = 0;
    virtual TypeListeNoms GetTabUrlTestPlusBuiltIn() = 0;
    virtual bool AjouterProxyConnu(const String& AProxy) = 0;
    virtual bool RenommerProxyConnu(const String& AAvant, const String& AApres) = 0;
    virtual bool ProxyConnuModifiable(const String& AProxy) = 0;
    virtual void SupprimerTabProxiesConnus(const TypeListeNoms& ATabProxies) = 0;
    virtual bool AjouterExceptionProxiesConnue(const String& AException) = 0;
    virtual bool RenommerExceptionProxiesConnue(const String& AAvant, const String& AApres) = 0;
    virtual bool ExceptionProxiesConnueModifiable(const String& AException) = 0;
    virtual void SupprimerTabExceptionsProxiesConnues(const TypeListeNoms& ATabExceptions) = 0;
    virtual bool AjouterUrlConfigProxiesConnue(const String& AUrl) = 0;
    virtual bool RenommerUrlConfigProxiesConnue(const String& AAvant, const String& AApres) = 0;
    virtual void SupprimerTabUrlConfigProxiesConnues(const TypeListeNoms& ATabUrl) = 0;
    virtual bool AjouterUrlTest(const String& AUrl) = 0;
    virtual bool RenommerUrlTest(const String& AAvant, const String& AApres) = 0;
    virtual bool UrlTestModifiable(const String& AUrl) = 0;
    virtual void SupprimerTabUrlTest(const TypeListeNoms& ATabUrl) = 0;
    virtual TypeListeNoms GetTabProxiesAvecInfoAuth() = 0;
    virtual void SupprimerInfoAuthDeProxies(const TypeListeNoms& ATabProxies) = 0;
    virtual bool CopierConfigVelmontVersConfigSysteme() = 0;
    virtual bool NotifierChangementConfigSystemeWin32() = 0;
    virtual TypeTabResultatsTestsConfigClientsHttp TesterProxy(const String& AProxy,
                                                               IAttente* AAttente) = 0;
    virtual TypeTabResultatsTestsConfigClientsHttp TesterUrlConfigProxies(const String& AUrl,
                                                                          IAttente* AAttente) = 0;
    virtual TypeTabResultatsTestsConfigClientsHttp TesterConfig(IAttente* AAttente) = 0;
    virtual TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfig(
        IAttente* AAttente) = 0;
    virtual bool AppliquerPropositionModifConfig(
        const TypePropositionModifConfigClientsHttp& AProposition) = 0;
    virtual void VerifierChangementConfig(bool AVerifierConfigSysteme) = 0;
    virtual bool AjouterAbonne(IAbonneChangementConfigClientsHttp* AAbonne) = 0;
    virtual bool SupprimerAbonne(IAbonneChangementConfigClientsHttp* AAbonne) = 0;

protected:
    ~IConfigClientsHttp() = default;
};

class ISessionsClientsHttp : public IConfigClientsHttp {
public:
    using Ancetre = IConfigClientsHttp;
    static constexpr TGUID IID = Guid("{F830481E-3747-4FB2-AA63-615146DAA1E2}");

    // The sessions stay owned by this object: never freed by the caller,
    // never kept beyond its life.
    virtual TSessionClientsHttp* GetSessionSansAnciennesVersionsTLS() = 0;
    virtual TSessionClientsHttp* GetSessionAvecAnciennesVersionsTLS() = 0;
    // The session the program's requests use.
    virtual TSessionClientsHttp* GetSessionClientsHttp() = 0;
    // A new object on the same configuration thread, for a secondary thread.
    virtual RefPtr<ISessionsClientsHttp> CreerSessionsPourThread() = 0;

protected:
    ~ISessionsClientsHttp() = default;
};

// A treatment whose run met proxies asking for credentials.
class ITraitementAvecDemandesAuthProxy {
public:
    virtual ~ITraitementAvecDemandesAuthProxy() = default;
    virtual TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() = 0;
};

class ITraitementTestConfigClientsHttp : public ITraitementAvecDemandesAuthProxy {
public:
    virtual RefPtr<ITraitementConfigClientsHttp> Traitement() = 0;
    virtual TypeTabResultatsTestsConfigClientsHttp GetTabResultats() = 0;
};

class ITraitementRechercheAutresConfigClientsHttp : public ITraitementAvecDemandesAuthProxy {
public:
    virtual RefPtr<ITraitementConfigClientsHttp> Traitement() = 0;
    virtual TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() = 0;
};

class ITraitementAutoProxy {
public:
    virtual ~ITraitementAutoProxy() = default;
    virtual RefPtr<ITraitementConfigClientsHttp> Traitement() = 0;
    // The proxy found ("" for direct); read once the treatment has ended.
    virtual String GetProxy() = 0;
    // False when the discovery gave no answer (GetProxy is then "" too, but
    // means nothing); read once the treatment has ended.
    virtual bool GetSucces() = 0;
    // What the discovery did, one line each ending CR LF.
    virtual String GetTraces() = 0;
};

// Makes the treatments the sessions object hands to the configuration
// thread: the proxy discovery of one request, the tests of a configuration,
// the search of other configurations. Each treatment wakes AAttente when it
// ends.
class IFabriqueTraitementsSessions {
public:
    virtual ~IFabriqueTraitementsSessions() = default;
    // AUrlAutoProxy empty: WPAD detection.
    virtual std::unique_ptr<ITraitementAutoProxy> CreerAutoProxy(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const String& AUrlAutoProxy, const String& ANomServeur,
        std::uint16_t APortTcp, bool AHttps) = 0;
    virtual std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTest(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        const TypeConfigClientsHttp& AConfig) = 0;
    virtual std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerRecherche(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const TypeConfigClientsHttp& AConfig) = 0;
};

// The process's maker (nullptr: none). Without one, a discovery finds
// nothing (the request goes without a named proxy) and a test or a search
// raises SessionsClientsHttp_RS_TraitementsIndisponibles.
void SetFabriqueTraitementsSessions(IFabriqueTraitementsSessions* AFabrique);
IFabriqueTraitementsSessions* GetFabriqueTraitementsSessions();

// What the user agent is made of.
enum class TypePlateformeUserAgent { win32, win64, osx64, linux64 };

struct TypeDonneesUserAgent {
    String NomApplication;
    String CodeGenreApplication;  // "" when the kind has none
    String Version;               // its numbers joined by "."
    TypePlateformeUserAgent Plateforme = TypePlateformeUserAgent::linux64;
    String CodePays;  // "FR", "IT", ...
    TypeInfoOS InfoOS;
    String NomCompletMachine;  // "" leaves the machine out
};

// "Nom[_Genre]/Version (64bit; FR; Windows V[ SP]; Type; Arch[; Infos][; machine])".
String ConstruireUserAgent(const TypeDonneesUserAgent& ADonnees);

// The record a session of AConfig is opened with.
TypeInfoCreationSessionClientsHttp ConstruireInfoCreation(const TypeConfigClientsHttp& AConfig,
                                                          bool AAnciennesVersionsTLS);

class TSessionsClientsHttp;

class TSessionClientsHttpAvecGestionProxy : public TSessionClientsHttp {
public:
    TSessionClientsHttpAvecGestionProxy(TSessionsClientsHttp& ASessions,
                                        const TypeInfoCreationSessionClientsHttp& AInfo)
        : TSessionClientsHttp(AInfo), FSessions(ASessions) {}

    void DebutRequete() override;
    void FinRequete() override;
    bool TryGetProxy(const String& ANomServeur, std::uint16_t APortTcp, bool AHttps,
                     IAttente* AAttente, String& AProxy) override;
    bool TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth) override;

private:
    TSessionsClientsHttp& FSessions;
};

class TSessionsClientsHttp : public Implements<TObjetInterfacable, ISessionsClientsHttp> {
public:
    // The application's object: starts and owns the configuration thread on
    // "ConfigClientsHttp.xcfg" of ADossierCommun (ending with the path
    // separator); raises the thread's exception when the file cannot be read.
    TSessionsClientsHttp(const String& ADossierCommun, const String& AUserAgent);
    // A secondary object on a configuration thread it does not own.
    explicit TSessionsClientsHttp(TThreadConfigClientsHttp* AThreadConfig);
    ~TSessionsClientsHttp() override;

    // IConfigClientsHttp
    bool GetUtiliserVersionsTLSDuSysteme() override {
        return FConfig.GetUtiliserVersionsTLSDuSysteme();
    }
    bool GetSansSupportTls1_3() override { return FConfig.GetSansSupportTls1_3(); }
    bool GetAnciennesVersionsTLS() override { return FConfig.GetAnciennesVersionsTLS(); }
    bool SetAnciennesVersionsTLS(bool AAnciennesVersionsTLS) override;
    TypeGenreConfigProxyClientsHttp GetGenreConfigProxy() override {
        return FConfig.GetGenreConfigProxy();
    }
    bool SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre) override;
    String GetProxyHttpSysteme() override { return FConfig.GetProxyHttpSysteme(); }
    String GetProxyHttpsSysteme() override { return FConfig.GetProxyHttpsSysteme(); }
    TypeListeNoms GetTabExceptionsProxiesSysteme() override {
        return FConfig.GetTabExceptionsProxiesSysteme();
    }
    String GetProxyHttpVelmont() override { return FConfig.GetProxyHttpVelmont(); }
    bool SetProxyHttpVelmont(const String& AProxy) override;
    String GetProxyHttpsVelmont() override { return FConfig.GetProxyHttpsVelmont(); }
    bool SetProxyHttpsVelmont(const String& AProxy) override;
    TypeListeNoms GetTabExceptionsProxiesVelmont() override {
        return FConfig.GetTabExceptionsProxiesVelmont();
    }
    bool SetTabExceptionsProxiesVelmont(const TypeListeNoms& ATabExceptions) override;
    String GetUrlConfigProxies() override { return FConfig.GetUrlConfigProxies(); }
    bool SetUrlConfigProxies(const String& AUrl) override;
    TypeListeNoms GetTabProxiesConnus() override { return FConfig.GetTabProxiesConnus(); }
    TypeListeNoms GetTabExceptionsProxiesConnues() override {
        return FConfig.GetTabExceptionsProxiesConnues();
    }
    TypeListeNoms GetTabUrlConfigProxiesConnues() override {
        return FConfig.GetTabUrlConfigProxiesConnues();
    }
    TypeListeNoms GetTabUrlTestPlusBuiltIn() override { return FConfig.GetTabUrlTestPlusBuiltIn(); }
    bool AjouterProxyConnu(const String& AProxy) override;
    bool RenommerProxyConnu(const String& AAvant, const String& AApres) override;
    bool ProxyConnuModifiable(const String& AProxy) override {
        return FConfig.ProxyConnuModifiable(AProxy);
    }
    void SupprimerTabProxiesConnus(const TypeListeNoms& ATabProxies) override;
    bool AjouterExceptionProxiesConnue(const String& AException) override;
    bool RenommerExceptionProxiesConnue(const String& AAvant, const String& AApres) override;
    bool ExceptionProxiesConnueModifiable(const String& AException) override {
        return FConfig.ExceptionProxiesConnueModifiable(AException);
    }
    void SupprimerTabExceptionsProxiesConnues(const TypeListeNoms& ATabExceptions) override;
    bool AjouterUrlConfigProxiesConnue(const String& AUrl) override;
    bool RenommerUrlConfigProxiesConnue(const String& AAvant, const String& AApres) override;
    void SupprimerTabUrlConfigProxiesConnues(const TypeListeNoms& ATabUrl) override;
    bool AjouterUrlTest(const String& AUrl) override;
    bool RenommerUrlTest(const String& AAvant, const String& AApres) override;
    bool UrlTestModifiable(const String& AUrl) override { return FConfig.UrlTestModifiable(AUrl); }
    void SupprimerTabUrlTest(const TypeListeNoms& ATabUrl) override;
    TypeListeNoms GetTabProxiesAvecInfoAuth() override;
    void SupprimerInfoAuthDeProxies(const TypeListeNoms& ATabProxies) override;
    bool CopierConfigVelmontVersConfigSysteme() override;
    bool NotifierChangementConfigSystemeWin32() override;
    TypeTabResultatsTestsConfigClientsHttp TesterProxy(const String& AProxy,
                                                       IAttente* AAttente) override;
    TypeTabResultatsTestsConfigClientsHttp TesterUrlConfigProxies(const String& AUrl,
                                                                  IAttente* AAttente) override;
    TypeTabResultatsTestsConfigClientsHttp TesterConfig(IAttente* AAttente) override;
    TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfig(IAttente* AAttente) override;
    bool AppliquerPropositionModifConfig(
        const TypePropositionModifConfigClientsHttp& AProposition) override;
    void VerifierChangementConfig(bool AVerifierConfigSysteme) override;
    bool AjouterAbonne(IAbonneChangementConfigClientsHttp* AAbonne) override;
    bool SupprimerAbonne(IAbonneChangementConfigClientsHttp* AAbonne) override;

    // ISessionsClientsHttp
    TSessionClientsHttp* GetSessionSansAnciennesVersionsTLS() override;
    TSessionClientsHttp* GetSessionAvecAnciennesVersionsTLS() override;
    TSessionClientsHttp* GetSessionClientsHttp() override;
    RefPtr<ISessionsClientsHttp> CreerSessionsPourThread() override;

    // True when the user gave a login and a password for AProxy (filled into
    // AInfoAuth). Nobody is asked here: graphical applications override it.
    virtual bool DemanderAuthProxy(const String& AProxy, TypeInfoAuthHttp& AInfoAuth);

    std::int32_t NbRequetesEnCours() const { return FNbRequetesEnCours; }
    TThreadConfigClientsHttp* ThreadConfig() const { return FThreadConfig; }
    // The discoveries' answers its sessions' requests reuse.
    TReponsesAutoProxy& ReponsesAutoProxy() { return FReponsesAutoProxy; }

private:
    friend class TSessionClientsHttpAvecGestionProxy;

    // R: the configuration is applied when the thread answers True.
    bool R(bool AChange);
    void AppliquerConfig();
    TSessionClientsHttp* Session(std::unique_ptr<TSessionClientsHttpAvecGestionProxy>& ASession,
                                 bool AAnciennesVersionsTLS);
    TypeConfigClientsHttp ConfigDeTest(TypeGenreConfigProxyClientsHttp AGenre) const;
    TypeTabResultatsTestsConfigClientsHttp Tester(const TypeConfigClientsHttp& AConfig,
                                                  IAttente* AAttente);
    // Asks for every demand in order until one is refused; True when at
    // least one login was given (and stored).
    bool DemanderAuthProxies(const TypeTabDemandesAuthProxy& ADemandes);
    static IFabriqueTraitementsSessions& Fabrique();

    TThreadConfigClientsHttp* FThreadConfig = nullptr;
    bool FProprietaireThreadConfig = false;
    TypeConfigClientsHttp FConfig;
    std::int32_t FNbRequetesEnCours = 0;
    std::vector<RefPtr<IAbonneChangementConfigClientsHttp>> FAbonnes;
    TReponsesAutoProxy FReponsesAutoProxy;
    std::unique_ptr<TSessionClientsHttpAvecGestionProxy> FSessionSansAnciennesVersionsTLS;
    std::unique_ptr<TSessionClientsHttpAvecGestionProxy> FSessionAvecAnciennesVersionsTLS;
    std::unique_ptr<TSessionClientsHttpAvecGestionProxy> FSessionSelonConfig;
};

}  // namespace vx
