#include "users/connexion/ParametresConnexionServiceNTClient.h"

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "platform/memoire/TexteSecret.h"
#include "serialisation/xml/XMLUtils.h"
#include "users/connexion/EcritureParametresConnexion.h"

namespace vx {

namespace {

constexpr const char16_t* kIdentServeurDonnees = u"IDENTSERVEURDONNEES";
constexpr const char16_t* kIdentServeurSecondaire = u"IDENTSERVEURSECONDAIRE";
constexpr const char16_t* kAdresseServeur = u"ADRESSEIPSERVEUR";
constexpr const char16_t* kPortServeur = u"PORTTCPSERVEUR";
constexpr const char16_t* kLogin = u"LOGIN";
constexpr const char16_t* kEmpreinte = u"EMPREINTENUMERIQUE";
constexpr const char16_t* kMethodeLogin = u"METHODELOGIN";

// An empty value is the empty text enciphered, not empty bytes: the
// comparisons of SetLogin decipher both sides, and empty bytes do not
// decipher.
TypeLoginChiffre LoginVide() {
    return TypeLoginChiffre::Create(u"");
}
TypeMotDePasseChiffre EmpreinteVide() {
    return TypeMotDePasseChiffre::Create(u"");
}

// Present in clear; a value that does not decipher counts as absent.
template <class T>
bool NonVideEnClair(const T& AValeur) {
    try {
        const plateforme::TexteSecret clair(AValeur.EnClair());
        return !clair.empty();
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

TParametresConnexionServiceNTClient::TParametresConnexionServiceNTClient(
    IPersistanceParametresApplicatif* APersistance, FournisseurTexteMemorise AFournisseur)
    : FPersistance(APersistance),
      FLogin(LoginVide()),
      FEmpreinteNumerique(EmpreinteVide()),
      FFournisseur(std::move(AFournisseur)) {
    Lire();
}

void TParametresConnexionServiceNTClient::Lire() {
    RefPtr<IDOMNode> section;
    bool duModele = false;
    std::int32_t version = 0;
    if (!FPersistance->AtteindreNoeud(kSectionParametresServiceNT, section, duModele, version))
        return;
    IDOMNode* s = section.get();
    FIdentServeurDonnees = TXMLUtils::ValeurCardinal(s, kIdentServeurDonnees, 0);
    FIdentServeurSecondaire = TXMLUtils::ValeurCardinal(s, kIdentServeurSecondaire, 0);
    FAdresseIPServeur = Trim(TXMLUtils::ValeurTexte(s, kAdresseServeur, {}));
    const std::uint32_t port = TXMLUtils::ValeurCardinal(s, kPortServeur, 0);
    FPortTCPServeur = port <= 0xFFFF ? static_cast<std::uint16_t>(port) : 0;
    const String login = TXMLUtils::ValeurTexte(s, kLogin, {});
    if (!login.empty()) FLogin = TypeLoginChiffre::CreateHexa(login);
    const String empreinte = TXMLUtils::ValeurTexte(s, kEmpreinte, {});
    if (!empreinte.empty()) FEmpreinteNumerique = TypeMotDePasseChiffre::CreateHexa(empreinte);
    const std::int32_t methode = TXMLUtils::ValeurInt(s, kMethodeLogin, ML_Standard);
    FMethodeLogin = methode == ML_ServiceAuto ? ML_ServiceAuto : ML_Standard;
}

bool TParametresConnexionServiceNTClient::EcrireDansPersistance(
    IPersistanceParametresApplicatif* APersistance, const TypeLoginChiffre& ALogin,
    const TypeMotDePasseChiffre& AEmpreinte, TypeMethodeDeLogin AMethode) {
    // Before the first write of the credentials, so that no copy of the
    // file holding them is ever readable by others.
    APersistance->ReserverAuProprietaire();
    const RefPtr<IDOMNode> section =
        APersistance->AjouterNoeud(kSectionParametresServiceNT, 1, true);
    IDOMNode* s = section.get();
    TXMLUtils::AjouterNoeudTexte(s, kIdentServeurDonnees, UIntToStr(FIdentServeurDonnees));
    TXMLUtils::AjouterNoeudTexte(s, kIdentServeurSecondaire, UIntToStr(FIdentServeurSecondaire));
    TXMLUtils::AjouterNoeudTexte(s, kAdresseServeur, FAdresseIPServeur);
    TXMLUtils::AjouterNoeudTexte(s, kPortServeur, UIntToStr(FPortTCPServeur));
    TXMLUtils::AjouterNoeudTexte(s, kLogin, ALogin.EnHexa());
    TXMLUtils::AjouterNoeudTexte(s, kEmpreinte, AEmpreinte.EnHexa());
    TXMLUtils::AjouterNoeudTexte(s, kMethodeLogin, IntToStr(AMethode));
    return APersistance->EcrireFichier();
}

bool TParametresConnexionServiceNTClient::Enregistrer() {
    return EcrireDansPersistance(FPersistance.get(), FLogin, FEmpreinteNumerique, FMethodeLogin);
}

void TParametresConnexionServiceNTClient::Reinitialiser() {
    FLogin = LoginVide();
    FEmpreinteNumerique = EmpreinteVide();
    FMethodeLogin = ML_Standard;
    FTexteMemorise.clear();
    FIdentServeurDonnees = 0;
    FIdentServeurSecondaire = 0;
    VerifierEcritureParametresConnexion(Enregistrer());
}

bool TParametresConnexionServiceNTClient::LoginASaisir() {
    return !(NonVideEnClair(FLogin) && FMethodeLogin == ML_ServiceAuto);
}

bool TParametresConnexionServiceNTClient::EstComplet() {
    return !FAdresseIPServeur.empty() && FPortTCPServeur != 0 && NonVideEnClair(FLogin) &&
           NonVideEnClair(FEmpreinteNumerique);
}

String TParametresConnexionServiceNTClient::GetTexteMemorise(StringView AArgument1,
                                                             StringView AArgument2) {
    if (FTexteMemorise.empty() && FFournisseur)
        FTexteMemorise = FFournisseur(AArgument1, AArgument2);
    return FTexteMemorise;
}

void TParametresConnexionServiceNTClient::SetAdresseIPServeur(StringView AAdresse) {
    FAdresseIPServeur = Trim(AAdresse);
    VerifierEcritureParametresConnexion(Enregistrer());
}

void TParametresConnexionServiceNTClient::SetPortTCPServeur(std::uint16_t APort) {
    FPortTCPServeur = APort;
    VerifierEcritureParametresConnexion(Enregistrer());
}

bool TParametresConnexionServiceNTClient::SetLogin(const TypeLoginChiffre& ALogin) {
    if (FLogin.MemeValeurQue(ALogin)) return true;
    FLogin = ALogin;
    VerifierEcritureParametresConnexion(Enregistrer());
    return false;
}

bool TParametresConnexionServiceNTClient::SetEmpreinteNumerique(
    const TypeMotDePasseChiffre& AEmpreinte) {
    if (FEmpreinteNumerique.MemeValeurQue(AEmpreinte)) return true;
    FEmpreinteNumerique = AEmpreinte;
    VerifierEcritureParametresConnexion(Enregistrer());
    return false;
}

void TParametresConnexionServiceNTClient::SetMethodeLogin(TypeMethodeDeLogin AMethode) {
    if (AMethode == FMethodeLogin) return;
    FMethodeLogin = AMethode;
    VerifierEcritureParametresConnexion(Enregistrer());
}

}  // namespace vx
