/*
 * Keeps lists of authentication configurations, one per protocol, that clients read and change
 * through service calls, and checks metadata URLs by really fetching them. A change finds its
 * configuration by protocol and GUID through Configuration, which raises when there is none, and
 * the next GetInfos builds its records from the lists as they then stand. A check notes its call,
 * then hands the address to a thread that downloads and interprets the document without touching
 * the lists. The result is posted back to the main loop and goes to the peers that Servir
 * registered, so the lists and peers need no lock. A shared stop flag ties the threads and the
 * posted answers to the life of the object.
 */
#include "testing/serveur_essai/serveurhttp/DelegationsServeurHttpEssai.h"

#include <chrono>

#include "foundation/core/Guid.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "http/delegation/InterpreteurMetadata.h"
#include "platform/http/RequeteHttp.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "transport/tls/ContexteSecuriteTLS.h"

namespace vx::essai {

namespace {

// Put on the four records alike. The modes and spaces that a client assigns go into a
// configuration instead, so they never narrow these sets.
const TypeOrdinauxEspaces kEspacesServis{0, 1, 2, 3};
const TypeModesDeLogin kModesServis{ML_ModeAdministratif, ML_ModeEnseignant, ML_RorEvaredaz};

// The fresh GUID is what tells configurations apart afterwards: two of them may bear the same
// name.
template <class P>
RefPtr<P> Nouvelle(const String& ANom) {
    RefPtr<P> p = Creer<P>();
    p->FId = NouveauGuid();
    p->FNom = ANom;
    return p;
}

// Fills the fields common to the four protocols. ADelegation is borrowed: the caller's reference
// must last until this returns, when the interface handed back takes over. A temporary passed as
// argument does last that long, since it lives to the end of the full expression.
template <class D, class P>
RefPtr<IDelegationAuthentificationAS> Record(TypeDelegationAuthentification AProtocole,
                                             bool AEntityIdForceGere,
                                             const std::vector<RefPtr<P>>& AConfigurations,
                                             D* ADelegation) {
    ADelegation->FProtocole = AProtocole;
    ADelegation->FEspaces = kEspacesServis;
    ADelegation->FModesDeLogin = kModesServis;
    ADelegation->FAjoutConfigurationPossible = true;
    ADelegation->FEntityIdForceGere = AEntityIdForceGere;
    // The record refers to the configurations of the list, in their order; an empty list gives a
    // record without configurations, as WS-Federation has at the start.
    for (const auto& c : AConfigurations)
        ADelegation->FParametres.push_back(Supports<IParametresASDelegation>(c->CommeInterface()));
    return Supports<IDelegationAuthentificationAS>(ADelegation->CommeInterface());
}

// Raises on unreadable text, so a caller that parses before it stores or lists anything leaves the
// state as it was.
TypeParamAuthCas LireCas(const String& ATexte) {
    TypeParamAuthCas cas;
    cas.Initialiser();
    if (!ParamAuthCasDepuisTexte(ATexte, cas, nullptr))
        throw Exception(u"Paramètres CAS illisibles");
    return cas;
}

// Same rule as LireCas: the exception leaves before the caller has changed anything.
TypeParamAuthWsFed LireWsFed(const String& ATexte) {
    TypeParamAuthWsFed wsFed;
    if (!ParamAuthWsFedDepuisTexte(ATexte, wsFed, nullptr))
        throw Exception(u"Paramètres WS-Federation illisibles");
    return wsFed;
}

// The pointer is borrowed from the list, and null when no entry has this GUID. It must not be kept
// past a removal of that entry.
template <class P>
P* Trouver(const std::vector<RefPtr<P>>& AListe, const TGUID& AId) {
    for (const auto& p : AListe)
        if (p->FId == AId) return p.get();
    return nullptr;
}

// Tells whether an entry went, which lets SupprimerConfiguration stop at the first list that held
// the GUID.
template <class P>
bool Enlever(std::vector<RefPtr<P>>& AListe, const TGUID& AId) {
    return std::erase_if(AListe, [&](const RefPtr<P>& P_) { return P_->FId == AId; }) != 0;
}

// Replaces both sets of the first configuration, without merging them with the former ones. A
// protocol with no configuration yet is passed over without an error.
template <class P>
void Affecter(std::vector<RefPtr<P>>& AListe, const TypeAffectationsProtocole& AAffectation) {
    if (AListe.empty()) return;
    AListe.front()->FModesDeLogin = AAffectation.ModesDeLogin;
    AListe.front()->FEspaces = AAffectation.Espaces;
}

// What a check found: the document read, or why it could not be.
struct TResultatVerification {
    // Empty means success, and is to be tested first: a check that fails after the document was
    // read may leave claims in the fields below.
    String Erreur;
    String UrlLogin;
    std::vector<TypeClaim> Claims;
};

// Turns the transport's code into the end of the sentence shown to the user. Codes of one family
// share a wording, so a timeout and an unresolved name both read "le serveur ne répond pas"; a
// code without a wording is given by its number.
String RaisonEchecTelechargement(plateforme::CodeErreur ACode) {
    switch (ACode) {
        case plateforme::ERROR_WINHTTP_SECURE_FAILURE:
        case plateforme::ERROR_WINHTTP_SECURE_INVALID_CA:
        case plateforme::ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        case plateforme::ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
            return u"le certificat du serveur n'est pas reconnu";
        case plateforme::ERROR_WINHTTP_CANNOT_CONNECT:
        case plateforme::ERROR_WINHTTP_CONNECTION_ERROR:
        case plateforme::ERROR_WINHTTP_NAME_NOT_RESOLVED:
        case plateforme::ERROR_WINHTTP_TIMEOUT:
            return u"le serveur ne répond pas";
        default:
            return Format(u"erreur %d", {static_cast<std::int32_t>(ACode)});
    }
}

// Runs on the fetch's thread: no object of the server is touched.
TResultatVerification Telecharger(bool AWsFed, const String& AUrl, const std::string& AAutorites,
                                  const std::atomic<bool>* AArret) {
    // Filled step by step; each failure leaves through echec, which adds the sentence naming the
    // URL and returns what was gathered so far.
    TResultatVerification resultat;
    const auto echec = [&](const String& ARaison) {
        resultat.Erreur =
            Format(u"Les métadonnées de \"%s\" n'ont pas pu être lues : %s", {AUrl, ARaison});
        return resultat;
    };
    plateforme::RequeteHttp requete;
    requete.Url = Utf16VersUtf8(AUrl);
    requete.AutoritesPem = AAutorites;
    // Ten seconds to connect and ten to receive, so a silent server ends as an error told to the
    // clients.
    requete.DelaiConnexionMs = 10000;
    requete.DelaiReceptionMs = 10000;
    // Lets the destructor's flag cut a transfer short. The pointer stays good throughout because
    // the thread's closure holds a share of the flag.
    requete.Annulation = AArret;
    plateforme::ReponseHttp reponse;
    const plateforme::CodeErreur code = plateforme::ExecuterRequeteHttp(requete, reponse);
    // A code other than 0 means there is no HTTP answer to look at; the status is examined only
    // after this.
    if (code != 0) return echec(RaisonEchecTelechargement(code));
    // Nothing but 200 goes on to the readers: a 404 is told as "le serveur a répondu 404", and its
    // body is not interpreted.
    if (reponse.Statut != 200)
        return echec(
            Format(u"le serveur a répondu %d", {static_cast<std::int32_t>(reponse.Statut)}));
    const Octets octets(reponse.Corps.begin(), reponse.Corps.end());
    String erreur;
    TypeStatutContactServeur etat;
    // The two readers return different types, so each branch copies what the rest needs: the
    // state, the error, the login URL and the claims.
    if (AWsFed) {
        auto lu = TInterpreteurMetadataWsFed::InterpreterOctets(octets);
        etat = lu.ServeurWsFedContacte;
        erreur = lu.Erreur;
        resultat.UrlLogin = lu.ParamAuthWsFed.UrlLogin;
        resultat.Claims = lu.ParamAuthWsFed.Claims;
    } else {
        auto lu = TInterpreteurMetadataSaml::InterpreterOctets(octets);
        etat = lu.ServeurWsFedContacte;
        erreur = lu.Erreur;
        resultat.UrlLogin = lu.UrlLogin;
        resultat.Claims = lu.Claims;
    }
    // The reader's own message is preferred; the general wording serves when it refused the
    // document without giving one.
    if (etat != scs_Contacte) return echec(erreur.empty() ? String(u"document illisible") : erreur);
    // A well-formed document that names no login URL of an identity
    // provider (a web page, another entity's metadata) is no use to the
    // delegation.
    if (resultat.UrlLogin.empty())
        return echec(u"ce document n'est pas celui d'un fournisseur d'identité");
    return resultat;
}

}  // namespace

// Forwards to the owner with the WS-Federation flag set. It keeps no state of its own, so both
// kinds of check share the owner's log, delay and threads.
class TDelegationsServeurHttpEssai::TVerificationWsFed
    : public Implements<TObjetInterfacable, IServiceASIntegrationWsFed> {
public:
    explicit TVerificationWsFed(TDelegationsServeurHttpEssai* AServeur) : FServeur(AServeur) {}
    void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AIdentifiant, const String& ANom,
                             const String& AUrl) override {
        FServeur->Noter(u"WSFED", AIdAppel, AIdentifiant, ANom, AUrl);
        FServeur->Verifier(true, AIdAppel, AUrl);
    }

private:
    TDelegationsServeurHttpEssai* FServeur;  // lives as long as the profile
};

