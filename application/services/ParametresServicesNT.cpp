#include "application/services/ParametresServicesNT.h"

#include "foundation/text/Format.h"
#include "foundation/values/Mathematique.h"

namespace vx {

namespace {

String Crc(StringView ANomServeur) {
    return Format(u"%x", {TMethodesMathematique::Crc32_Old(ANomServeur)});
}

TypeVersion DeuxNumeros(IInformationApplication* AInformation) {
    return TypeVersion(AInformation->GetVersion(), 2);
}

const String& NomServeurVerifie(const String& ANomServeur) {
    if (ANomServeur.find_first_of(u"\"\\") != String::npos)
        throw Exception(ChargerChaineRessource(ParametresServicesNT_RS_NomServeurIncorrect_S),
                        {ANomServeur});
    return ANomServeur;
}

}  // namespace

String IdentifiantServiceMultiServeur(StringView APrefixe, const TypeVersion& AVersion,
                                      StringView ANomServeur) {
    const TypeVersion v(AVersion, 2);
    return Format(u"%s%d%dService%s", {APrefixe, v.Numeros()[0], v.Numeros()[1], Crc(ANomServeur)});
}

String ParametresServiceMultiServeur(StringView ANomServeur) {
    return Format(u" -Serveur \"%s\"", {ANomServeur});
}

TParametresServiceNT::TParametresServiceNT(IOffuscateur* AOffuscateur, String AIdentifiant,
                                           String ADescription, String AExecutable,
                                           String AParametres, std::vector<String> ADependances,
                                           TypeLoginChiffre ALogin,
                                           TypeMotDePasseChiffre AMotDePasse)
    : FOffuscateur(AOffuscateur),
      FIdentifiant(std::move(AIdentifiant)),
      FDescription(std::move(ADescription)),
      FExecutable(std::move(AExecutable)),
      FParametres(std::move(AParametres)),
      FDependances(std::move(ADependances)),
      FLogin(std::move(ALogin)),
      FMotDePasse(std::move(AMotDePasse)) {}

void TParametresServiceNT::Offusquer(Octets& ADonnees) {
    if (FOffuscateur) FOffuscateur->Offusquer(ADonnees);
}

TParametresServiceNTStd::TParametresServiceNTStd(IOffuscateur* AOffuscateur, String AIdentifiant,
                                                 String ATitre, String ADescription,
                                                 String AExecutable, String AParametres,
                                                 std::vector<String> ADependances,
                                                 TypeLoginChiffre ALogin,
                                                 TypeMotDePasseChiffre AMotDePasse)
    : TParametresServiceNT(AOffuscateur, std::move(AIdentifiant), std::move(ADescription),
                           std::move(AExecutable), std::move(AParametres), std::move(ADependances),
                           std::move(ALogin), std::move(AMotDePasse)),
      FTitre(std::move(ATitre)) {}

TParametresServiceNTStd::TParametresServiceNTStd(String AIdentifiant)
    : TParametresServiceNTStd(nullptr, std::move(AIdentifiant), {}, {}, {}, {}, {}, {}, {}) {}

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    IInformationApplication* AInformation, IOffuscateur* AOffuscateur, String ANomServeur,
    StringView APrefixeIdentifiant, String APrefixeTitre, String ADescription, String AExecutable,
    std::vector<String> ADependances, TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse)
    : TParametresServiceNT(
          AOffuscateur,
          IdentifiantServiceMultiServeur(APrefixeIdentifiant, AInformation->GetVersion(),
                                         NomServeurVerifie(ANomServeur)),
          std::move(ADescription), std::move(AExecutable),
          ParametresServiceMultiServeur(ANomServeur), std::move(ADependances), std::move(ALogin),
          std::move(AMotDePasse)),
      FInformation(AInformation),
      FNomServeur(std::move(ANomServeur)),
      FPrefixeTitre(std::move(APrefixeTitre)) {}

String TParametresServicesNTMultiServeur::GetTitre() {
    const TypeVersion v = DeuxNumeros(FInformation.get());
    return Format(u"%s %d%d %s (%s)", {FPrefixeTitre, v.Numeros()[0], v.Numeros()[1],
                                       GetLibelleServeur(), Crc(FNomServeur)});
}

String ConstruireNomTubeSignalement(StringView ANomApplication, StringView ACodeGenre,
                                    StringView ACodePays, const TypeVersion& AVersion) {
    const TypeVersion v(AVersion, 4);
    return Format(u"\\\\.\\pipe\\Velmont\\%s\\%s\\%s\\%d.%d.%d.%d",
                  {ANomApplication, ACodeGenre, ACodePays, v.Numeros()[0], v.Numeros()[1],
                   v.Numeros()[2], v.Numeros()[3]});
}

String NomTubeSignalementApplication(IInformationApplication* AInformation) {
    return ConstruireNomTubeSignalement(
        AInformation->GetNom(), AInformation->GetCodeGenre(),
        Type_PaysDistribution::CodePays(AInformation->GetPaysDistribution()),
        AInformation->GetVersion());
}

}  // namespace vx
