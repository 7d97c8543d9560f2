#include "application/identite/InformationApplicationCommune.h"

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Normalisation.h"
#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

namespace {

// A settings file of a few bytes; anything larger is not one.
constexpr std::int64_t kTailleMaxDistribution = 4096;

String NomSansExtension(StringView AChemin) {
    String nom(AChemin.substr(AChemin.rfind(u'/') + 1));
    const std::size_t point = nom.rfind(u'.');
    if (point != String::npos && point > 0) nom.resize(point);
    return nom;
}

}  // namespace

String FichierDistribution() {
    return VXPath::DossierBin(true) + NomSansExtension(TLigneDeCommande::ParamStr(0)) + u".distrib";
}

TypePaysDistribution LirePaysDistribution(StringView AFichier, TypePaysDistribution ADefaut,
                                          bool& AIncorrect) {
    AIncorrect = true;
    String texte;
    try {
        TFileStream f{String(AFichier), fmOpenRead | fmShareDenyWrite};
        const std::int64_t taille = f.GetSize();
        if (taille > kTailleMaxDistribution) return ADefaut;
        std::string octets(static_cast<std::size_t>(taille), '\0');
        f.ReadBuffer(octets.data(), taille);
        if (octets.rfind("\xEF\xBB\xBF", 0) == 0) octets.erase(0, 3);
        texte = MajusculesInvariantes(Trim(Utf8VersUtf16(octets)));
    } catch (const Exception&) {
        return ADefaut;
    }
    const PTypeInfo type = DescriptionType<TypePaysDistribution>::Get();
    for (int p = FRANCE; p <= USA; ++p) {
        if (texte == u"PAYSDISTRIBUTION=" + NomValeurEnumeration(type, p)) {
            AIncorrect = false;
            return static_cast<TypePaysDistribution>(p);
        }
    }
    return ADefaut;
}

TInformationApplicationCommuneVelmont::Pays TInformationApplicationCommuneVelmont::ChoisirPays(
    bool ALirePays, TypePaysDistribution ADefaut, StringView AFichier) {
    if (!ALirePays) return {ADefaut, false};
    bool incorrect = false;
    const TypePaysDistribution pays = LirePaysDistribution(AFichier, ADefaut, incorrect);
    return {pays, incorrect};
}

TInformationApplicationCommuneVelmont::TInformationApplicationCommuneVelmont(
    TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre, Pays APays,
    TypeSourceEnvironnement ASource, const TypeVersion& AVersion, TypePlateforme APlateforme)
    : TInformationApplication(Type_ProduitVelmont::CodeProduit(AProduit), AProduit, AGenre,
                              AVersion, APlateforme, APays.Valeur, ASource) {
    SetInstallationIncorrecte(APays.Incorrect);
}

TInformationApplicationCommuneVelmont::TInformationApplicationCommuneVelmont(
    TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre, bool ALirePays,
    TypePaysDistribution APaysDefaut, TypeSourceEnvironnement ASourceEnvironnement)
    : TInformationApplicationCommuneVelmont(AProduit, AGenre, ALirePays, APaysDefaut,
                                            ASourceEnvironnement, FichierDistribution(),
                                            InfosVersionExecutable::VersionExecutable(),
                                            InfosVersionExecutable::PlateformeExecutable()) {}

TInformationApplicationCommuneVelmont::TInformationApplicationCommuneVelmont(
    TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre, bool ALirePays,
    TypePaysDistribution APaysDefaut, TypeSourceEnvironnement ASourceEnvironnement,
    StringView AFichierDistribution, const TypeVersion& AVersion, TypePlateforme APlateforme)
    : TInformationApplicationCommuneVelmont(
          AProduit, AGenre, ChoisirPays(ALirePays, APaysDefaut, AFichierDistribution),
          ASourceEnvironnement, AVersion, APlateforme) {}

}  // namespace vx