// The starting state: one configuration each for CAS, SAML and EduConnect, the SAML one already in
// contact with its provider. WS-Federation starts empty, so assigning modes or spaces to it has no
// effect until a client creates one.
TDelegationsServeurHttpEssai::TDelegationsServeurHttpEssai() {
    FCas.push_back(Nouvelle<TParametresASDelegationCAS>(u"ENT"));
    FCas.back()->FUrlDeService = u"https://web.essai/";
    FSaml.push_back(Nouvelle<TParametresASDelegationSaml>(u"Académie"));
    FSaml.back()->FUrlMetadataServeur = u"https://idp.essai/metadata";
    FSaml.back()->FServeurSamlContacte = scs_Contacte;
    FEduConnect.push_back(Nouvelle<TParametresASDelegationEduConnect>(u"EduConnect"));
    // Made once and served to every peer. The cast picks the interface under which the object is
    // held.
    FVerificationWsFed = RefPtr<IInterface>(
        static_cast<IServiceASIntegrationWsFed*>(Creer<TVerificationWsFed>(this)));
}

// The records are new objects at each call, and the list given is emptied first, so repeated calls
// don't pile up entries. Only the WS-Federation record is marked as handling a forced entity id.
void TDelegationsServeurHttpEssai::GetInfos(String& AEmpreinteCertificat, bool& AGereEntityIdForce,
                                            TArrayDelegationAuthentification& ADelegations) {
    AEmpreinteCertificat = FEmpreinte;
    AGereEntityIdForce = true;
    ADelegations.clear();
    ADelegations.push_back(Record(daCAS, false, FCas, Creer<TDelegationCASAS>()));
    ADelegations.push_back(
        Record(daEduConnect, false, FEduConnect, Creer<TDelegationEduConnectAS>()));
    // Held by a name of its own because the service URL is set on the concrete class before Record
    // takes the bare pointer.
    RefPtr<TDelegationSamlAS> saml = Creer<TDelegationSamlAS>();
    saml->FUrlDeService = u"https://web.essai/";
    ADelegations.push_back(Record(daSAML, false, FSaml, saml.get()));
    RefPtr<TDelegationWsFedAS> wsFed = Creer<TDelegationWsFedAS>();
    wsFed->FUrlDeService = u"https://web.essai/";
    ADelegations.push_back(Record(daWsFed, true, FWsFed, wsFed.get()));
}

