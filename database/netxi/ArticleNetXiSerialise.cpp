#include "database/netxi/ArticleNetXiSerialise.h"

namespace vx {

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ATable, std::uint32_t ANumero)
    : FTable(ATable) {
    ISerialisateurParametre* serialisateur = FTable->GetSerialisateurArticle();
    FContexte = serialisateur->CreerConteneur(FTable->ClassName());
    const void* article = ANumero ? TCustomXi::GetContenu(FTable->GetTable(), ANumero) : nullptr;
    if (!article) return;
    FIdent = FTable->GetTable()->GetIdent(article);
    RefPtr<IResultat> ignore;
    FTable->PreparerEcriture(ignore, article, FContexte, 1, ANumero);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
    if (FContexte) FTable->GetSerialisateurArticle()->LibererConteneur(FContexte, true);
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormateur,
                                        TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteCardinal(FIdent);
    FTable->EcrireCorpsArticle(AFormateur, AFormat, FContexte);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation AFormat) {
    FIdent = AFormateur->ReadCardinal();
    FTable->LireCorpsArticle(AFormateur, AFormat, FContexte);
}

}  // namespace vx
