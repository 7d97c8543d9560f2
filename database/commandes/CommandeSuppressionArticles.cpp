#include "database/commandes/CommandeSuppressionArticles.h"

#include "database/netxi/NetXi.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

namespace {

TXiClientServeur_* TableDe(TCustomNetDonnee* ADonnee) {
    auto* netXi = dynamic_cast<TNetXi*>(ADonnee);
    return netXi ? netXi->GetTable() : nullptr;
}

}  // namespace

TCommandeSuppressionArticles::TCommandeSuppressionArticles(TNetXi* ATable,
                                                           std::span<const std::uint32_t> ANumeros)
    : TCommandeModificationArticle(ATable, kToutesActionsCommande),
      FNumeros(ANumeros.begin(), ANumeros.end()) {}

void TCommandeSuppressionArticles::EcrireCommande(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    // Every identifier is found before anything is written.
    TXiClientServeur_* table = TableDe(FNetDonnee);
    std::vector<std::uint32_t> idents;
    idents.reserve(FNumeros.size());
    for (std::uint32_t n : FNumeros)
        idents.push_back(table ? table->GetIdentDeNumeroExistant(n) : n);
    TCommandeModification::EcrireCommande(AFormateur, AFormat);
    AFormateur->WriteInteger(static_cast<std::int32_t>(idents.size()));
    for (std::uint32_t ident : idents) AFormateur->WriteCardinal(ident);
}

void TCommandeSuppressionArticles::LireCommande(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormateur, AFormat);
    const std::int32_t nombre = AFormateur->ReadInteger();
    VerifierCompteLu(AFormateur, nombre, 4);
    TXiClientServeur_* table = TableDe(FNetDonnee);
    FNumeros.clear();
    for (std::int32_t i = 0; i < nombre; ++i) {
        const std::uint32_t ident = AFormateur->ReadCardinal();
        if (std::uint32_t numero = table ? table->GetNumeroDIdent(ident) : 0)
            FNumeros.push_back(numero);
    }
}

void TCommandeSuppressionArticles::Appliquer(RefPtr<IResultat>& AResultat, TNetXi* ATable) {
    ATable->TraiterCommandeSuppression(AResultat, FNumeros);
}

}  // namespace vx