// The parameters are parsed before the configuration is listed: unreadable text raises and leaves
// no half-made entry behind.
TGUID TDelegationsServeurHttpEssai::CreerParametresCas(const String& ANom,
                                                       const String& AUrlDeService,
                                                       const String& AParamAuthCas) {
    auto c = Nouvelle<TParametresASDelegationCAS>(ANom);
    c->FUrlDeService = AUrlDeService;
    c->FParamAuthCas = LireCas(AParamAuthCas);
    FCas.push_back(c);
    return c->FId;
}

// Two refusals are possible, an unknown GUID and unreadable parameters, and both come before the
// first assignment. A refused change therefore keeps the old name, URL and parameters together.
void TDelegationsServeurHttpEssai::ModifierParametresCas(const TGUID& AIdParametres,
                                                         const String& ANom,
                                                         const String& AUrlDeService,
                                                         const String& AParamAuthCas) {
    auto& c = static_cast<TParametresASDelegationCAS&>(Configuration(daCAS, AIdParametres));
    c.FParamAuthCas = LireCas(AParamAuthCas);
    c.FNom = ANom;
    c.FUrlDeService = AUrlDeService;
}

// As for CAS, nothing is listed until the text has been read.
TGUID TDelegationsServeurHttpEssai::CreerParametresWsFed(const String& ANom,
                                                         const String& AUrlDeService,
                                                         const String& AParamAuthWsFed) {
    auto c = Nouvelle<TParametresASDelegationWsFed>(ANom);
    c->FUrlDeService = AUrlDeService;
    c->FParamAuthWsFed = LireWsFed(AParamAuthWsFed);
    // The metadata URL comes from the parsed text here, not from an argument. With one, the
    // contact counts as under way and stays so until SetEtatContact changes it, since no fetch is
    // started for it.
    c->FServeurWsFedContacte =
        c->FParamAuthWsFed.URLMetadataServeur.empty() ? scs_Inconnu : scs_EnCours;
    FWsFed.push_back(c);
    return c->FId;
}

