// Sort keys of indexes: the store that keeps them per article (wiped when
// a key goes, put back by a rollback), the order an index over keyed texts
// keeps (the field comparer's, tie-breaks included), and searches by typed
// key values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "database/tables/ClesTriArticles.h"
#include "database/tests/OutilsTables.h"
#include "foundation/text/Utf.h"
#include "testing/EffacementsNotes.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

std::vector<std::uint8_t> OctetsDe(const char* ATexte) {
    return std::vector<std::uint8_t>(ATexte, ATexte + std::strlen(ATexte) + 1);
}

std::string Texte(const std::uint8_t* ACle) {
    return ACle ? std::string(reinterpret_cast<const char*>(ACle)) : std::string("(aucune)");
}

class ClesTriArticles : public ::testing::Test {
protected:
    void Definir(std::uint32_t ANumero, const char* ACle) {
        const std::vector<std::uint8_t> o = OctetsDe(ACle);
        FCles.Definir(ANumero, o.data(), o.size());
    }
    std::string Cle(std::uint32_t ANumero) const { return Texte(FCles.Cle(ANumero)); }
    // Whether the store still holds that text anywhere (a key, or a hole
    // left unwiped).
    bool Contient(const char* ATexte) const {
        const std::uint8_t* debut = FCles.Stockage();
        const std::uint8_t* fin = debut + FCles.TailleStockage();
        return std::search(debut, fin, ATexte, ATexte + std::strlen(ATexte)) != fin;
    }
    // The same in the slots, where the keys' prefixes are.
    bool EmplacementsContiennent(const char* ATexte) const {
        const std::uint8_t* debut = FCles.Emplacements();
        const std::uint8_t* fin = debut + FCles.TailleEmplacements();
        return std::search(debut, fin, ATexte, ATexte + std::strlen(ATexte)) != fin;
    }
    // The prefix as a text of its kTaillePrefixe bytes, zeros shown as ".".
    std::string Prefixe(std::uint32_t ANumero) const {
        const std::uint8_t* p = FCles.Prefixe(ANumero);
        if (!p) return "(aucune)";
        std::string r(reinterpret_cast<const char*>(p), TClesTriArticles::kTaillePrefixe);
        std::replace(r.begin(), r.end(), '\0', '.');
        return r;
    }

    TEffacementsNotes FNotes;
    // Numbers start above the offset, as a table's do.
    TClesTriArticles FCles{100};
};

