#pragma once
// Links to the maker's web site: one redirect address whose query names
// the product, page, version, distribution country and language; and the
// support web service of each country.
//
// The site's address is a setting whose default is the project's
// (DefinirSiteVelmont); every link is built on it.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

// The interface's language code, used by the download link.
VX_RESOURCESTRING(LiensVelmont_RS_CodeLangue, u"fr");

inline constexpr const char16_t* kSiteVelmontParDefaut = u"https://www.velmont.example/";
inline constexpr const char16_t* kServiceInterventionParDefaut =
    u"https://services.velmont.example/";

// The site's address, with a trailing "/"; an empty value restores the default.
String SiteVelmont();
void DefinirSiteVelmont(StringView AAdresse);
// The support web services' base address, with a trailing "/".
String ServiceInterventionVelmont();
void DefinirServiceInterventionVelmont(StringView AAdresse);

// The product's code in links ("ov"...); "inconnu" for a product without one.
String GetCodeProduitLien(TypeProduitVelmont AProduit);

// <site>redirect.php?produit=..&page=..&version=..&distrib=..&lg=..
// followed by &flag=.. when AFlag is not empty. The query values are
// percent-encoded.
String GetLienRedirection(TypeProduitVelmont AProduit, const TypeVersion& AVersion,
                          TypePaysDistribution APays, StringView APage, StringView ALangue,
                          StringView AFlag);
// With the identity's product, its version cut or padded to 4 numbers and
// its country.
String GetLienRedirectionApplication(IInformationApplication* AInformation, StringView APage,
                                     StringView ALangue, StringView AFlag);
String GetLienTelechargementMaj(IInformationApplication* AInformation, StringView AFlag);
String GetLienAideFaqMotDePasse(IInformationApplication* AInformation, StringView ALangue,
                                StringView AFlag);

// The support intervention web service of a country; empty where there is none.
String GetUrlServiceInterventionSav(TypePaysDistribution APays);

}  // namespace vx
