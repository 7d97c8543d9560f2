// Lots of field writes over many articles: the indexes that follow them in
// one pass hold what an index built afresh from the records holds, the hooks
// hear once with the changed articles, and a lot nothing may take whole is
// left unwritten for the caller to go article by article.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include "database/tests/OutilsTables.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

using F = TypeFicheTest;

auto VerificationIndexes(bool AActive) {
    return ReglageTemporaire([](bool v) { OptionsLibrairies().xi.verifindexes = v; },
                             [] { return OptionsLibrairies().xi.verifindexes; }, AActive);
}

// A hook that takes lots and writes down what it hears.
class THookLots : public THookXi {
public:
    using THookXi::THookXi;
    bool AccepterLot(const TLotModificationsXi&) override { return true; }
    void AvantLot(const TLotModificationsXi& ALot) override {
        ++Avant;
        // The records are still those before the writes.
        RangsAvant.clear();
        for (std::uint32_t n : ALot.Candidats())
            RangsAvant.push_back(static_cast<const F*>(TCustomXi::GetContenu(FXi, n))->Rang);
    }
    void ApresLot(const TLotModificationsXi& ALot) override { Modifies.push_back(ALot.Modifies()); }
    void ApresModification(std::uint32_t ANumero) override { UnParUn.push_back(ANumero); }
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}

    int Avant = 0;
    std::vector<std::int32_t> RangsAvant;
    std::vector<TNumerosXi> Modifies;
    TNumerosXi UnParUn;
};

// 200 articles, ranks a permutation, about half active; the indexes a view
// keeps: rows (by rank, the active ones), one on a value, one unique text.
class TTableLots {
public:
    TTableLots() {
        std::mt19937 alea(11);
        std::vector<std::int32_t> rangs(200);
        std::iota(rangs.begin(), rangs.end(), 1);
        std::shuffle(rangs.begin(), rangs.end(), alea);
        for (std::size_t i = 0; i < rangs.size(); ++i) {
            String nom = u"n";
            nom += static_cast<char16_t>(u'A' + i % 26);
            nom += static_cast<char16_t>(u'a' + i / 26);
            F f = Fiche(nom, static_cast<std::int32_t>(alea() % 50), alea() % 2 == 0);
            f.Rang = rangs[i];
            xi->Ajouter(f);
        }
        Lignes = xi->CreerIndex(false, {u"Rang"}, u"Actif");
        Valeurs = xi->CreerIndex(false, {u"Valeur"});
        Noms = xi->CreerIndex(true, {u"Nom"});
        // The rows again, under a mode the index cannot read a byte of.
        TModeIndexDeclare mode;
        mode.Proc = [](const void* AContenu) {
            return static_cast<const F*>(AContenu)->Actif ? modeNonUnique : modeNonIndexe;
        };
        mode.SansUnique = true;
        LignesOpaques = TIndexComparaison_::CreateParComparateurChamps(
            xi.get(), TComparateurChamps::CreerDepuisChamps({u"Rang"}, xi->GetInfosChamps()),
            std::move(mode));
        Hook =
            static_cast<THookLots*>(xi->AjouterHook(Possede<THookXi>(Creer<THookLots>(xi.get()))));
    }
    // The bytes of a field of the records, for a lot.
    TLotModificationsXi::TChampLot ChampLot(const String& ANom) const {
        const TInfoChamp* champ = xi->Champ(ANom);
        return {champ->FOffset, champ->FSize};
    }
    // The articles in rank order.
    TNumerosXi ParRang() const {
        TNumerosXi numeros = xi->GetNumerosArticles();
        std::sort(numeros.begin(), numeros.end(), [this](std::uint32_t a, std::uint32_t b) {
            return xi->Contenu(a)->Rang < xi->Contenu(b)->Rang;
        });
        return numeros;
    }
    // Each index as an index built now from the records would be.
    void VerifierIndexes() {
        struct TDecl {
            TIndexComparaison_* Index;
            bool Unique;
            std::vector<String> Champs;
            String Bool;
        };
        for (const TDecl& d :
             {TDecl{Lignes, false, {u"Rang"}, u"Actif"},
              TDecl{LignesOpaques, false, {u"Rang"}, u"Actif"},
              TDecl{Valeurs, false, {u"Valeur"}, {}}, TDecl{Noms, true, {u"Nom"}, {}}}) {
            TIndexComparaison_* neuf = xi->CreerIndex(d.Unique, d.Champs, d.Bool);
            EXPECT_EQ(d.Index->GetNumeros(), neuf->GetNumeros()) << Utf16VersUtf8(d.Champs[0]);
            EXPECT_NO_THROW(d.Index->Verifier());
            for (std::int32_t r = 1; r <= d.Index->GetNombre(); ++r)
                ASSERT_EQ(d.Index->RangDeNumero(d.Index->NumeroDeRang(r)), r);
            xi->RetirerHook(neuf);
            Possede<THookXi>(neuf).reset();
        }
    }

