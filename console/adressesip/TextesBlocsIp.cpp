/*
 * Turns address blocks and ranges into display text by way of AdresseIp. The range functions write
 * both bounds and share one helper, which picks the sentence for one address or for two.
 */
#include "console/adressesip/TextesBlocsIp.h"

#include "foundation/text/Format.h"

namespace vx::TextesBlocsIp {

namespace {

// AFin goes unused when AUnique is true, since that sentence has a single place to fill.
String Indication(const String& ADebut, const String& AFin, bool AUnique) {
    if (AUnique) return Format(ChargerChaineRessource(TextesBlocsIp_RS_AdresseUnique_S), {ADebut});
    return Format(ChargerChaineRessource(TextesBlocsIp_RS_PlageAdresses_SS), {ADebut, AFin});
}

}  // namespace

String NomBlocIpv4(const TypeBlocIpv4& ABloc) {
    return AdresseIp::BlocIpv4EnChaine(ABloc);
}

String NomBlocIpv6(const TypeBlocIpv6& ABloc) {
    return AdresseIp::BlocIpv6EnChaine(ABloc, AdresseIp::TypeFormeIpv6::fiCompressee);
}

String IndicationPlageIpv4(const TypePlageIpv4& APlage) {
    return Indication(AdresseIp::Ipv4EnChaine(APlage.Debut), AdresseIp::Ipv4EnChaine(APlage.Fin),
                      APlage.Debut == APlage.Fin);
}

String IndicationPlageIpv6(const TypePlageIpv6& APlage) {
    using AdresseIp::TypeFormeIpv6;
    return Indication(AdresseIp::Ipv6EnChaine(APlage.Debut, TypeFormeIpv6::fiComplete),
                      AdresseIp::Ipv6EnChaine(APlage.Fin, TypeFormeIpv6::fiComplete),
                      APlage.Debut == APlage.Fin);
}

}  // namespace vx::TextesBlocsIp
