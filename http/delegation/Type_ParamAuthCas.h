#pragma once
// TypeParamAuthCas: what the web server needs to send the login of its
// users to a CAS server (where the server is, how tickets are validated,
// how a CAS user is matched to a user of the product, which CAS errors are
// mailed), and the forms of the CAS URLs.
//
// XML: child elements of the given element, in this order:
//   Version(1) IDModeleConfig ModelePersonnalisee LoginDirect AccesInviteSansCAS
//   LoginDirectToutLeTemps LoginDirectPasDeReponse ConfigStandard
//   UrlServeurCas UrlLoginCas UrlValidationCas ModePremiereConnexion
//   UtiliserAttributLogin NomAttributLogin ... NomAttributIdProduit
//   IdentifiantIntegrateur FiltresInconnu ... FiltresPersonnelsTechinques
//   (one <Valeur> per value) ActiverEMail AdresseEMail
//   ErreursAEnvoyer (one <TypeErreurCAS> per member, in ordinal order)
// Reading never fails: a missing element takes its default.

#include <array>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "http/delegation/Type_ParamAuthCas.vxd.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx {

VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrLogin, u"login");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrCategories, u"categories");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrNom, u"nom");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrPrenom, u"prenom");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrDateNaissance, u"dateNaissance");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrCodePostal, u"codePostal");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ValeurDefautAttrIDCarnelis, u"idCarnelis");
VX_RESOURCESTRING(Type_ParamAuthCas_RS_ErreurValeurErreurCAS,
                  u"TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : ");

inline constexpr std::size_t kNombreAttributsCas = aucIdProduit + 1;
inline constexpr std::size_t kNombreProfilsCas = pucPersonnelsTechniques + 1;

// The elements of the profiles' value filters in the XML form, in profile
// order; the WS-Federation settings name theirs alike. The last one's
// spelling is the files'.
inline constexpr std::array<StringView, kNombreProfilsCas> kNoeudsFiltresProfils = {
    u"FiltresInconnu",
    u"FiltresProfesseurs",
    u"FiltresEleves",
    u"FiltresParents",
    u"FiltresMaitresDeStage",
    u"FiltresInspecteurs",
    u"FiltresPersonnelsAdministratifs",
    u"FiltresPersonnelsTechinques"};

// Ordinals 11 to 17 and 24 to 29: the users not found and the ambiguous ones.
TypeListeErreursCAS ErreursAEnvoyerParDefaut();

// The accepted values of the categories attribute for one profile.
struct TypeFiltreValeursAttributCas {
    std::vector<String> Valeurs;
    friend bool operator==(const TypeFiltreValeursAttributCas&,
                           const TypeFiltreValeursAttributCas&) = default;
};

// Values joined by ";".
String ValeursAttributEnTexte(const std::vector<String>& AValeurs);
// Split at ";", each part trimmed, empty parts and duplicates dropped, in
// ascending order of code units.
std::vector<String> TexteEnValeursAttribut(StringView ATexte);

struct TypeParamAuthCas {
    std::uint32_t IDModeleConfig = 0;
    bool ModelePersonnalisee = false;
    bool LoginDirect = false;
    bool AccesInviteSansCAS = false;
    bool DirectToutLeTemps = false;
    bool DirectPasDeReponse = false;
    bool ConfigStandard = false;
    String UrlServeurCas;
    String UrlLoginCas;
    String UrlValidationCas;
    TypeModePremiereConnexionCas ModePremiereConnexion = mpcChercherParIdentite;
    bool UtiliserAttributLogin = false;
    std::array<String, kNombreAttributsCas> NomsAttributs{};
    TypeDestExportCasIdProduit IdentifiantIntegrateur = DEIP_Aucun;
    std::array<TypeFiltreValeursAttributCas, kNombreProfilsCas> FiltresCategories{};
    bool ActiverEMail = false;
    String AdresseEMail;
    TypeListeErreursCAS ErreursAEnvoyer;

    // The defaults; DirectPasDeReponse is left as it is.
    void Initialiser();
    // Cuts one trailing "/" of each URL, fills empty attribute names and
    // sets DirectToutLeTemps when no direct flag is set; True when an
    // attribute name or a direct flag was filled.
    bool Corriger();
    bool UrlCasEstRenseignee() const;

    // Login and validation URLs for the service made of the public address
    // and the parameter part; empty when the layout's URL is empty. A
    // ticket is appended percent-encoded: it comes from the browser.
    String GetUrlAuthServeurCas(StringView AUrlPubliqueNET, StringView AParamUrl) const;
    String GetUrlValidServeurCas(StringView AUrlPubliqueNET, StringView AParamUrl,
                                 StringView AReqValidation, StringView ATicketCas) const;
    // UrlValidationCas without its method ("/samlValidate?TARGET=", ...).
    String GetUrlValidationCasSansMethode(String& AReqValidation) const;
    // The service pattern to declare on the CAS server ("https://h/p/**").
    static String GetConfigServeurCas(StringView AAdressePublic);
    static String GetUrlLoginDirect(StringView AAdressePublic);

    void SerialiserDansXml(IDOMNode* ANoeud) const;
    void DeserialiserDepuisXml(IDOMNode* ANoeud, ICustomJournal* AJournal);

    friend bool operator==(const TypeParamAuthCas&, const TypeParamAuthCas&) = default;
};

}  // namespace vx