    TTableTest xi;
    TIndexComparaison_* Lignes = nullptr;
    TIndexComparaison_* Valeurs = nullptr;
    TIndexComparaison_* Noms = nullptr;
    TIndexComparaison_* LignesOpaques = nullptr;
    THookLots* Hook = nullptr;
};

class LotModifications : public ::testing::Test, protected TTableLots {};

struct TCasLot {
    const char* Nom;
    std::vector<TLotModificationsXi::TChampLot> Champs;
    // The candidates, from the articles in rank order.
    std::function<TNumerosXi(const TNumerosXi& AParRang)> Candidats;
    // What the lot writes in a candidate (its position in rank order given).
    std::function<void(F& AFiche, std::size_t APosition)> Ecrire;
    // The order suggested to the indexes, from the articles in rank order.
    std::function<TNumerosXi(const TNumerosXi& AParRang)> Suggestion = {};
};

TEST_F(LotModifications, LesIndexesSuiventChaqueFormeDeLot) {
    const auto kRang = ChampLot(u"Rang"), kActif = ChampLot(u"Actif"),
               kValeur = ChampLot(u"Valeur");
    const auto tous = [](const TNumerosXi& A) { return A; };
    const auto quelques = [](const TNumerosXi& A) { return TNumerosXi{A[7], A[150], A[3]}; };
    const auto aRebours = [](const TNumerosXi& A) { return TNumerosXi(A.rbegin(), A.rend()); };
    const TCasLot cas[] = {
        // The rows' index: many come in, in its own order (no sort), or
        // leave; a few change among many candidates (searches, not a pass).
        {"tous actifs", {kActif}, tous, [](F& f, std::size_t) { f.Actif = true; }},
        {"presque tous inactifs",
         {kActif},
         tous,
         [](F& f, std::size_t p) { f.Actif = p % 17 == 0; }},
        {"deux sur tous",
         {kActif},
         tous,
         [](F& f, std::size_t p) {
             if (p == 40 || p == 41) f.Actif = !f.Actif;
         }},
        {"actifs a rebours", {kActif}, aRebours, [](F& f, std::size_t) { f.Actif = true; }},
        // Written in storage order, the rows' order suggested: whole, or
        // missing some newcomers (then sorted all the same).
        {"actifs par numero, rangs suggeres",
         {kActif},
         [this](const TNumerosXi&) { return xi->GetNumerosArticles(); },
         [](F& f, std::size_t p) { f.Actif = p % 5 != 0; },
         tous},
        {"inactifs puis actifs, suggestion incomplete",
         {kActif},
         [this](const TNumerosXi&) { return xi->GetNumerosArticles(); },
         [](F& f, std::size_t p) { f.Actif = p % 7 != 0; },
         [](const TNumerosXi& A) { return TNumerosXi(A.begin(), A.begin() + 100); }},
        // Keys written in storage order: the new order suggested (taken
        // without a sort), or an order that is no longer the index's (then
        // sorted all the same).
        {"rangs par numero, nouvel ordre suggere",
         {kRang},
         [this](const TNumerosXi&) { return xi->GetNumerosArticles(); },
         [](F& f, std::size_t p) { f.Rang = 1000 - static_cast<std::int32_t>(p); },
         aRebours},
        {"rangs par numero, ancien ordre suggere",
         {kRang},
         [this](const TNumerosXi&) { return xi->GetNumerosArticles(); },
         [](F& f, std::size_t p) { f.Rang = 1000 - static_cast<std::int32_t>(p); },
         tous},
        // Keys: every rank again, the entries coming back out of order;
        // three ranks swapped; ranks and activity together.
        {"rangs inverses",
         {kRang},
         tous,
         [](F& f, std::size_t p) { f.Rang = 1000 - static_cast<std::int32_t>(p); }},
        {"trois rangs",
         {kRang},
         quelques,
         [](F& f, std::size_t p) { f.Rang = 500 + static_cast<std::int32_t>(p % 5); }},
        {"rangs et actifs",
         {kActif, kRang},
         tous,
         [](F& f, std::size_t p) {
             f.Rang = static_cast<std::int32_t>((p * 37) % 211);
             f.Actif = p % 3 != 0;
         }},
        // The value index only; candidates left as they were.
        {"valeurs", {kValeur}, quelques, [](F& f, std::size_t p) { f.Valeur = 7 + (p % 2); }},
        {"rien ne change", {kActif, kRang}, tous, [](F&, std::size_t) {}},
    };
    const auto verification = VerificationIndexes(true);
    for (const TCasLot& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TNumerosXi parRang = ParRang();
        TLotModificationsXi lot(c.Champs, c.Candidats(parRang));
        const TNumerosXi suggestion = c.Suggestion ? c.Suggestion(parRang) : TNumerosXi{};
        lot.SuggererOrdre(suggestion);
        // What the lot should change, found on copies of the records.
        TNumerosXi attendus;
        for (std::uint32_t n : lot.Candidats()) {
            F f = *xi->Contenu(n);
            c.Ecrire(f, std::find(parRang.begin(), parRang.end(), n) - parRang.begin());
            if (f.Rang != xi->Contenu(n)->Rang || f.Actif != xi->Contenu(n)->Actif ||
                f.Valeur != xi->Contenu(n)->Valeur)
                attendus.push_back(n);
        }
        Hook->Modifies.clear();
        Hook->UnParUn.clear();
        ASSERT_TRUE(xi->ModifierEnLot(lot, [&](std::uint32_t n, void* AContenu) {
            c.Ecrire(*static_cast<F*>(AContenu),
                     std::find(parRang.begin(), parRang.end(), n) - parRang.begin());
        }));
        EXPECT_EQ(lot.Modifies(), attendus);
        EXPECT_EQ(Hook->Modifies, std::vector<TNumerosXi>{attendus}) << "one notice per lot";
        EXPECT_TRUE(Hook->UnParUn.empty());
        VerifierIndexes();
    }
}

