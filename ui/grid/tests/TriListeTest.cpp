// The sort keys of the list panel: their number, the column each key takes
// (the nearest displayed one when the asked one cannot be), title clicks
// with one key, the keys' menu with two (its items, pictures and swaps),
// and the re-sort that keeps each row's height, selection and search state
// with its row.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <ostream>
#include <vector>

#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/menus/Menus.h"

namespace vx {

// The changed keys as a reader writes them: {1, 2}.
[[maybe_unused]] static void PrintTo(const TypeTrisChanges& AChanges, std::ostream* AFlux) {
    *AFlux << '{';
    const char* separateur = "";
    for (std::int32_t cle = 1; cle <= 2; ++cle)
        if (AChanges.Contient(cle)) {
            *AFlux << separateur << cle;
            // Changes once a key is written, so {2} alone prints with no comma and {1, 2} gets one
            // between the two.
            separateur = ", ";
        }
    *AFlux << '}';
}

namespace {

// A flat source whose display order the test sets: data row n shows the
// key Ordre[n - 1].
class TSourceOrdonnee : public tests::TSourceLignesEssai {
public:
    // The callbacks below read this vector when they are called, so reordering it is enough to
    // re-sort the source under the grid.
    std::vector<std::uint32_t> Ordre;

    // The callbacks capture this, so the object must stay where it was made; the tests hold it
    // through a RefPtr and do not copy it.
    TSourceOrdonnee() {
        Rappels.GetCleDeLigne = [this](std::int32_t ALigne) -> std::uint32_t {
            // The size is cast to signed so that the comparison with ALigne stays signed. Rows
            // outside 1..size give key 0, which no row holds.
            return ALigne >= 1 && ALigne <= static_cast<std::int32_t>(Ordre.size())
                       ? Ordre[static_cast<std::size_t>(ALigne - 1)]
                       : 0;
        };
        Rappels.LigneDeCle = [this](std::uint32_t ACle) { return Ligne(ACle); };
        Rappels.LignesDeCles = [this](std::span<const std::uint32_t> ACles) {
            TLignesListe lignes;
            // One answer per key, in the order asked, with 0 for an unknown key, so that the
            // caller can pair rows with keys by position.
            for (std::uint32_t c : ACles) lignes.push_back(Ligne(c));
            return lignes;
        };
    }
    // The inverse of GetCleDeLigne: with Ordre {6, 5, 4, 3, 2, 1}, key 3 is at offset 3 and so on
    // data row 4. A missing key gives 0, which is no data row.
    std::int32_t Ligne(std::uint32_t ACle) const {
        const auto it = std::find(Ordre.begin(), Ordre.end(), ACle);
        return it == Ordre.end() ? 0 : static_cast<std::int32_t>(it - Ordre.begin()) + 1;
    }
};

// Columns A to D over a source of ALignes rows, keys 1..ALignes in order.
// The screen's sort (SurTrierColonnes) is noted and, with Retourner,
// reverses the source's rows.
struct TriEssai : tests::ListeEssai {
    RefPtr<TSourceOrdonnee> Source{Creer<TSourceOrdonnee>()};
    // One entry per call of SurTrierColonnes, in order. Giving a key its column also calls it, so
    // tests clear this after their setup and before the action they check.
    std::vector<TypeTrisChanges> Tris;
    // Read at the time of the sort: a test sets it after placing its key, so that the placing does
    // not reverse the rows.
    bool Retourner = false;

    // Without AAvecSource the source is still made but not bound to the grid, so the panel has no
    // row keys or directions to work with.
    explicit TriEssai(std::int32_t ALignes = 6, bool AAvecSource = true) {
        AjouterColonnes({u"A", u"B", u"C", u"D"});
        Source->Ordre.resize(static_cast<std::size_t>(ALignes));
        std::iota(Source->Ordre.begin(), Source->Ordre.end(), 1u);
        if (AAvecSource) Grille->SetInterfaceur(Source);
        // The engine's row count includes the fixed rows, so they are added to the data rows.
        Grille->SetRowCount(Grille->FixedRows() + ALignes);
        // Installed last, so nothing done while the list is being built is noted in Tris.
        Liste->SurTrierColonnes = [this](TComponent* ASender, TypeTrisChanges AChanges) {
            EXPECT_EQ(ASender, Liste);
            Tris.push_back(AChanges);
            // The order changes inside the panel's own call: whatever the panel needs from the old
            // order, it must have read before telling the screen.
            if (Retourner) std::reverse(Source->Ordre.begin(), Source->Ordre.end());
        };
    }
    // Runs before the members and the base are destroyed, so the grid lets go of the source while
    // both are still whole.
    ~TriEssai() { Grille->SetInterfaceur(nullptr); }

