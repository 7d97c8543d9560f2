/*
 * Builds, stores and repairs the settings that send a user's login to a CAS server. Initialiser
 * gives the defaults, DeserialiserDepuisXml and SerialiserDansXml move the fields to and from
 * child elements of a node, and Corriger normalises what was entered. The URL methods then read
 * the same fields, with ConfigStandard choosing the layout: either one server address with the
 * usual CAS paths added to it, or separate login and validation addresses. The URL methods add
 * their own "/" or "?", so they count on addresses without a final slash, which is what Corriger
 * leaves when there was at most one.
 */
#include "http/delegation/Type_ParamAuthCas.h"

#include <set>

#include "foundation/text/ChainesBase.h"
#include "http/url/CodageUrl.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

// Indexed by the enumeration's ordinal when writing and searched by text when reading, so the
// order must follow TypeModePremiereConnexionCas. The first entry is also what an unknown text is
// read as.
constexpr std::array<StringView, 4> kTextesModePremiereConnexion = {
    u"ChercherParIdentite", u"ChercherParIdProduit", u"DoubleAuth", u"RefuserAcces"};
constexpr std::array<StringView, 2> kTextesDestExport = {u"Aucun", u"Kosmos"};
// Same order as the attribute enumeration and as kAttributsParDefaut, because one index walks all
// of them together with NomsAttributs. A list shorter than the array would still compile and leave
// empty element names at its end.
constexpr std::array<StringView, kNombreAttributsCas> kNoeudsAttributs = {
    u"NomAttributLogin",    u"NomAttributCategories",    u"NomAttributNom",
    u"NomAttributPrenom",   u"NomAttributDateNaissance", u"NomAttributCodePostal",
    u"NomAttributIdProduit"};
// Pointers to the resources rather than their texts, so each name is loaded at the moment a
// default is needed. A missing entry would be a null pointer, and Initialiser dereferences every
// one.
constexpr std::array<const ChaineRessource*, kNombreAttributsCas> kAttributsParDefaut = {
    &Type_ParamAuthCas_RS_ValeurDefautAttrLogin,
    &Type_ParamAuthCas_RS_ValeurDefautAttrCategories,
    &Type_ParamAuthCas_RS_ValeurDefautAttrNom,
    &Type_ParamAuthCas_RS_ValeurDefautAttrPrenom,
    &Type_ParamAuthCas_RS_ValeurDefautAttrDateNaissance,
    &Type_ParamAuthCas_RS_ValeurDefautAttrCodePostal,
    &Type_ParamAuthCas_RS_ValeurDefautAttrIDCarnelis};
// One entry per profile in ordinal order, in the ";" form that TexteEnValeursAttribut splits: the
// entry at index 6 becomes three values, and an empty entry becomes an empty list.
constexpr std::array<StringView, kNombreProfilsCas> kFiltresParDefaut = {
    u"",
    u"National_3",
    u"National_1",
    u"National_2",
    u"",
    u"National_7",
    u"National_4;National_5;National_6",
    u""};
// Element name still accepted on reading for the administrative staff filter; SerialiserDansXml
// writes the one from kNoeudsFiltresProfils.
constexpr StringView kAncienNoeudPersonnelsAdministratifs = u"FiltresPersonnels";
constexpr StringView kErreursAEnvoyer = u"ErreursAEnvoyer";
constexpr StringView kTypeErreurCAS = u"TypeErreurCAS";

// Turns a stored text back into an ordinal by exact, case-sensitive comparison. The result is
// always a valid index of the table, so callers can cast it to the enumeration without a range
// check.
template <std::size_t N>
std::size_t IndiceDeTexte(const std::array<StringView, N>& ATable, const String& ATexte) {
    for (std::size_t i = 0; i < N; ++i)
        if (ATable[i] == ATexte) return i;
    // Absent or unknown text falls back to the first entry, for example ChercherParIdentite for
    // the first-connection mode.
    return 0;
}

