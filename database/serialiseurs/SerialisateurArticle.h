#pragma once
// Whole articles of a persistent table as parameters of remote calls. An
// article travels in its stored form, converted and enciphered exactly as
// in the database file; the serialiser names its table by the persistent
// table's name, which the other side finds in its serialisation context.
//
// Own form (after the base): the persistent table's name (string).

#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

class TNetXi;
class TXiClientServeur_;

VX_RESOURCESTRING(SerialisateurArticle_RS_TableInconnue_S,
                  u"La table persistante %s n'est pas connue ici");

// The persistent table registered under ANom in AFormateur's serialisation
// context; nil when there is none or the object is something else.
TNetXi* TrouverNetXiDuContexte(IFormatter* AFormateur, const String& ANom);
// The name under which ATable's articles travel (its persistent table's).
String NomNetXiDeTable(TXiClientServeur_* ATable);

class TSerialisateurArticle : public TSerialisateurParametre {
    VX_CLASSE(TSerialisateurArticle, TSerialisateurParametre)

public:
    explicit TSerialisateurArticle(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurArticle(TXiClientServeur_* ATable);

    TXiClientServeur_* GetTable() const { return FTable; }
    TNetXi* GetNetXi() const { return FNetXi; }

    // Containers and values are the record serialiser's.
    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    std::int32_t Taille() override;
    std::int32_t Alignement() override;
    bool EstGere() override;
    bool EstFlottant() override;

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    ISerialisateurParametre& Enregistrement();
    // The persistent table, found in the formatter's context when not yet known.
    TNetXi& NetXi(IFormatter* AFormateur);

    TXiClientServeur_* FTable = nullptr;
    RefPtr<ISerialisateurParametre> FSerialisateurEnregistrement;
    TNetXi* FNetXi = nullptr;
    // The name read from a peer, kept for the message when it is unknown here.
    String FNomLu;
};

}  // namespace vx
