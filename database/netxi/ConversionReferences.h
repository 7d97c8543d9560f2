#pragma once
// The reference conversions of the persistent tables. A reference is held
// in memory as the article number of its destination and stored in a file
// as the destination's Ident. Bad data never raises: a reference that
// cannot be converted gives 0 and a cause in the article's result. The
// result becomes one error the first time (headed by the failing
// conversion's text) and every later failure of the same article adds its
// cause to that error, so that the causes follow the order of the
// conversions.
//
//   reading  "Erreur conversion désérialisation <table read>"
//            cause "Article inexistant <destination> - IDENT = <ident>"
//                  or "Table inexistante - IDENT = <ident>"
//   writing  "Erreur conversion sérialisation <table written>"
//            cause "Article inexistant <destination> - Numero = <number>"
// A missing table read or written is named "Table obsolète et supprimée".

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

VX_RESOURCESTRING(ConversionReferences_RS_ErreurConversionDeserialisation_S,
                  u"Erreur conversion désérialisation %s");
VX_RESOURCESTRING(ConversionReferences_RS_ErreurConversionSerialisation_S,
                  u"Erreur conversion sérialisation %s");
VX_RESOURCESTRING(ConversionReferences_RS_TableObsolete, u"Table obsolète et supprimée");
VX_RESOURCESTRING(ConversionReferences_RS_ArticleInexistant_S, u"Article inexistant %s");
VX_RESOURCESTRING(ConversionReferences_RS_TableInexistante, u"Table inexistante");
VX_RESOURCESTRING(ConversionReferences_RS_CauseIdent_SD, u"%s - IDENT = %d");
VX_RESOURCESTRING(ConversionReferences_RS_CauseNumero_SD, u"%s - Numero = %d");

// The number of the article of ADestination whose Ident is AIdent. An
// ident of 0 gives 0 without error when the reference is not required.
// Otherwise a failure (ident 0, no such article, no destination table)
// gives ADefaut when a default is allowed, else 0 and the cause in
// AResultat.
std::uint32_t ConvertirIdentEnNumeroArticle(TXiClientServeur_* ADestination, std::uint32_t AIdent,
                                            bool ARequis, TXiClientServeur_* ATableLue,
                                            RefPtr<IResultat>& AResultat,
                                            bool ADefautAutorise = false,
                                            std::uint32_t ADefaut = 0);

// The Ident of article ANumero of ADestination, by the same rules.
std::uint32_t ConvertirNumeroArticleEnIdent(TXiClientServeur_* ADestination, std::uint32_t ANumero,
                                            bool ARequis, TXiClientServeur_* ATableEcrite,
                                            RefPtr<IResultat>& AResultat,
                                            bool ADefautAutorise = false,
                                            std::uint32_t ADefaut = 0);

}  // namespace vx