String SansUnSlashFinal(const String& AUrl) {
    return !AUrl.empty() && AUrl.back() == u'/' ? AUrl.substr(0, AUrl.size() - 1) : AUrl;
}

// The service address, escaped to be the value of a query parameter.
String ServiceEchappe(StringView AUrlPubliqueNET, StringView AParamUrl) {
    // The service is itself a URL and may hold "?" and "&"; unescaped, its parameters would be
    // taken for parameters of the CAS request.
    return CodageUrl::EncoderParametreUrl(
        CodageUrl::ConcatenerUrl(AUrlPubliqueNET, AParamUrl, false));
}

// Collects node values in the order the selection gives them. Callers pass paths ending in "text
// ()", so what is read is the text node inside the element, and an element with no text adds
// nothing.
std::vector<String> Textes(IDOMNode* ANoeud, const String& AXPath) {
    std::vector<String> textes;
    for (const auto& n : XMLUtils::SelectionnerNoeuds(ANoeud, AXPath))
        textes.push_back(n->GetNodeValue());
    return textes;
}

}  // namespace

// Both ranges include their two ends, giving 7 + 6 = 13 errors. They rely on the ordinals being
// contiguous, so a member inserted inside a range joins the default set.
TypeListeErreursCAS ErreursAEnvoyerParDefaut() {
    TypeListeErreursCAS erreurs;
    for (int e = eCAS_AucunTrouve_IdCAS_sansSAML; e <= eCAS_AucunTrouve_AccesRefuse; ++e)
        erreurs.Inclure(static_cast<TypeErreurCAS>(e));
    for (int e = eCAS_Plusieurs_IdCAS; e <= eCAS_Plusieurs_IdCarnelis; ++e)
        erreurs.Inclure(static_cast<TypeErreurCAS>(e));
    return erreurs;
}

// The separator goes before every value but the first, so an empty list gives an empty text and
// one value gives no ";".
String ValeursAttributEnTexte(const std::vector<String>& AValeurs) {
    String texte;
    for (std::size_t i = 0; i < AValeurs.size(); ++i) {
        if (i) texte += u';';
        texte += AValeurs[i];
    }
    return texte;
}

// The set does both the sorting and the removal of duplicates: " b;a;;b" gives "a", "b".
std::vector<String> TexteEnValeursAttribut(StringView ATexte) {
    std::set<String> valeurs;
    std::size_t debut = 0;
    // The bound is inclusive so that the piece after a final ";" is also visited. With no
    // separator left, fin is the size and debut becomes size + 1, which ends the loop; an empty
    // text makes one pass and yields nothing.
    while (debut <= ATexte.size()) {
        std::size_t fin = ATexte.find(u';', debut);
        if (fin == StringView::npos) fin = ATexte.size();
        String valeur = Trim(ATexte.substr(debut, fin - debut));
        if (!valeur.empty()) valeurs.insert(std::move(valeur));
        debut = fin + 1;
    }
    return {valeurs.begin(), valeurs.end()};
}

void TypeParamAuthCas::Initialiser() {
    IDModeleConfig = 0;
    ModelePersonnalisee = false;
    LoginDirect = false;
    AccesInviteSansCAS = false;
    DirectToutLeTemps = true;
    ConfigStandard = true;
    UrlServeurCas.clear();
    UrlLoginCas.clear();
    UrlValidationCas.clear();
    ModePremiereConnexion = mpcChercherParIdentite;
    UtiliserAttributLogin = false;
    ActiverEMail = false;
    AdresseEMail.clear();
    ErreursAEnvoyer = ErreursAEnvoyerParDefaut();
    IdentifiantIntegrateur = DEIP_Aucun;
    for (std::size_t a = 0; a < kNombreAttributsCas; ++a)
        NomsAttributs[a] = ChargerChaineRessource(*kAttributsParDefaut[a]);
    for (std::size_t p = 0; p < kNombreProfilsCas; ++p)
        FiltresCategories[p].Valeurs = TexteEnValeursAttribut(kFiltresParDefaut[p]);
}

