#pragma once
// Article numbers as parameters of remote calls. Numbers are local to a
// process, so what travels is the article's identifier (0 stays 0); the
// receiving side turns it back into its own number. A number without an
// article, or an identifier without a local article, raises
// EExceptionArticleInexistant.
//
// TSerialisateurNumeroArticle: value = uint32 identifier. Own form: the
// raw block's size and alignment, then the persistent table's name.
//
// TSerialisateurNumeroEtGenreArticle: the number's container is coupled
// with a one-byte kind that chooses the table (one per kind; a kind with
// no table carries the number itself). Value = the kind byte, then the
// uint32 identifier (or number). Own form: the raw block's two integers,
// the number of tables, then each table's name (empty for none).

#include <vector>

#include "invocation/serialiseurs/SerialisateursSimples.h"

namespace vx {

class TXiClientServeur_;

class TSerialisateurNumeroArticle : public TSerialisateurParametreRaw {
    VX_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreRaw)

public:
    explicit TSerialisateurNumeroArticle(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable);

    TXiClientServeur_* GetTable() const { return FTable; }

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TXiClientServeur_* FTable = nullptr;
    String FNomLu;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreRaw {
    VX_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreRaw)

public:
    explicit TSerialisateurNumeroEtGenreArticle(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurNumeroEtGenreArticle(std::vector<TXiClientServeur_*> ATables);

    const std::vector<TXiClientServeur_*>& GetTables() const { return FTables; }

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    // The table of a kind; nil for a kind without one, including a kind
    // beyond the list (a peer's byte is never an index unchecked).
    TXiClientServeur_* TableDuGenre(std::uint8_t AGenre) const;

    std::vector<TXiClientServeur_*> FTables;
};

// Declares the three article serialisers, so that a service description
// read from a peer can name them. Idempotent; also run at start-up.
void DeclarerSerialisateursArticles();

}  // namespace vx
