/*
 * Stores and reloads the settings of a WS-Federation delegation, either as children of a given XML
 * node or as a whole "WsFed" document in text form. The two text functions wrap the two XML
 * methods: ParamAuthWsFedEnTexte creates the root and has it filled, ParamAuthWsFedDepuisTexte
 * checks the root and has it read. The node-level reader changes its object field by field and can
 * raise part-way, so the text reader works on a copy and replaces the caller's settings only once
 * everything was read. Profile filters share their element names and their ";" text form with the
 * CAS settings.
 */
#include "http/delegation/Type_ParamAuthWsFed.h"

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "http/delegation/Type_ParamAuthCas.h"
#include "http/url/CodageUrl.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

// The filters' elements are the CAS settings' ones.
static_assert(kNombreProfilsWsFed == kNombreProfilsCas);

// The values' text is the one of the CAS filters.
String TypeFiltreValeursAttributWsFed::EnChaine() const {
    return ValeursAttributEnTexte(Valeurs);
}

// Replaces the whole list rather than adding to it; an empty text clears the filter.
void TypeFiltreValeursAttributWsFed::DepuisChaine(StringView ATexte) {
    Valeurs = TexteEnValeursAttribut(ATexte);
}

// The metadata data comes last and only on request, so one method serves both the settings alone
// and the settings with what the provider published.
void TypeParamAuthWsFed::SerialiserDansXml(IDOMNode* ANoeud,
                                           bool AAvecDonneesMetaDataServeur) const {
    TXMLUtils::AjouterNoeudInt(ANoeud, u"Version", 1);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"URLMetadataServeur", URLMetadataServeur);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"RechercheParIdentite", RechercheParIdentite);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirect", LoginDirect);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"AccesInvite", AccesInviteSansWsFed);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirectToutLeTemps", DirectToutLeTemps);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirectPasDeReponse", DirectPasDeReponse);
    auto correspondances = TXMLUtils::AjouterNoeudFils(ANoeud, u"Correspondances");
    for (std::size_t a = 0; a < kNombreAttributsWsFed; ++a) {
        // Unmapped attributes are left out, so an element's position says nothing about which
        // attribute it maps; the index in "Type" does. With only auwfPrenom mapped, the single
        // element has Type="2". Reordering TypeAttributUtilisateurWsFed would therefore change the
        // meaning of stored settings.
        if (NamespacesAttributs[a].empty()) continue;
        auto attribut = TXMLUtils::AjouterNoeudTexte(correspondances.get(), u"Attribut",
                                                     NamespacesAttributs[a]);
        attribut->SetAttribute(u"Type", IntToStr(static_cast<std::int64_t>(a)));
    }
    for (std::size_t p = 0; p < kNombreProfilsWsFed; ++p) {
        // A missing element and an empty filter mean the same thing, since the reader gives an
        // empty list to a profile it finds no values for.
        if (FiltresGroupes[p].Valeurs.empty()) continue;
        auto filtre = TXMLUtils::AjouterNoeudFils(ANoeud, String(kNoeudsFiltresProfils[p]));
        for (const String& v : FiltresGroupes[p].Valeurs)
            TXMLUtils::AjouterNoeudTexte(filtre.get(), u"Valeur", v);
    }
    if (!AAvecDonneesMetaDataServeur) return;
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"UrlLogin", UrlLogin);
    for (const TypeClaim& c : Claims) {
        auto claim = TXMLUtils::AjouterNoeudFils(ANoeud, u"Claim");
        TXMLUtils::AjouterNoeudTexte(claim.get(), u"Uri", c.Uri);
        TXMLUtils::AjouterNoeudTexte(claim.get(), u"Description", c.Description);
    }
}

