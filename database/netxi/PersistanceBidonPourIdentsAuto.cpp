#include "database/netxi/PersistanceBidonPourIdentsAuto.h"

namespace vx {

std::uint32_t TPersistanceBidonPourIdentsAuto::Creer(void* AArticle) {
    const std::uint32_t ident = FTable->NouvelIdent();
    FTable->SetIdent(AArticle, ident);
    const std::uint32_t numero = FTable->Ajouter(AArticle);
    if (numero == 0) {
        FTable->SetDernierIdent(FTable->GetDernierIdent() - 1);
        throw EExceptionCreationImpossible(FTable);
    }
    return numero;
}

void TPersistanceBidonPourIdentsAuto::Modifier(std::uint32_t ANumero, void* AArticle) {
    if (!FTable->PeutModifier(ANumero, AArticle, kModifReferencesValides) ||
        !FTable->TCustomXi::Modifier(ANumero, AArticle))
        throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::Supprimer(std::span<const std::uint32_t> ANumeros) {
    if (!FTable->Supprimer(ANumeros))
        throw EExceptionArticleInexistant(FTable, ANumeros.empty() ? 0 : ANumeros[0]);
}

String TPersistanceBidonPourIdentsAuto::GetNom() {
    return FTable->ClassName() + u"_tmp";
}

}  // namespace vx
