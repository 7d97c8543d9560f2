// The selection table adapter: the fields it binds by name, the table's
// display questions answered by it, and the expansion of every article.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "ui/listviews/adaptateur/TableAff_.h"
#include "ui/listviews/adaptateur/XiTableAffListeSelec_.h"
#include "ui/listviews/tests/AdaptateurEssai.vxd.h"

namespace vx::tests {
namespace {

using T = TypeArticleSelecEssai;

// A typed adapter of the tests' own: its table is made first, bound to it,
// then its fields are given to the table. It notes what the table asks.
class TAdaptateurEssai : public TTableAff_ {
public:
    // The base receives a new table built from the field description of T, so roles are looked up
    // by name among that type's fields. The body can only use FXi once the base constructor has
    // finished.
    TAdaptateurEssai(const String& ADeploiement, const std::vector<String>& ARefs,
                     const String& AParente = u"", const String& AVisibilite = u"")
        : TTableAff_(ADeploiement, ARefs, AParente, AVisibilite,
                     Creer<TXiTableAffListeSelec_>(&TArticle<T>::DecrireArticle)) {
        FXi->SetTableAff(this);
        FXi->DefinirChampsArborescence(u"", u"", ADeploiement, u"", u"");
        // Starts with the flag down, so ViderLaTableLeveSonIndicateur can see Vider raise it.
        FXi->SetVidee(false);
    }
    // Runs before the base destructor and before Appels is destroyed, so a question the table asks
    // while it is being destroyed still finds these overrides and a live log.
    ~TAdaptateurEssai() override { FXi->Detruire(); }

    // Hides the single number held in Cache. The question is logged before the answer, so a hidden
    // article leaves its entry too.
    bool CalculerVisibilite(std::uint32_t ANumero) override {
        Appels.push_back("visibilite " + std::to_string(ANumero));
        return ANumero != Cache;
    }
    int ComparerPourTri(const void* A, const void* B) override {
        Appels.push_back("tri");
        const auto a = static_cast<const T*>(A)->Numero, b = static_cast<const T*>(B)->Numero;
        return a < b ? 1 : a > b ? -1 : 0;  // decreasing numbers
    }
    // Judges the record's own Numero, not a table number, and leaves nothing in Appels: the logs
    // the tests expect have no entry for it.
    bool CalculerVisibiliteArticle(const void* AContenu) override {
        return static_cast<const T*>(AContenu)->Numero != Refuse;
    }
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override {
        // The incoming record must be examined before the next line overwrites it; the entry tells
        // whether the caller handed over a blank one.
        Appels.push_back(AInfos.FLevel == 0 && AInfos.Texte.empty() ? "cumul vide" : "cumul garni");
        AInfos = TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne);
        return ANumero == 1;
    }
    bool EstDeployable(std::uint32_t, const void*) override { return true; }
    void SurDeploiementArticle(std::uint32_t ANumero, const void*, bool ADeployer) override {
        Appels.push_back("deploiement " + std::to_string(ANumero) + (ADeployer ? "+" : "-"));
    }
    // Logs first, then lets the base do the work, so "tout +" comes ahead of the "deploiement"
    // entries that the base's pass produces.
    bool ToutDeployer(bool AValeur) override {
        Appels.push_back(std::string("tout ") + (AValeur ? "+" : "-"));
        return TTableAff_::ToutDeployer(AValeur);
    }

    // Returns the number the table gives the article, which is what Lu and Cache expect. It is
    // separate from the Numero field, even if both are 1 for the first article of a new table.
    std::uint32_t Ajouter(std::uint32_t ANumero, bool ADeploye) {
        T t;
        t.Numero = ANumero;
        t.Deploye = ADeploye;
        return FXi->Ajouter(&t);
    }
    // The cast holds because the table was created with the description of T.
    const T& Lu(std::uint32_t A) const { return *static_cast<const T*>(FXi->GetContenu(FXi, A)); }

