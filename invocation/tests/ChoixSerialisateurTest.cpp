// Which serialiser a type description gets.

#include <gtest/gtest.h>

#include "invocation/tests/OutilsInvocation.h"
#include "invocation/tests/TypesInvocation.vxd.h"
#include "serialisation/methodes/Domaine.h"

namespace vx::essai {
namespace {

TTypeInfo ReelFait(TFloatType AGenre, std::uint32_t ATaille) {
    TTypeInfo t = TypeFait(tkFloat, ATaille);
    t.FloatType = AGenre;
    return t;
}

const TTypeInfo kExtended = ReelFait(ftExtended, 10);
const TTypeInfo kCurrency = ReelFait(ftCurr, 8);
const TTypeInfo kComp = ReelFait(ftComp, 8);
const TTypeInfo kClasse = TypeFait(tkClass, 8);
const TTypeInfo kTableauSansElement = TypeFait(tkArray, 6);
const TTypeInfo kChaineCourte = TypeFait(tkString, 256);
const TTypeInfo kChaineAnsi = TypeFait(tkLString, 8);
const TTypeInfo kChaineLarge = TypeFait(tkWString, 8);
const TTypeInfo kVariant = TypeFait(tkVariant, 24);
const TTypeInfo kPointeur = TypeFait(tkPointer, 8);
const TTypeInfo kReferenceClasse = TypeFait(tkClassRef, 8);
const TTypeInfo kMethode = TypeFait(tkMethod, 16);
const TTypeInfo kProcedure = TypeFait(tkProcedure, 8);

struct CasChoix {
    const char* Type;
    PTypeInfo Info;
    const char16_t* Classe;  // nullptr: no serialiser
    std::int32_t Taille;
    std::int32_t Alignement;
};

TEST(ChoixSerialisateur, LeGenreDuTypeChoisitLeSerialisateur) {
    const CasChoix cas[] = {
        {"Boolean", TypeInfoBoolean(), u"TSerialisateurParametreRaw", 1, 1},
        {"ShortInt", TypeInfoShortInt(), u"TSerialisateurParametreRaw", 1, 1},
        {"Word", TypeInfoWord(), u"TSerialisateurParametreRaw", 2, 2},
        {"Cardinal", TypeInfoCardinal(), u"TSerialisateurParametreRaw", 4, 4},
        {"AnsiChar", TypeInfoAnsiChar(), u"TSerialisateurParametreRaw", 1, 1},
        {"Char", TypeInfoWideChar(), u"TSerialisateurParametreRaw", 2, 2},
        {"enumeration", TypeInfo_TypeCouleur(), u"TSerialisateurParametreRaw", 1, 1},
        {"Single", TypeInfoSingle(), u"TSerialisateurParametreFlottant", 4, 4},
        {"Double", TypeInfoDouble(), u"TSerialisateurParametreFlottant", 8, 8},
        {"Extended", &kExtended, u"TSerialisateurParametreRaw", 8, 8},
        {"Comp", &kComp, u"TSerialisateurParametreRaw", 8, 8},
        {"Currency", &kCurrency, u"TSerialisateurParametreRaw", 8, 8},
        {"set of 3 values", TypeInfo_TypeCouleurs(), u"TSerialisateurParametreRaw", 1, 1},
        {"set of Byte", TypeInfo_TypeOctetsEnsemble(), u"TSerialisateurParametreRaw", 32, 1},
        {"class", &kClasse, u"TSerialisateurParametreObject", 8, 8},
        {"fixed array of Word", TypeInfo_TypeQuatreMots(),
         u"TSerialisateurParametreTableauTailleFixe", 8, 2},
        {"fixed array without element", &kTableauSansElement, u"TSerialisateurParametreRaw", 8, 6},
        {"TGUID", TypeInfoTGUID(), u"TSerialisateurParametreRaw", 16, 4},
        {"overlaid record", TypeInfo_TypeDomaine(), u"TSerialisateurParametreRaw", 8, 8},
        {"record", TypeInfo_TypeFicheSimple(), u"TSerialisateurParametreRecord", 16, 8},
        {"interface", TypeInfo_IServiceDeuxMethodes(), u"TSerialisateurParametreInterface", 8, 8},
        {"Int64", TypeInfoInt64(), u"TSerialisateurParametreRaw", 8, 8},
        {"UInt64", TypeInfoUInt64(), u"TSerialisateurParametreRaw", 8, 8},
        {"dynamic array", TypeInfo_TypeOctetsListe(), u"TSerialisateurParametreTableauDynamique", 8,
         8},
        {"string", TypeInfoString(), u"TSerialisateurParametreString", 8, 8},
        {"short string", &kChaineCourte, nullptr, 0, 0},
        {"ANSI string", &kChaineAnsi, nullptr, 0, 0},
        {"wide string", &kChaineLarge, nullptr, 0, 0},
        {"variant", &kVariant, nullptr, 0, 0},
        {"pointer", &kPointeur, nullptr, 0, 0},
        {"class reference", &kReferenceClasse, nullptr, 0, 0},
        {"method", &kMethode, nullptr, 0, 0},
        {"procedure", &kProcedure, nullptr, 0, 0},
    };
    for (const CasChoix& c : cas) {
        SCOPED_TRACE(c.Type);
        RefPtr<ISerialisateurParametre> s = CreerSerialisateurParametre(c.Info);
        if (!c.Classe) {
            EXPECT_FALSE(s);
            continue;
        }
        ASSERT_TRUE(s);
        EXPECT_EQ(NomClasse(s.get()), c.Classe);
        EXPECT_EQ(s->Taille(), c.Taille);
        EXPECT_EQ(s->Alignement(), c.Alignement);
    }
}

TEST(ChoixSerialisateur, UnBooleenLuNeTientQueVraiOuFaux) {
    // Outside bytes: any byte but 0 is True, and the value holds 1.
    RefPtr<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeInfoBoolean());
    ASSERT_TRUE(s);
    for (const auto& [octet, attendu] : {std::pair{0x00, 0}, {0x01, 1}, {0x41, 1}, {0xFF, 1}}) {
        TConteneurEssai c(s.get());
        auto f = Lecteur(Octets{static_cast<std::uint8_t>(octet)});
        s->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
        EXPECT_EQ(*static_cast<const std::uint8_t*>(c->GetAdresseValeur()), attendu) << octet;
        EXPECT_EQ(f->GetFlux()->GetPosition(), 1);
    }
}

TEST(ChoixSerialisateur, UnEnregistrementAUnSousParametreParChamp) {
    RefPtr<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeInfo_TypeFicheSimple());
    auto* record = Comme<TSerialisateurParametreRecord>(s.get());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->NombreSousParametres(), 2);
    EXPECT_EQ(record->GetSousParametre(0)->Nom, u"Age");
    EXPECT_EQ(record->GetSousParametre(0)->Offset, 0);
    auto* age = Comme<TSerialisateurParametreRaw>(record->GetSousParametre(0)->GetSerialisateur());
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->GetTailleUtile(), 4);
    EXPECT_EQ(record->GetSousParametre(1)->Nom, u"Nom");
    EXPECT_EQ(record->GetSousParametre(1)->Offset, 8);
    EXPECT_EQ(record->GetSousParametre(1)->OffsetMemoire,
              static_cast<std::int32_t>(offsetof(TypeFicheSimple, Nom)));
    EXPECT_EQ(NomClasse(record->GetSousParametre(1)->GetSerialisateur()),
              u"TSerialisateurParametreString");
    EXPECT_TRUE(s->EstGere());
    EXPECT_EQ(s->TailleMemoire(), static_cast<std::int32_t>(sizeof(TypeFicheSimple)));
}

