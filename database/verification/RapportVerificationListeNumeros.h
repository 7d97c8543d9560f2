#pragma once
// TRapportVerificationListeNumeros: a verification report that carries
// article numbers of one table. Numbers are local to a process, so the
// report travels with identifiers:
//
//   report = String name   the persistent table's name (its delegate's)
//            i32 N         0 <= N
//            u32 ident × N the identifier of each article (0 for number 0)
//
// The reader finds the table by that name through the formatter's
// serialisation context (an IResolveurTablesXi) and turns each identifier
// back into the local number. An unknown table or identifier raises.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/core/ChaineRessource.h"
#include "serialisation/verification/OptionsVerification.h"

namespace vx {

VX_RESOURCESTRING(VerificationArticle_RS_TableInconnue_S, u"Table inconnue : %s");
VX_RESOURCESTRING(VerificationArticle_RS_TableSansNom,
                  u"Table sans nom : ses numéros ne peuvent pas être transmis");
VX_RESOURCESTRING(VerificationArticle_RS_NombreInvalide_D, u"Nombre de numéros invalide : %d");

// The tables of a database by the names of their persistent tables, as a
// reader's serialisation context gives them.
class IResolveurTablesXi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{74E0B95C-1A3F-4D26-9C8B-F25D60A1E3B7}");
    // Nil when no table has that name.
    virtual TXiClientServeur_* GetTableDeNom(const String& ANom) = 0;
};

class TRapportVerificationListeNumeros : public TRapportVerification {
    VX_CLASSE(TRapportVerificationListeNumeros, TRapportVerification)

public:
    using TRapportVerification::TRapportVerification;

    // The numbers that are articles of the table, ascending, once each.
    void Normaliser() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    std::vector<std::uint32_t> Numeros;
    TXiClientServeur_* Table = nullptr;
};

// Declares the report's class, so that readers can make it by name.
void DeclarerRapportsVerificationXi();

}  // namespace vx
