// Service descriptions built from interface descriptions, and the layout of
// their call frames.

#include <gtest/gtest.h>

#include <cstring>

#include "invocation/tests/OutilsInvocation.h"
#include "invocation/tests/TypesInvocation.vxd.h"

namespace vx::essai {
namespace {

RefPtr<IInfoServiceInvocable> Decrire(PTypeInfo AInterface) {
    return RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AInterface));
}

TEST(InfoServiceAuto, DeuxMethodesDonnentCinqDescriptions) {
    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDeuxMethodes());
    EXPECT_EQ(info->GetGuidService(), IServiceDeuxMethodes::IID);
    EXPECT_EQ(info->GetNomService(), u"IServiceDeuxMethodes");
    ASSERT_EQ(info->GetNombreMethodes(), 5);
    const char16_t* noms[] = {u"QueryInterface", u"_AddRef", u"_Release", u"Compter", u"Envoyer"};
    for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(info->GetMethode(i)->Nom, noms[i]);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(info->GetMethode(i)->GetNombreParametres(), 0);
        EXPECT_EQ(info->GetMethode(i)->TaillePile, 0);
    }

    TInfoMethodeServiceInvocable* compter = info->GetMethode(3);
    EXPECT_TRUE(compter->AvecValeurRetour);
    ASSERT_EQ(compter->GetNombreParametres(), 2);
    EXPECT_EQ(compter->GetParametre(0)->Nom, u"Result");
    EXPECT_EQ(compter->GetParametre(0)->ModesAPriori, 6);
    EXPECT_EQ(compter->GetParametre(1)->Nom, u"AValeur");
    EXPECT_EQ(compter->GetParametre(1)->ModesAPriori, 1);

    TInfoMethodeServiceInvocable* envoyer = info->GetMethode(4);
    EXPECT_FALSE(envoyer->AvecValeurRetour);
    ASSERT_EQ(envoyer->GetNombreParametres(), 2);
    EXPECT_EQ(envoyer->GetParametre(0)->Nom, u"ATexte");
    EXPECT_EQ(envoyer->GetParametre(1)->Nom, u"AReel");
}

TEST(InfoServiceAuto, LesMethodesDesAncetresViennentDAbord) {
    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDerive());
    ASSERT_EQ(info->GetNombreMethodes(), 6);
    EXPECT_EQ(info->GetMethode(3)->Nom, u"Compter");
    EXPECT_EQ(info->GetMethode(4)->Nom, u"Envoyer");
    EXPECT_EQ(info->GetMethode(5)->Nom, u"Nommer");
    EXPECT_EQ(info->GetGuidService(), IServiceDerive::IID);
}

TEST(InfoServiceAuto, OctetDesModesDeclaresSelonLesDrapeaux) {
    const struct {
        const char* Cas;
        TModeParametre Mode;
        bool Ouvert;
        PTypeInfo Type;
        TypeModesParametre Attendu;
    } cas[] = {
        {"value", mpValeur, false, TypeInfoInteger(), 1},
        {"var", mpVar, false, TypeInfoInteger(), 7},
        {"const double", mpConst, false, TypeInfoDouble(), 1},
        {"const single", mpConst, false, TypeInfoSingle(), 1},
        {"const open array", mpConst, true, TypeInfoString(), 1},
        {"const string", mpConst, false, TypeInfoString(), 5},
        {"out", mpOut, false, TypeInfoInteger(), 6},
        {"address", mpAdresse, false, TypeInfoInteger(), 3},
        {"address of a set", mpAdresse, false, TypeInfo_TypeCouleurs(), 11},
        {"set by value", mpValeur, false, TypeInfo_TypeCouleurs(), 9},
        {"const set", mpConst, false, TypeInfo_TypeCouleurs(), 13},
        {"var set", mpVar, false, TypeInfo_TypeCouleurs(), 15},
        {"open array by value", mpValeur, true, TypeInfoInteger(), 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(ModesDeclares(c.Mode, c.Ouvert, c.Type), c.Attendu);
    }
}

TEST(InfoServiceAuto, LesParametresPortentNomsModesEtSerialisateurs) {
    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDispositions());
    TInfoMethodeServiceInvocable* m = info->GetMethodeParNom(u"Modes");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetNombreParametres(), 6);
    const struct {
        const char16_t* Nom;
        TypeModesParametre APriori;
        const char16_t* Classe;
    } attendus[] = {
        {u"AReel", 1, u"TSerialisateurParametreFlottant"},
        {u"ATexte", 5, u"TSerialisateurParametreString"},
        {u"AEntier", 7, u"TSerialisateurParametreRaw"},
        {u"ACouleurs", 9, u"TSerialisateurParametreRaw"},
        {u"AFiche", 6, u"TSerialisateurParametreRecord"},
        {u"AValeur", 1, u"TSerialisateurParametreRaw"},
    };
    for (std::int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m->GetParametre(i)->Nom, attendus[i].Nom);
        EXPECT_EQ(m->GetParametre(i)->ModesAPriori, attendus[i].APriori);
        EXPECT_EQ(NomClasse(m->GetParametre(i)->GetSerialisateur()), attendus[i].Classe);
    }
    EXPECT_EQ(
        NomClasse(info->GetMethodeParNom(u"TableauEtReel")->GetParametre(0)->GetSerialisateur()),
        u"TSerialisateurParametreTableauOuvert");
}