// Fields are assigned as they are read, so an exception leaves the object partly updated; callers
// that need all or nothing must read into a copy, as ParamAuthWsFedDepuisTexte does. The journal
// is not used here.
void TypeParamAuthWsFed::DeserialiserDepuisXml(IDOMNode* ANoeud, ICustomJournal*) {
    URLMetadataServeur = TXMLUtils::ValeurTexte(ANoeud, u"URLMetadataServeur", String());
    FEmpreinteSHA1Chiffrement = TXMLUtils::ValeurTexte(ANoeud, u"EmpreinteSHA1", String());
    RechercheParIdentite = TXMLUtils::ValeurBool(ANoeud, u"RechercheParIdentite", false);
    LoginDirect = TXMLUtils::ValeurBool(ANoeud, u"LoginDirect", false);
    AccesInviteSansWsFed = TXMLUtils::ValeurBool(ANoeud, u"AccesInvite", false);
    DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, u"LoginDirectToutLeTemps", false);
    DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, u"LoginDirectPasDeReponse", false);
    FEntityId = TXMLUtils::ValeurTexte(ANoeud, u"EntityId", String());

    if (auto correspondances = ANoeud->SelectSingleNode(u"Correspondances"))
        for (const auto& attribut :
             XMLUtils::SelectionnerNoeuds(correspondances.get(), u"Attribut")) {
            // The conversion comes before the range check, so the two bad cases differ: "abc"
            // raises EConvertError and stops the reading, while "6" is a valid number outside 0 to
            // 5 and only that entry is skipped.
            const std::int32_t type = StrToInt(TXMLUtils::ValeurAttribut(attribut.get(), u"Type"));
            // The mapping has six entries: another index has no place to go.
            if (type < 0 || static_cast<std::size_t>(type) >= kNombreAttributsWsFed) continue;
            NamespacesAttributs[static_cast<std::size_t>(type)] =
                TXMLUtils::ValeurTexte(attribut.get(), String(), String());
        }

    for (std::size_t p = 0; p < kNombreProfilsWsFed; ++p) {
        std::vector<String> valeurs;
        for (const auto& n : XMLUtils::SelectionnerNoeuds(
                 ANoeud, String(kNoeudsFiltresProfils[p]) + u"/Valeur/text ()"))
            valeurs.push_back(n->GetNodeValue());
        // Assigned even when nothing was found, so values held before the reading do not survive
        // in a profile the document leaves out.
        FiltresGroupes[p].Valeurs = std::move(valeurs);
    }

    if (auto urlLogin = ANoeud->SelectSingleNode(u"UrlLogin"))
        UrlLogin = TXMLUtils::ValeurTexte(urlLogin.get(), String(), String());

    const auto claims = XMLUtils::SelectionnerNoeuds(ANoeud, u"Claim");
    if (claims.empty()) return;
    // Cleared only once the document is known to have claims: the new list replaces the previous
    // one instead of being appended to it.
    Claims.clear();
    for (const auto& c : claims)
        Claims.push_back({TXMLUtils::ValeurTexte(c.get(), u"Uri", String()),
                          TXMLUtils::ValeurTexte(c.get(), u"Description", String())});
}

// The path is the usual location of a WS-Federation metadata document, placed under the public
// address.
String TypeParamAuthWsFed::GetUrlFederationMetadata(StringView AUrlPublique) {
    return CodageUrl::ConcatenerUrl(AUrlPublique,
                                    u"/FederationMetadata/2007-06/FederationMetadata.xml", false);
}

String TypeParamAuthWsFed::GetUrlLoginDirect(StringView AUrlPublique) {
    String adresse(AUrlPublique);
    if (adresse.empty() || adresse.back() != u'/') adresse += u'/';
    return adresse + u"?" + u"login" + u"=true";
}

// The root name must stay the one ParamAuthWsFedDepuisTexte tests for. The login URL and the
// claims are included, so they travel with the settings.
String ParamAuthWsFedEnTexte(const TypeParamAuthWsFed& AParamAuthWsFed) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(u"WsFed");
    AParamAuthWsFed.SerialiserDansXml(document->GetDocumentElement().get(), true);
    return TXMLUtils::DocumentEnChaine(document.get(), false);
}

bool ParamAuthWsFedDepuisTexte(const String& ATexte, TypeParamAuthWsFed& AParamAuthWsFed,
                               ICustomJournal* AJournal) {
    // Gives every refusal the same ending: the reason goes to the journal if there is one, and
    // False is returned for the caller to pass on directly.
    auto refuser = [&](const String& ALigne) {
        if (AJournal) AJournal->AjouterLigne(ALigne);
        return false;
    };
    auto document = TXMLUtils::NouveauDocument();
    // Only the document's own parsing error is turned into a refusal; an exception of another type
    // goes through to the caller.
    try {
        document->LoadXML(ATexte);
    } catch (const EDOMError& e) {
        return refuser(Format(ChargerChaineRessource(Type_ParamAuthWsFed_RS_DocumentIllisible_S),
                              {e.Message()}));
    }
    auto racine = document->GetDocumentElement();
    // The null test comes first because the tag name is read from the root; a document without a
    // root is refused with an empty name in the message.
    if (!racine || racine->GetTagName() != u"WsFed")
        return refuser(Format(ChargerChaineRessource(Type_ParamAuthWsFed_RS_RacineIncorrecte_S),
                              {racine ? racine->GetTagName() : String()}));
    // Read into a copy: a bad "Type" stops the reading half-way.
    TypeParamAuthWsFed lu = AParamAuthWsFed;
    // EConvertError comes from a "Type" that is not an integer. It is caught here so that a bad
    // value inside a well-formed document is answered like a malformed text.
    try {
        lu.DeserialiserDepuisXml(racine.get(), AJournal);
    } catch (const EConvertError& e) {
        return refuser(Format(ChargerChaineRessource(Type_ParamAuthWsFed_RS_DocumentIllisible_S),
                              {e.Message()}));
    }
    // The only write to the caller's settings, reached after a complete reading; every refusal
    // returns before it.
    AParamAuthWsFed = std::move(lu);
    return true;
}

}  // namespace vx