// Run this before building URLs from entered values. The cut slashes do not count in the result,
// so False can still mean that an address was changed.
bool TypeParamAuthCas::Corriger() {
    // The URL methods append "/login" or a validation path directly, and the method search
    // compares the end of UrlValidationCas: "/samlValidate/" would not be recognised.
    UrlServeurCas = SansUnSlashFinal(UrlServeurCas);
    UrlValidationCas = SansUnSlashFinal(UrlValidationCas);
    UrlLoginCas = SansUnSlashFinal(UrlLoginCas);
    bool corrige = false;
    for (std::size_t a = 0; a < kNombreAttributsCas; ++a)
        if (NomsAttributs[a].empty()) {
            NomsAttributs[a] = ChargerChaineRessource(*kAttributsParDefaut[a]);
            corrige = true;
        }
    // At least one of the two flags must be on afterwards; when both are off, the "all the time"
    // one is chosen.
    if (!DirectToutLeTemps && !DirectPasDeReponse) {
        DirectToutLeTemps = true;
        corrige = true;
    }
    return corrige;
}

// Only the addresses of the active layout count. In the separate layout, a bare "/login" or
// "/samlValidate" is a path with no server in front of it and is treated as not filled in.
bool TypeParamAuthCas::UrlCasEstRenseignee() const {
    if (ConfigStandard) return !UrlServeurCas.empty();
    return !UrlLoginCas.empty() && UrlLoginCas != u"/login" && !UrlValidationCas.empty() &&
           UrlValidationCas != u"/samlValidate";
}

String TypeParamAuthCas::GetUrlAuthServeurCas(StringView AUrlPubliqueNET,
                                              StringView AParamUrl) const {
    if (ConfigStandard)
        return UrlServeurCas.empty() ? String()
                                     : UrlServeurCas + u"/login?service=" +
                                           ServiceEchappe(AUrlPubliqueNET, AParamUrl);
    return UrlLoginCas.empty()
               ? String()
               : UrlLoginCas + u"?service=" + ServiceEchappe(AUrlPubliqueNET, AParamUrl);
}

String TypeParamAuthCas::GetUrlValidationCasSansMethode(String& AReqValidation) const {
    struct Methode {
        StringView Suffixe;
        StringView Requete;
    };
    // The parameter carrying the service depends on the method: TARGET for samlValidate, service
    // for the two others. Each request ends with "=" because the escaped service is appended
    // straight after it.
    static constexpr std::array<Methode, 3> kMethodes = {
        Methode{u"/samlValidate", u"/samlValidate?TARGET="},
        Methode{u"/serviceValidate", u"/serviceValidate?service="},
        Methode{u"/proxyValidate", u"/proxyValidate?service="}};
    // The ending is matched without regard to case, but the base is cut from the original text and
    // so keeps its case.
    const String minuscules = LowerCase(UrlValidationCas);
    for (const Methode& m : kMethodes)
        if (FinitPar(minuscules, LowerCase(m.Suffixe))) {
            AReqValidation = String(m.Requete);
            return UrlValidationCas.substr(0, UrlValidationCas.size() - m.Suffixe.size());
        }
    AReqValidation.clear();
    return UrlValidationCas;
}

String TypeParamAuthCas::GetUrlValidServeurCas(StringView AUrlPubliqueNET, StringView AParamUrl,
                                               StringView AReqValidation,
                                               StringView ATicketCas) const {
    String url;
    if (ConfigStandard) {
        if (UrlServeurCas.empty()) return String();
        url = UrlServeurCas + String(AReqValidation);
    } else {
        if (UrlValidationCas.empty()) return String();
        String methode;
        url = GetUrlValidationCasSansMethode(methode);
        // A method named in the configured address wins over the one the caller asks for;
        // AReqValidation serves only when the address names none.
        url += methode.empty() ? String(AReqValidation) : methode;
    }
    url += ServiceEchappe(AUrlPubliqueNET, AParamUrl);
    // The ticket comes from the browser's query: escaped, it cannot add
    // parameters of its own to the validation request.
    if (!ATicketCas.empty())
        url += u"&ticket=" +
               CodageUrl::EchapperUrl(ATicketCas, CodageUrl::URL_ESCAPE_ASCII_URI_COMPONENT |
                                                      CodageUrl::URL_ESCAPE_AS_UTF8);
    return url;
}

