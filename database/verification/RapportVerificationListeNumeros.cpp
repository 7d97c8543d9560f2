/*
 * Carries a table's article numbers in a report by turning them into identifiers on writing and
 * back into numbers on reading. Serialiser and Deserialiser handle the same fields in the same
 * order after the base class's part, so a change to one needs its match in the other. Both build
 * the converted list in a local vector before using it.
 */
#include "database/verification/RapportVerificationListeNumeros.h"

#include <algorithm>

#include "serialisation/formats/IFormatter.h"

namespace vx {

void DeclarerRapportsVerificationXi() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TRapportVerificationListeNumeros>();
}

// Example: {7, 3, 7, 9} with no article 9 becomes {7, 3, 7}, then {3, 7, 7}, then {3, 7}. The sort
// is required because std::unique drops only neighbouring duplicates. Without a table the list
// ends up empty.
void TRapportVerificationListeNumeros::Normaliser() {
    std::vector<std::uint32_t> existants;
    if (Table)
        for (std::uint32_t n : Numeros)
            if (Table->ArticleExiste(n)) existants.push_back(n);
    std::sort(existants.begin(), existants.end());
    existants.erase(std::unique(existants.begin(), existants.end()), existants.end());
    Numeros = std::move(existants);
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    TRapportVerification::Serialiser(AFormateur, AFormat);
    RefPtr<IPersistanceXi> delegue = Table ? Table->GetDelegueOperations() : nullptr;
    if (!delegue) throw Exception(VerificationArticle_RS_TableSansNom);
    // Every identifier first: a missing article stops the report before
    // anything is written.
    std::vector<std::uint32_t> idents;
    idents.reserve(Numeros.size());
    for (std::uint32_t n : Numeros) idents.push_back(Table->GetIdentDeNumeroExistant(n));
    AFormateur->WriteString(delegue->GetNom());
    AFormateur->WriteInteger(static_cast<std::int32_t>(idents.size()));
    for (std::uint32_t ident : idents) AFormateur->WriteCardinal(ident);
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) {
    TRapportVerification::Deserialiser(AFormateur, AFormat);
    const String nom = AFormateur->ReadString();
    RefPtr<IResolveurTablesXi> resolveur =
        Supports<IResolveurTablesXi>(AFormateur->GetContexteSerialisation());
    // A context that offers no resolver is treated like an unknown name and raises the same
    // exception.
    TXiClientServeur_* table = resolveur ? resolveur->GetTableDeNom(nom) : nullptr;
    if (!table) throw Exception(VerificationArticle_RS_TableInconnue_S, {nom});
    const std::int32_t nombre = AFormateur->ReadInteger();
    if (nombre < 0) throw Exception(VerificationArticle_RS_NombreInvalide_D, {nombre});
    // No reservation from the count read: the stream's end stops a count
    // that is not there.
    std::vector<std::uint32_t> numeros;
    for (std::int32_t i = 0; i < nombre; ++i)
        numeros.push_back(table->GetNumeroDIdentExistant(AFormateur->ReadCardinal()));
    // Assigned only once the whole list is read, so a failure on the way leaves Table and Numeros
    // as they were.
    Table = table;
    Numeros = std::move(numeros);
}

}  // namespace vx