TEST_F(ClesTriArticles, UneCleRemplaceeOuRetireeEstEffaceeAussitot) {
    Definir(101, "martin");
    Definir(105, "dupont");
    EXPECT_EQ(Cle(101), "martin");
    EXPECT_EQ(Cle(105), "dupont");
    EXPECT_EQ(Cle(103), "(aucune)");
    EXPECT_EQ(Cle(100'000), "(aucune)");

    Definir(101, "durand");
    EXPECT_FALSE(Contient("martin"));
    EXPECT_EQ(Cle(101), "durand");

    const std::uint8_t* dupont = FCles.Cle(105);
    FNotes.Oublier();
    FCles.Retirer(105);
    EXPECT_TRUE(FNotes.Efface(dupont, 7));
    EXPECT_FALSE(Contient("dupont"));
    EXPECT_EQ(Cle(105), "(aucune)");
}

// Searches compare the prefixes kept in the slots before any key: each is
// the key's first bytes, zeros after a shorter key, and follows the key
// through replacements, removals and rollbacks, leaving nothing of a former
// key behind.
TEST_F(ClesTriArticles, LePrefixeSuitLaCle) {
    Definir(101, "constantinople-byzance-istanbul");
    EXPECT_EQ(Prefixe(101), "constantinople-byzance-i");
    EXPECT_EQ(Cle(101), "constantinople-byzance-istanbul");
    Definir(101, "martin");
    EXPECT_EQ(Prefixe(101), "martin..................");
    EXPECT_FALSE(EmplacementsContiennent("byzance"));
    EXPECT_EQ(Prefixe(102), "(aucune)");

    FCles.DebuterNiveau();
    Definir(101, "dupont");
    EXPECT_EQ(Prefixe(101), "dupont..................");
    FCles.AnnulerNiveau();
    EXPECT_EQ(Prefixe(101), "martin..................");
    EXPECT_FALSE(EmplacementsContiennent("dupont"));

    FCles.Retirer(101);
    EXPECT_EQ(Prefixe(101), "(aucune)");
    EXPECT_FALSE(EmplacementsContiennent("martin"));
}

TEST_F(ClesTriArticles, UnRetourArriereRendLesClesEtEffaceLesNouvelles) {
    Definir(101, "martin");
    Definir(102, "dupont");
    FCles.DebuterNiveau();
    Definir(101, "durand");
    FCles.Retirer(102);
    Definir(103, "petit");
    // Kept for a rollback.
    EXPECT_TRUE(Contient("martin"));
    EXPECT_TRUE(Contient("dupont"));
    FCles.AnnulerNiveau();
    EXPECT_EQ(Cle(101), "martin");
    EXPECT_EQ(Cle(102), "dupont");
    EXPECT_EQ(Cle(103), "(aucune)");
    EXPECT_FALSE(Contient("durand"));
    EXPECT_FALSE(Contient("petit"));
}

TEST_F(ClesTriArticles, UnNiveauValideDansUnAutreSeDefaitAvecLui) {
    Definir(101, "martin");
    FCles.DebuterNiveau();
    FCles.DebuterNiveau();
    Definir(101, "durand");
    FCles.ValiderNiveau();
    EXPECT_EQ(Cle(101), "durand");
    FCles.AnnulerNiveau();
    EXPECT_EQ(Cle(101), "martin");

    // Committed to the top: the former key goes for good, wiped.
    FCles.DebuterNiveau();
    Definir(101, "petit");
    EXPECT_TRUE(Contient("martin"));
    FCles.ValiderNiveau();
    EXPECT_FALSE(Contient("martin"));
    EXPECT_EQ(Cle(101), "petit");

    // Emptied inside a level, everything comes back.
    FCles.DebuterNiveau();
    FCles.Vider();
    EXPECT_EQ(Cle(101), "(aucune)");
    FCles.AnnulerNiveau();
    EXPECT_EQ(Cle(101), "petit");
}

TEST_F(ClesTriArticles, LeMagasinEstEffaceQuandIlPart) {
    auto cles = std::make_unique<TClesTriArticles>(0);
    // Enough keys for the store to grow, and holes for it to be compacted.
    for (std::uint32_t n = 1; n <= 3000; ++n) {
        const std::string cle = "utilisateur-" + std::to_string(n);
        cles->Definir(n, reinterpret_cast<const std::uint8_t*>(cle.c_str()), cle.size() + 1);
    }
    for (std::uint32_t n = 1; n <= 3000; n += 2) cles->Retirer(n);
    EXPECT_EQ(Texte(cles->Cle(2000)), "utilisateur-2000");
    EXPECT_EQ(Texte(cles->Cle(1999)), "(aucune)");
    const std::uint8_t* derniere = cles->Cle(3000);
    const std::uint8_t* emplacements = cles->Emplacements();
    const std::size_t tailleEmplacements = cles->TailleEmplacements();
    FNotes.Oublier();
    cles.reset();
    EXPECT_TRUE(FNotes.Efface(derniere, 17));
    // The prefixes go with them.
    EXPECT_TRUE(FNotes.Efface(emplacements, tailleEmplacements));
}

// A load announces its keys: once the first ones are in, the store holds
// room for all of them (it grows no more, so it neither copies nor wipes
// them again), every key reads back, and the store is wiped when it goes.
TEST_F(ClesTriArticles, LesClesAnnonceesSontReserveesUneFois) {
    // Of one length, as a load's keys are about.
    auto Login = [](std::uint32_t ANumero) {
        const std::string n = std::to_string(ANumero);
        return "login-" + std::string(5 - n.size(), '0') + n;
    };
    auto cles = std::make_unique<TClesTriArticles>(0);
    constexpr std::uint32_t kNombre = 20'000;
    cles->ReserverEmplacements(kNombre);
    cles->AnnoncerCles(kNombre);
    auto definir = [&](std::uint32_t ANumero) {
        const std::string cle = Login(ANumero);
        cles->Definir(ANumero, reinterpret_cast<const std::uint8_t*>(cle.c_str()), cle.size() + 1);
    };
    std::uint32_t n = 1;
    for (; n <= TClesTriArticles::kClesEstimation; ++n) definir(n);
    const std::size_t reservee = cles->TailleMemoire();
    for (; n <= kNombre; ++n) definir(n);
    EXPECT_EQ(cles->TailleMemoire(), reservee);
    for (const std::uint32_t i : {1u, 1024u, 1025u, 19'999u, kNombre})
        EXPECT_EQ(Texte(cles->Cle(i)), Login(i));
    const std::uint8_t* stockage = cles->Stockage();
    const std::size_t taille = cles->TailleStockage();
    FNotes.Oublier();
    cles.reset();
    EXPECT_TRUE(FNotes.Efface(stockage, taille));
}

// Numbers given in turn, as a fill gives them: the slots in use reach the
// last number only (none is zeroed ahead), they move now and then only, and
// each former storage is wiped as they leave it. A number far ahead leaves
// the slots before it without a key.
TEST_F(ClesTriArticles, LesEmplacementsSuiventLesNumerosEtEffacentCeuxQuIlsQuittent) {
    auto definir = [&](std::uint32_t ANumero) {
        const std::string cle = "cle-" + std::to_string(ANumero);
        FCles.Definir(ANumero, reinterpret_cast<const std::uint8_t*>(cle.c_str()), cle.size() + 1);
    };
    definir(101);
    const std::size_t parEmplacement = FCles.TailleEmplacements();
    ASSERT_GT(parEmplacement, TClesTriArticles::kTaillePrefixe);
    int deplacements = 0;
    for (std::uint32_t n = 102; n <= 5100; ++n) {
        const std::uint8_t* avant = FCles.Emplacements();
        const std::size_t tailleAvant = FCles.TailleEmplacements();
        FNotes.Oublier();
        definir(n);
        ASSERT_EQ(FCles.TailleEmplacements(), (n - 100) * parEmplacement) << n;
        if (FCles.Emplacements() != avant) {
            ++deplacements;
            EXPECT_TRUE(FNotes.Efface(avant, tailleAvant)) << n;
        }
    }
    // Doubling: about log2(5000) moves (growing by half took 21).
    EXPECT_LE(deplacements, 14);
    EXPECT_EQ(Cle(5100), "cle-5100");
    EXPECT_EQ(Prefixe(101), "cle-101" + std::string(TClesTriArticles::kTaillePrefixe - 7, '.'));

    definir(20'000);
    EXPECT_EQ(FCles.TailleEmplacements(), (20'000 - 100) * parEmplacement);
    EXPECT_EQ(Cle(5101), "(aucune)");
    EXPECT_EQ(Cle(19'999), "(aucune)");
    EXPECT_EQ(Cle(20'000), "cle-20000");
    EXPECT_EQ(Cle(4000), "cle-4000");
}

// --- Indexes over keyed texts --------------------------------------------------------------

// Texts whose collation ties or differs from their code units: case,
// accents, an ignorable soft hyphen, the empty text, "ß" and "ss". Then
// texts longer than the prefixes an index compares first and alike beyond
// them, which their keys themselves decide.
const char16_t* const kNomsDelicats[] = {
    u"b",      u"B",   u"a",  u"É",      u"e",      u"",       u"Du\u00ADbois",
    u"Dubois", u"ß",   u"ss", u"dubois", u"Ébène",  u"eb",     u"éb",
    u"Zoé",    u"zoe", u"A1", u"a2",     u"\u00AD", u"Martin", u"martin-2",
};
const char16_t* const kNomsLongs[] = {
    u"Constantinople-Byzance-Istanbul-10",
    u"Constantinople-Byzance-Istanbul-2",
    u"constantinople-byzance-istanbul-10",
    u"Constantinople-Byzance-Istanbul",
};

std::vector<const char16_t*> TousLesNoms() {
    std::vector<const char16_t*> r(std::begin(kNomsDelicats), std::end(kNomsDelicats));
    r.insert(r.end(), std::begin(kNomsLongs), std::end(kNomsLongs));
    return r;
}

// The first article the index finds for that name, 0 when none.
std::uint32_t Trouver(TIndexComparaison_* AIndex, const char16_t* ANom) {
    const TypeFicheTest f = Fiche(ANom);
    return AIndex->RechercherPremier(&f);
}

TEST(IndexClesTri, LOrdreEstCeluiDuComparateurDesChamps) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Nom"});
    for (const char16_t* nom : TousLesNoms()) ASSERT_NE(xi->Ajouter(Fiche(nom)), 0u);
    TNumerosXi attendus = xi->GetNumerosArticles();
    std::stable_sort(attendus.begin(), attendus.end(), [&](std::uint32_t a, std::uint32_t b) {
        return index->Comparer(xi->Contenu(a), xi->Contenu(b), 0) < 0;
    });
    EXPECT_EQ(index->GetNumeros(), attendus);
    index->Verifier();
}

TEST(IndexClesTri, UnIndexUniqueRefuseCeQueLeComparateurDitEgal) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    std::vector<String> admis;
    for (const char16_t* nom : TousLesNoms()) {
        const TypeFicheTest f = Fiche(nom);
        const bool doublon = std::any_of(admis.begin(), admis.end(), [&](const String& a) {
            const TypeFicheTest e = Fiche(a);
            return index->Comparer(&e, &f, 0) == 0;
        });
        EXPECT_EQ(xi->Ajouter(f) == 0, doublon) << Utf16VersUtf8(nom);
        if (!doublon) admis.push_back(nom);
    }
    // Found by any text the comparer finds equal.
    EXPECT_NE(Trouver(index, u"DUBOIS"), 0u);
    EXPECT_EQ(Trouver(index, u"Duboit"), 0u);
}

TEST(IndexClesTri, UnRetourArriereRendLOrdreEtLesRecherches) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    const std::uint32_t martin = xi->Ajouter(Fiche(u"martin"));
    const std::uint32_t dupont = xi->Ajouter(Fiche(u"dupont"));
    const TNumerosXi avant = index->GetNumeros();
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(martin, Fiche(u"aubert")));
    ASSERT_TRUE(xi->SupprimerArticle(dupont));
    ASSERT_NE(xi->Ajouter(Fiche(u"zola")), 0u);
    EXPECT_EQ(Trouver(index, u"Aubert"), martin);
    xi->AnnulerTransaction();
    EXPECT_EQ(index->GetNumeros(), avant);
    EXPECT_EQ(Trouver(index, u"MARTIN"), martin);
    EXPECT_EQ(Trouver(index, u"aubert"), 0u);
    EXPECT_EQ(Trouver(index, u"Dupont"), dupont);
    // The name given back can be taken again only by its article.
    EXPECT_EQ(xi->Ajouter(Fiche(u"Martin")), 0u);
    EXPECT_NE(xi->Ajouter(Fiche(u"aubert")), 0u);
    index->Verifier();
}

// --- Loads ---------------------------------------------------------------------------

// A table whose indexes a load may fill in bulk (keyed ones) or not (one
// with an integer field), each step of a scenario noted as the table
// answers it: the number an addition gets or the rank of the index that
// refused it, what a search finds, and in the end every index's order.
// Read before each step (AUnParUn), every index has its entries placed in
// its B-tree, so that each addition searches the tree: the reference.
class TChargementEssai {
public:
    explicit TChargementEssai(bool AUnParUn = false)
        : FIndex{FXi->CreerIndex(true, {u"Nom"}, u"Actif"), FXi->CreerIndex(true, {u"Nom"}),
                 FXi->CreerIndex(false, {u"Nom"}), FXi->CreerIndex(true, {u"Nom", u"Valeur"})},
          FUnParUn(AUnParUn) {}

    TXi<TypeFicheTest>& Xi() const { return *FXi; }
    TIndexComparaison_* Index(std::size_t ARang) const { return FIndex[ARang]; }
    // Every record is placed at one address, as a reader's record is: what
    // an index keeps of one must not be taken for the next.
    void Ajouter(const char16_t* ANom, std::int32_t AValeur = 0, bool AActif = false) {
        Placer();
        FFiche = Fiche(ANom, AValeur, AActif);
        const std::uint32_t n = FXi->Ajouter(FFiche);
        if (n != 0) {
            Noter("+" + std::to_string(n));
            return;
        }
        Noter(Utf16VersUtf8(ANom) + " refusé par " + std::to_string(Rang(FXi->GetHookRefus())));
    }
    // The indexes that would refuse the record, asked without adding it.
    void Refusants(const char16_t* ANom, std::int32_t AValeur = 0, bool AActif = false) {
        Placer();
        FFiche = Fiche(ANom, AValeur, AActif);
        std::string t = Utf16VersUtf8(ANom) + " refusable par";
        for (THookXi* hook : FXi->HooksRefusantAjout(&FFiche))
            t += " " + std::to_string(Rang(hook));
        Noter(t);
    }
    void Chercher(std::size_t AIndex, const char16_t* ANom) {
        Noter("? " + Utf16VersUtf8(ANom) + " " + std::to_string(Trouver(FIndex[AIndex], ANom)));
    }
    void Noter(std::string ATexte) { FTrace.push_back(std::move(ATexte)); }
    std::ptrdiff_t Rang(THookXi* AHook) const {
        const auto& hooks = FXi->Hooks();
        return std::find(hooks.begin(), hooks.end(), AHook) - hooks.begin();
    }
    // The steps so far, then each index's order (checked too).
    std::vector<std::string> Trace() const {
        std::vector<std::string> t = FTrace;
        for (TIndexComparaison_* index : FIndex) {
            std::string ordre = "ordre";
            for (std::uint32_t n : index->GetNumeros()) ordre += " " + std::to_string(n);
            t.push_back(ordre);
            index->Verifier();
        }
        return t;
    }

private:
    void Placer() const {
        if (FUnParUn)
            for (TIndexComparaison_* index : FIndex) static_cast<void>(index->GetNombre());
    }

    TTableTest FXi;
    std::vector<TIndexComparaison_*> FIndex;
    bool FUnParUn;
    std::vector<std::string> FTrace;
    TypeFicheTest FFiche;
};

// Every name of kNomsDelicats, active one in two, then names that some
// index finds equal to one of them.
void AjouterNomsDelicats(TChargementEssai& AEssai, std::size_t ADebut = 0,
                         std::size_t AFin = std::size(kNomsDelicats)) {
    for (std::size_t i = ADebut; i < AFin; ++i)
        AEssai.Ajouter(kNomsDelicats[i], static_cast<std::int32_t>(i), i % 2 == 0);
}

// Hundreds of names alike over more than the prefixes an index compares
// first, in no order (enough for the sort's runs to be merged), then the
// same in capitals, which the names index finds equal.
void AjouterNomsSemblables(TChargementEssai& AEssai) {
    constexpr std::uint32_t kNombre = 600;
    auto nom = [](std::uint32_t AI, bool ACapitales) {
        std::u16string t =
            ACapitales ? u"CONSTANTINOPLE-BYZANCE-ISTANBUL-" : u"Constantinople-Byzance-Istanbul-";
        for (const char c : std::to_string(AI)) t += static_cast<char16_t>(c);
        return t;
    };
    for (std::uint32_t i = 0; i < kNombre; ++i) {
        const std::uint32_t j = i * 7919 % kNombre;
        AEssai.Ajouter(nom(j, false).c_str(), static_cast<std::int32_t>(j), j % 2 == 0);
    }
    for (std::uint32_t j = 0; j < kNombre; j += 97) AEssai.Ajouter(nom(j, true).c_str(), 0, true);
}

void AjouterDoublons(TChargementEssai& AEssai) {
    for (const char16_t* nom : {u"DUBOIS", u"zoé", u"MARTIN", u"é", u"Ss", u"martin-2"})
        AEssai.Ajouter(nom, 0, true);
    AEssai.Ajouter(u"ébène", 1, false);
}

TEST(IndexChargement, RefusEtOrdreSontCeuxDesAjoutsUnParUn) {
    const struct {
        const char* Nom;
        std::function<void(TChargementEssai&)> Scenario;
    } kCas[] = {
        {"des ajouts seuls",
         [](TChargementEssai& e) {
             AjouterNomsDelicats(e);
             AjouterDoublons(e);
         }},
        {"des refus demandés après un ajout refusé",
         [](TChargementEssai& e) {
             AjouterNomsDelicats(e);
             e.Ajouter(u"DUBOIS", 0, true);
             e.Refusants(u"zoé", 0, true);
             e.Refusants(u"Nouveau", 0, true);
             AjouterDoublons(e);
         }},
        {"des recherches pendant le chargement",
         [](TChargementEssai& e) {
             AjouterNomsDelicats(e, 0, 10);
             e.Chercher(1, u"DUBOIS");
             e.Chercher(0, u"b");
             AjouterNomsDelicats(e, 10);
             e.Chercher(1, u"zoe");
             AjouterDoublons(e);
         }},
        {"une transaction annulée puis une validée",
         [](TChargementEssai& e) {
             AjouterNomsDelicats(e, 0, 8);
             e.Xi().DebuterTransaction();
             AjouterNomsDelicats(e, 8, 14);
             e.Xi().AnnulerTransaction();
             e.Xi().DebuterTransaction();
             AjouterNomsDelicats(e, 8);
             e.Xi().ValiderTransaction();
             AjouterDoublons(e);
         }},
        {"des centaines de noms semblables", [](TChargementEssai& e) { AjouterNomsSemblables(e); }},
        {"des suppressions, une modification et un vidage",
         [](TChargementEssai& e) {
             AjouterNomsDelicats(e);
             const bool supprime = e.Xi().SupprimerArticle(Trouver(e.Index(1), u"dubois"));
             e.Noter(supprime ? "supprimé" : "non supprimé");
             AjouterDoublons(e);
             const std::uint32_t martin = Trouver(e.Index(1), u"martin");
             e.Noter(e.Xi().Modifier(martin, Fiche(u"ZOE")) ? "modifié" : "refusé");
             e.Noter(e.Xi().Modifier(martin, Fiche(u"Zola")) ? "modifié" : "refusé");
             e.Ajouter(u"MARTIN");
             e.Xi().Vider();
             AjouterNomsDelicats(e, 5);
             AjouterDoublons(e);
         }},
    };
    for (const auto& c : kCas) {
        TChargementEssai unParUn(true);
        c.Scenario(unParUn);
        const std::vector<std::string> attendue = unParUn.Trace();

        TChargementEssai charge;
        charge.Xi().DebuterChargement(100);
        c.Scenario(charge);
        charge.Xi().TerminerChargement();
        EXPECT_EQ(charge.Trace(), attendue) << c.Nom;

        // Filled outside a load, with no read between the additions.
        TChargementEssai rempli;
        c.Scenario(rempli);
        EXPECT_EQ(rempli.Trace(), attendue) << c.Nom << " (rempli hors chargement)";
        EXPECT_TRUE(std::any_of(attendue.begin(), attendue.end(), [](const std::string& t) {
            return t.find("refusé par") != std::string::npos;
        })) << c.Nom;
    }
}

// While a load adds to an empty index, the B-tree is not touched: the
// entries wait, and the end of the load (or a read) places them at once.
TEST(IndexChargement, LesEntreesAttendentLaFinDuChargement) {
    TChargementEssai e;
    const std::int32_t version = e.Index(1)->Version();
    e.Xi().DebuterChargement(3);
    AjouterNomsDelicats(e);
    EXPECT_EQ(e.Index(1)->Version(), version);
    e.Xi().TerminerChargement();
    EXPECT_NE(e.Index(1)->Version(), version);
    EXPECT_EQ(e.Index(1)->GetNombre(), e.Xi().GetNombreArticles());
}

// Outside a load too, additions to an empty index leave its B-tree alone
// until the first read, which places them at once; the next additions
// search the tree, and still refuse what the waiting entries hold.
TEST(IndexChargement, UnIndexVideRempliHorsChargementAttendSaPremiereLecture) {
    TChargementEssai e;
    const std::int32_t version = e.Index(1)->Version();
    AjouterNomsDelicats(e, 0, 10);
    EXPECT_EQ(e.Index(1)->Version(), version);
    e.Ajouter(u"DUBOIS");
    EXPECT_EQ(e.Index(1)->Version(), version);
    EXPECT_EQ(e.Index(1)->GetNombre(), e.Xi().GetNombreArticles());
    const std::int32_t placee = e.Index(1)->Version();
    EXPECT_NE(placee, version);
    AjouterNomsDelicats(e, 10);
    EXPECT_NE(e.Index(1)->Version(), placee);
    e.Ajouter(u"DuBois");
    const std::string rang = std::to_string(e.Rang(e.Index(1)));
    const std::vector<std::string> trace = e.Trace();
    // Refused while "Dubois" waited, then once it was placed.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "DUBOIS refusé par " + rang), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "DuBois refusé par " + rang), trace.end());
}

// --- Searches by typed values ----------------------------------------------------------

TEST(IndexRechercheParValeurs, ParLeTypeDesChampsAvecOuSansCles) {
    TTableTest xi;
    TIndexComparaison_* noms = xi->CreerIndex(true, {u"Nom"});  // keyed
    // An integer field: compared as it is, without keys.
    TIndexComparaison_* couples = xi->CreerIndex(false, {u"Nom", u"Valeur"});
    const std::uint32_t a = xi->Ajouter(Fiche(u"Élodie", 3));
    const std::uint32_t b = xi->Ajouter(Fiche(u"Paul", 7));
    const std::uint32_t c = xi->Ajouter(Fiche(u"paul2", 7));

    EXPECT_EQ(noms->RechercherPremierPar(String(u"élodie")), a);
    EXPECT_EQ(noms->RechercherPremierPar(String(u"PAUL")), b);
    EXPECT_EQ(noms->RechercherPremierPar(String(u"Pierre")), 0u);
    EXPECT_EQ(couples->RechercherPremierPar(String(u"paul"), std::int32_t{7}), b);
    EXPECT_EQ(couples->RechercherPremierPar(String(u"paul"), std::int32_t{8}), 0u);
    // The first field alone: a search at that level.
    EXPECT_EQ(couples->RechercherPremierPar(String(u"paul2")), c);
    const String paul = u"Paul";
    const void* const valeurs[] = {&paul};
    EXPECT_EQ(noms->RechercherTousValeurs(valeurs), TNumerosXi{b});

    // A value of another type than its field's is refused, not misread.
    EXPECT_THROW(noms->RechercherPremierPar(std::int32_t{7}), EExceptionErreurCreationIndex);
    EXPECT_THROW(couples->RechercherPremierPar(String(u"paul"), String(u"7")),
                 EExceptionErreurCreationIndex);
    EXPECT_THROW(noms->RechercherPremierPar(String(u"a"), std::int32_t{1}),
                 EExceptionErreurCreationIndex);
}

}  // namespace
}  // namespace vx::tests