    // For keys that exist: GetCurseurTri answers null for a number such as 0 or 3, and this
    // dereferences the answer.
    TCurseurTri& Cle(std::int32_t ACle) { return *Liste->GetCurseurTri(ACle); }
    std::int32_t Numero(const char16_t* ANom) { return Grille->GetNumeroColonne(ANom); }
    // Data row ALigne (from 1) as an engine row.
    std::int32_t Rangee(std::int32_t ALigne) const { return ALigne + Grille->FixedRows() - 1; }
};

const TypeTrisChanges kCle1{1};
const TypeTrisChanges kCle2{2};
// One change that names both keys, as a swap reports it; it is not equal to a change of key 1
// followed by one of key 2.
const TypeTrisChanges kDeuxCles{1, 2};

// --- Keys ---------------------------------------------------------------------

TEST(TriListe, LeNombreDeClesResteEntreZeroEtDeux) {
    // Pairs of the count asked and the count kept: 5 is brought down to 2 and -1 up to 0, while 0,
    // 1 and 2 stay as they are.
    const std::pair<std::int32_t, std::int32_t> cas[] = {{5, 2}, {-1, 0}, {1, 1}, {2, 2}, {0, 0}};
    for (const auto& [demande, attendu] : cas) {
        TriEssai essai;
        essai.Liste->SetNombreTris(demande);
        EXPECT_EQ(essai.Liste->NombreTris(), attendu) << demande;
    }
}

TEST(TriListe, SeulesLesClesUnEtDeuxOntUnNom) {
    TriEssai essai;
    essai.Liste->SetNombreTris(1);
    EXPECT_EQ(essai.Liste->GetCurseurTri(3), nullptr);
    EXPECT_EQ(essai.Liste->GetCurseurTri(0), nullptr);
    // Naming a column for key 3 is ignored without disturbing key 1, which takes C on the next
    // line.
    essai.Liste->SetNomColonneTri(3, u"B");
    essai.Liste->SetNomColonneTri(1, u"C");
    EXPECT_EQ(essai.Liste->GetNomColonneTri(0), u"");
    EXPECT_EQ(essai.Liste->GetNomColonneTri(3), u"");
    EXPECT_EQ(essai.Liste->GetNomColonneTri(1), u"C");
    essai.Liste->SetNomColonneTri(1, u"Inconnue");
    EXPECT_EQ(essai.Liste->GetNomColonneTri(1), u"C") << "an unknown name changes nothing";
    // Key 2 can be given a column while the count is 1. GetNomColonneTri reads what the key holds,
    // whereas NomColonneTri answers for the keys in use, hence D from one and an empty name from
    // the other.
    essai.Liste->SetNomColonneTri(2, u"D");
    EXPECT_EQ(essai.Liste->GetNomColonneTri(2), u"D") << "the key exists";
    EXPECT_EQ(essai.Liste->NomColonneTri(2), u"") << "but the list sorts on one key";
}

TEST(TriListe, AssurerUneCleLaFaitEtRefaitLeMenuDesCles) {
    TriEssai essai;
    std::int32_t menus = 0;
    // Counts the rebuilds of the menu, the one visible sign that AssurerCurseurTri did its work
    // when the key was already there.
    essai.Liste->SurReconstruireMenuTri = [&](TComponent*, bool) { ++menus; };
    for (const std::int32_t cle : {0, 3, -1}) {
        essai.Liste->AssurerCurseurTri(cle);
        EXPECT_EQ(menus, 0) << "key " << cle << " is no key";
    }
    essai.Liste->AssurerCurseurTri(2);
    EXPECT_EQ(menus, 1);
    // Puts the key on a column of its own choosing, so that a key made anew by the next call would
    // show as a lost C.
    essai.Liste->SetNomColonneTri(2, u"C");
    essai.Liste->AssurerCurseurTri(2);
    EXPECT_EQ(menus, 2) << "the menu follows even when the key was there";
    EXPECT_EQ(essai.Liste->GetNomColonneTri(2), u"C") << "an existing key keeps its column";
}

TEST(TriListe, UneColonneRefuseeLaisseLaPlusProcheAvantPuisApres) {
    // A null column means that its step is skipped: key 1 is not placed, no column is hidden, or
    // no handler is installed.
    struct Cas {
        const char* Nom;
        std::int32_t NombreTris;
        const char16_t* Cle1;  // key 1's column first
        const char16_t* Masquee;
        const char16_t* Refusee;  // by SurAutoriserTri
        std::int32_t Cle;
        const char16_t* Demandee;
        const char16_t* Attendue;
    };
    // The search goes left from the asked column, then right. In the fourth case C is hidden and B
    // refused, so A is taken; in the second, A belongs to key 1 and has nothing before it, so key
    // 2 gets B.
    const Cas cas[] = {
        {"key 1's column for key 2: the one before", 2, u"C", nullptr, nullptr, 2, u"C", u"B"},
        {"key 1's column, first: the one after", 2, u"A", nullptr, nullptr, 2, u"A", u"B"},
        {"a hidden column: the one before", 1, nullptr, u"C", nullptr, 1, u"C", u"B"},
        {"the one before refused: further before", 1, nullptr, u"C", u"B", 1, u"C", u"A"},
        {"one key: key 2 may share key 1's column", 1, u"C", nullptr, nullptr, 2, u"C", u"C"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TriEssai essai;
        // The count comes first because it decides whether key 2 may share key 1's column: with
        // two keys C becomes B, with one key C is kept.
        essai.Liste->SetNombreTris(c.NombreTris);
        // Placed before the handler is installed, so this request is not among the names it
        // collects.
        if (c.Cle1) essai.Liste->SetNomColonneTri(1, c.Cle1);
        if (c.Masquee) essai.Liste->SetColonneVisibleParNom(c.Masquee, false);
        std::vector<String> demandes;
        if (c.Refusee)
            essai.Liste->SurAutoriserTri = [&](TComponent*, std::int32_t AX, std::int32_t AY,
                                               const String& ANom, bool& AAccept) {
                // The change is asked by name and not by a click, so there is no point to give and
                // both coordinates are 0.
                EXPECT_EQ(AX, 0);
                EXPECT_EQ(AY, 0);
                demandes.push_back(ANom);
                AAccept = ANom != c.Refusee;
            };
        essai.Liste->SetNomColonneTri(c.Cle, c.Demandee);
        EXPECT_EQ(essai.Liste->GetNomColonneTri(c.Cle), c.Attendue);
        if (c.Refusee) {
            // The hidden C is not submitted to the handler; B is asked and refused, then A is
            // asked and accepted, which ends the search.
            EXPECT_EQ(demandes, (std::vector<String>{c.Refusee, u"A"}));
        }
    }
}

TEST(TriListe, UneCleDontLaColonneSeMasqueEnChangeEtLeDit) {
    TriEssai essai;
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"C");
    essai.Tris.clear();
    // Hiding the column moves key 1 to the nearest one before it, from C to B, and the screen
    // hears of it as a single change of key 1.
    essai.Liste->SetColonneVisibleParNom(u"C", false);
    EXPECT_EQ(essai.Liste->NomColonneTri(1), u"B");
    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kCle1});
    essai.Liste->SetColonneVisibleParNom(u"D", false);
    EXPECT_EQ(essai.Tris.size(), 1u) << "a column the keys do not use changes no key";
}