TEST(ChoixSerialisateur, LesTableauxPortentLeSerialisateurDeLeurElement) {
    RefPtr<ISerialisateurParametre> dynamique =
        CreerSerialisateurParametre(TypeInfo_TypeOctetsListe());
    auto* d = Comme<TSerialisateurParametreTableauDynamique>(dynamique.get());
    ASSERT_NE(d, nullptr);
    auto* octet = Comme<TSerialisateurParametreRaw>(d->GetElements()->GetSerialisateur());
    ASSERT_NE(octet, nullptr);
    EXPECT_EQ(octet->GetTailleUtile(), 1);
    EXPECT_EQ(d->GetElements()->Nom, u"Elements");
    EXPECT_EQ(d->GetIndices()->Nom, u"Elements.@Indice");
    EXPECT_TRUE(d->GetElements()->PlusieursParametres);
    EXPECT_TRUE(d->GetIndices()->PlusieursParametres);

    RefPtr<ISerialisateurParametre> fixe = CreerSerialisateurParametre(TypeInfo_TypeQuatreMots());
    auto* f = Comme<TSerialisateurParametreTableauTailleFixe>(fixe.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetNombreElements(), 4);
    EXPECT_EQ(f->GetElements()->Taille(), 2);

    RefPtr<ISerialisateurParametre> ouvert = CreerSerialisateurTableauOuvert(TypeInfoInteger());
    auto* o = Comme<TSerialisateurParametreTableauOuvert>(ouvert.get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetElements()->Taille(), 4);
    EXPECT_EQ(ouvert->NombreEmplacements(), 2);
    EXPECT_EQ(ouvert->Taille(), 16);
}

