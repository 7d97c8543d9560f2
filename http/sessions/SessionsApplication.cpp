#include "http/sessions/SessionsApplication.h"

#include "foundation/systeme/InfoOS.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

namespace {

TypePlateformeUserAgent Plateforme(TypePlateforme APlateforme) {
    switch (APlateforme) {
        case TypePlateforme::win32:
            return TypePlateformeUserAgent::win32;
        case TypePlateforme::win64:
            return TypePlateformeUserAgent::win64;
        case TypePlateforme::osx64:
            return TypePlateformeUserAgent::osx64;
        case TypePlateforme::linux64:
            break;
    }
    return TypePlateformeUserAgent::linux64;
}

}  // namespace

String UserAgentApplication(IInformationApplication& AInformation, bool AAvecNomMachine) {
    TypeDonneesUserAgent d;
    d.NomApplication = AInformation.GetNom();
    d.CodeGenreApplication = AInformation.GetCodeGenre();
    d.Version = AInformation.GetVersion().EnChaine(u".");
    d.Plateforme = Plateforme(AInformation.GetPlateforme());
    d.CodePays = String(Type_PaysDistribution::CodePays(AInformation.GetPaysDistribution()));
    d.InfoOS = InfoOS();
    if (AAvecNomMachine) d.NomCompletMachine = UtilitairesIpHlpApi::GetNomCompletMachine();
    return ConstruireUserAgent(d);
}

String DossierConfigClientsHttp(IDossierSpecial& ADossierSpecial) {
    // One folder for every program of the product, whatever its kind or
    // version: they all share the one configuration file.
    return ADossierSpecial.GetDossierNomme(u"Commun", kBaseDonneesCommunes, NDS_Produit,
                                           kDossierCreer, {});
}

RefPtr<ISessionsClientsHttp> CreerSessionsPourApplication(IInformationApplication& AInformation,
                                                          IDossierSpecial& ADossierSpecial,
                                                          bool AAvecNomMachine) {
    return RefPtr<ISessionsClientsHttp>(
        Creer<TSessionsClientsHttp>(DossierConfigClientsHttp(ADossierSpecial),
                                    UserAgentApplication(AInformation, AAvecNomMachine)));
}

}  // namespace vx