// --- One key: title clicks ----------------------------------------------------------

TEST(TriListe, DeuxClicsSurUnTitreDonnentCroissantPuisDecroissant) {
    TriEssai essai;
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"A");
    essai.Tris.clear();
    // Key 1 starts on A, so the first click moves it to B, ascending. The next two find B already
    // sorted and turn the direction round.
    const std::int8_t attendus[] = {1, -1, 1};
    for (std::int8_t sens : attendus) {
        SCOPED_TRACE(sens);
        essai.Grille->CliquerTitre(u"B", 10, 5);
        EXPECT_EQ(essai.Liste->NomColonneTri(1), u"B");
        EXPECT_EQ(essai.Cle(1).SensTri(), sens);
        // The source's directions are indexed from 0, so key 1 is at index 0; the key and the
        // source must agree after every click.
        EXPECT_EQ(essai.Source->GetSensTri()[0], sens) << "the data source sorts that way";
    }
    // A click that changes just the direction is reported like one that changes the column.
    EXPECT_EQ(essai.Tris, (std::vector<TypeTrisChanges>{kCle1, kCle1, kCle1}));
}

TEST(TriListe, UnTriRefuseAuClicNeChangeRien) {
    TriEssai essai;
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"A");
    essai.Tris.clear();
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    essai.Liste->SurAutoriserTri = [&](TComponent*, std::int32_t AX, std::int32_t AY,
                                       const String& ANom, bool& AAccept) {
        EXPECT_EQ(ANom, u"B");
        points.emplace_back(AX, AY);
        AAccept = false;
    };
    essai.Grille->CliquerTitre(u"B", 12, 7);
    // One question, with the clicked point. A refused click does not look for a neighbouring
    // column, unlike a column asked by name.
    EXPECT_EQ(points, (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 7}}));
    EXPECT_EQ(essai.Liste->NomColonneTri(1), u"A");
    EXPECT_TRUE(essai.Tris.empty());
    // The clicked column is not noted either: it keeps its starting value 0.
    EXPECT_EQ(essai.Liste->ColonneCliquee(), 0);
}

