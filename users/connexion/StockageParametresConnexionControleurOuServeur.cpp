#include "users/connexion/StockageParametresConnexionControleurOuServeur.h"

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"
#include "users/connexion/EcritureParametresConnexion.h"

namespace vx {

namespace {

constexpr const char16_t* kConnexionDirecte = u"CONNEXIONDIRECTEAUSERVEUR";
constexpr const char16_t* kAdresseControleur = u"ADRESSEIPCONTROLEUR";
constexpr const char16_t* kPortControleur = u"PORTCONTROLEUR";
constexpr const char16_t* kAdresseServeur = u"ADRESSEIPSERVEUR";
constexpr const char16_t* kPortServeur = u"PORTTCPSERVEUR";

// This store's own reading of its Boolean, kept apart from the other
// stores' readers on purpose: they differ. Absent means True; otherwise
// only the exact text "true" does ("True" is False).
bool LireConnexionDirecte(IDOMNode* ASection) {
    const RefPtr<IDOMNode> element = ASection->SelectSingleNode(kConnexionDirecte);
    if (!element) return true;
    return TXMLUtils::ValeurTexte(element.get(), {}, {}) == u"true";
}

// 0 for a missing element and for a text that is not a port.
std::uint16_t LirePort(IDOMNode* ASection, const String& AElement) {
    const std::int32_t port = TXMLUtils::ValeurInt(ASection, AElement, 0);
    return port >= 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : 0;
}

}  // namespace

TypeParametresConnexionControleurOuServeur ParametresConnexionControleurOuServeurParDefaut() {
    TypeParametresConnexionControleurOuServeur r;
    r.ConnexionDirecteAuServeur = true;
    r.PortTCPControleur = kPortTcpControleurParDefaut;
    r.PortTCPServeur = kPortTcpServeurParDefaut;
    return r;
}

TStockageParametresConnexionControleurOuServeur::TStockageParametresConnexionControleurOuServeur(
    IPersistanceParametresApplicatif* APersistanceApplicatif,
    const TypeParametresConnexionControleurOuServeur& AParametresDefaut)
    : FPersistanceApplicatif(APersistanceApplicatif), FParametresDefaut(AParametresDefaut) {
    Lire();
}

void TStockageParametresConnexionControleurOuServeur::Initialiser() {
    FParametres = FParametresDefaut;
    Enregistrer();
}

void TStockageParametresConnexionControleurOuServeur::Lire() {
    RefPtr<IDOMNode> section;
    bool duModele = false;
    std::int32_t version = 0;
    if (!FPersistanceApplicatif->AtteindreNoeud(kSectionParametresConnexionControleurOuServeur,
                                                section, duModele, version)) {
        Initialiser();
        return;
    }
    TypeParametresConnexionControleurOuServeur lu;
    lu.ConnexionDirecteAuServeur = LireConnexionDirecte(section.get());
    lu.AdresseIPControleur = TXMLUtils::ValeurTexte(section.get(), kAdresseControleur, {});
    lu.PortTCPControleur = LirePort(section.get(), kPortControleur);
    lu.AdresseIPServeur = TXMLUtils::ValeurTexte(section.get(), kAdresseServeur, {});
    lu.PortTCPServeur = LirePort(section.get(), kPortServeur);
    FParametres = std::move(lu);
}

void TStockageParametresConnexionControleurOuServeur::SetConnexionDirecteAuServeur(bool AValeur) {
    FParametres.ConnexionDirecteAuServeur = AValeur;
    VerifierEcritureParametresConnexion(Enregistrer());
}

void TStockageParametresConnexionControleurOuServeur::SetAdresseIPControleur(
    const String& AValeur) {
    FParametres.AdresseIPControleur = AValeur;
    VerifierEcritureParametresConnexion(Enregistrer());
}

void TStockageParametresConnexionControleurOuServeur::SetPortTCPControleur(std::uint16_t AValeur) {
    FParametres.PortTCPControleur = AValeur;
    VerifierEcritureParametresConnexion(Enregistrer());
}

void TStockageParametresConnexionControleurOuServeur::SetAdresseIPServeur(const String& AValeur) {
    FParametres.AdresseIPServeur = AValeur;
    VerifierEcritureParametresConnexion(Enregistrer());
}

void TStockageParametresConnexionControleurOuServeur::SetPortTCPServeur(std::uint16_t AValeur) {
    FParametres.PortTCPServeur = AValeur;
    VerifierEcritureParametresConnexion(Enregistrer());
}

bool TStockageParametresConnexionControleurOuServeur::EcrireDansPersistance(
    IPersistanceParametresApplicatif* APersistance) {
    const RefPtr<IDOMNode> section =
        APersistance->AjouterNoeud(kSectionParametresConnexionControleurOuServeur, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), kConnexionDirecte,
                                 FParametres.ConnexionDirecteAuServeur ? u"true" : u"false");
    TXMLUtils::AjouterNoeudTexte(section.get(), kAdresseControleur,
                                 FParametres.AdresseIPControleur);
    TXMLUtils::AjouterNoeudTexte(section.get(), kPortControleur,
                                 UIntToStr(FParametres.PortTCPControleur));
    TXMLUtils::AjouterNoeudTexte(section.get(), kAdresseServeur, FParametres.AdresseIPServeur);
    TXMLUtils::AjouterNoeudTexte(section.get(), kPortServeur,
                                 UIntToStr(FParametres.PortTCPServeur));
    return APersistance->EcrireFichier();
}

bool TStockageParametresConnexionControleurOuServeur::Enregistrer() {
    return EcrireDansPersistance(FPersistanceApplicatif.get());
}

}  // namespace vx
