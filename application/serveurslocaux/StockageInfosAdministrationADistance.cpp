#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

namespace {

// "address/bits" into its block's range; False when either part does not read.
bool LireBloc(StringView ATexte, TypePlagesIp& APlages) {
    const std::size_t barre = ATexte.find(u'/');
    if (barre == StringView::npos) return false;
    const StringView adresse = ATexte.substr(0, barre);
    const String bits(ATexte.substr(barre + 1));
    std::int32_t nombre = -1;
    if (!TryStrToInt(bits, nombre) || nombre < 0) return false;
    TypeIpv4 v4{};
    if (AdresseIp::ChaineEnIpv4(adresse, v4)) {
        if (nombre > 32) return false;
        const TypeBlocIpv4 bloc = AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(v4), nombre);
        AdresseIp::AjouterPlageIpv4(APlages.PlagesIpv4, bloc.Plage);
        return true;
    }
    TypeIpv6 v6{};
    if (!AdresseIp::ChaineEnIpv6(adresse, v6) || nombre > 128) return false;
    AdresseIp::AjouterPlageIpv6(APlages.PlagesIpv6, AdresseIp::BlocIpv6(v6, nombre).Plage);
    return true;
}

}  // namespace

void TStockageInfosAdministrationADistance::Ecrire(IPersistanceParametresApplicatif* APersistance,
                                                   StringView ANom, StringView ADescription,
                                                   bool ATcpActif, StringView AAdresseEcoute,
                                                   std::uint16_t APortTcp,
                                                   const TypePlagesIp& APlagesIpAutorisees) {
    const RefPtr<IDOMNode> section =
        APersistance->AjouterNoeud(kSectionAdministrationADistance, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), u"NOM", String(ANom));
    TXMLUtils::AjouterNoeudTexte(section.get(), u"DESCRIPTIF", String(ADescription));
    if (ATcpActif) {
        TXMLUtils::AjouterNoeudTexte(section.get(), u"TCPACTIF", u"true");
        TXMLUtils::AjouterNoeudTexte(section.get(), u"ADRESSEECOUTE", String(AAdresseEcoute));
        TXMLUtils::AjouterNoeudTexte(section.get(), u"PORTTCP", UIntToStr(APortTcp));
    }
    const TypeBlocsIp blocs = AdresseIp::PlagesIpEnBlocs(APlagesIpAutorisees);
    for (const TypeBlocIpv4& b : blocs.BlocsIpv4)
        TXMLUtils::AjouterNoeudTexte(section.get(), u"ADRESSESAUTORISEES",
                                     AdresseIp::BlocIpv4EnChaine(b));
    for (const TypeBlocIpv6& b : blocs.BlocsIpv6)
        TXMLUtils::AjouterNoeudTexte(
            section.get(), u"ADRESSESAUTORISEES",
            AdresseIp::BlocIpv6EnChaine(b, AdresseIp::TypeFormeIpv6::fiCompressee));
}

bool TStockageInfosAdministrationADistance::Lire(IPersistanceParametresApplicatif* APersistance,
                                                 TypeInfosAdministrationADistance& AInfos) {
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    if (!APersistance->AtteindreNoeud(kSectionAdministrationADistance, section, modele, version))
        return false;
    TypeInfosAdministrationADistance infos;
    infos.Nom = TXMLUtils::ValeurTexte(section.get(), u"NOM", u"");
    infos.Descriptif = TXMLUtils::ValeurTexte(section.get(), u"DESCRIPTIF", u"");
    infos.TcpActif = TXMLUtils::ValeurTexte(section.get(), u"TCPACTIF", u"") == u"true";
    if (infos.TcpActif) {
        infos.AdresseEcoute = TXMLUtils::ValeurTexte(section.get(), u"ADRESSEECOUTE", u"");
        const std::int32_t port = TXMLUtils::ValeurInt(section.get(), u"PORTTCP", 0);
        if (port > 0 && port <= 65535) infos.PortTcp = static_cast<std::uint16_t>(port);
    }
    for (const RefPtr<IDOMNode>& n : section->SelectNodes(u"ADRESSESAUTORISEES"))
        LireBloc(TXMLUtils::ValeurTexte(n.get(), u"", u""), infos.PlagesIpAutorisees);
    AInfos = std::move(infos);
    return true;
}

}  // namespace vx
