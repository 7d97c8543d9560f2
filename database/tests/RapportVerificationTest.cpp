// The report of article numbers: normalisation, and its travel as
// identifiers of a named table.

#include <gtest/gtest.h>

#include "database/tests/OutilsBase.h"
#include "database/verification/RapportVerificationListeNumeros.h"
#include "foundation/objects/Possede.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Answers to the single name ENFANTS with the table it was given and to other names with null,
// which is how the reading tests get an unknown table. It does not own the table.
class TResolveurEssai : public Implements<TObjetInterfacable, IResolveurTablesXi> {
public:
    explicit TResolveurEssai(TXiClientServeur_* ATable) : Implements(true), FTable(ATable) {}
    TXiClientServeur_* GetTableDeNom(const String& ANom) override {
        return ANom == u"ENFANTS" ? FTable : nullptr;
    }

private:
    TXiClientServeur_* FTable;
};

RefPtr<IInterface> Resolveur(TXiClientServeur_* ATable) {
    return RefPtr<IInterface>(static_cast<IResolveurTablesXi*>(Creer<TResolveurEssai>(ATable)));
}

// Eleven articles take the numbers 1 to 11, so the tests use 12 as a number without an article.
class RapportVerificationListeNumeros : public ::testing::Test {
protected:
    RapportVerificationListeNumeros()
        : Rapport(Creer<TRapportVerificationListeNumeros>()),
          Formateur(CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr)) {
        for (int i = 1; i <= 11; ++i) {
            auto p = Parent(u"p");
            T.Parents->CreerArticleCS(p);
        }
        Rapport->Table = T.Parents;
    }
    // Writing and reading share one stream and one position, so this must come between a write and
    // a read, and again before a second read.
    void Relire() { Formateur->GetFlux()->SetPosition(0); }

    // Declared first and so destroyed last: the report refers to one of these tables.
    TTablesReferencees T;
    RefPtr<TRapportVerificationListeNumeros> Rapport;
    Possede<TBinaryFormatter> Formateur;
};

TEST_F(RapportVerificationListeNumeros, NormaliseEnNumerosExistantsCroissantsUniques) {
    Rapport->Numeros = {9, 3, 9, 12};
    // Of 9, 3, 9, 12, the second 9 is a duplicate and 12 has no article; the remaining two are put
    // in ascending order.
    Rapport->Normaliser();
    EXPECT_EQ(Rapport->Numeros, (std::vector<std::uint32_t>{3, 9}));
}

TEST_F(RapportVerificationListeNumeros, VoyageEnIdentifiants) {
    // The delegate must be set before the deletion: article 3 then stays in the table, and its
    // identifier can still be written.
    T.Parents->SetDelegueOperations(RefPtr<IPersistanceXi>(Creer<TPersistanceNotee>()));
    const std::uint32_t trois = 3, neuf = 9;
    T.Parents->SupprimerArticlesCS({&trois, 1});  // through the delegate: still there
    Rapport->Numeros = {9, 3, 0};
    Rapport->Serialiser(Formateur.get(), TFSTout::Classe());
    Relire();
    // The stream holds the table name, the count, then one identifier per number in the report's
    // order. The number 0 stands for no article and travels as 0.
    EXPECT_EQ(Formateur->ReadString(), u"ENFANTS");
    EXPECT_EQ(Formateur->ReadInteger(), 3);
    EXPECT_EQ(Formateur->ReadCardinal(), T.Parents->GetIdentDeNumero(neuf));
    EXPECT_EQ(Formateur->ReadCardinal(), T.Parents->GetIdentDeNumero(trois));
    EXPECT_EQ(Formateur->ReadCardinal(), 0u);

    Relire();
    Formateur->SetContexteSerialisation(Resolveur(T.Parents));
    RefPtr<TRapportVerificationListeNumeros> lu(Creer<TRapportVerificationListeNumeros>());
    lu->Deserialiser(Formateur.get(), TFSTout::Classe());
    EXPECT_EQ(lu->Table, T.Parents);
    // Reading turns identifiers back into numbers without normalising: the order 9, 3 and the 0
    // are kept.
    EXPECT_EQ(lu->Numeros, (std::vector<std::uint32_t>{9, 3, 0}));
}

TEST_F(RapportVerificationListeNumeros, UnNumeroSansArticleNePartPas) {
    T.Parents->SetDelegueOperations(RefPtr<IPersistanceXi>(Creer<TPersistanceNotee>()));
    Rapport->Numeros = {3, 12};
    EXPECT_THROW(Rapport->Serialiser(Formateur.get(), TFSTout::Classe()),
                 EExceptionArticleInexistant);
    // Number 3 is valid and comes before 12, yet nothing was written, not even the table name: the
    // numbers are checked before the first write.
    EXPECT_EQ(Formateur->GetFlux()->GetSize(), 0);
}

TEST_F(RapportVerificationListeNumeros, LecturesRefusees) {
    struct Cas {
        const char* Nom;
        String Table;
        std::int32_t Nombre;
        std::vector<std::uint32_t> Idents;
        String Message;
    };
    // Each case fails one step later than the one before: at the table name, at the count, then at
    // an identifier.
    const Cas cas[] = {
        {"table inconnue", u"AUTRE", 0, {}, u"Table inconnue : AUTRE"},
        {"nombre négatif", u"ENFANTS", -1, {}, u"Nombre de numéros invalide : -1"},
        {"identifiant inconnu", u"ENFANTS", 1, {4242}, u"Article inexistant"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
        f->WriteString(c.Table);
        f->WriteInteger(c.Nombre);
        for (std::uint32_t ident : c.Idents) f->WriteCardinal(ident);
        f->GetFlux()->SetPosition(0);
        f->SetContexteSerialisation(Resolveur(T.Parents));
        RefPtr<TRapportVerificationListeNumeros> lu(Creer<TRapportVerificationListeNumeros>());
        AttendreErreur([&] { lu->Deserialiser(f.get(), TFSTout::Classe()); }, c.Message);
        // In the last two cases the name does resolve, so a null table shows that a failed reading
        // does not leave the report half filled.
        EXPECT_EQ(lu->Table, nullptr);
    }
}

TEST_F(RapportVerificationListeNumeros, UnNombreSansSesIdentifiantsArreteLaLecture) {
    Formateur->WriteString(u"ENFANTS");
    // The count announces a million identifiers and none follows; the reading must end with an
    // exception when the stream runs out.
    Formateur->WriteInteger(1000000);
    Relire();
    Formateur->SetContexteSerialisation(Resolveur(T.Parents));
    EXPECT_THROW(Rapport->Deserialiser(Formateur.get(), TFSTout::Classe()), Exception);
}

TEST(RapportsVerificationXi, LaClasseEstConnueParSonNom) {
    // The declaration comes first, so the lookup by name does not depend on another test having
    // made it.
    DeclarerRapportsVerificationXi();
    EXPECT_NE(TSingletonMetaInfo::GetMetaInfoParNom(u"TRapportVerificationListeNumeros"), nullptr);
}

}  // namespace
}  // namespace vx::tests