TEST_F(LotModifications, LesHooksLisentLesAnciensEnregistrementsAvantLesEcritures) {
    const auto kRang = ChampLot(u"Rang");
    const TNumerosXi candidats{1, 2, 3};
    std::vector<std::int32_t> avant;
    for (std::uint32_t n : candidats) avant.push_back(xi->Contenu(n)->Rang);
    TLotModificationsXi lot({kRang}, candidats);
    ASSERT_TRUE(xi->ModifierEnLot(
        lot, [](std::uint32_t, void* AContenu) { static_cast<F*>(AContenu)->Rang += 1000; }));
    EXPECT_EQ(Hook->Avant, 1);
    EXPECT_EQ(Hook->RangsAvant, avant);
    // Bytes before and after, for each changed article.
    for (std::size_t k = 0; k < 3; ++k) {
        std::int32_t a, b;
        std::memcpy(&a, lot.Avant(k), sizeof a);
        std::memcpy(&b, lot.Apres(k), sizeof b);
        EXPECT_EQ(a, avant[k]);
        EXPECT_EQ(b, avant[k] + 1000);
    }
    EXPECT_EQ(lot.PositionOctet(kRang.Offset + 2), 2);
    EXPECT_EQ(lot.PositionOctet(ChampLot(u"Actif").Offset), -1);
}