    // Calls in the order received. Tests clear it after their additions, so that only the step
    // under test is compared.
    std::vector<std::string> Appels;
    std::uint32_t Cache = 0;
    std::uint32_t Refuse = 0;
};

TEST(TableAffSelec, LesRolesSeLientParNomEtParType) {
    struct Cas {
        const char* Nom;
        String Deploiement;
        std::vector<String> Refs;
        String Parente, Visibilite;
        bool Deploiement_, Ref, Parent, Visible;
    };
    // The four flags follow the order expansion, reference, parent, visibility. In the last row
    // each name exists but has the wrong type for its role: Numero cannot serve expansion or
    // visibility, nor Deploye the parent, although Deploye is accepted as a reference two rows
    // after the first.
    const Cas cas[] = {
        {"tout lié", u"Deploye", {u"Numero"}, u"Numero", u"Deploye", true, true, true, true},
        {"deux références",
         u"Deploye",
         {u"Numero", u"Deploye"},
         u"",
         u"",
         true,
         false,
         false,
         false},
        {"une référence de type Boolean", u"", {u"Deploye"}, u"", u"", false, true, false, false},
        {"noms vides", u"", {u""}, u"", u"", false, false, false, false},
        {"noms inconnus", u"Ouvert", {u"Cle"}, u"Pere", u"Vu", false, false, false, false},
        {"mauvais types", u"Numero", {}, u"Deploye", u"Numero", false, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TAdaptateurEssai a(c.Deploiement, c.Refs, c.Parente, c.Visibilite);
        EXPECT_EQ(a.ChampDeploiement() != nullptr, c.Deploiement_);
        EXPECT_EQ(a.ChampRef() != nullptr, c.Ref);
        EXPECT_EQ(a.ChampParent() != nullptr, c.Parent);
        EXPECT_EQ(a.ChampVisible() != nullptr, c.Visible);
    }
}

// The record t is shared by the first two adapters: the 70000 written through the first must still
// be there after the second has been asked to write 5.
TEST(TableAffSelec, LaReferenceSeLitEtSEcritCommeUnCardinal) {
    T t;
    t.Numero = 41;
    t.Deploye = true;
    {
        TAdaptateurEssai a(u"Deploye", {u"Numero"}, u"Numero");
        EXPECT_EQ(a.GetNumeroRef(&t), 41u);
        // 70000 does not fit in 16 bits; a write cut to that width would leave 4464.
        a.SetNumeroRef(&t, 70000);
        EXPECT_EQ(t.Numero, 70000u);
        EXPECT_TRUE(t.Deploye) << "the next field is left alone";
        // Parent and reference are bound to the same field here, so the parent reads back the
        // value just written.
        EXPECT_EQ(a.GetNumeroParentArticle(&t), 70000u);
        EXPECT_TRUE(a.EstDeploye(&t));
    }
    {
        // Two names make no reference: nothing is read or written.
        TAdaptateurEssai a(u"", {u"Numero", u"Deploye"});
        // The record holds 70000 and true at this point, so the 0 and false answers come from the
        // unbound roles and not from its contents.
        EXPECT_EQ(a.GetNumeroRef(&t), 0u);
        a.SetNumeroRef(&t, 5);
        EXPECT_EQ(t.Numero, 70000u);
        EXPECT_EQ(a.GetNumeroParentArticle(&t), 0u);
        EXPECT_FALSE(a.EstDeploye(&t));
    }
    // A Boolean field holds whether the value is not 0, only in its own
    // byte: never a byte a bool cannot hold, nor a low byte of 0 for a
    // value that is not.
    TAdaptateurEssai a(u"", {u"Deploye"});
    for (const auto& [valeur, octet] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
             {0, 0}, {1, 1}, {2, 1}, {0x100, 1}, {0xFFFFFFFF, 1}}) {
        SCOPED_TRACE(valeur);
        T u;
        u.Numero = 70000;
        a.SetNumeroRef(&u, valeur);
        // 0xAA is neither expected value, and memcpy reads the raw byte: testing the bool itself
        // could hide a stored 2.
        std::uint8_t lu = 0xAA;
        std::memcpy(&lu, &u.Deploye, 1);
        EXPECT_EQ(lu, octet);
        EXPECT_EQ(u.Numero, 70000u);
        EXPECT_EQ(a.GetNumeroRef(&u), octet);
    }
}

// The same call is made on two adapters that differ only in the expansion field: without it the
// answer is false and the article stays closed, with it the article opens and is reported once.
TEST(TableAffSelec, ToutDeployerSansChampDeDeploiementNeChangeRien) {
    TAdaptateurEssai sans(u"", {u"Numero"});
    const std::uint32_t n = sans.Ajouter(1, false);
    EXPECT_FALSE(sans.ToutDeployer(true));
    EXPECT_FALSE(sans.Lu(n).Deploye);
    EXPECT_FALSE(sans.EstToutDeploye());

    TAdaptateurEssai avec(u"Deploye", {u"Numero"});
    const std::uint32_t m = avec.Ajouter(1, false);
    avec.Appels.clear();
    EXPECT_TRUE(avec.ToutDeployer(true));
    EXPECT_TRUE(avec.Lu(m).Deploye);
    EXPECT_TRUE(avec.ToutEstDeploye());
    EXPECT_EQ(avec.Appels, (std::vector<std::string>{"tout +", "deploiement 1+"}));
}

TEST(TableAffSelec, LaTableRenvoieSesQuestionsDAffichageALAdaptateur) {
    TAdaptateurEssai a(u"Deploye", {u"Numero"});
    TXiTableAffListeSelec_& xi = *a.Xi();
    const std::uint32_t n1 = a.Ajouter(1, true);
    const std::uint32_t n2 = a.Ajouter(2, true);
    // Cache is compared with table numbers, while Refuse below is compared with the record's
    // Numero.
    a.Cache = n2;
    a.Appels.clear();
    EXPECT_TRUE(xi.EstLigneAffichable(n1));
    EXPECT_FALSE(xi.EstLigneAffichable(n2));

    a.Refuse = 2;
    T deux;
    deux.Numero = 2;
    EXPECT_FALSE(xi.AccepterArticle(n2, &deux));
    T un;
    un.Numero = 1;
    EXPECT_GT(xi.ComparerPourTri(&un, &deux), 0) << "the adapter's order: decreasing";

    // The record reaches the adapter cleared.
    TypeInfoCumul infos = TypeInfoCumul::CreateLevel(false, 3, 4, dcTitre);
    infos.Texte = u"reste";
    // Level 3 and the text "reste" would be logged as "cumul garni" if they got through; the level
    // 1 read afterwards is the adapter's answer.
    EXPECT_TRUE(xi.GetInfosCumul(n1, infos));
    EXPECT_EQ(infos.FLevel, 1);
    EXPECT_EQ(a.Appels,
              (std::vector<std::string>{"visibilite 1", "visibilite 2", "tri", "cumul vide"}));

    // Expanding everything goes to the adapter; the grid gets no selection.
    a.Appels.clear();
    // Both outputs start at the opposite of what is expected, true and one number, so the call has
    // to reset them itself.
    bool etatSelection = true;
    TNumerosXi numeros{n1};
    EXPECT_FALSE(xi.ModifierDeploiementTous(true, etatSelection, numeros))
        << "every article was already expanded";
    EXPECT_FALSE(etatSelection);
    EXPECT_TRUE(numeros.empty());
    // Both articles were added expanded, so no "deploiement" entry follows.
    EXPECT_EQ(a.Appels, (std::vector<std::string>{"tout +"}));
}

TEST(TableAffSelec, ViderLaTableLeveSonIndicateur) {
    TAdaptateurEssai a(u"Deploye", {u"Numero"});
    a.Ajouter(1, true);
    EXPECT_FALSE(a.Xi()->Videe());
    a.Xi()->Vider();
    EXPECT_TRUE(a.Xi()->Videe());
    EXPECT_EQ(a.Xi()->GetNombreArticles(), 0);
}

}  // namespace
}  // namespace vx::tests