TEST(InfoServiceAuto, LeLecteurDeMetadonneesRefuseCeQuiNEstPasDecrit) {
    const TTypeInfo pasUneInterface = TypeFait(tkRecord, 8, u"TypeRien");
    AttendreErreur([&] { Decrire(&pasUneInterface); }, u"L'interface TypeRien n'a pas de RTTI.");
    static const TTypeInfo sansTypeDeParametre = [] {
        TTypeInfo t = TypeFait(tkInterface, 8, u"IIncomplete");
        TMethodeInterface m{u"Faire", {{u"AValeur", mpConst, false, nullptr}}, nullptr};
        t.Methodes.push_back(m);
        return t;
    }();
    AttendreErreur(
        [&] { Decrire(&sansTypeDeParametre); },
        U8("Le paramètre AValeur de la méthode Faire de l'interface IIncomplete n'a pas de RTTI"));
}

TEST(InfoServiceAuto, UnParametreSansSerialisateurNePeutEtreDispose) {
    static const TTypeInfo pointeur = TypeFait(tkPointer, 8);
    static const TTypeInfo interfaceAPointeur = [] {
        TTypeInfo t = TypeFait(tkInterface, 8, u"IAPointeur");
        t.Methodes.push_back(
            TMethodeInterface{u"Donner", {{u"APointeur", mpValeur, false, &pointeur}}, nullptr});
        return t;
    }();
    AttendreErreur([&] { Decrire(&interfaceAPointeur); },
                   U8("Le paramètre APointeur de la méthode Donner n'a pas de sérialisateur."));
}

TEST(InfoServiceAuto, RechercheDeMethodeParNomSansCasse) {
    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDeuxMethodes());
    EXPECT_EQ(info->GetMethodeParNom(u"compter"), info->GetMethode(3));
    EXPECT_EQ(info->GetMethodeParNom(u"ENVOYER"), info->GetMethode(4));
    EXPECT_EQ(info->GetMethodeParNom(u"Publier"), nullptr);
}

TEST(InfoServiceAuto, AucunParametreSortieDistingueLesVariables) {
    // Compter returns a value: an output.
    EXPECT_FALSE(Decrire(TypeInfo_IServiceDeuxMethodes())->AucunParametreSortie(false));

    static const TTypeInfo variable = [] {
        TTypeInfo t = TypeFait(tkInterface, 8, u"IVariable");
        t.Methodes.push_back(TMethodeInterface{
            u"Changer", {{u"AValeur", mpVar, false, TypeInfoInteger()}}, nullptr});
        return t;
    }();
    RefPtr<IInfoServiceInvocable> info = Decrire(&variable);
    EXPECT_TRUE(info->AucunParametreSortie(false));
    EXPECT_FALSE(info->AucunParametreSortie(true));
}

// --- Layout of call frames ----------------------------------------------------

struct PlaceAttendue {
    std::int32_t Offset;
    TypeModesParametre Modes;
};

