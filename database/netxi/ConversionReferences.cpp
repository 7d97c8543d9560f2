#include "database/netxi/ConversionReferences.h"

#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

namespace {

String NomTable(const TXiClientServeur_* ATable) {
    return ATable ? ATable->ClassName()
                  : String(ChargerChaineRessource(ConversionReferences_RS_TableObsolete));
}

String TexteDestination(const TXiClientServeur_* ADestination) {
    if (!ADestination) return ChargerChaineRessource(ConversionReferences_RS_TableInexistante);
    return Format(ChargerChaineRessource(ConversionReferences_RS_ArticleInexistant_S),
                  {ADestination->ClassName()});
}

void AjouterCause(RefPtr<IResultat>& AResultat, const ChaineRessource& ATitre,
                  const TXiClientServeur_* ATable, const ChaineRessource& ACause,
                  const TXiClientServeur_* ADestination, std::uint32_t AValeur) {
    const String cause =
        Format(ChargerChaineRessource(ACause),
               {TexteDestination(ADestination), static_cast<std::int64_t>(AValeur)});
    RefPtr<IResultat> erreur(Creer<TErreur>(cause));
    AccumulerErreurResultat(erreur.get(), AResultat,
                            Format(ChargerChaineRessource(ATitre), {NomTable(ATable)}));
}

}  // namespace

std::uint32_t ConvertirIdentEnNumeroArticle(TXiClientServeur_* ADestination, std::uint32_t AIdent,
                                            bool ARequis, TXiClientServeur_* ATableLue,
                                            RefPtr<IResultat>& AResultat, bool ADefautAutorise,
                                            std::uint32_t ADefaut) {
    if (AIdent == 0 && !ARequis) return 0;
    if (ADestination && AIdent != 0)
        if (const std::uint32_t numero = ADestination->GetNumeroDIdent(AIdent)) return numero;
    if (ADefautAutorise) return ADefaut;
    AjouterCause(AResultat, ConversionReferences_RS_ErreurConversionDeserialisation_S, ATableLue,
                 ConversionReferences_RS_CauseIdent_SD, ADestination, AIdent);
    return 0;
}

std::uint32_t ConvertirNumeroArticleEnIdent(TXiClientServeur_* ADestination, std::uint32_t ANumero,
                                            bool ARequis, TXiClientServeur_* ATableEcrite,
                                            RefPtr<IResultat>& AResultat, bool ADefautAutorise,
                                            std::uint32_t ADefaut) {
    if (ANumero == 0 && !ARequis) return 0;
    if (ADestination && ANumero != 0)
        if (const std::uint32_t ident = ADestination->GetIdentDeNumero(ANumero)) return ident;
    if (ADefautAutorise) return ADefaut;
    AjouterCause(AResultat, ConversionReferences_RS_ErreurConversionSerialisation_S, ATableEcrite,
                 ConversionReferences_RS_CauseNumero_SD, ADestination, ANumero);
    return 0;
}

}  // namespace vx
