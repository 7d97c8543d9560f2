#include "database/commandes/CommandeModificationArticleElementaire.h"

#include "database/netxi/NetXi.h"
#include "foundation/streams/MemoryStream.h"
#include "serialisation/formats/CustomFormatSerialisation.h"
#include "serialisation/formatters/IBinaryFormatter.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx {

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(
    bool ALibererSurDernierRelease)
    : TCommandeModificationArticle(ALibererSurDernierRelease) {}

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(
    TNetXi* ATable, std::uint8_t AGenre, std::uint32_t ANumero)
    : TCommandeModificationArticle(ATable, kToutesActionsCommande),
      FGenre(AGenre),
      FArticle(Creer<TArticleNetXiSerialise>(ATable, ANumero)) {}

TCommandeModificationArticleElementaire::~TCommandeModificationArticleElementaire() = default;

void TCommandeModificationArticleElementaire::Completer() {
    if (FArticle || !FFormateurDiffere) return;
    auto* table = dynamic_cast<TNetXi*>(FNetDonnee);
    if (!table) throw Exception(CommandeModification_RS_ArticleIndecodable);
    RefPtr<TArticleNetXiSerialise> article(Creer<TArticleNetXiSerialise>(table, 0));
    FFormateurDiffere->GetFlux()->SetPosition(0);
    FFormatDiffere->Deserialiser(article->CommeInterface(), FFormateurDiffere.get());
    FArticle = std::move(article);
}

TConteneurParametre* TCommandeModificationArticleElementaire::GetContexte() {
    Completer();
    return FArticle ? FArticle->GetContexte() : nullptr;
}

std::uint32_t TCommandeModificationArticleElementaire::GetIdent() {
    Completer();
    return FArticle ? FArticle->GetIdent() : 0;
}

void TCommandeModificationArticleElementaire::EcrireCommande(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormateur, AFormat);
    AFormateur->WriteInteger(FGenre);
    RefPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    if (EstDiffere()) {
        // Never decoded: the block goes on as it came.
        binaire->WriteFlux(FFormateurDiffere->GetFlux());
        return;
    }
    Possede<TBinaryFormatter> bloc = CreerPossede<TBinaryFormatter>(
        AFormateur->GetEncoding(), std::make_unique<TMemoryStream>());
    if (FArticle) AFormat->Serialiser(FArticle->CommeInterface(), bloc.get());
    binaire->WriteFlux(bloc->GetFlux());
}

void TCommandeModificationArticleElementaire::LireCommande(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormateur, AFormat);
    FGenre = static_cast<std::uint8_t>(AFormateur->ReadInteger());
    RefPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    FArticle.reset();
    FFormateurDiffere = CreerPossede<TBinaryFormatter>(AFormateur->GetEncoding(),
                                                       std::make_unique<TMemoryStream>());
    binaire->ReadFlux(FFormateurDiffere->GetFlux());
    FFormateurDiffere->GetFlux()->SetPosition(0);
    FFormatDiffere = AFormat;
}

void TCommandeModificationArticleElementaire::Appliquer(RefPtr<IResultat>& AResultat,
                                                        TNetXi* ATable) {
    ATable->TraiterCommandeArticle(AResultat, GetContexte(), FGenre, GetIdent());
}

}  // namespace vx