// Parses first, as ModifierParametresCas does. The contact state is left alone, even when the new
// text names another metadata URL.
void TDelegationsServeurHttpEssai::ModifierParametresWsFed(const TGUID& AIdParametres,
                                                           const String& ANom,
                                                           const String& AUrlDeService,
                                                           const String& AParamAuthWsFed,
                                                           bool AEstEntityIdForce) {
    auto& c = static_cast<TParametresASDelegationWsFed&>(Configuration(daWsFed, AIdParametres));
    c.FParamAuthWsFed = LireWsFed(AParamAuthWsFed);
    c.FNom = ANom;
    c.FUrlDeService = AUrlDeService;
    c.FEstEntityIdForce = AEstEntityIdForce;
}

// The entry is listed before it is filled, because ModifierParametresSaml finds it by its GUID.
// The contact state is set afterwards, as that method doesn't touch it.
TGUID TDelegationsServeurHttpEssai::CreerParametresSaml(const String& ANom,
                                                        const String& AUrlDeService,
                                                        const String& AUrlMetadataServeur,
                                                        const String& AIdentifiantUnique,
                                                        bool ALoginDirect, bool ADirectToutLeTemps,
                                                        bool ADirectPasDeReponse) {
    auto c = Nouvelle<TParametresASDelegationSaml>(ANom);
    FSaml.push_back(c);
    ModifierParametresSaml(c->FId, ANom, AUrlDeService, AUrlMetadataServeur, AIdentifiantUnique,
                           ALoginDirect, ADirectToutLeTemps, ADirectPasDeReponse);
    c->FServeurSamlContacte = AUrlMetadataServeur.empty() ? scs_Inconnu : scs_EnCours;
    return c->FId;
}

// Takes separate values rather than a text to parse, so an unknown GUID is the only refusal made
// here.
void TDelegationsServeurHttpEssai::ModifierParametresSaml(
    const TGUID& AIdParametres, const String& ANom, const String& AUrlDeService,
    const String& AUrlMetadataServeur, const String& AIdentifiantUnique, bool ALoginDirect,
    bool ADirectToutLeTemps, bool ADirectPasDeReponse) {
    auto& c = static_cast<TParametresASDelegationSaml&>(Configuration(daSAML, AIdParametres));
    c.FNom = ANom;
    c.FUrlDeService = AUrlDeService;
    c.FUrlMetadataServeur = AUrlMetadataServeur;
    c.FIdentifiantUnique = AIdentifiantUnique;
    c.FLoginDirect = ALoginDirect;
    c.FDirectToutLeTemps = ADirectToutLeTemps;
    c.FDirectPasDeReponse = ADirectPasDeReponse;
}

void TDelegationsServeurHttpEssai::AffecterEmpreinteCertificat(const String& AEmpreinteSha1) {
    FEmpreinte = AEmpreinteSha1;
}

// The flag belongs to the base class of the configurations, so one path serves the four protocols
// without a cast.
void TDelegationsServeurHttpEssai::AffecterActif(TypeDelegationAuthentification AProtocole,
                                                 const TGUID& AIdParametres, bool AActif) {
    Configuration(AProtocole, AIdParametres).FActif = AActif;
}

// Entries are applied in order, so of two for the same protocol the later wins. A protocol outside
// the four raises, and the entries before it stay applied.
void TDelegationsServeurHttpEssai::AffecterModesDeLoginOuEspaces(
    const TArrayAffectationProtocole& AAffectations) {
    for (const TypeAffectationsProtocole& a : AAffectations) {
        switch (a.Protocole) {
            case daCAS:
                Affecter(FCas, a);
                break;
            case daSAML:
                Affecter(FSaml, a);
                break;
            case daWsFed:
                Affecter(FWsFed, a);
                break;
            case daEduConnect:
                Affecter(FEduConnect, a);
                break;
            default:
                throw Exception(u"Protocole sans configuration");
        }
    }
}

