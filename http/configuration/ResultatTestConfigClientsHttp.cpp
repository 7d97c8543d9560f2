#include "http/configuration/ResultatTestConfigClientsHttp.h"

#include "foundation/text/ChainesBase.h"

namespace vx {

namespace {

bool AtteintSonServeur(const TypeResultatTestConfigClientsHttp& AResultat) {
    return AResultat.Etat == etcErreurServeur || AResultat.Etat == etcSucces;
}

bool CommenceParSansCasse(StringView ATexte, StringView APrefixe) {
    return ATexte.size() >= APrefixe.size() &&
           SameText(ATexte.substr(0, APrefixe.size()), APrefixe);
}

}  // namespace

TypeTabStrEtatsTestsConfigClientsHttp GetTabStrEtatsTestsConfigClientsHttp() {
    return {ChargerChaineRessource(Type_ResultatTestConfigClientsHttp_RS_ErreurComm),
            ChargerChaineRessource(Type_ResultatTestConfigClientsHttp_RS_AuthProxyNecessaire),
            ChargerChaineRessource(Type_ResultatTestConfigClientsHttp_RS_ErreurServeur),
            ChargerChaineRessource(Type_ResultatTestConfigClientsHttp_RS_Succes)};
}

TypeTabResultatsTestsConfigClientsHttp DupliquerTabResultatsTestsConfigClientsHttp(
    const TypeTabResultatsTestsConfigClientsHttp& ATabResultats) {
    TypeTabResultatsTestsConfigClientsHttp r;
    r.reserve(ATabResultats.size());
    for (const auto& resultat : ATabResultats) r.push_back(resultat.Dupliquer());
    return r;
}

bool TryGetResultatTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab,
                                         StringView AUrlTest,
                                         TypeResultatTestConfigClientsHttp& AResultat) {
    for (const auto& resultat : ATab)
        if (SameText(resultat.UrlTest, AUrlTest)) {
            AResultat = resultat.Dupliquer();
            return true;
        }
    AResultat = {};
    return false;
}

bool AvecEchecTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab) {
    for (const auto& resultat : ATab)
        if (!AtteintSonServeur(resultat)) return true;
    return false;
}

bool AccesInternetTestConfigClientsHttp(const TypeTabResultatsTestsConfigClientsHttp& ATab,
                                        bool AHttp, bool AHttps) {
    bool http = !AHttp;
    bool https = !AHttps;
    for (const auto& resultat : ATab) {
        if (!AtteintSonServeur(resultat)) continue;
        if (CommenceParSansCasse(resultat.UrlTest, u"http://")) http = true;
        if (CommenceParSansCasse(resultat.UrlTest, u"https://")) https = true;
    }
    return http && https;
}

}  // namespace vx