TEST(ChoixSerialisateur, UnTypeInterditEstRefuseAToutesLesProfondeurs) {
    const struct {
        const char* Cas;
        PTypeInfo Type;
        PTypeInfo Interdit;
    } cas[] = {
        {"the type itself", TypeInfoString(), TypeInfoString()},
        {"a record field", TypeInfo_TypeFicheSimple(), TypeInfoString()},
        {"a field of a nested record", TypeInfo_TypeFicheComplete(), TypeInfoString()},
        {"a fixed array's element", TypeInfo_TypeFicheComplete(), TypeInfoWord()},
        {"a dynamic array's element", TypeInfo_TypeOctetsListe(), TypeInfoByte()},
        {"a set field", TypeInfo_TypeFicheComplete(), TypeInfo_TypeCouleurs()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        AttendreErreur([&] { CreerSerialisateurParametre(c.Type, {c.Interdit}); },
                       u"Type interdit dans une structure de ce genre");
    }
    // Another forbidden type leaves the record alone.
    EXPECT_TRUE(CreerSerialisateurParametre(TypeInfo_TypeFicheSimple(), {TypeInfoDouble()}));
}

TEST(ChoixSerialisateur, UnePartieSansSerialisateurLaisseLeCompositSansSerialisateur) {
    static TTypeInfo record = [] {
        TTypeInfo t = TypeFait(tkRecord, 32);
        t.Champs = {{u"Nombre", 0, TypeInfoInteger(), {}}, {u"Valeur", 8, &kVariant, {}}};
        return t;
    }();
    static TTypeInfo tableau = [] {
        TTypeInfo t = TypeFait(tkArray, 16);
        t.TypeElement = &kPointeur;
        t.NombreElements = 2;
        return t;
    }();
    static TTypeInfo dynamique = [] {
        TTypeInfo t = TypeFait(tkDynArray, 24);
        t.TypeElement = &kChaineAnsi;
        return t;
    }();
    EXPECT_FALSE(CreerSerialisateurParametre(&record));
    EXPECT_FALSE(CreerSerialisateurParametre(&tableau));
    EXPECT_FALSE(CreerSerialisateurParametre(&dynamique));
    EXPECT_FALSE(CreerSerialisateurTableauOuvert(&kVariant));
}

TEST(ChoixSerialisateur, LireInfoEnregistrementDonneTailleEtChampsDansLOrdre) {
    const TypeInfoEnregistrement info = LireInfoEnregistrement(TypeInfo_TypeOctetEntier());
    EXPECT_EQ(info.TailleTotale, static_cast<std::int32_t>(sizeof(TypeOctetEntier)));
    ASSERT_EQ(info.InfoChamps.size(), 2u);
    EXPECT_EQ(info.InfoChamps[0].Nom, u"Octet");
    EXPECT_EQ(info.InfoChamps[0].PtrInfoChamp, TypeInfoByte());
    EXPECT_EQ(info.InfoChamps[0].Offset, 0);
    EXPECT_EQ(info.InfoChamps[1].Nom, u"Entier");
    EXPECT_EQ(info.InfoChamps[1].PtrInfoChamp, TypeInfoInteger());
    EXPECT_EQ(info.InfoChamps[1].Offset,
              static_cast<std::int32_t>(offsetof(TypeOctetEntier, Entier)));
}

}  // namespace
}  // namespace vx::essai
