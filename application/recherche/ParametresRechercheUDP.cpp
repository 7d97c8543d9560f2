#include "application/recherche/ParametresRechercheUDP.h"

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

namespace {

TypeAdresseSocket Ipv4(StringView ATexte) {
    TypeAdresseSocket r;
    if (!AdresseIp::ChaineEnIpv4(ATexte, r.Adresse))
        throw EConvertError(u"'" + String(ATexte) + u"' n'est pas une adresse IPv4 correcte");
    r.Famille = TypeAdresseSocket::kFamilleIpv4;
    return r;
}

std::uint16_t Port(StringView ATexte) {
    const std::int32_t n = StrToInt(ATexte);
    if (n < 0 || n > 0xFFFF) throw ERangeError(u"'" + String(ATexte) + u"' n'est pas un port UDP");
    return static_cast<std::uint16_t>(n);
}

}  // namespace

TypeParametresRechercheUDP ParametresRechercheUDPParDefaut() {
    return {kPortUdpServeurParDefaut, Ipv4(kGroupeMulticastParDefaut)};
}

TParametresRechercheUDP::TParametresRechercheUDP(IPersistanceParametresApplicatif* APersistance,
                                                 const TypeParametresRechercheUDP& ADefauts)
    : FPersistance(APersistance), FParametres(ADefauts), FDefauts(ADefauts) {}

void TParametresRechercheUDP::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    Charger();
}

void TParametresRechercheUDP::Charger() {
    RefPtr<IDOMNode> section;
    bool duModele = false;
    std::int32_t version = 0;
    bool reecrire = false;
    if (FPersistance->AtteindreNoeud(kSectionParametresConnexionsClient, section, duModele,
                                     version))
        LireSection(section.get(), duModele, version, reecrire);
    if (reecrire || MigrationNecessaire()) Sauver();
}

void TParametresRechercheUDP::LireSection(IDOMNode* ASection, bool ADuModele, std::int32_t,
                                          bool& AReecrire) {
    try {
        if (const auto port = ASection->SelectSingleNode(u"PORTUDPSERVEUR/text()"))
            FParametres.PortUdpServeur = Port(port->GetNodeValue());
        if (const auto groupe = ASection->SelectSingleNode(u"ADRESSEGROUPEMULTICASTV4/text()"))
            FParametres.AdresseGroupeMulticast = Ipv4(groupe->GetNodeValue());
        AReecrire = ADuModele;
    } catch (const Exception&) {
        FParametres = FDefauts;
        AReecrire = true;
    }
}

void TParametresRechercheUDP::EcrireSection(IDOMDocument*, IDOMNode* ASection) {
    if (FParametres.PortUdpServeur != 0)
        TXMLUtils::AjouterNoeudTexte(ASection, u"PORTUDPSERVEUR",
                                     UIntToStr(FParametres.PortUdpServeur));
    if (FParametres.AdresseGroupeMulticast.Famille != 0)
        TXMLUtils::AjouterNoeudTexte(
            ASection, u"ADRESSEGROUPEMULTICASTV4",
            AdresseIp::Ipv4EnChaine(FParametres.AdresseGroupeMulticast.Adresse));
}

void TParametresRechercheUDP::Sauver() {
    const RefPtr<IDOMNode> section =
        FPersistance->AjouterNoeud(kSectionParametresConnexionsClient, 1, true);
    EcrireSection(FPersistance->GetDocument().get(), section.get());
    FPersistance->EcrireFichier();
}

void TParametresRechercheUDP::SetPortUdpServeur(std::uint16_t APort) {
    if (APort == FParametres.PortUdpServeur) return;
    FParametres.PortUdpServeur = APort;
    Sauver();
}

void TParametresRechercheUDP::SetAdresseGroupeMulticast(const TypeAdresseSocket& AAdresse) {
    if (AAdresse == FParametres.AdresseGroupeMulticast) return;
    FParametres.AdresseGroupeMulticast = AAdresse;
    Sauver();
}

}  // namespace vx