String TypeParamAuthCas::GetConfigServeurCas(StringView AAdressePublic) {
    const String adresse = CodageUrl::UrlSansParametres(AAdressePublic);
    return !adresse.empty() && adresse.back() == u'/' ? adresse + u"**" : adresse + u"/**";
}

String TypeParamAuthCas::GetUrlLoginDirect(StringView AAdressePublic) {
    String adresse(AAdressePublic);
    // An empty address also receives the slash, giving "/?login=true".
    if (adresse.empty() || adresse.back() != u'/') adresse += u'/';
    return adresse + u"?" + u"login" + u"=true";
}

void TypeParamAuthCas::SerialiserDansXml(IDOMNode* ANoeud) const {
    TXMLUtils::AjouterNoeudInt(ANoeud, u"Version", 1);
    TXMLUtils::AjouterNoeudCard(ANoeud, u"IDModeleConfig", IDModeleConfig);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"ModelePersonnalisee", ModelePersonnalisee);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirect", LoginDirect);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"AccesInviteSansCAS", AccesInviteSansCAS);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirectToutLeTemps", DirectToutLeTemps);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"LoginDirectPasDeReponse", DirectPasDeReponse);
    TXMLUtils::AjouterNoeudBool(ANoeud, u"ConfigStandard", ConfigStandard);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"UrlServeurCas", UrlServeurCas);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"UrlLoginCas", UrlLoginCas);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"UrlValidationCas", UrlValidationCas);
    // The at() call raises std::out_of_range for an ordinal outside the table rather than reading
    // past its end.
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"ModePremiereConnexion",
                                 String(kTextesModePremiereConnexion.at(ModePremiereConnexion)));
    TXMLUtils::AjouterNoeudBool(ANoeud, u"UtiliserAttributLogin", UtiliserAttributLogin);
    for (std::size_t a = 0; a < kNombreAttributsCas; ++a)
        TXMLUtils::AjouterNoeudTexte(ANoeud, String(kNoeudsAttributs[a]), NomsAttributs[a]);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"IdentifiantIntegrateur",
                                 String(kTextesDestExport.at(IdentifiantIntegrateur)));
    // The element is written even for a profile without values, unlike the WS-Federation form,
    // which leaves it out.
    for (std::size_t p = 0; p < kNombreProfilsCas; ++p) {
        auto filtre = TXMLUtils::AjouterNoeudFils(ANoeud, String(kNoeudsFiltresProfils[p]));
        for (const String& v : FiltresCategories[p].Valeurs)
            TXMLUtils::AjouterNoeudTexte(filtre.get(), u"Valeur", v);
    }
    TXMLUtils::AjouterNoeudBool(ANoeud, u"ActiverEMail", ActiverEMail);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"AdresseEMail", AdresseEMail);
    auto erreurs = TXMLUtils::AjouterNoeudFils(ANoeud, String(kErreursAEnvoyer));
    // Errors are stored by name, so a renumbering leaves stored settings readable but a renaming
    // does not. The loop ends at eEduConnect_ErreurVelmont, so a member added after it needs this
    // bound moved.
    for (int e = 0; e <= eEduConnect_ErreurVelmont; ++e)
        if (ErreursAEnvoyer.Contient(static_cast<TypeErreurCAS>(e)))
            TXMLUtils::AjouterNoeudTexte(erreurs.get(), String(kTypeErreurCAS),
                                         NomValeurEnumeration(TypeInfoDe<TypeErreurCAS>(), e));
}