TEST(TriListe, SansSourceLeTriGardeLesHauteurs) {
    TriEssai essai(4, /*AAvecSource*/ false);
    // Height 0 is a hidden row and 40 an unusual one, so a height lost or reset by the sort would
    // show. With no source there are no keys to follow rows by, and heights stay at their
    // positions.
    essai.Grille->SetRowHeight(essai.Rangee(2), 0);
    essai.Grille->SetRowHeight(essai.Rangee(3), 40);
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"B");
    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kCle1}) << "the screen is told";
    EXPECT_EQ(essai.Grille->GetRowHeights(essai.Rangee(2)), 0);
    EXPECT_EQ(essai.Grille->GetRowHeights(essai.Rangee(3)), 40);
}

// --- Two keys: the menu ---------------------------------------------------------------

std::vector<std::intptr_t> Tags(TPopupMenu& AMenu) {
    // A tag holds the key as its absolute value and the direction as its sign: -2 is key 2
    // descending. The tags come out in menu order.
    std::vector<std::intptr_t> tags;
    for (int i = 0; i < AMenu.Items().Count(); ++i) tags.push_back(AMenu.Items().Items(i)->Tag);
    return tags;
}

TEST(TriListe, LeMenuDesClesAUnElementParCleEtParSens) {
    // Any bound source gets both directions per key, even one whose own
    // directions are all unset.
    for (const TSensTri sens : {TSensTri{1, 1}, TSensTri{0, 0}}) {
        SCOPED_TRACE(std::to_string(sens[0]) + "," + std::to_string(sens[1]));
        TriEssai avecSource;
        avecSource.Source->SetSensTri(sens);
        // Bound again after its directions were set and before the count makes the menu, so the
        // menu is built over a source in this state.
        avecSource.Grille->SetInterfaceur(avecSource.Source);
        avecSource.Liste->SetNombreTris(2);
        ASSERT_NE(avecSource.Liste->PopupTri(), nullptr);
        EXPECT_EQ(avecSource.Liste->MenuTri(),
                  (std::vector<String>{u"Tri 1 croissant", u"Tri 1 décroissant", u"Tri 2 croissant",
                                       u"Tri 2 décroissant"}));
        EXPECT_EQ(Tags(*avecSource.Liste->PopupTri()), (std::vector<std::intptr_t>{1, -1, 2, -2}));
    }

    TriEssai sansSource(6, false);
    sansSource.Liste->SetNombreTris(2);
    // With no source there is no direction to offer: one item per key, with the bare key number as
    // its tag.
    EXPECT_EQ(sansSource.Liste->MenuTri(), (std::vector<String>{u"Tri 1", u"Tri 2"}));
    EXPECT_EQ(Tags(*sansSource.Liste->PopupTri()), (std::vector<std::intptr_t>{1, 2}));
}

