#include "http/configuration/ConfigClientsHttp.h"

#include "foundation/text/ChainesBase.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "http/proxy/ProxyHttp.h"

namespace vx {

namespace {

constexpr const char16_t* kNomsGenres[] = {u"gcpConfigSysteme", u"gcpConfigVelmont",
                                           u"gcpUrlConfig", u"gcpWpad"};

bool EstSchemaSupporte(std::uint32_t ASchema) {
    for (const std::uint32_t s : TypeConfigClientsHttp::kSchemasSupportes)
        if (s == ASchema) return true;
    return false;
}

// Cut at every ";" and blank; empty pieces are left to the insertion.
TypeListeNoms Decouper(StringView ATexte) {
    TypeListeNoms r;
    String piece;
    for (const Char c : ATexte) {
        if (c == u';' || c == u' ') {
            r.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    r.push_back(std::move(piece));
    return r;
}

String Joindre(const TypeListeNoms& AListe, StringView ASeparateur) {
    String r;
    for (std::size_t i = 0; i < AListe.size(); ++i) {
        if (i > 0) r += ASeparateur;
        r += AListe[i];
    }
    return r;
}

}  // namespace

String NomGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre) {
    return AGenre <= gcpWpad ? kNomsGenres[AGenre] : kNomsGenres[gcpConfigSysteme];
}

bool TryNomEnGenreConfigProxy(StringView ANom, TypeGenreConfigProxyClientsHttp& AGenre) {
    for (std::uint8_t i = 0; i <= gcpWpad; ++i)
        if (ANom == kNomsGenres[i]) {
            AGenre = static_cast<TypeGenreConfigProxyClientsHttp>(i);
            return true;
        }
    return false;
}

TypeTabPropositionsModifConfigClientsHttp DupliquerTabPropositionsModifConfigClientsHttp(
    const TypeTabPropositionsModifConfigClientsHttp& ATab) {
    TypeTabPropositionsModifConfigClientsHttp r;
    r.reserve(ATab.size());
    for (const auto& p : ATab) r.push_back(p.Dupliquer());
    return r;
}

// --- Lists

void TypeConfigClientsHttp::Ajouter(TypeListeNoms& AListe, StringView AValeur) {
    const String valeur = Trim(AValeur);
    if (!valeur.empty() && ListeTriee::Inserer(AListe, valeur)) ++FRevision;
}

bool TypeConfigClientsHttp::Retirer(TypeListeNoms& AListe, StringView AValeur) {
    const String valeur = Trim(AValeur);
    if (valeur.empty() || !ListeTriee::Retirer(AListe, valeur)) return false;
    ++FRevision;
    return true;
}

void TypeConfigClientsHttp::ReconstruireListe(TypeListeNoms& AListe, const TypeListeNoms& AValeur) {
    if (&AListe == &AValeur) return;
    // The argument may be a copy taken from this very list: read it first.
    const TypeListeNoms valeur = AValeur;
    AListe.clear();
    ++FRevision;
    for (const String& v : valeur) Ajouter(AListe, v);
}

TypeListeNoms TypeConfigClientsHttp::GetTabUrlTestPlusBuiltIn() const {
    TypeListeNoms r;
    r.reserve(FTabUrlTest.size() + 1);
    r.push_back(SitesTestConfigClientsHttp::GetUrlPageTestIntegree());
    r.insert(r.end(), FTabUrlTest.begin(), FTabUrlTest.end());
    return r;
}

// --- Setters

void TypeConfigClientsHttp::SetUserAgent(StringView AValeur) {
    Changer(FUserAgent, Trim(AValeur));
}

void TypeConfigClientsHttp::SetUtiliserVersionsTLSDuSysteme(bool AValeur) {
    Changer(FUtiliserVersionsTLSDuSysteme, AValeur);
}

void TypeConfigClientsHttp::SetSansSupportTls1_3(bool AValeur) {
    Changer(FSansSupportTls1_3, AValeur);
}

void TypeConfigClientsHttp::SetAnciennesVersionsTLS(bool AValeur) {
    Changer(FAnciennesVersionsTLS, AValeur);
}

void TypeConfigClientsHttp::SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AValeur) {
    Changer(FGenreConfigProxy, AValeur);
}

void TypeConfigClientsHttp::ChangerEtRetenir(String& AChamp, StringView AValeur,
                                             TypeListeNoms& AConnues) {
    String valeur = Trim(AValeur);
    if (valeur == AChamp) return;
    AChamp = std::move(valeur);
    ++FRevision;
    Ajouter(AConnues, AChamp);
}

void TypeConfigClientsHttp::ViderSiEgal(String& AChamp, StringView AValeur) {
    if (!ListeTriee::Egaux(AValeur, AChamp)) return;
    AChamp.clear();
    ++FRevision;
}

void TypeConfigClientsHttp::SetTabExceptions(TypeListeNoms& AListe, const TypeListeNoms& AValeur) {
    ReconstruireListe(AListe, AValeur);
    for (const String& e : AListe) AjouterExceptionProxiesConnue(e);
}

void TypeConfigClientsHttp::SetProxyHttpSysteme(StringView AValeur) {
    ChangerEtRetenir(FProxyHttpSysteme, AValeur, FTabProxiesConnus);
}
void TypeConfigClientsHttp::SetProxyHttpsSysteme(StringView AValeur) {
    ChangerEtRetenir(FProxyHttpsSysteme, AValeur, FTabProxiesConnus);
}
void TypeConfigClientsHttp::SetProxyHttpVelmont(StringView AValeur) {
    ChangerEtRetenir(FProxyHttpVelmont, AValeur, FTabProxiesConnus);
}
void TypeConfigClientsHttp::SetProxyHttpsVelmont(StringView AValeur) {
    ChangerEtRetenir(FProxyHttpsVelmont, AValeur, FTabProxiesConnus);
}

void TypeConfigClientsHttp::SetUrlConfigProxies(StringView AValeur) {
    ChangerEtRetenir(FUrlConfigProxies, AValeur, FTabUrlConfigProxiesConnues);
}

void TypeConfigClientsHttp::SetTabExceptionsProxiesSysteme(const TypeListeNoms& AValeur) {
    SetTabExceptions(FTabExceptionsProxiesSysteme, AValeur);
}

void TypeConfigClientsHttp::SetTabExceptionsProxiesVelmont(const TypeListeNoms& AValeur) {
    SetTabExceptions(FTabExceptionsProxiesVelmont, AValeur);
}

void TypeConfigClientsHttp::SetTabProxiesConnus(const TypeListeNoms& AValeur) {
    ReconstruireListe(FTabProxiesConnus, AValeur);
}
void TypeConfigClientsHttp::SetTabExceptionsProxiesConnues(const TypeListeNoms& AValeur) {
    ReconstruireListe(FTabExceptionsProxiesConnues, AValeur);
}
void TypeConfigClientsHttp::SetTabUrlConfigProxiesConnues(const TypeListeNoms& AValeur) {
    ReconstruireListe(FTabUrlConfigProxiesConnues, AValeur);
}
void TypeConfigClientsHttp::SetTabUrlTest(const TypeListeNoms& AValeur) {
    ReconstruireListe(FTabUrlTest, AValeur);
}

// --- Known lists

void TypeConfigClientsHttp::AjouterProxyConnu(StringView AProxy) {
    Ajouter(FTabProxiesConnus, AProxy);
}
void TypeConfigClientsHttp::AjouterExceptionProxiesConnue(StringView AException) {
    Ajouter(FTabExceptionsProxiesConnues, AException);
}
void TypeConfigClientsHttp::AjouterUrlConfigProxiesConnue(StringView AUrl) {
    Ajouter(FTabUrlConfigProxiesConnues, AUrl);
}
void TypeConfigClientsHttp::AjouterUrlTest(StringView AUrl) {
    Ajouter(FTabUrlTest, AUrl);
}

bool TypeConfigClientsHttp::ProxyConnuModifiable(StringView AProxy) const {
    return !AProxy.empty() && !ListeTriee::Egaux(AProxy, FProxyHttpSysteme) &&
           !ListeTriee::Egaux(AProxy, FProxyHttpsSysteme);
}

void TypeConfigClientsHttp::SupprimerProxyConnu(StringView AProxy) {
    const String proxy = Trim(AProxy);
    if (!ProxyConnuModifiable(proxy)) return;
    Retirer(FTabProxiesConnus, proxy);
    ViderSiEgal(FProxyHttpVelmont, proxy);
    ViderSiEgal(FProxyHttpsVelmont, proxy);
    SupprimerInfoAuthDeProxy(proxy);
}

bool TypeConfigClientsHttp::ExceptionProxiesConnueModifiable(StringView AException) const {
    return !ListeTriee::Contient(FTabExceptionsProxiesSysteme, AException);
}

void TypeConfigClientsHttp::SupprimerExceptionProxiesConnue(StringView AException) {
    const String exception = Trim(AException);
    if (!ExceptionProxiesConnueModifiable(exception)) return;
    Retirer(FTabExceptionsProxiesConnues, exception);
    Retirer(FTabExceptionsProxiesVelmont, exception);
}

void TypeConfigClientsHttp::SupprimerUrlConfigProxiesConnue(StringView AUrl) {
    const String url = Trim(AUrl);
    if (url.empty()) return;
    Retirer(FTabUrlConfigProxiesConnues, url);
    ViderSiEgal(FUrlConfigProxies, url);
}

bool TypeConfigClientsHttp::UrlTestModifiable(StringView AUrl) const {
    return ListeTriee::Contient(FTabUrlTest, AUrl);
}

void TypeConfigClientsHttp::SupprimerUrlTest(StringView AUrl) {
    Retirer(FTabUrlTest, AUrl);
}

void TypeConfigClientsHttp::InsererDansTabExceptions(StringView AException,
                                                     TypeListeNoms& ATabExceptions) {
    ListeTriee::Inserer(ATabExceptions, AException);
}

// --- Credentials

void TypeConfigClientsHttp::SetInfoAuthProxy(StringView AProxy, const TypeInfoAuthHttp& AInfoAuth) {
    std::size_t position = 0;
    if (ListeTriee::Chercher(FTabProxiesAvecInfoAuth, AProxy, position)) {
        FTabInfoAuth[position] = AInfoAuth.Dupliquer();
    } else {
        const auto decalage = static_cast<std::ptrdiff_t>(position);
        FTabProxiesAvecInfoAuth.insert(FTabProxiesAvecInfoAuth.begin() + decalage, String(AProxy));
        FTabInfoAuth.insert(FTabInfoAuth.begin() + decalage, AInfoAuth.Dupliquer());
    }
    ++FRevision;
}

void TypeConfigClientsHttp::SupprimerInfoAuthDeProxy(StringView AProxy) {
    std::size_t position = 0;
    if (!ListeTriee::Chercher(FTabProxiesAvecInfoAuth, AProxy, position)) return;
    const auto decalage = static_cast<std::ptrdiff_t>(position);
    FTabProxiesAvecInfoAuth.erase(FTabProxiesAvecInfoAuth.begin() + decalage);
    FTabInfoAuth.erase(FTabInfoAuth.begin() + decalage);
    ++FRevision;
}

bool TypeConfigClientsHttp::TryGetInfoAuthProxy(StringView AProxy, std::uint32_t ASchemas,
                                                std::uint32_t APremierSchema,
                                                std::uint32_t& ASchemaRetenu,
                                                TypeInfoAuthHttp& AInfoAuth) {
    ASchemaRetenu = 0;
    if (EstSchemaSupporte(APremierSchema)) {
        ASchemaRetenu = APremierSchema;
    } else {
        for (const std::uint32_t s : kSchemasSupportes)
            if ((ASchemas & s) != 0) {
                ASchemaRetenu = s;
                break;
            }
    }
    std::size_t position = 0;
    if (!ListeTriee::Chercher(FTabProxiesAvecInfoAuth, AProxy, position)) return false;
    TypeInfoAuthHttp& stocke = FTabInfoAuth[position];
    bool resultat = false;
    if (ASchemaRetenu != 0) {
        if (stocke.Schema != ASchemaRetenu) {
            stocke.Schema = ASchemaRetenu;
            ++FRevision;
            resultat = true;
        } else {
            // The very enciphered values handed out before: they were refused.
            const bool memeJeu =
                AInfoAuth.Schema == stocke.Schema &&
                AInfoAuth.Identifiant.FValeurChiffree == stocke.Identifiant.FValeurChiffree &&
                AInfoAuth.MotDePasse.FValeurChiffree == stocke.MotDePasse.FValeurChiffree;
            resultat = !memeJeu;
        }
    } else if (EstSchemaSupporte(stocke.Schema)) {
        ASchemaRetenu = stocke.Schema;
        resultat = true;
    }
    if (resultat) AInfoAuth = stocke.Dupliquer();
    return resultat;
}

// --- Copies

TypeConfigClientsHttp TypeConfigClientsHttp::Dupliquer() const {
    TypeConfigClientsHttp r = *this;
    r.FTabProxiesAvecInfoAuth.clear();
    r.FTabInfoAuth.clear();
    return r;
}

// --- Effective proxy

String TypeConfigClientsHttp::ProxyPourServeur(StringView ANomServeur, bool AHttps,
                                               const String& AProxyHttp, const String& AProxyHttps,
                                               const TypeListeNoms& AExceptions) {
    const String& proxy = AHttps ? AProxyHttps : AProxyHttp;
    if (proxy.empty()) return {};
    const bool sansPoint = ANomServeur.find(u'.') == StringView::npos;
    for (const String& e : AExceptions) {
        if (ListeTriee::Egaux(e, ANomServeur)) return {};
        if (sansPoint && ListeTriee::Egaux(e, u"<local>")) return {};
    }
    return proxy;
}

bool TypeConfigClientsHttp::TryGetProxyEffectif(StringView ANomServeur, bool AHttps, String& AProxy,
                                                String& AUrlAutoProxy) const {
    AProxy.clear();
    AUrlAutoProxy.clear();
    switch (FGenreConfigProxy) {
        case gcpConfigSysteme:
            AProxy = GetProxyEffectifConfigSysteme(ANomServeur, AHttps);
            return true;
        case gcpConfigVelmont:
            AProxy = ProxyPourServeur(ANomServeur, AHttps, FProxyHttpVelmont, FProxyHttpsVelmont,
                                      FTabExceptionsProxiesVelmont);
            return true;
        case gcpUrlConfig:
            if (FUrlConfigProxies.empty()) return true;
            AUrlAutoProxy = FUrlConfigProxies;
            return false;
        case gcpWpad:
            return false;
    }
    // A kind no program of this version writes: direct.
    return true;
}

String TypeConfigClientsHttp::GetProxyEffectifConfigSysteme(StringView ANomServeur,
                                                            bool AHttps) const {
    return ProxyPourServeur(ANomServeur, AHttps, FProxyHttpSysteme, FProxyHttpsSysteme,
                            FTabExceptionsProxiesSysteme);
}

// --- Session settings

TypeInfoProxyHttp TypeConfigClientsHttp::ConstruireInfoProxyDeGenre(
    TypeGenreConfigProxyClientsHttp AGenre) const {
    const String* http = nullptr;
    const String* https = nullptr;
    const TypeListeNoms* exceptions = nullptr;
    if (AGenre == gcpConfigSysteme) {
        http = &FProxyHttpSysteme;
        https = &FProxyHttpsSysteme;
        exceptions = &FTabExceptionsProxiesSysteme;
    } else if (AGenre == gcpConfigVelmont) {
        http = &FProxyHttpVelmont;
        https = &FProxyHttpsVelmont;
        exceptions = &FTabExceptionsProxiesVelmont;
    }
    TypeInfoProxyHttp r{WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""};
    if (http == nullptr) return r;
    const TypeProxiesHttp proxies = ConstruireProxiesHttp(*http, *https);
    if (proxies.empty()) return r;
    r.GenreConfig = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
    r.ServeurProxy = ProxiesHttpEnChaine(proxies);
    r.PasDeProxyPour = Joindre(*exceptions, u";");
    return r;
}

void TypeConfigClientsHttp::AffecterInfoProxySysteme(const TypeInfoProxyHttp& AInfoProxy) {
    if (AInfoProxy.GenreConfig == WINHTTP_ACCESS_TYPE_NO_PROXY) {
        SetProxyHttpSysteme(u"");
        SetProxyHttpsSysteme(u"");
        SetTabExceptionsProxiesSysteme({});
        return;
    }
    const TypeProxiesHttp proxies = ChaineEnProxiesHttp(AInfoProxy.ServeurProxy);
    for (const TypeProxyHttp& p : proxies) AjouterProxyConnu(p.Adresse);
    SetProxyHttpSysteme(GetAdresseProxyPourProtocole(proxies, u"http"));
    SetProxyHttpsSysteme(GetAdresseProxyPourProtocole(proxies, u"https"));
    SetTabExceptionsProxiesSysteme(Decouper(AInfoProxy.PasDeProxyPour));
}

void TypeConfigClientsHttp::AppliquerPropositionModif(
    const TypePropositionModifConfigClientsHttp& AProposition) {
    SetGenreConfigProxy(AProposition.GenreConfigProxy);
    if (AProposition.GenreConfigProxy == gcpConfigVelmont) {
        SetProxyHttpVelmont(AProposition.ProxyHttpVelmont);
        SetProxyHttpsVelmont(AProposition.ProxyHttpsVelmont);
        SetTabExceptionsProxiesVelmont(AProposition.TabExceptionsProxiesVelmont);
    } else if (AProposition.GenreConfigProxy == gcpUrlConfig) {
        SetUrlConfigProxies(AProposition.UrlConfigProxies);
    }
}

}  // namespace vx
