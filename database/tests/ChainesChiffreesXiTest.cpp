// Enciphered string fields of a client/server table compare by their clear
// texts, with the base's cipher.

#include <gtest/gtest.h>

#include <cstddef>

#include "database/clientserveur/ComparateurChaineChiffreeXi.h"
#include "database/clientserveur/XiClientServeur.h"
#include "database/tables/IndexComparaison.h"
#include "database/tests/ChiffreurBaseEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx {

// A record with two enciphered texts, one of each sensitivity.
struct TypeContactChiffre {
    std::uint32_t Ident = 0;
    // Compared without regard to case, unlike Telephone, and enciphered by a different call.
    TypeChaineChiffree Nom;
    TypeChaineChiffreeSensible Telephone;
};

// Built on the first call and kept for the whole run, so the address returned stays valid. A field
// added to the record must be added here too, under the name that indexes and field lookups will
// use.
PTypeInfo TypeInfo_TypeContactChiffre() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeContactChiffre";
        r.Taille = sizeof(TypeContactChiffre);
        r.Champs = {{u"Ident", offsetof(TypeContactChiffre, Ident), TypeInfoCardinal(), {}},
                    {u"Nom", offsetof(TypeContactChiffre, Nom), TypeInfo_TypeChaineChiffree(), {}},
                    {u"Telephone",
                     offsetof(TypeContactChiffre, Telephone),
                     TypeInfo_TypeChaineChiffreeSensible(),
                     {}}};
        r.Operations = OperationsValeurDe<TypeContactChiffre>();
        return r;
    }();
    return &t;
}

template <>
struct DescriptionType<TypeContactChiffre> {
    // Ties the record to its description. The specialization has to appear before the table
    // template is first used with this record.
    static PTypeInfo Get() { return TypeInfo_TypeContactChiffre(); }
};

namespace {

using tests::TChiffreurBaseEssai;

using TXiContacts = TXiClientServeur<TypeContactChiffre>;

class ChainesChiffreesXi : public ::testing::Test {
protected:
    // The table exists already, made by its member initializer. The cipher must be set before any
    // call to Ajouter, which enciphers through the table.
    ChainesChiffreesXi() { Contacts->SetChiffreurBase(Creer<TChiffreurBaseEssai>()); }
    ~ChainesChiffreesXi() override { Contacts->Detruire(); }

    // Each text goes through the call that matches its field's type.
    std::uint32_t Ajouter(const char16_t* ANom, const char16_t* ATelephone) {
        TypeContactChiffre c;
        c.Nom = Contacts->ChiffrerChaine(ANom);
        c.Telephone = Contacts->ChiffrerChaineSensible(ATelephone);
        return Contacts->CreerArticleCS(c);
    }
    // Gives back clear names in the order of the numbers received, so an index order can be read
    // directly.
    std::vector<String> Noms(const TNumerosXi& ANumeros) const {
        std::vector<String> noms;
        for (std::uint32_t n : ANumeros)
            noms.push_back(Contacts->DechiffrerChaine(Contacts->Contenu(n)->Nom));
        return noms;
    }

    TXiContacts* Contacts = Creer<TXiContacts>();
};

TEST_F(ChainesChiffreesXi, UnIndexSurUnTexteChiffreSuitLesTextesClairs) {
    Ajouter(u"Zoé", u"06 3");
    Ajouter(u"alpha", u"06 1");
    Ajouter(u"Beta", u"06 2");
    TIndexComparaison_* parNom = CreerIndexComparaison(*Contacts, false, {u"Nom"});
    // Case is ignored: by plain character codes the capitals would come first, giving Beta, Zoé,
    // alpha. The order also differs from that of insertion, Zoé, alpha, Beta.
    EXPECT_EQ(Noms(parNom->GetNumeros()), (std::vector<String>{u"alpha", u"Beta", u"Zoé"}));
    // The sensitive field deciphers with the sensitive cipher: by
    // telephone, 06 1 (alpha) comes first.
    TIndexComparaison_* parTelephone = CreerIndexComparaison(*Contacts, false, {u"Telephone"});
    EXPECT_EQ(Noms(parTelephone->GetNumeros()), (std::vector<String>{u"alpha", u"Beta", u"Zoé"}));
}

TEST_F(ChainesChiffreesXi, UnComparateurParSensibilitePartageParLesChamps) {
    const TInfoChamp* nom = Contacts->GetInfosChamps().GetInfoChamp(u"Nom");
    const TInfoChamp* telephone = Contacts->GetInfosChamps().GetInfoChamp(u"Telephone");
    ASSERT_TRUE(nom->FComparateur);
    ASSERT_TRUE(telephone->FComparateur);
    // The two sensitivities need different comparators, so these must not be one shared object.
    EXPECT_NE(nom->FComparateur.get(), telephone->FComparateur.get());
    // Without the base's cipher nothing can be compared.
    Ajouter(u"a", u"1");
    // Two articles, because an index over a single one would have nothing to compare. They are
    // added while the cipher is still set, as Ajouter needs it.
    Ajouter(u"b", u"2");
    Contacts->SetChiffreurBase(nullptr);
    // Building the index fails outright instead of falling back on the order of the enciphered
    // bytes.
    EXPECT_ANY_THROW(CreerIndexComparaison(*Contacts, false, {u"Nom"}));
}

}  // namespace
}  // namespace vx
