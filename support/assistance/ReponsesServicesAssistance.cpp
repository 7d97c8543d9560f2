/*
 * Turns the raw answers of the web services into values or exceptions. The two JSON readers take
 * only an explicit "Statut" 0 as success, so an unreadable body or an unknown code counts as a
 * failure; the upload reader returns that failure, while the mail reader throws it. The XML reader
 * sorts the customer site's answer by its root element and prepares the text to show for an error.
 */
#include "support/assistance/ReponsesServicesAssistance.h"

#include <charconv>

#include "foundation/core/Exception.h"
#include "foundation/json/JSONUtilitaire.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "http/thread/ThreadRequeteHttpSessions.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr std::int32_t kUploadStatusAccepte = 0;
constexpr std::int32_t kUploadStatusVirus = 1;

// The text of an "erreur" answer, by its code: above 200 the server's
// message framed, from 101 to 199 that message alone, otherwise only the
// code.
String MessageErreurSite(const String& ACode, const String& AMessage) {
    const std::string code = Utf16VersUtf8(ACode);
    int valeur = 0;
    const auto [fin, ec] = std::from_chars(code.data(), code.data() + code.size(), valeur);
    // from_chars stops at the first character that is not a digit, so "250x" yields 250 with fin
    // short of the end. Requiring fin at the end sends such a code, an empty one or one too large
    // for an int to the text that shows only the code. A valid "250" gets the framed message,
    // "150" the site's own words, and "200" the code alone.
    const bool entier = ec == std::errc() && fin == code.data() + code.size() && !code.empty();
    if (entier && valeur > 200)
        return Format(ChargerChaineRessource(ReponsesServicesAssistance_RS_ErreurServeurMessage_SS),
                      {AMessage, ACode});
    // The site's own words for the user; without any, the general text
    // with the code, never an empty box.
    if (entier && valeur > 100 && valeur < 200 && !AMessage.empty()) return AMessage;
    return Format(ChargerChaineRessource(ReponsesServicesAssistance_RS_ErreurServeur_S), {ACode});
}

}  // namespace

TypeStatutTeleversement LireStatutTeleversement(const Octets& ACorps) {
    TypeStatutTeleversement statut;
    const auto json = TJSONUtilitaire::Parse(ACorps);
    std::int32_t code = -1;
    // Returning statut untouched is the plain refusal: Accepte is still false and Detail empty.
    if (!json || !TJSONUtilitaire::GetInteger(json.get(), u"Statut", code) || code != 0)
        return statut;
    // A missing "UploadStatus" counts as accepted, hence this starting value; one that is present
    // but not an integer is a refusal.
    std::int32_t upload = kUploadStatusAccepte;
    if (json->GetValue(u"UploadStatus") &&
        !TJSONUtilitaire::GetInteger(json.get(), u"UploadStatus", upload))
        return statut;
    if (upload == kUploadStatusVirus) {
        TJSONUtilitaire::GetStringNative(json.get(), u"NomInfection", statut.Detail);
        return statut;
    }
    if (upload != kUploadStatusAccepte) return statut;
    statut.Accepte = true;
    String nom, identifiant;
    // The name and identifier are kept together or not at all. An upload can thus be accepted with
    // no identifier, and TMailAssistance::GetJSONValue leaves out an attachment in that state.
    if (TJSONUtilitaire::GetStringNative(json.get(), u"NomFichier", nom) &&
        TJSONUtilitaire::GetStringNative(json.get(), u"IdentifiantFichier", identifiant) &&
        !nom.empty() && !identifiant.empty()) {
        statut.NomFichier = nom;
        statut.Identifiant = identifiant;
    }
    return statut;
}

void LireReponseMail(const String& AStatutHttp, const String& AStrStatutHttp,
                     const Octets& ACorps) {
    const auto etat = TJSONUtilitaire::Parse(ACorps);
    std::int32_t statut = -1;
    // Only an answer the service wrote itself says the mail left: an error
    // page of a proxy or of the web server must not read as a success.
    if (!http::EstStatutSucces(AStatutHttp) || !etat ||
        !TJSONUtilitaire::GetInteger(etat.get(), u"Statut", statut))
        throw Exception(ReponsesServicesAssistance_RS_ReponseInattendue_SS,
                        {AStatutHttp, AStrStatutHttp});
    String texte;
    switch (statut) {
        case 0:
            return;
        case 1:
            TJSONUtilitaire::GetString(etat.get(), u"Exception", texte, -1);
            throw Exception(texte);
        case 2:
            throw Exception(ReponsesServicesAssistance_RS_ConnexionBase);
        case 3:
        // These three codes share one message, which names the address found in the answer.
        case 4:
        case 5:
            TJSONUtilitaire::GetString(etat.get(), u"Adresse", texte, -1);
            throw Exception(ReponsesServicesAssistance_RS_EnvoiAdresse_S, {texte});
        // A 2xx answer with an unlisted code, 7 for instance, fails like an unreadable one, so a
        // code added by the service cannot pass for a sent mail.
        default:
            throw Exception(ReponsesServicesAssistance_RS_ReponseInattendue_SS,
                            {AStatutHttp, AStrStatutHttp});
    }
}

TypeReponseSite LireReponseSite(const Octets& ACorps) {
    TypeReponseSite reponse;
    const RefPtr<IDOMDocument> document = CreerDocumentDOM();
    try {
        document->Load(ACorps);
    } catch (const std::exception&) {
        // The default Genre, Illisible, stands both for bytes that do not parse and for a document
        // without a root; well-formed XML with another root gives Autre instead.
        return reponse;
    }
    const RefPtr<IDOMElement> racine = document->GetDocumentElement();
    if (!racine) return reponse;
    const String nom = racine->GetTagName();
    // The comparison is exact, case included: a root named "Login" ends up as Autre.
    if (nom == u"login") {
        reponse.Genre = TypeGenreReponseSite::Login;
        reponse.Url = TXMLUtils::ValeurTexte(racine.get(), u"url", u"");
    } else if (nom == u"erreur") {
        reponse.Genre = TypeGenreReponseSite::Erreur;
        reponse.Message = MessageErreurSite(TXMLUtils::ValeurTexte(racine.get(), u"code", u""),
                                            TXMLUtils::ValeurTexte(racine.get(), u"message", u""));
    } else {
        reponse.Genre = TypeGenreReponseSite::Autre;
    }
    return reponse;
}

}  // namespace vx