void TDelegationsServeurHttpEssai::SupprimerConfiguration(TypeDelegationAuthentification AProtocole,
                                                          const TGUID& AIdParametres) {
    // Called for its refusal alone: it raises unless this protocol has the GUID, so a CAS
    // identifier given as SAML removes nothing.
    Configuration(AProtocole, AIdParametres);
    // The chain stops at the first list that removes something. Going through all four needs no
    // second switch, because GUIDs are unique across the lists.
    Enlever(FCas, AIdParametres) || Enlever(FSaml, AIdParametres) ||
        Enlever(FWsFed, AIdParametres) || Enlever(FEduConnect, AIdParametres);
}

// A fixed document that doesn't depend on the configurations; its entity id is the service URL
// given in the SAML and WS-Federation records.
String TDelegationsServeurHttpEssai::GetFederationMetadata() {
    return u"<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
           u"entityID=\"https://web.essai/\"/>";
}

// Noted before the fetch starts, so the log has the call whatever becomes of the download.
void TDelegationsServeurHttpEssai::VerifierUrlMetadata(const TGUID& AIdAppel,
                                                       const TGUID& AIdentifiant,
                                                       const String& ANom, const String& AUrl) {
    Noter(u"SAML", AIdAppel, AIdentifiant, ANom, AUrl);
    Verifier(false, AIdAppel, AUrl);
}

// The flag goes up before the joins: it cuts transfers and waits short, where joining first would
// sit out the full delays. Once the joins are done no thread can post any more, and an answer
// already posted finds the flag set and returns without using this object.
TDelegationsServeurHttpEssai::~TDelegationsServeurHttpEssai() {
    *FArret = true;
    for (std::thread& t : FTelechargements) t.join();
}

void TDelegationsServeurHttpEssai::Verifier(bool AWsFed, const TGUID& AIdAppel,
                                            const String& AUrl) {
    // The stores are read here, on the main loop, once per check: a store
    // changed between two checks counts for the second.
    std::string autorites;
    for (const PCertificat& c : CertificatsDesMagasins("ROOT")) autorites += c->PEM();
    // Taken and reset at once, so the delay serves a single check. With 500 set, the next check
    // waits 500 ms after its download and the one after it 0, which lets the newer answer arrive
    // first.
    const std::chrono::milliseconds retard(FRetardProchaineMs);
    FRetardProchaineMs = 0;
    // Fetched here and held by the closure, so the thread has the loop at hand for as long as it
    // runs.
    const RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    // The closure copies all it needs. It carries this merely to pass it on to the posted answer:
    // the thread itself reads no member. The thread object is kept for the destructor to join.
    FTelechargements.emplace_back(
        [this, AWsFed, AIdAppel, AUrl, autorites, retard, boucle, arret = FArret] {
            TResultatVerification resultat = Telecharger(AWsFed, AUrl, autorites, arret.get());
            // The delay counts from the end of the download. It is slept in steps of 10 ms so that
            // a stop is noticed within about one step, not after the whole delay.
            for (auto fin = std::chrono::steady_clock::now() + retard;
                 !*arret && std::chrono::steady_clock::now() < fin;)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (*arret || !boucle) return;
            // The answer runs on the main loop because it walks FPeers, which Servir fills there.
            boucle->Poster([this, AWsFed, AIdAppel, resultat = std::move(resultat), arret] {
                // Tested again because the object may have been destroyed between the posting and
                // this moment. The flag is captured by its shared pointer and outlives the object;
                // FPeers does not.
                if (*arret) return;
                // All peers are told, not just the one that asked; the call's identifier lets a
                // client recognise its own check.
                for (TInterlocuteur* peer : FPeers) {
                    auto& invocateurs = peer->GetGestionnaireInvocateursMultiples();
                    if (AWsFed) {
                        const auto clients = invocateurs.GetDiffuseur<INotifASIntegrationWsFed>();
                        if (!resultat.Erreur.empty()) {
                            clients->SurErreurVerificationMetadata(AIdAppel, resultat.Erreur,
                                                                   scs_Erreur);
                            // Goes on to the next peer: a failed check is still told to each of
                            // them.
                            continue;
                        }
                        // This notification carries its result as parameters in text form, so the
                        // login URL and claims are put in an otherwise default structure. The SAML
                        // one passes them as separate arguments.
                        TypeParamAuthWsFed trouve;
                        trouve.UrlLogin = resultat.UrlLogin;
                        trouve.Claims = resultat.Claims;
                        clients->SurReussiteVerificationMetadata(
                            AIdAppel, ParamAuthWsFedEnTexte(trouve), scs_Contacte);
                    } else {
                        const auto clients = invocateurs.GetDiffuseur<INotifASIntegrationSaml>();
                        if (!resultat.Erreur.empty())
                            clients->SurErreurVerificationMetadata(AIdAppel, resultat.Erreur,
                                                                   scs_Erreur);
                        else
                            clients->SurReussiteVerificationMetadata(AIdAppel, resultat.UrlLogin,
                                                                     resultat.Claims, scs_Contacte);
                    }
                }
            });
        });
}

