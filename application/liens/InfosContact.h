#pragma once
// The contact details shown to the user (about box, support, code
// requests): the maker's, or the local distributor's, by the distribution
// country. The addresses are data of the build, kept in one table
// (InfosContact.cpp).

#include <array>

#include "application/identite/I_InformationApplication.h"

namespace vx {

inline constexpr std::size_t kNombreProduitsVelmont = 17;

struct TypeInfosVelmont {
    String Nom;
    String Adresse1;
    String Adresse2;
    String SiteWEB;
    String Telephone;
    String Fax;
    String FaxCode;
    // By TypeProduitVelmont value: the support address, the address codes
    // are asked from.
    std::array<String, kNombreProduitsVelmont> AdresseMailSAV;
    std::array<String, kNombreProduitsVelmont> AdresseMailCode;
    String SiteWEBML;
    String UrlAssistance;
    String UrlServiceWebRGPD;
};

TypeInfosVelmont GetInfosContact(TypePaysDistribution APays);
TypeInfosVelmont GetInfosContact(IInformationApplication* AInformation);

}  // namespace vx