TEST(TriListe, UnElementDuMenuDesClesChoisiApresLaFinDuPanneauNeFaitRien) {
    // The open menu keeps its items alive and clicks the chosen one once it
    // closes, after whatever ran meanwhile may have freed the panel.
    tests::ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Liste->SetNombreTris(2);
    ASSERT_NE(essai.Liste->PopupTri(), nullptr);
    ASSERT_GT(essai.Liste->PopupTri()->Items().Count(), 0);
    RefPtr<TMenuItem> choisi(essai.Liste->PopupTri()->Items().Items(0));
    // Shows that the item had a handler to lose; otherwise the check after the deletion would pass
    // without proving anything.
    ASSERT_TRUE(static_cast<bool>(choisi->OnClick));
    // The item outlives the panel through the reference above, so the panel must unhook its
    // handler as it goes.
    delete essai.Liste;
    EXPECT_FALSE(static_cast<bool>(choisi->OnClick)) << "the click would reach a freed panel";
    // With the handler gone, the late click has to pass without effect.
    choisi->Click();
}

// Key 1 on A, key 2 on B, a source giving directions; the title of AColonne
// was clicked (the menu the click opens is left closed).
struct DeuxClesEssai : TriEssai {
    explicit DeuxClesEssai(const char16_t* AColonne) {
        // Both keys start ascending, so tags 1 and 2 repeat the present directions and -1 and -2
        // change them.
        Source->SetSensTri({1, 1});
        Grille->SetInterfaceur(Source);
        Liste->SetNombreTris(2);
        Liste->SetColonnesTri(u"A", u"B");
        // Takes the place of opening the menu, which would block the click below until it closed;
        // it has to be set first.
        Liste->SurMenuTri = [](TComponent*, TPoint) {};
        // The panel remembers this title as the clicked column; the item chosen later applies its
        // key to that column.
        Grille->CliquerTitre(AColonne, 10, 5);
        Tris.clear();
    }
    // Plays the user's choice by clicking the item with this tag. A tag that is not in the menu
    // clicks nothing.
    void Choisir(std::intptr_t ATag) {
        TPopupMenu& menu = *Liste->PopupTri();
        for (int i = 0; i < menu.Items().Count(); ++i)
            if (menu.Items().Items(i)->Tag == ATag) menu.Items().Items(i)->Click();
    }
};

TEST(TriListe, LaCleUnSurLaColonneDeLaCleDeuxEchangeLesCles) {
    DeuxClesEssai essai(u"B");
    // Key 1 is asked for B, which key 2 holds. Both cannot be on B, so key 2 takes key 1's old
    // column A, and one change names both keys.
    essai.Choisir(1);
    EXPECT_EQ(essai.Liste->NomColonneTri(1), u"B");
    EXPECT_EQ(essai.Liste->NomColonneTri(2), u"A");
    // The swap leaves a mark on key 2, the key that was moved without being chosen.
    EXPECT_TRUE(essai.Liste->InversionMenuTri(2));
    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kDeuxCles});

    // The next title click clears the marks: a plain change again.
    essai.Grille->CliquerTitre(u"C", 10, 5);
    EXPECT_FALSE(essai.Liste->InversionMenuTri(2));
    // Key 2 leaves A for C, descending. C is used by no other key, so key 1 stays on B and the
    // change names key 2 alone.
    essai.Choisir(-2);
    EXPECT_EQ(essai.Liste->NomColonneTri(2), u"C");
    EXPECT_EQ(essai.Cle(2).SensTri(), -1);
    EXPECT_EQ(essai.Source->GetSensTri(), (TSensTri{1, -1}));
    EXPECT_EQ(essai.Tris, (std::vector<TypeTrisChanges>{kDeuxCles, kCle2}));
}

