#pragma once
// TGestionContactAssistance: sends a support request to the support web
// API, on the calling (UI) thread, each request waiting through the waiter
// given so that the windows stay alive.
//
//   TGestionContactAssistance client(sessions, attente, u"");   // the setting's address
//   RefPtr<IResultat> r = client.EnvoyerAttente(mail);          // never raises
//
// The exchange, on one HTTP client kept for the object's life:
//   PUT  <base>Upload   each attachment in chunks of 262144 bytes, headers
//        "Content-Type: application/octet-stream", "Api-Key: <key>",
//        "X-Upload-Content-Name: <name>", "Content-Range: bytes
//        <first>-<last>/<size>" when the chunk is not the whole file, and
//        "Cookie: <value>" once a 206 answer gave a Set-Cookie. A 206 asks
//        for the next chunk; another answer is the attachment's status:
//        {"Statut":0,"UploadStatus":0,"NomFichier","IdentifiantFichier"}
//        (taken), UploadStatus 1 with "NomInfection" (a virus), anything
//        else (refused). A refused attachment does not stop the request.
//   POST <base>Mail     the mail's JSON (TMailAssistance), UTF-8, with
//        "Content-Type: application/json; charset=utf-8", the key and the
//        cookie. Only a 2xx answer whose body is a JSON object with
//        "Statut" 0 counts as sent; "Statut" 1 (with "Exception"), 2 and
//        3 to 5 (with "Adresse") give their own messages.
//
// The base address is the one given, else the settings'
// (ParametresServicesAssistance.h), and the developer options'
// CourrierAssistance.urltest replaces it while urltestactive is on. It
// must be https (http only to the loopback host, for tests): the key is
// never sent in the clear. Neither the key nor the cookie is traced.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/progression/IProgression.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/erreurs/IResultat.h"
#include "support/assistance/MailAssistance.h"
#include "support/assistance/ResultatContactAssistance.h"

namespace vx {

class TClientHttp;

VX_RESOURCESTRING(GestionContactAssistance_RS_EnvoiEnCours, u"Envoi de votre demande en cours");
VX_RESOURCESTRING(GestionContactAssistance_RS_Succes, u"Votre demande a été envoyée avec succès.");
VX_RESOURCESTRING(GestionContactAssistance_RS_Echec, u"Votre demande n'a pas pu être envoyée.");
VX_RESOURCESTRING(GestionContactAssistance_RS_AdresseNonSure_S,
                  u"L'adresse du service d'assistance n'est pas une adresse https : %s");

class TGestionContactAssistance {
public:
    static constexpr std::int64_t kTailleTroncon = 262144;

    TGestionContactAssistance(RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente,
                              const String& AUrl);
    ~TGestionContactAssistance();
    TGestionContactAssistance(const TGestionContactAssistance&) = delete;
    TGestionContactAssistance& operator=(const TGestionContactAssistance&) = delete;

    void SetProgression(RefPtr<IProgression> AProgression) {
        FProgression = std::move(AProgression);
    }
    // The base address in force (after the developer override).
    const String& Url() const { return FUrl; }

    // Uploads the attachments, posts the mail; the result of this send.
    RefPtr<IResultat> EnvoyerAttente(TMailAssistance& AMail);

private:
    struct Reponse {
        Octets Corps;
        String TypeMime;
        String Statut;
        String StrStatut;
        String SetCookie;
    };

    Reponse ExecuterRequete(const String& AMethode, const String& AAdresse, const Octets& ACorps,
                            const String& AEntetes);
    void Televerser(TPieceJointeAssistance& APieceJointe);
    void LireStatutTeleversement(TPieceJointeAssistance& APieceJointe, const Octets& ACorps);
    void PosterMail(const TMailAssistance& AMail);
    String EnteteCleEtCookie();

    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    RefPtr<IProgression> FProgression;
    String FUrl;
    String FCookie;
    std::unique_ptr<TClientHttp> FClientHttp;
    RefPtr<TResultatContactAssistance> FResultat;
};

}  // namespace vx