void VerifierDisposition(TInfoMethodeServiceInvocable* M,
                         std::initializer_list<PlaceAttendue> APlaces, std::int32_t ATaillePile,
                         std::uint8_t AMasqueSse) {
    SCOPED_TRACE(Utf16VersUtf8(M->Nom));
    ASSERT_EQ(M->GetNombreParametres(), static_cast<std::int32_t>(APlaces.size()));
    std::int32_t i = 0;
    for (const PlaceAttendue& p : APlaces) {
        SCOPED_TRACE(i);
        EXPECT_EQ(M->GetParametre(i)->Offset, p.Offset);
        EXPECT_EQ(M->GetParametre(i)->Modes, p.Modes);
        ++i;
    }
    EXPECT_EQ(M->TaillePile, ATaillePile);
    EXPECT_EQ(M->MasqueSse, AMasqueSse);
    EXPECT_EQ(M->OffsetInterface, 24);
}

TEST(DispositionPile, PlacesModesTailleEtRegistresFlottants) {
    RefPtr<IInfoServiceInvocable> deux = Decrire(TypeInfo_IServiceDeuxMethodes());
    // A 4-byte result comes back in the result place.
    VerifierDisposition(deux->GetMethodeParNom(u"Compter"), {{0, 2}, {32, 1}}, 32, 0);
    // A const string goes by value; the Double is in position 2's register.
    VerifierDisposition(deux->GetMethodeParNom(u"Envoyer"), {{32, 1}, {40, 1}}, 32, 4);
    // A managed result is passed by address.
    VerifierDisposition(Decrire(TypeInfo_IServiceDerive())->GetMethodeParNom(u"Nommer"), {{32, 6}},
                        32, 0);

    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDispositions());
    VerifierDisposition(info->GetMethodeParNom(u"CinqEntiers"),
                        {{32, 1}, {40, 1}, {48, 1}, {56, 1}, {64, 1}}, 48, 0);
    VerifierDisposition(info->GetMethodeParNom(u"SixEntiers"),
                        {{32, 1}, {40, 1}, {48, 1}, {56, 1}, {64, 1}, {72, 1}}, 64, 0);
    // The open array takes two positions: the Double is in position 3.
    VerifierDisposition(info->GetMethodeParNom(u"TableauEtReel"), {{32, 1}, {48, 1}}, 32, 8);
    // A 3-byte record goes by address, an 8-byte one by value.
    VerifierDisposition(info->GetMethodeParNom(u"Enregistrements"), {{32, 5}, {40, 1}}, 32, 0);
    // const Double by value (position 1), const string by value, var by
    // address, a 1-byte set by value, out by address.
    VerifierDisposition(info->GetMethodeParNom(u"Modes"),
                        {{32, 1}, {40, 1}, {48, 7}, {56, 1}, {64, 6}, {72, 1}}, 64, 2);
    // A large record result is passed by address, first.
    VerifierDisposition(info->GetMethodeParNom(u"Fiche"), {{32, 6}, {40, 1}}, 32, 0);
}

}  // namespace
}  // namespace vx::essai

namespace vx::essai {
namespace {

TEST(DispositionPile, AdresseDesValeursDansUneTrame) {
    RefPtr<IInfoServiceInvocable> info = Decrire(TypeInfo_IServiceDispositions());
    TInfoMethodeServiceInvocable* m = info->GetMethodeParNom(u"Modes");
    alignas(8) std::uint8_t trame[96] = {};
    // By value: the value lies in the frame at the parameter's offset.
    TInfoParametreServiceInvocable* reel = m->GetParametre(0);
    EXPECT_EQ(reel->GetAdresseValeur(trame), trame + 32);
    // By address: the frame holds the address of the value.
    TInfoParametreServiceInvocable* entier = m->GetParametre(2);
    std::int32_t valeur = 0;
    entier->SetAdresseValeur(trame, &valeur);
    EXPECT_EQ(entier->GetAdresseValeur(trame), &valeur);
    void* stockee = nullptr;
    std::memcpy(&stockee, trame + 48, sizeof stockee);
    EXPECT_EQ(stockee, &valeur);
    // {in, out, by address} is not a variable parameter: only {in, out} is.
    EXPECT_FALSE(entier->EstVariable());
    EXPECT_EQ(entier->Modes, kModesVar);
}

}  // namespace
}  // namespace vx::essai
