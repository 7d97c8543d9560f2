#pragma once
// Requests to the maker's customer site, which must know who asks before
// it lets the user in: the forum (it answers a one-time login address to
// open in the browser) and the request to be called back by telephone.
//
//   RefPtr<TServiceDemandeAccesForum> forum(Creer<TServiceDemandeAccesForum>(sessions,
//   exploitant)); forum->DemanderAcces(u"12345", u"FR", u"Console", version, true);
//   // ... the answer is handled on the main thread at idle time
//
// The request is an XML document, UTF-8, without formatting:
//   <connection version="1.0"><date>UTC</date><idclient/><distribution/>
//   <langue/><produit/><release><TypeVersion><Numero/>...</TypeVersion>
//   </release>[<estadmin/>][<pagecible/>][<nom/><prenom/><email/>]</connection>
// posted with "Content-Type: application/xml; charset="utf-8"" and
// "X-Token: <SHA-256 of the bytes followed by the site's secret, 64
// lower-case hex digits>". The answer is <login><url>...</url></login> or
// <erreur><code/><message/></erreur>.
//
// The exchange runs on a secondary thread (TThreadRequeteHttp); building
// the request and handling the answer run on the main thread. Only an
// https address (http to the loopback host, for tests) from the answer is
// handed to the opener: the site's answer may not start a local program
// or another protocol's handler. Neither the secret nor the token is
// traced.

#include <optional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "http/thread/ThreadRequeteHttpSessions.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(ServiceAccesSiteClient_RS_Indisponible,
                  u"Ce service est momentanément indisponible, veuillez réessayer ultérieurement.");
VX_RESOURCESTRING(ServiceAccesSiteClient_RS_AdresseRefusee_S,
                  u"L'adresse renvoyée par le site n'a pas été ouverte : %s");
VX_RESOURCESTRING(ServiceAccesSiteClient_RS_TitreForum, u"Accéder au forum de discussion");
VX_RESOURCESTRING(ServiceAccesSiteClient_RS_TitreRappel,
                  u"Demande de rappel téléphonique impossible");

class IExploitantReponseAccesSiteClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5B0E7C2A-91D4-4F3B-A6E8-2C7D10F45B93}");

    // Opens the address with the desktop's default handler; raises
    // "Impossible de lancer ..." when it cannot.
    virtual void OuvrirUrl(const String& AUrl) = 0;
    virtual void AfficherErreur(const String& ATitre, const String& AMessage) = 0;
};

// The handler of the console's windows: the desktop's opener and a
// message box.
class TExploitationReponseAccesSiteClientGraphique
    : public Implements<TObjetInterfacable, IExploitantReponseAccesSiteClient> {
public:
    void OuvrirUrl(const String& AUrl) override;
    void AfficherErreur(const String& ATitre, const String& AMessage) override;
};

// The content of one request.
struct TypeDemandeAccesSiteClient {
    String IdClient;
    String CodePays;  // FR, IT, BE...
    String Produit;
    TypeVersion Version;
    std::optional<bool> EstAdmin;
    String PageCible;  // empty: none
    bool AvecInfosPersonnelles = false;
    String Nom, Prenom, Email;
};

class TServiceAccesSiteClient_Base : public http::TServiceRequeteHttpThreadSecondaire {
public:
    TServiceAccesSiteClient_Base(RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                 RefPtr<IExploitantReponseAccesSiteClient> AExploitant);

    // The title of the messages of this kind of request.
    virtual String GetTitre() { return {}; }

    // The request's bytes, its date being ADate (UTC).
    static Octets ConstruireRequete(const TypeDemandeAccesSiteClient& ADemande, TDateTime ADate);
    // The X-Token of the bytes: raises when the secret is missing or cannot
    // be deciphered.
    static String Jeton(const Octets& ARequete);

protected:
    // Starts the exchange (nothing when one is under way); raises, before
    // anything is sent, for a missing address or secret.
    void Poster(const String& AAdresse, const TypeDemandeAccesSiteClient& ADemande);
    void SurReponse(const Octets& AReponse, const String& ATypeMime,
                    std::exception_ptr AErreur) override;

private:
    void TraiterReponse(const Octets& AReponse, std::exception_ptr AErreur);

    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IExploitantReponseAccesSiteClient> FExploitant;
};

class TServiceDemandeAccesForum : public TServiceAccesSiteClient_Base {
public:
    using TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base;

    String GetTitre() override;
    // The forum's token page: the Italian forum's for "IT"; the developer
    // options' DemandeAccesForum.url while its urlactive is on.
    static String Adresse(const String& ACodePays);
    void DemanderAcces(const String& AIdClient, const String& ACodePays, const String& AProduit,
                       const TypeVersion& AVersion, bool AEstAdmin);
};

class TServiceDemandeRappelTelephonique : public TServiceAccesSiteClient_Base {
public:
    using TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base;

    String GetTitre() override;
    // The call-back page; the developer options' DemandeRappelTelephoniqueTest.url
    // while its urlactive is on.
    static String Adresse();
    void DemanderRappel(const String& AIdClient, const String& ACodePays, const String& AProduit,
                        const TypeVersion& AVersion);
};

}  // namespace vx
