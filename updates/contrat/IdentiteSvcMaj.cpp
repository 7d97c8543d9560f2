#include "updates/contrat/IdentiteSvcMaj.h"

#include <array>

#include "foundation/values/Type_ProduitVelmont.h"

namespace vx {

namespace {

// The words the service knows the kinds by, in the enumeration's order.
constexpr std::array<StringView, GAI_ClientEchangeData + 1> kComposants = {
    u"monoposte",   u"client",     u"serveur",         u"relais",
    u"net",         u"controleur", u"serviceweb",      u"adminserveur",
    u"adminrelais", u"adminnet",   u"admincontroleur", u"adminserviceweb",
    u"lumeris",     u"",           u"surveillant",     u"admindata",
    u"data",
};

constexpr std::array<TypePlateforme, 4> kPlateformes = {
    TypePlateforme::win32, TypePlateforme::win64, TypePlateforme::osx64, TypePlateforme::linux64};

}  // namespace

StringView SuffixePlateformeSvcMaj(TypePlateforme APlateforme) {
    switch (APlateforme) {
        case TypePlateforme::win32:
            return u"";
        case TypePlateforme::win64:
            return u"_win64";
        case TypePlateforme::osx64:
            return u"_osx64";
        case TypePlateforme::linux64:
            return u"_linux64";
    }
    return u"";
}

String IdentifiantProduitSvcMaj(TypeProduitVelmont AProduit, TypePlateforme APlateforme) {
    return String(Type_ProduitVelmont::CodeProduit(AProduit)) +
           String(SuffixePlateformeSvcMaj(APlateforme));
}

std::vector<String> IdentifiantsProduitSvcMaj(TypeProduitVelmont AProduit) {
    std::vector<String> identifiants;
    for (TypePlateforme plateforme : kPlateformes)
        identifiants.push_back(IdentifiantProduitSvcMaj(AProduit, plateforme));
    return identifiants;
}

StringView ComposantSvcMaj(TypeGenreApplicationVelmont AGenre) {
    const auto indice = static_cast<std::size_t>(AGenre);
    return indice < kComposants.size() ? kComposants[indice] : StringView();
}

TypeVersionV1 VersionV1(const TypeVersion& AVersion) {
    const Octets octets = static_cast<Octets>(AVersion);
    return TypeVersionV1(octets.begin(), octets.end());
}

TypeVersion VersionDepuisV1(const TypeVersionV1& AOctets) {
    return TypeVersion::DepuisOctets(Octets(AOctets.begin(), AOctets.end()));
}

TypeNumerosVersionSvcMaj NumerosVersionSvcMaj(const TypeVersion& AVersion) {
    return AVersion.Numeros();
}

TypeVersion VersionDepuisNumeros(const TypeNumerosVersionSvcMaj& ANumeros) {
    return TypeVersion(ANumeros);
}

}  // namespace vx
