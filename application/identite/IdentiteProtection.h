#pragma once
// The identity of a server's application as its peer carries it in its
// protection document, so that a console knows, as soon as the peer is
// declared, which product, kind, version, platform and country it has
// reached:
//   <IdentiteApplication>
//     <Nom>…</Nom> <Produit>n</Produit> <Genre>n</Genre>
//     <TypeVersion><Numero>n</Numero>…</TypeVersion>
//     <Plateforme>n</Plateforme> <PaysDistribution>n</PaysDistribution>
//   </IdentiteApplication>
// Enumerations are written as their ordinal values, in decimal.

#include "application/identite/I_InformationApplication.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

inline constexpr const char16_t* kRacineIdentiteProtection = u"IdentiteApplication";

RefPtr<IDOMDocument> DocumentIdentiteApplication(IInformationApplication& AInformation);

// Nil when there is no document, or it is not an identity, or one of its
// values is missing or out of range: a peer that does not say who it is
// is no known application.
RefPtr<IInformationApplication> LireIdentiteApplication(IDOMDocument* ADocument);

}  // namespace vx
