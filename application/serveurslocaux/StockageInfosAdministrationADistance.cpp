#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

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

}  // namespace vx
