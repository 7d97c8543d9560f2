#pragma once
// The application's identity object, the version years of the maker's
// products, and the comparison of two identities.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(InformationApplication_RS_Monoposte, u"Monoposte");
VX_RESOURCESTRING(InformationApplication_RS_Client, u"Client");
VX_RESOURCESTRING(InformationApplication_RS_Serveur, u"Serveur");
VX_RESOURCESTRING(InformationApplication_RS_Relais, u"Relais");
VX_RESOURCESTRING(InformationApplication_RS_Controleur, u"Contrôleur");
VX_RESOURCESTRING(InformationApplication_RS_ServiceWeb, u"Service web");
VX_RESOURCESTRING(InformationApplication_RS_AdministrationServeur, u"Administration Serveur");
VX_RESOURCESTRING(InformationApplication_RS_AdministrationRelais, u"Administration Relais");
VX_RESOURCESTRING(InformationApplication_RS_Administration_SS, u"Administration %s%s");
VX_RESOURCESTRING(InformationApplication_RS_AdministrationControleur, u"Administration Contrôleur");
VX_RESOURCESTRING(InformationApplication_RS_AdministrationEspace_SS, u"Administration %s %s");
VX_RESOURCESTRING(InformationApplication_RS_Application, u"Application");
VX_RESOURCESTRING(InformationApplication_RS_Surveillant, u"Surveillant");

// The registry key (user's store) of the deployment environment; the value
// is named by the executable's full path.
inline constexpr const char16_t* kClefEnvironnementDeploiement =
    u"\\Software\\Velmont\\EnvironnementDeploiement";
inline constexpr const char* kVariableEnvironnementDeploiement = "VX_ENVIRONNEMENT";

// The version year of major number AMajeure for a product (a version
// number of the products numbered by year is the year itself).
std::uint32_t AnneeVersion(TypeProduitVelmont AProduit, std::uint32_t AMajeure);
// The display label of a product name for a kind ("Administration
// ORVANNE.net" for ORVANNE and GAI_AdminServeurHttp).
String LibelleGenre(StringView ANomProduit, TypeGenreApplicationVelmont AGenre);
// "32bit" or "64bit".
String TextePlateforme(TypePlateforme APlateforme);
// The environment's position among "production", "staging",
// "development" (letter case ignored); 0 when none matches.
TypeEnvironnementDeploiement EnvironnementDepuisTexte(StringView ATexte);

class TInformationApplication : public Implements<TObjetInterfacable, IInformationApplication> {
public:
    TInformationApplication(StringView ANom, TypeProduitVelmont AProduit,
                            TypeGenreApplicationVelmont AGenre, const TypeVersion& AVersion,
                            TypePlateforme APlateforme, TypePaysDistribution APays,
                            TypeSourceEnvironnement ASourceEnvironnement);
    // The version and platform of the running executable.
    TInformationApplication(StringView ANom, TypeProduitVelmont AProduit,
                            TypeGenreApplicationVelmont AGenre, TypePaysDistribution APays,
                            TypeSourceEnvironnement ASourceEnvironnement);

    TypeVersion GetVersion() override { return FVersion; }
    String GetNomProduit() override { return FNomProduit; }
    String GetLibelle() override { return FLibelle; }
    String GetNomEtAnnee() override { return FNomEtAnnee; }
    String GetNom() override { return FNom; }
    String GetCodeGenre() override { return FCodeGenre; }
    TypePaysDistribution GetPaysDistribution() override { return FPaysDistribution; }
    String GetTexteAnnee() override { return FTexteAnnee; }
    TypeProduitVelmont GetProduit() override { return FProduit; }
    TypePlateforme GetPlateforme() override { return FPlateforme; }
    TypeGenreApplicationVelmont GetGenre() override { return FGenre; }
    bool GetInstallationIncorrecte() override { return FInstallationIncorrecte; }
    TypeEnvironnementDeploiement GetEnvironnement() override { return FEnvironnement; }
    // With the registry as source, also written there (the key created
    // when missing); a key that cannot be written raises its error.
    void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) override;
    String GetLibelleVersion(std::uint32_t ANombreNumeros, std::uint8_t AOptions) override;
    String GetLibelleDeVersion(const TypeVersion& AVersion, std::uint32_t ANombreNumeros,
                               std::uint8_t AOptions) override;
    String GetLibelleProduitVersion(const TypeVersion& AVersion, std::uint32_t ANombreNumeros,
                                    std::uint8_t AOptions, TypeProduitVelmont AProduit,
                                    TypeGenreApplicationVelmont AGenre) override;
    std::uint32_t GetAnneePlus(TypeProduitVelmont AProduit, std::uint32_t AMajeure,
                               std::uint32_t AAjout) override;
    std::uint32_t GetAnneeVersion(std::uint32_t AMajeure) override;
    String GetTexteAnneeVersion(std::uint32_t AMajeure) override;
    bool GetEnvironnementModifiable() override { return FModeEnvironnement != 0; }

protected:
    void SetInstallationIncorrecte(bool AValeur) { FInstallationIncorrecte = AValeur; }

private:
    void ChargerEnvironnement();

    String FNom;
    TypeProduitVelmont FProduit;
    TypeGenreApplicationVelmont FGenre;
    TypeVersion FVersion;
    TypePlateforme FPlateforme;
    TypePaysDistribution FPaysDistribution;
    TypeEnvironnementDeploiement FEnvironnement = 0;
    TypeSourceEnvironnement FModeEnvironnement;
    String FTexteAnnee;
    String FNomProduit;
    String FLibelle;
    String FNomEtAnnee;
    String FCodeGenre;
    bool FInstallationIncorrecte = false;
};

// Same name (exactly), product, kind and country, and versions equal once
// both are cut or padded to ANombreNumeros numbers.
bool EstMemeApplication(IInformationApplication* A, IInformationApplication* B, int ANombreNumeros);

}  // namespace vx