// Does not call Corriger: addresses and flags come out as stored. AJournal may be null and is used
// only for error names that are not recognised.
void TypeParamAuthCas::DeserialiserDepuisXml(IDOMNode* ANoeud, ICustomJournal* AJournal) {
    IDModeleConfig = TXMLUtils::ValeurCardinal(ANoeud, u"IDModeleConfig", 0);
    ModelePersonnalisee = TXMLUtils::ValeurBool(ANoeud, u"ModelePersonnalisee", false);
    LoginDirect = TXMLUtils::ValeurBool(ANoeud, u"LoginDirect", false);
    AccesInviteSansCAS = TXMLUtils::ValeurBool(ANoeud, u"AccesInviteSansCAS", false);
    // Reads as false when absent, whereas Initialiser sets it to true; Corriger turns it on if the
    // other direct flag is off too.
    DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, u"LoginDirectToutLeTemps", false);
    DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, u"LoginDirectPasDeReponse", false);
    ConfigStandard = TXMLUtils::ValeurBool(ANoeud, u"ConfigStandard", true);
    UrlServeurCas = TXMLUtils::ValeurTexte(ANoeud, u"UrlServeurCas", String());
    UrlLoginCas = TXMLUtils::ValeurTexte(ANoeud, u"UrlLoginCas", String());
    UrlValidationCas = TXMLUtils::ValeurTexte(ANoeud, u"UrlValidationCas", String());
    ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(
        IndiceDeTexte(kTextesModePremiereConnexion,
                      TXMLUtils::ValeurTexte(ANoeud, u"ModePremiereConnexion", String())));
    UtiliserAttributLogin = TXMLUtils::ValeurBool(ANoeud, u"UtiliserAttributLogin", false);
    for (std::size_t a = 0; a < kNombreAttributsCas; ++a)
        NomsAttributs[a] = TXMLUtils::ValeurTexte(ANoeud, String(kNoeudsAttributs[a]),
                                                  ChargerChaineRessource(*kAttributsParDefaut[a]));
    IdentifiantIntegrateur = static_cast<TypeDestExportCasIdProduit>(IndiceDeTexte(
        kTextesDestExport, TXMLUtils::ValeurTexte(ANoeud, u"IdentifiantIntegrateur", String())));
    for (std::size_t p = 0; p < kNombreProfilsCas; ++p) {
        // Values are kept as stored, in document order, without the trimming, sorting and removal
        // of duplicates that TexteEnValeursAttribut does.
        auto valeurs = Textes(ANoeud, String(kNoeudsFiltresProfils[p]) + u"/Valeur/text ()");
        // The other element name is tried only when the current one gave no value, so current
        // values take precedence and the two lists are never merged.
        if (valeurs.empty() && p == pucPersonnelsAdministratifs)
            valeurs =
                Textes(ANoeud, String(kAncienNoeudPersonnelsAdministratifs) + u"/Valeur/text ()");
        FiltresCategories[p].Valeurs = std::move(valeurs);
    }
    ActiverEMail = TXMLUtils::ValeurBool(ANoeud, u"ActiverEMail", false);
    AdresseEMail = TXMLUtils::ValeurTexte(ANoeud, u"AdresseEMail", String());

    // An absent element means the setting was not stored, so the default set applies.
    if (!XMLUtils::NoeudExiste(ANoeud, String(kErreursAEnvoyer))) {
        ErreursAEnvoyer = ErreursAEnvoyerParDefaut();
        return;
    }
    const auto noms =
        Textes(ANoeud, String(kErreursAEnvoyer) + u"/" + String(kTypeErreurCAS) + u"/text ()");
    if (noms.empty()) return;
    // The set is emptied first so that it ends up with the stored names only. An unknown name is
    // reported and skipped, and the following ones are still read.
    ErreursAEnvoyer = {};
    for (const String& nom : noms) {
        std::int64_t e = 0;
        if (ValeurEnumerationDeNom(TypeInfoDe<TypeErreurCAS>(), nom, e))
            ErreursAEnvoyer.Inclure(static_cast<TypeErreurCAS>(e));
        else if (AJournal)
            AJournal->AjouterLigne(
                ChargerChaineRessource(Type_ParamAuthCas_RS_ErreurValeurErreurCAS) + nom);
    }
}

}  // namespace vx