// One line per call, fields parted by a space, in order of arrival. Name and URL are written as
// received, so a name with spaces spans several words of the line.
void TDelegationsServeurHttpEssai::Noter(StringView AProtocole, const TGUID& AIdAppel,
                                         const TGUID& AIdentifiant, const String& ANom,
                                         const String& AUrl) {
    FVerifications.push_back(String(AProtocole) + u" " + GuidEnTexte(AIdAppel) + u" " +
                             GuidEnTexte(AIdentifiant) + u" " + ANom + u" " + AUrl);
}

// Only SAML and WS-Federation configurations carry a contact state, so the GUID of a CAS or
// EduConnect one raises like an unknown one.
void TDelegationsServeurHttpEssai::SetEtatContact(const TGUID& AIdParametres,
                                                  TypeStatutContactServeur AEtat) {
    if (auto* saml = Trouver(FSaml, AIdParametres)) {
        saml->FServeurSamlContacte = AEtat;
        return;
    }
    if (auto* wsFed = Trouver(FWsFed, AIdParametres)) {
        wsFed->FServeurWsFedContacte = AEtat;
        return;
    }
    throw Exception(u"Configuration SAML ou WS-Federation inconnue : " +
                    GuidEnTexte(AIdParametres));
}

// Searches the list of the given protocol alone. That is what makes the callers' static_cast to
// the concrete class valid: daCAS can only yield an entry of FCas. The reference stays good while
// the entry is listed.
TParametresASDelegationAuthentification& TDelegationsServeurHttpEssai::Configuration(
    TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres) {
    TParametresASDelegationAuthentification* c = nullptr;
    switch (AProtocole) {
        case daCAS:
            c = Trouver(FCas, AIdParametres);
            break;
        case daSAML:
            c = Trouver(FSaml, AIdParametres);
            break;
        case daWsFed:
            c = Trouver(FWsFed, AIdParametres);
            break;
        case daEduConnect:
            c = Trouver(FEduConnect, AIdParametres);
            break;
        default:
            break;
    }
    // Reached both for a GUID not found and for a protocol outside the four, so callers never
    // handle a null.
    if (!c)
        throw Exception(Format(u"Aucune configuration %s de ce protocole sur le serveur",
                               {GuidEnTexte(AIdParametres)}));
    return *c;
}

// Meant to be called once per peer: one registered twice would receive each answer twice. The two
// notifications are declared before the peer is listed, as the answers are sent through them.
void TDelegationsServeurHttpEssai::Servir(TInterlocuteur& APeer) {
    TListeProxiesServicesInvocables& AProxies = APeer.GetListeProxies();
    DeclarerNotificationEssai(APeer, TypeInfo_INotifASIntegrationSaml());
    DeclarerNotificationEssai(APeer, TypeInfo_INotifASIntegrationWsFed());
    FPeers.push_back(&APeer);
    ServirServiceEssai(
        AProxies, TypeInfo_IServiceASGestionDelegationsAuthentifications(),
        RefPtr<IInterface>(static_cast<IServiceASGestionDelegationsAuthentifications*>(this)));
    ServirServiceEssai(AProxies, TypeInfo_IServiceASIntegrationSaml(),
                       RefPtr<IInterface>(static_cast<IServiceASIntegrationSaml*>(this)));
    // Served from the separate object, while the two services above are this object under two of
    // its interfaces.
    ServirServiceEssai(AProxies, TypeInfo_IServiceASIntegrationWsFed(), FVerificationWsFed);
}

}  // namespace vx::essai