TEST_F(LotModifications, UnLotQuUnHookOuLaTableNePrendPasEntierResteSansEcriture) {
    const auto kRang = ChampLot(u"Rang"), kActif = ChampLot(u"Actif");
    struct TCas {
        const char* Nom;
        std::vector<TLotModificationsXi::TChampLot> Champs;
        TNumerosXi Candidats;
        std::function<void(TTableLots&)> Preparer;
    };
    const TCas cas[] = {
        {"numero absent", {kRang}, {1, 999}, {}},
        {"numero donne deux fois", {kRang}, {1, 2, 1}, {}},
        // Ascending, the first and last live: the one between is gone.
        {"numero supprime entre deux, en ordre croissant",
         {kRang},
         {1, 5, 9},
         [](TTableLots& t) {
             const std::uint32_t supprime = 5;
             ASSERT_TRUE(t.xi->Supprimer({&supprime, 1}));
         }},
        {"transaction en attente",
         {kRang},
         {1, 2},
         [](TTableLots& t) { t.xi->DebuterTransaction(); }},
        {"hook qui ne prend pas de lot",
         {kRang},
         {1, 2},
         [](TTableLots& t) { t.xi->AjouterHook(Possede<THookXi>(Creer<THookTest>(t.xi.get()))); }},
        {"index unique sur un champ ecrit",
         {kRang},
         {1, 2},
         [](TTableLots& t) { t.xi->CreerIndex(true, {u"Rang"}); }},
        {"index qui garde des cles de tri, selon un champ ecrit",
         {kActif},
         {1, 2},
         [](TTableLots& t) { t.xi->CreerIndex(false, {u"Nom"}, u"Actif"); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TTableLots t;
        if (c.Preparer) c.Preparer(t);
        const std::int32_t rang1 = t.xi->Contenu(1)->Rang;
        const bool actif1 = t.xi->Contenu(1)->Actif;
        TLotModificationsXi lot(c.Champs, c.Candidats);
        bool appele = false;
        EXPECT_FALSE(t.xi->ModifierEnLot(lot, [&](std::uint32_t, void* AContenu) {
            appele = true;
            static_cast<F*>(AContenu)->Rang = -1;
            static_cast<F*>(AContenu)->Actif = !actif1;
        }));
        EXPECT_FALSE(appele);
        EXPECT_EQ(t.xi->Contenu(1)->Rang, rang1);
        EXPECT_EQ(t.xi->Contenu(1)->Actif, actif1);
        EXPECT_EQ(t.Hook->Avant, 0);
        EXPECT_TRUE(t.Hook->Modifies.empty());
        if (t.xi->EnTransaction()) t.xi->AnnulerTransaction();
    }
}

TEST_F(LotModifications, UnIndexQueLeLotNeToucheNiEnCleNiEnModeLePrendTel) {
    const auto kRang = ChampLot(u"Rang");
    // The unique index on the name, and one keeping sort keys, let a lot of
    // ranks through: nothing of theirs changes.
    xi->CreerIndex(false, {u"Nom"}, u"Actif");
    const TNumerosXi parRang = ParRang();
    TLotModificationsXi lot({kRang}, parRang);
    ASSERT_TRUE(xi->ModifierEnLot(
        lot, [](std::uint32_t, void* AContenu) { static_cast<F*>(AContenu)->Rang *= 2; }));
    EXPECT_EQ(lot.Modifies().size(), parRang.size());
    VerifierIndexes();
}

// Hooks, indexes among them, told of the lot before it is written; one of
// them raises there.
TEST_F(LotModifications, UnHookQuiLeveAvantLeLotLaisseTableEtIndexesCommeAvant) {
    class THookQuiLeve : public THookLots {
    public:
        using THookLots::THookLots;
        void AvantLot(const TLotModificationsXi&) override { throw Exception(String(u"refus")); }
    };
    xi->AjouterHook(Possede<THookXi>(Creer<THookQuiLeve>(xi.get())));
    const auto kRang = ChampLot(u"Rang"), kActif = ChampLot(u"Actif");
    const TNumerosXi parRang = ParRang();
    std::vector<F> avant;
    for (std::uint32_t n : parRang) avant.push_back(*xi->Contenu(n));
    const auto numerosLignes = Lignes->GetNumeros();
    // Every candidate, and a few: the rows' index takes both ways out.
    for (const TNumerosXi& candidats : {parRang, TNumerosXi{parRang[4], parRang[90]}}) {
        TLotModificationsXi lot({kActif, kRang}, candidats);
        bool ecrit = false;
        AttendreErreur(
            [&] {
                xi->ModifierEnLot(lot, [&](std::uint32_t, void* AContenu) {
                    ecrit = true;
                    static_cast<F*>(AContenu)->Rang += 300;
                });
            },
            u"refus");
        EXPECT_FALSE(ecrit);
        for (std::size_t i = 0; i < parRang.size(); ++i) {
            EXPECT_EQ(xi->Contenu(parRang[i])->Rang, avant[i].Rang);
            EXPECT_EQ(xi->Contenu(parRang[i])->Actif, avant[i].Actif);
        }
        // The hook told first hears of the end, with nothing changed.
        EXPECT_EQ(Hook->Modifies, std::vector<TNumerosXi>{TNumerosXi{}});
        Hook->Modifies.clear();
        EXPECT_EQ(Lignes->GetNumeros(), numerosLignes);
        VerifierIndexes();
    }
}

TEST_F(LotModifications, UnEcrivainQuiLeveLaisseLesIndexesAJourDeCeQuiEstEcrit) {
    const auto kRang = ChampLot(u"Rang"), kActif = ChampLot(u"Actif");
    const TNumerosXi parRang = ParRang();
    TLotModificationsXi lot({kActif, kRang}, parRang);
    std::size_t vus = 0;
    AttendreErreur(
        [&] {
            xi->ModifierEnLot(lot, [&](std::uint32_t, void* AContenu) {
                F& f = *static_cast<F*>(AContenu);
                // The 120th is left half written.
                f.Actif = !f.Actif;
                if (++vus == 120) throw Exception(String(u"arrêt"));
                f.Rang += 300;
            });
        },
        u"arrêt");
    EXPECT_EQ(lot.Modifies().size(), 120u);
    EXPECT_EQ(Hook->Modifies.size(), 1u);
    VerifierIndexes();
}

// A computed field computes each article once, on the records as the lot
// would show them: the articles before the first change are computed on the
// table as it stands, the lot starts at that change, and a child after its
// parent sees the parent's new value. Nothing to change: no lot at all.
TEST(LotsDeChampsCalcules, ChaqueArticleCalculeUneFoisLeLotCommenceAuPremierChangement) {
    TTableTest xi;
    auto* hook =
        static_cast<THookLots*>(xi->AjouterHook(Possede<THookXi>(Creer<THookLots>(xi.get()))));
    // Actif = Valeur > 2 for a root, the parent's Actif for a child.
    xi->Ajouter(Fiche(u"a", 1, false));                  // 1, stays inactive
    xi->Ajouter(Fiche(u"b", 5, true));                   // 2, stays active
    xi->Ajouter(Fiche(u"c", 7, false));                  // 3, becomes active
    xi->Ajouter(Fiche(u"enfant-de-c", 0, false, 0, 3));  // 4, follows 3
    xi->Ajouter(Fiche(u"enfant-de-a", 0, false, 0, 1));  // 5, stays inactive
    TXi<F>* table = xi.get();
    TNumerosXi calcules;
    RefPtr<IMajChampBool> calcul = xi->CreerCalculChampBoolAvecParente(
        u"Actif", u"Parent", [table, &calcules](std::uint32_t ANumero, const void* A) {
            calcules.push_back(ANumero);
            const auto* f = static_cast<const F*>(A);
            return f->Parent == 0 ? f->Valeur > 2 : table->Contenu(f->Parent)->Actif;
        });
    calcul->MettreAJour();
    EXPECT_EQ(calcules, (TNumerosXi{1, 2, 3, 4, 5}));
    EXPECT_EQ(hook->Avant, 1);
    EXPECT_EQ(hook->Modifies, (std::vector<TNumerosXi>{{3, 4}}));
    EXPECT_TRUE(hook->UnParUn.empty());
    const bool attendus[] = {false, true, true, true, false};
    for (std::uint32_t n = 1; n <= 5; ++n) EXPECT_EQ(xi->Contenu(n)->Actif, attendus[n - 1]) << n;

    calcules.clear();
    calcul->MettreAJour();
    EXPECT_EQ(calcules, (TNumerosXi{1, 2, 3, 4, 5}));
    EXPECT_EQ(hook->Avant, 1) << "nothing changes: no lot";
    EXPECT_EQ(hook->Modifies.size(), 1u);

    // Inside a transaction the table takes no lot: article by article from
    // the first change, each still computed once.
    F f = *xi->Contenu(3);
    f.Valeur = 0;
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(3, f));
    calcules.clear();
    calcul->MettreAJour();
    EXPECT_EQ(calcules, (TNumerosXi{1, 2, 3, 4, 5}));
    EXPECT_EQ(hook->UnParUn, (TNumerosXi{3, 3, 4})) << "the key, then the two values";
    EXPECT_FALSE(xi->Contenu(3)->Actif);
    EXPECT_FALSE(xi->Contenu(4)->Actif);
    xi->ValiderTransaction();
}

}  // namespace
}  // namespace vx::tests