TEST(TriListe, LaCleEtLeSensDejaChoisisNeChangentRien) {
    DeuxClesEssai essai(u"A");
    // Key 1 is already on A and ascending, so the screen is not asked to sort again.
    essai.Choisir(1);
    EXPECT_TRUE(essai.Tris.empty());
    EXPECT_EQ(essai.Liste->NomColonneTri(1), u"A");
    // Same key and same column, but the other direction: that is enough to make a change.
    essai.Choisir(-1);
    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kCle1}) << "the direction changed";
    EXPECT_EQ(essai.Cle(1).SensTri(), -1);
}

TEST(TriListe, SansGestionnaireLeClicOuvreLeMenuAuPoint) {
    TriEssai essai;
    essai.Liste->SetNombreTris(2);
    essai.Liste->SetColonnesTri(u"A", u"B");
    essai.Tris.clear();
    // The menu blocks until closed: closed from the loop as soon as it shows.
    QTimer::singleShot(0, [] { FermerMenusOuverts(); });
    // Returns once the menu is closed, so the timer that closes it has to be queued before this
    // call.
    essai.Grille->CliquerTitre(u"C", 30, 8);
    // The click's point is relative to the grid, while the menu keeps screen coordinates.
    const TPoint attendu = essai.Grille->ClientToScreen(TPoint{30, 8});
    ASSERT_NE(essai.Liste->PopupTri(), nullptr);
    EXPECT_EQ(essai.Liste->PopupTri()->PopupX(), attendu.X);
    EXPECT_EQ(essai.Liste->PopupTri()->PopupY(), attendu.Y);
    EXPECT_TRUE(essai.Tris.empty()) << "closed without a choice";
}

TEST(TriListe, LesImagesDuMenuSontDesFlechesSurFondTransparent) {
    TriEssai essai;
    essai.Source->SetSensTri({1, 1});
    essai.Grille->SetInterfaceur(essai.Source);
    essai.Liste->SetNombreTris(2);
    TPopupMenu& menu = *essai.Liste->PopupTri();
    // The pictures are as high as the system's check mark at the panel's resolution, so the sizes
    // below follow the display.
    const int cote = GetSystemMetricsForDpi(SM_CYMENUCHECK, essai.Liste->CurrentPPI());
    ASSERT_GT(cote, 4);
    // The four pictures side by side, four times their size, for review.
    QImage planche(cote * 4 * 4, cote * 4, QImage::Format_ARGB32);
    planche.fill(Qt::lightGray);
    QPainter peintre(&planche);
    // The arrow's size, from which the sampled points are derived. For a side of 16 it is 10: the
    // middle is read at (8, 7), and the rows compared are 6 and 9.
    const int fleche = cote * 2 / 3;
    for (int i = 0; i < menu.Items().Count(); ++i) {
        SCOPED_TRACE(i);
        const QImage& image = menu.Items().Items(i)->Bitmap;
        // Checked before any pixel is read, since the points below assume this size.
        ASSERT_EQ(image.size(), QSize(cote, cote));
        peintre.drawImage(QRect(i * cote * 4, 0, cote * 4, cote * 4), image);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the menu's colour is left out";
        // The middle of the arrow: black for key 1, white for key 2.
        const QRgb milieu = image.pixel(cote / 2, fleche / 2 + fleche / 4);
        EXPECT_EQ(qAlpha(milieu), 255);
        EXPECT_EQ(qRed(milieu), i < 2 ? 0 : 255);
        // Ascending points up: its top row is narrower than its bottom one.
        const auto largeur = [&](int y) {
            // Counts the pixels of a row that are not fully transparent, which is the arrow's
            // width at that height.
            int n = 0;
            for (int x = 0; x < cote; ++x) n += qAlpha(image.pixel(x, y)) != 0;
            return n;
        };
        const int haut = largeur(fleche / 2 + 1), bas = largeur(fleche / 2 + fleche / 2 - 1);
        if (menu.Items().Items(i)->Tag > 0)
            EXPECT_LT(haut, bas);
        else
            EXPECT_GT(haut, bas);
    }
    // The painting has to end before the image it draws on is saved.
    peintre.end();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Saving does not create folders, so the path is made first; a folder already there is no
    // error.
    QDir().mkpath(dossier);
    EXPECT_TRUE(planche.save(dossier + QStringLiteral("/menu-tri-fleches.png")));
}

// --- The re-sort ------------------------------------------------------------------------

