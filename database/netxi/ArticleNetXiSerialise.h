#pragma once
// TArticleNetXiSerialise: one article of a persistent table as it travels
// inside a command: its identifier, then its stored record as the table's
// section holds it.
//
//   article = u32 ident | stored record (a byte array when enciphered)

#include <cstdint>

#include "database/netxi/NetXi.h"
#include "serialisation/formats/InterfacesFormats.h"

namespace vx {

class TArticleNetXiSerialise : public Implements<TObjetSerialisable, IFSFichierCommandes> {
    VX_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)

public:
    // With ANumero of an existing article: its identifier and stored record
    // now (conversion results dropped); else an empty article.
    TArticleNetXiSerialise(TNetXi* ATable, std::uint32_t ANumero);

    TNetXi* GetTable() const { return FTable; }
    TConteneurParametre* GetContexte() const { return FContexte; }
    std::uint32_t GetIdent() const { return FIdent; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserFichierCommandes(IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) override {
        Serialiser(AFormateur, AFormat);
    }
    void DeserialiserFichierCommandes(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) override {
        Deserialiser(AFormateur, AFormat);
    }

protected:
    ~TArticleNetXiSerialise() override;

private:
    TNetXi* FTable;
    TConteneurParametre* FContexte = nullptr;
    std::uint32_t FIdent = 0;
};

}  // namespace vx
