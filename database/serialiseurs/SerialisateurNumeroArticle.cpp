/*
 * Carries a 32-bit article number in a raw four-byte container, swapping it for the table's
 * identifier on the way out and for the local number on the way in. One serialiser is bound to a
 * single table and refuses to work without it; the other picks a table by a kind byte and passes
 * the number unchanged where there is none. Both write table names in their own form, and
 * Deserialiser resolves them through the formatter's context, so it must run before a serialiser
 * described by a peer can translate values.
 */
#include "database/serialiseurs/SerialisateurNumeroArticle.h"

#include <cstring>

#include "database/clientserveur/XiClientServeur.h"
#include "database/netxi/NetXi.h"
#include "database/serialiseurs/SerialisateurArticle.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// Runs the declaration during static initialisation; the comma expression drops the void call and
// leaves true to store.
[[maybe_unused]] const bool kSerialisateursArticlesDeclares =
    (DeclarerSerialisateursArticles(), true);

// Copying the bytes avoids assuming that the container's address is aligned or typed for a uint32;
// it must hold at least four bytes.
std::uint32_t LireNumero(TConteneurParametre* AConteneur) {
    std::uint32_t numero = 0;
    std::memcpy(&numero, AConteneur->GetAdresseValeur(), sizeof numero);
    return numero;
}

void EcrireNumero(TConteneurParametre* AConteneur, std::uint32_t ANumero) {
    std::memcpy(AConteneur->GetAdresseValeur(), &ANumero, sizeof ANumero);
}

// An empty name, an unknown one and an object of another class all end as null here.
TXiClientServeur_* TableDuNom(IFormatter* AFormateur, const String& ANom) {
    TNetXi* netXi = TrouverNetXiDuContexte(AFormateur, ANom);
    return netXi ? netXi->GetTable() : nullptr;
}

}  // namespace

// --- TSerialisateurNumeroArticle ------------------------------------------------------------

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(bool ALibererSurDernierRelease)
    : TSerialisateurParametreRaw(ALibererSurDernierRelease) {}

// Size and alignment of a uint32, matching the four bytes that LireNumero and EcrireNumero copy.
TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable)
    : TSerialisateurParametreRaw(4, 4), FTable(ATable) {}

void TSerialisateurNumeroArticle::SerialiserValeur(TConteneurParametre* AConteneur,
                                                   IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation, bool) {
    // A bare local number would mean nothing to the peer, so a missing table raises before
    // anything is written.
    if (!FTable) throw Exception(SerialisateurArticle_RS_TableInconnue_S, {FNomLu});
    AFormateur->WriteCardinal(FTable->GetIdentDeNumeroExistant(LireNumero(AConteneur)));
}

void TSerialisateurNumeroArticle::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                     IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation, bool) {
    if (!FTable) throw Exception(SerialisateurArticle_RS_TableInconnue_S, {FNomLu});
    EcrireNumero(AConteneur, FTable->GetNumeroDIdentExistant(AFormateur->ReadCardinal()));
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
    // An unresolved table is passed on under the name it was read with.
    AFormateur->WriteString(FTable ? NomNetXiDeTable(FTable) : FNomLu);
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
    FNomLu = AFormateur->ReadString();
    FTable = TableDuNom(AFormateur, FNomLu);
}

void TSerialisateurNumeroArticle::Decrire(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Decrire(F, AFormat);
    EcrireElementTrace(F, u"NomTable",
                       [&] { F->WriteString(FTable ? NomNetXiDeTable(FTable) : FNomLu); });
}

// --- TSerialisateurNumeroEtGenreArticle -------------------------------------------------------

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    bool ALibererSurDernierRelease)
    : TSerialisateurParametreRaw(ALibererSurDernierRelease) {}

// The position in ATables is the kind, so a kind without a table needs a null entry to keep the
// later ones in place.
TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    std::vector<TXiClientServeur_*> ATables)
    : TSerialisateurParametreRaw(4, 4), FTables(std::move(ATables)) {}

// With two tables, kinds 0 and 1 index the list, while kind 7 gives null and its number travels as
// it is.
TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(std::uint8_t AGenre) const {
    return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
}

void TSerialisateurNumeroEtGenreArticle::SerialiserValeur(TConteneurParametre* AConteneur,
                                                          IFormatter* AFormateur,
                                                          TypeClasseFormatSerialisation, bool) {
    const std::uint32_t numero = LireNumero(AConteneur);
    // The kind stays 0 when no container is coupled, which selects the first table.
    std::uint8_t genre = 0;
    if (AConteneur->NombreConteneursCouples() > 0)
        std::memcpy(&genre, AConteneur->GetConteneursCouples(0)->GetAdresseValeur(), 1);
    TXiClientServeur_* table = TableDuGenre(genre);
    // The kind goes first because the reader needs it to interpret the number. With a table for
    // kind 0 and null for kind 1, number 12 of kind 1 is written as byte 1 then 12, while kind 0
    // writes byte 0 then the identifier that table gives for 12.
    AFormateur->WriteByte(genre);
    AFormateur->WriteCardinal(table ? table->GetIdentDeNumeroExistant(numero) : numero);
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                            IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation, bool) {
    // The kind only chooses the table: its own container is filled by its
    // own serialiser.
    const std::uint8_t genre = AFormateur->ReadByte();
    const std::uint32_t valeur = AFormateur->ReadCardinal();
    TXiClientServeur_* table = TableDuGenre(genre);
    // Mirrors the writer's choice, which requires both sides to agree on which kinds have a table.
    EcrireNumero(AConteneur, table ? table->GetNumeroDIdentExistant(valeur) : valeur);
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
    // Null tables are written as empty names, not skipped: a list of table, null, table gives the
    // count 3 and three strings, the middle one empty.
    AFormateur->WriteInteger(static_cast<std::int32_t>(FTables.size()));
    for (TXiClientServeur_* table : FTables) AFormateur->WriteString(NomNetXiDeTable(table));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormateur,
                                                      TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
    // Every name takes at least its length field.
    const std::int32_t nombre = LireCompte(AFormateur, 4);
    std::vector<TXiClientServeur_*> tables;
    // A name that resolves to nothing still adds a null entry; dropping it would shift every later
    // table to the wrong kind.
    for (std::int32_t i = 0; i < nombre; ++i)
        tables.push_back(TableDuNom(AFormateur, AFormateur->ReadString()));
    // Replaced only once all the names are read, so an exception midway leaves the former list in
    // FTables.
    FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::Decrire(IFormatter* F,
                                                 TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Decrire(F, AFormat);
    EcrireElementTrace(F, u"Tables", [&] {
        for (TXiClientServeur_* table : FTables)
            EcrireElementTrace(F, u"Table", [&] {
                F->WriteString(table ? NomNetXiDeTable(table) : String(u"NIL"));
            });
    });
}

void DeclarerSerialisateursArticles() {
    // The local static runs the lambda once, even under concurrent calls, and works when called
    // from another file's static initialisation.
    static const bool declares = [] {
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurArticle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurNumeroArticle>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurNumeroEtGenreArticle>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