TEST(TriListe, RetrierPendantLaRechercheGardeLesMemesLignesMasquees) {
    TriEssai essai(6);
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"A");
    essai.Tris.clear();
    // Turned on after key 1 is placed, so the one reversal comes from the title click.
    essai.Retourner = true;
    // Rows of their own heights; the search hides the rows of keys 2 and 5
    // and keeps the heights it found.
    std::vector<TypeRowHeight>& sauvees = essai.Liste->HauteursAvantRecherche();
    sauvees.clear();
    for (std::uint32_t cle = 1; cle <= 6; ++cle) {
        // Heights run from 21 to 26, one per key, so a height that lands on the wrong row is
        // noticed.
        const std::int32_t h = 20 + static_cast<std::int32_t>(cle);
        essai.Grille->SetRowHeight(essai.Rangee(static_cast<std::int32_t>(cle)), h);
        sauvees.push_back({cle, h});
    }
    essai.Liste->SetBarreRecherche(true, u"x");
    // The rows are still in key order here, so data rows 2 and 5 are those of keys 2 and 5.
    for (std::int32_t cachee : {2, 5}) essai.Grille->SetRowHeight(essai.Rangee(cachee), 0);
    essai.Grille->SelectionnerLigne(3);

    essai.Grille->CliquerTitre(u"A", 10, 5);  // descending: the screen reverses the rows

    ASSERT_EQ(essai.Source->Ordre, (std::vector<std::uint32_t>{6, 5, 4, 3, 2, 1}));
    for (std::int32_t ligne = 1; ligne <= 6; ++ligne) {
        // After the reversal key 5 is on row 2 and key 2 on row 5; heights are checked against the
        // key, not the position.
        const std::uint32_t cle = essai.Source->Ordre[static_cast<std::size_t>(ligne - 1)];
        SCOPED_TRACE(cle);
        const bool cachee = cle == 2 || cle == 5;
        EXPECT_EQ(essai.Grille->GetRowHeights(essai.Rangee(ligne)),
                  cachee ? 0 : 20 + static_cast<std::int32_t>(cle));
        // What the search gives back on closing moved with its row.
        EXPECT_EQ(sauvees[static_cast<std::size_t>(ligne - 1)].Cle, cle);
        EXPECT_EQ(sauvees[static_cast<std::size_t>(ligne - 1)].Hauteur,
                  20 + static_cast<std::int32_t>(cle));
    }
    ASSERT_EQ(essai.Liste->GetNombreSelections(), 1);
    EXPECT_EQ(essai.Liste->GetLigneSelectionnee(1), 4u) << "key 3's row is now data row 4";
    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kCle1});
}

TEST(TriListe, UneRechercheQuiNeCorrespondPlusAuxLignesNeDeplaceRien) {
    TriEssai essai(4);
    essai.Liste->SetNombreTris(1);
    essai.Liste->SetNomColonneTri(1, u"A");
    essai.Tris.clear();
    essai.Retourner = true;
    // The search saved three rows' heights: the list has four now.
    std::vector<TypeRowHeight>& sauvees = essai.Liste->HauteursAvantRecherche();
    // Three saved heights cannot be matched one to one with four rows, so the panel must leave
    // both the saved list and the rows' heights alone.
    sauvees = {{1, 21}, {2, 22}, {3, 23}};
    essai.Liste->SetBarreRecherche(true, u"x");
    essai.Grille->SetRowHeight(essai.Rangee(1), 0);
    essai.Grille->SetRowHeight(essai.Rangee(4), 30);

    // Reverses the rows as before. Had heights followed their keys, row 1 would now show 30 and
    // row 4 would be hidden.
    essai.Grille->CliquerTitre(u"A", 10, 5);

    EXPECT_EQ(essai.Tris, std::vector<TypeTrisChanges>{kCle1}) << "sorted all the same";
    EXPECT_EQ(essai.Grille->GetRowHeights(essai.Rangee(1)), 0) << "heights left to the search";
    EXPECT_EQ(essai.Grille->GetRowHeights(essai.Rangee(4)), 30);
    EXPECT_EQ(sauvees.size(), 3u);
    EXPECT_EQ(sauvees.front().Cle, 1u);
}

}  // namespace
}  // namespace vx
