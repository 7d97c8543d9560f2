// The duration and time-of-day entry: how its field reads, refuses and
// explains a text, the text it opens on, and whole entries driven by keys,
// presses and the program's requests to close.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Type_Note.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "ui/controls/saisies/HoteSaisieEnPlace.h"
#include "ui/controls/saisies/SaisieDuree.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Application.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// Values are held as fractions of a day, so 0.5 is twelve hours and one minute is 1/1440. Dividing
// a value by kMinute gives minutes: 0.0625 / kMinute is 90.
constexpr double kMinute = 1.0 / 1440;

// Compares doubles by their bits. An undefined value that is a NaN is unequal even to itself, so
// EXPECT_EQ on the doubles would fail; the bits also tell 0.0 from -0.0.
std::uint64_t Motif(double AValeur) {
    return std::bit_cast<std::uint64_t>(AValeur);
}

// A control laid out in cells: the field lies on the cell's text, in the
// control's text size.
class TGrilleEssai : public TPanel, public IHoteSaisieEnPlace {
public:
    using TPanel::TPanel;
    // Ignores the zone it is given and answers a fixed rectangle, so a field found at these
    // coordinates can only have been placed by asking the grid.
    TRect RectTexteSousEditeur(const TRect&) override { return {4, 6, 90, 24}; }
    // Differs from the size 8 the field has on an ordinary control, so a test can tell which of
    // the two was applied.
    int TaillePoliceSaisie() const override { return 12; }
};

class SaisieDureeEnPlace : public tests::SaisieEnPlaceEssai {
protected:
    TRect Zone() const { return Hote->GetZoneEdition(2); }
    // Null when the current field is of another kind. Callers dereference it unchecked, so it
    // belongs in a step that runs while a duration entry is open.
    TChampsSaisieDuree* ChampDuree() const { return dynamic_cast<TChampsSaisieDuree*>(Champ()); }
    // A field outside any entry, to ask it directly.
    std::unique_ptr<TChampsSaisieDuree> Creer(double AMin, double AMax, double APas,
                                              TypeOptionsSaisieDuree AOptions) {
        // The unique_ptr owns the field although Hote is also given as its owner and parent. The
        // field has to go before Hote does, which holds as long as the pointer stays local to a
        // test.
        auto c = std::make_unique<TChampsSaisieDuree>(Hote, Zone(), AMin, AMax, APas, AOptions);
        c->SetParent(Hote);
        return c;
    }
    // Empties the field as the user does: everything selected, then Delete.
    void Vider() {
        Champ()->SelectAll();
        Touche(Qt::Key_Delete);
    }
    // Blocks until the entry ends, so the steps that drive it must be queued with Puis beforehand.
    // The defaults allow 0 to 24 hours with no step; the ending key goes to Touche_ and the value
    // to AValeur.
    bool Saisir(double& AValeur, TypeOptionsSaisieDuree AOptions = {}, double AMin = 0,
                double AMax = 1, double APas = 0) {
        return SaisieDuree::SaisirDureeSurZone(Hote, Zone(), AMin, AMax, APas, Touche_, AValeur,
                                               AOptions);
    }

    // Shared by the entries of one test and not reset between them, so a loop that checks it must
    // expect a different key on each turn.
    TypeToucheDeValidation Touche_ = tvAucune;
};

// --- The field asked directly -------------------------------------------------

TEST_F(SaisieDureeEnPlace, ValiderLitLeTexteEtDitPourquoiIlRefuse) {
    const TypeOptionsSaisieDuree heure{SD_TraitementHeure};
    const TypeOptionsSaisieDuree sequences{SD_EnSequence};
    struct Cas {
        const char* Nom;
        TypeOptionsSaisieDuree Options;
        double Min, Max, Pas;
        const char* Texte;
        std::uint8_t Code;
        double Minutes;  // the value read, when it is read
    };
    // The lower bound is admitted (6:00 is 0.25) while the upper one is not: 24:00 is 1440
    // minutes, exactly the maximum of 1, and is out of bounds. With sequences the text counts
    // steps, so "3" with a 15 minute step gives 45; with decimal hours "1,5" gives 90.
    const Cas cas[] = {
        {"23:59 est une heure", heure, 0, 1, 0, "23:59", TChampsSaisieDuree::kValide, 1439},
        {"24:00 n'en est plus une", heure, 0, 1, 0, "24:00", TChampsSaisieDuree::kHorsBornes, 1440},
        {"la borne basse est admise", {}, 0.25, 1, 0, "6:00", TChampsSaisieDuree::kValide, 360},
        {"sous la borne basse", {}, 0.25, 1, 0, "5:59", TChampsSaisieDuree::kHorsBornes, 359},
        {"négative", {}, -1, 1, 0, "-0:45", TChampsSaisieDuree::kValide, -45},
        {"heures décimales", {SD_EnCentieme}, 0, 1, 0, "1,5", TChampsSaisieDuree::kValide, 90},
        {"séquences d'un quart d'heure", sequences, 0, 1, 15 * kMinute, "3",
         TChampsSaisieDuree::kValide, 45},
        {"illisible", {}, 0, 1, 0, "abc", TChampsSaisieDuree::kFormatInvalide, 0},
        {"60 minutes", {}, 0, 1, 0, "8:60", TChampsSaisieDuree::kFormatInvalide, 0},
        {"vide sans permission", {}, 0, 1, 0, "", TChampsSaisieDuree::kFormatInvalide, 0},
    };
    for (const Cas& c : cas) {
        auto champ = Creer(c.Min, c.Max, c.Pas, c.Options);
        champ->SetText(Utf8VersUtf16(c.Texte));
        // A starting value that none of the rows expects, so a read that writes nothing cannot
        // pass for a result.
        double valeur = 99;
        EXPECT_EQ(champ->Valider(valeur), c.Code) << c.Nom;
        // An out-of-bounds text is still read and its value handed back with the code. Only after
        // a format error is the value left unchecked here.
        if (c.Code != TChampsSaisieDuree::kFormatInvalide) {
            EXPECT_NEAR(valeur / kMinute, c.Minutes, 1e-6) << c.Nom;
        }
    }
}

TEST_F(SaisieDureeEnPlace, UnTexteVidePermisEstValideEtLaisseLaValeur) {
    // Either option alone is enough to permit an empty text. Valider then reports it valid without
    // writing a value; turning the empty text into zero or the undefined value shows up only in a
    // whole entry.
    for (auto option : {SD_AutoriserValeurVide, SD_AutoriserValeurIndefinie}) {
        auto champ = Creer(0, 1, 0, {option});
        EXPECT_TRUE(champ->VidePermis());
        double valeur = 0.3;
        EXPECT_EQ(champ->Valider(valeur), TChampsSaisieDuree::kValide) << int(option);
        EXPECT_EQ(valeur, 0.3) << int(option);
    }
}

TEST_F(SaisieDureeEnPlace, LesMessagesEcriventLesBornesDansLUniteDeLaSaisie) {
    struct Cas {
        const char* Nom;
        TypeOptionsSaisieDuree Options;
        double Min, Max, Pas;
        std::uint8_t Code;
        const char* Message;
    };
    // Bounds are converted to the unit being typed. As hours, -0.5 gives -12h00 and 1.25 gives
    // 30h00, without wrapping at a day; 0.5 plus 30 minutes gives 12,50 decimal hours; with a step
    // of 1/48 the bound 1 becomes 48,00 sequences. Thousands are grouped by a no-break space in
    // the sequence message, and the time-of-day message has no final full stop.
    const Cas cas[] = {
        {"format",
         {},
         0,
         1,
         0,
         TChampsSaisieDuree::kFormatInvalide,
         "La valeur saisie n'a pas le format attendu"},
        {"heure",
         {SD_TraitementHeure},
         0,
         1,
         0,
         TChampsSaisieDuree::kHorsBornes,
         "L'heure doit être comprise entre 0h00 et 24h00"},
        {"durée",
         {},
         -0.5,
         1.25,
         0,
         TChampsSaisieDuree::kHorsBornes,
         "La durée doit être comprise entre -12h00 et 30h00."},
        // Bounds a hair off the minute are written on their minute.
        {"durée arrondie",
         {},
         0,
         90 * kMinute - 1e-9,
         0,
         TChampsSaisieDuree::kHorsBornes,
         "La durée doit être comprise entre 0h00 et 1h30."},
        {"heures décimales",
         {SD_EnCentieme},
         0,
         0.5 + 30 * kMinute,
         0,
         TChampsSaisieDuree::kHorsBornes,
         "La durée doit être comprise entre 0,00 et 12,50."},
        {"séquences",
         {SD_EnSequence},
         0,
         1,
         1.0 / 48,
         TChampsSaisieDuree::kHorsBornes,
         "La durée doit être comprise entre 0,00 et 48,00."},
        {"séquences en milliers",
         {SD_EnSequence},
         0,
         2000,
         1,
         TChampsSaisieDuree::kHorsBornes,
         "La durée doit être comprise entre 0,00 et 2\u00A0000,00."},
    };
    for (const Cas& c : cas) {
        // The recorded boxes accumulate over the rows, so they are cleared for the count below to
        // concern this row alone.
        Boites->Boites.clear();
        Creer(c.Min, c.Max, c.Pas, c.Options)->AfficherErreur(c.Code);
        // Must be an ASSERT: the checks that follow index the first box, which does not exist when
        // nothing was shown.
        ASSERT_EQ(Boites->Boites.size(), 1u) << c.Nom;
        EXPECT_EQ(Boites->Boites[0].Texte, c.Message) << c.Nom;
        EXPECT_EQ(Boites->Boites[0].Titre, "") << c.Nom;
        EXPECT_EQ(Boites->Boites[0].Type, tmsInformation) << c.Nom;
        EXPECT_EQ(Boites->Boites[0].Boutons, TypeBoutonsMessageSimple{bmsOK}) << c.Nom;
    }
}

TEST_F(SaisieDureeEnPlace, LeTexteInitialSuitLaPremiereRegleQuiSApplique) {
    const double indefini = Type_Note::NoteIndefinie.Valeur;
    struct Cas {
        const char* Nom;
        double Valeur, Pas;
        TypeOptionsSaisieDuree Options;
        const char* Texte;
    };
    // The rows fix the precedence. An undefined value wins over everything, then sequences when
    // the step is long enough, then decimal hours, then time of day, then plain hours and minutes.
    // So 0.5 with a step of 0.25 opens on "2,00" even with SD_EnCentieme set, and decimal hours
    // win over SD_TraitementHeure. Only the time of day pads its hour, as in "08h30".
    const Cas cas[] = {
        {"indéfini", indefini, 0, {SD_AutoriserValeurIndefinie, SD_EnCentieme}, ""},
        {"indéfini avant les séquences",
         indefini,
         0.25,
         {SD_AutoriserValeurIndefinie, SD_EnSequence},
         ""},
        {"séquences", 0.5, 0.25, {SD_EnSequence, SD_EnCentieme}, "2,00"},
        {"séquences partielles", 0.1, 0.25, {SD_EnSequence}, "0,40"},
        // A step under half a minute is no step.
        {"pas trop court", 0.5, 20.0 / 86400, {SD_EnSequence}, "12h00"},
        {"heures décimales", 0.5 + 30 * kMinute, 0, {SD_EnCentieme, SD_TraitementHeure}, "12,50"},
        {"heures décimales au quart", 15 * kMinute, 0, {SD_EnCentieme}, "0,25"},
        {"heure du jour", 8.5 / 24, 0, {SD_TraitementHeure}, "08h30"},
        {"minutes", 1.25, 0, {}, "30h00"},
        {"minutes négatives", -45 * kMinute, 0, {}, "-0h45"},
        {"pas de séparateur de milliers", 100, 0, {}, "2400h00"},
        // Halves go upward, also below zero.
        {"demi-minute", 0.5 * kMinute, 0, {}, "0h01"},
        {"demi-minute négative", -0.5 * kMinute, 0, {}, "0h00"},
        {"valeur vide sans l'option indéfinie", 0, 0, {SD_AutoriserValeurVide}, "0h00"},
    };
    // TexteInitial is called on the class, from the value, step and options alone, so no field has
    // to be created.
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(TChampsSaisieDuree::TexteInitial(c.Valeur, c.Pas, c.Options)),
                  c.Texte)
            << c.Nom;
}

TEST_F(SaisieDureeEnPlace, AvecSequencesEnCentiemesSeulsLesCaracteresNumeriquesPassent) {
    struct Cas {
        TypeOptionsSaisieDuree Options;
        const char* Tape;
        const char* Texte;
    };
    // The filter needs both options together; with just one of them the "x" stays. It looks at
    // characters and not at their order: "-2.5+" passes whole, although it is not a well-formed
    // number.
    const Cas cas[] = {
        {{SD_EnSequence, SD_EnCentieme}, "1x,5h", "1,5"},
        {{SD_EnSequence, SD_EnCentieme}, "-2.5+", "-2.5+"},
        {{SD_EnCentieme}, "1x", "1x"},
        {{SD_EnSequence}, "1x", "1x"},
    };
    for (const Cas& c : cas) {
        auto champ = Creer(0, 1, 0.25, c.Options);
        // The text is typed through the widget's key handling, not put in with SetText, because
        // the filter is to be seen at work on keys. The field is shown and focused first so that
        // it can receive them.
        champ->Show();
        champ->SetFocus();
        tests::TaperTexte(champ->Widget(), QString::fromUtf8(c.Tape));
        EXPECT_EQ(Utf16VersUtf8(champ->Text()), c.Texte) << c.Tape;
    }
}

// --- Whole entries --------------------------------------------------------------

TEST_F(SaisieDureeEnPlace, UneHeureDe24h00EstRefuseeLaSaisieContinueEt23h59EstAdmise) {
    double heure = 8.5 / 24;
    String texte = u"ancien";
    std::string apresRefus;
    int selection = -1;
    // Each Puis queues a step that runs later, inside the blocking call below. The steps capture
    // locals by reference, which is sound because that call returns before the locals go out of
    // scope.
    Puis([&] { TaperTexte("24:00"); });
    Puis([&] { Touche(Qt::Key_Return); });
    // Runs after the refusal. The field is back on its initial "08h30" with all five characters
    // selected, so typing 23:59 replaces the text instead of adding to it.
    Puis([&] {
        apresRefus = Utf16VersUtf8(Champ()->Text());
        selection = Champ()->SelLength();
        TaperTexte("23:59");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(
        SaisieDuree::SaisirHeureSurZone(Hote, Zone(), false, nullptr, Touche_, heure, texte));
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"L'heure doit être comprise entre 0h00 et 24h00"}));
    EXPECT_EQ(apresRefus, "08h30");
    EXPECT_EQ(selection, 5);
    // The hour and its text are both updated: 23:59 is 1439 minutes, and the text comes back in
    // the display form "23h59", not as it was typed.
    EXPECT_NEAR(heure / kMinute, 1439, 1e-6);
    EXPECT_EQ(Utf16VersUtf8(texte), "23h59");
    EXPECT_EQ(Touche_, tvRetour);
}

TEST_F(SaisieDureeEnPlace, UneDureeHorsBornesEstExpliqueeEtLaSaisieContinue) {
    double duree = 0.5;
    // 25:00 is 1500 minutes against a maximum of 1440, so the first Enter is refused. The value
    // that comes back is the second text, 1:30.
    RefuserPuisTaper("25:00", "1:30", [&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(duree));
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"La durée doit être comprise entre 0h00 et 24h00."}));
    EXPECT_NEAR(duree / kMinute, 90, 1e-6);
}

TEST_F(SaisieDureeEnPlace, UnRefusApresLaPerteDuFocusAnnuleEtGardeLaValeur) {
    double duree = 0.5;
    Puis([&] { TaperTexte("abc"); });
    // With the focus gone the user cannot be sent back to the field, so the refusal is explained
    // once and the entry then ends as cancelled.
    Puis([&] { DonnerFocusAilleurs(); });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"La valeur saisie n'a pas le format attendu"}));
    EXPECT_EQ(duree, 0.5);
}

TEST_F(SaisieDureeEnPlace, UneHorsBornesPuisLaPerteDuFocusAnnuleApresLeMessage) {
    double duree = 0.5;
    // A bare number is read as hours: "30" is well formed but over 24 hours, hence the bounds
    // message and not the format one.
    Puis([&] { TaperTexte("30"); });
    Puis([&] { DonnerFocusAilleurs(); });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"La durée doit être comprise entre 0h00 et 24h00."}));
    EXPECT_EQ(duree, 0.5);
}

// A press elsewhere is swallowed by the entry: the field keeps the focus,
// so a refused value sends the user back to the initial text.
TEST_F(SaisieDureeEnPlace, UnAppuiAilleursSurUneValeurRefuseeLaisseLaSaisieOuverte) {
    double duree = 0.5;
    std::string apresRefus;
    Puis([&] { TaperTexte("30"); });
    Puis([&] { AppuyerAilleurs(); });
    // The entry is still open at this point, on its initial text for 0.5. Escape has to end it,
    // otherwise the blocking call would go on waiting.
    Puis([&] {
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit);
        apresRefus = Utf16VersUtf8(Champ()->Text());
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"La durée doit être comprise entre 0h00 et 24h00."}));
    EXPECT_EQ(apresRefus, "12h00");
    EXPECT_EQ(duree, 0.5);
}

TEST_F(SaisieDureeEnPlace, UneFermetureDemandeeAvecUnTexteInvalideAnnuleSansMessage) {
    double duree = 0.5;
    Puis([&] { TaperTexte("abc"); });
    // A close requested by the program succeeds even over an unreadable text. The entry ends as
    // cancelled and, unlike on a loss of focus, no box is shown.
    Puis([&] { EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(false)); });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_TRUE(Boites->Boites.empty());
    EXPECT_EQ(duree, 0.5);
}

// An entry ended by an exception stays ended: its refused text is not
// explained nor sent back to the user.
TEST_F(SaisieDureeEnPlace, UneExceptionPendantLaSaisieLaTermineSansToucherLaValeur) {
    int montrees = 0;
    // The counting handler has to be in place before the entry opens, since the exception is
    // thrown from a key event inside it. The count shows that the exception reaches the
    // application's handler exactly once.
    ReglerEchange(
        [](TApplication::TTraitementException ATraitement) {
            return Application().DefinirTraitementException(std::move(ATraitement));
        },
        TApplication::TTraitementException([&](const std::exception_ptr&) { ++montrees; }));
    double duree = 0.5;
    Puis([&] {
        // The unreadable text is typed before the throwing handler is attached, so the field
        // already holds something to refuse when the "d" raises the exception.
        TaperTexte("abc");
        Champ()->OnKeyDown = [](TControl*, WORD&, TShiftState) { throw Exception(u"panne"); };
        TaperTexte("d");
    });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esError);
    EXPECT_EQ(montrees, 1);
    EXPECT_TRUE(Boites->Boites.empty());
    EXPECT_EQ(duree, 0.5);
}

// Returning true means validated, not changed: the initial text is accepted as it stands. The
// value must come back exactly equal, and Touche_ stays tvAucune because a press, not a key, ended
// the entry.
TEST_F(SaisieDureeEnPlace, UnTexteInchangeValideParUnAppuiAilleursEstUneValidation) {
    double duree = 0.25;
    Puis([&] { AppuyerAilleurs(); });
    EXPECT_TRUE(Saisir(duree));
    EXPECT_EQ(duree, 0.25);
    EXPECT_EQ(Touche_, tvAucune);
}

TEST_F(SaisieDureeEnPlace, EchapAnnuleEtLaisseLaValeurDeLAppelant) {
    for (TypeOptionsSaisieDuree options :
         {TypeOptionsSaisieDuree{}, TypeOptionsSaisieDuree{SD_AutoriserValeurIndefinie}}) {
        double duree = 0.5;
        // A text that would be accepted, so that the false result can only come from Escape and
        // not from a refusal.
        Puis([&] { TaperTexte("3:00"); });
        Puis([&] { Touche(Qt::Key_Escape); });
        EXPECT_FALSE(Saisir(duree, options)) << int(options.Bits());
        EXPECT_EQ(duree, 0.5) << int(options.Bits());
    }
}

TEST_F(SaisieDureeEnPlace, UnTexteVideValideDonneZeroOuLaValeurIndefinie) {
    struct Cas {
        TypeOptionsSaisieDuree Options;
        std::uint64_t Motif;
    };
    // Here the two options part. Starting from 0.3, an emptied field gives positive zero with
    // SD_AutoriserValeurVide and the undefined value's exact bit pattern with
    // SD_AutoriserValeurIndefinie.
    const Cas cas[] = {
        {{SD_AutoriserValeurVide}, Motif(0.0)},
        {{SD_AutoriserValeurIndefinie}, 0xFFF8000000000000u},
    };
    for (const Cas& c : cas) {
        double duree = 0.3;
        Puis([&] { Vider(); });
        Puis([&] { Touche(Qt::Key_Return); });
        EXPECT_TRUE(Saisir(duree, c.Options)) << int(c.Options.Bits());
        EXPECT_EQ(Motif(duree), c.Motif) << int(c.Options.Bits());
    }
}

TEST_F(SaisieDureeEnPlace, UneValeurIndefinieOuvreSurUnTexteVide) {
    double duree = Type_Note::NoteIndefinie.Valeur;
    // Starts as something other than the expected empty text, so the check fails if the step that
    // reads the field never runs.
    std::string ouvert = "?";
    Puis([&] { ouvert = Utf16VersUtf8(Champ()->Text()); });
    Puis([&] { TaperTexte("2:15"); });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(duree, {SD_AutoriserValeurIndefinie}));
    EXPECT_EQ(ouvert, "");
    EXPECT_NEAR(duree / kMinute, 135, 1e-6);
}

TEST_F(SaisieDureeEnPlace, TabulationValideEtDitDansQuelSens) {
    struct Cas {
        Qt::Key Cle;
        Qt::KeyboardModifiers Mod;
        TypeToucheDeValidation Attendue;
    };
    // Touche_ is not reset between rows, but each row expects a key different from the one before
    // it, so a leftover value cannot pass. Qt reports Shift+Tab as Key_Backtab, which is why the
    // second row does not use Key_Tab.
    const Cas cas[] = {
        {Qt::Key_Tab, Qt::NoModifier, tvTabulationAvant},
        {Qt::Key_Backtab, Qt::ShiftModifier, tvTabulationArriere},
        {Qt::Key_Return, Qt::NoModifier, tvRetour},
    };
    for (const Cas& c : cas) {
        double duree = 0.5;
        Puis([&] { TaperTexte("2:00"); });
        Puis([&] { Touche(c.Cle, {}, c.Mod); });
        EXPECT_TRUE(Saisir(duree)) << int(c.Attendue);
        EXPECT_EQ(Touche_, c.Attendue);
        EXPECT_NEAR(duree / kMinute, 120, 1e-6);
    }
}

TEST_F(SaisieDureeEnPlace, EntreeAvecMajusculeNeTerminePasLaSaisie) {
    double duree = 0.5;
    // Set to a state other than the expected esInit, so that the final check proves the step ran
    // and found the entry still open.
    TEtatSaisie apres = esAnnulation;
    Puis([&] { TaperTexte("2:00"); });
    Puis([&] { Touche(Qt::Key_Return, {}, Qt::ShiftModifier); });
    Puis([&] {
        apres = TSingletonGestionSaisies::EtatSaisie();
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(Saisir(duree));
    EXPECT_EQ(apres, esInit);
    EXPECT_EQ(duree, 0.5);
}

// Bounds of plus and minus 1e9 days are cut to 20000 days, which the message writes as 20000 * 24
// = 480000 hours, without grouping the thousands.
TEST_F(SaisieDureeEnPlace, LesBornesAuDelaDeVingtMilleJoursSontCoupees) {
    double duree = 0;
    double min = 0, max = 0;
    Puis([&] {
        min = ChampDuree()->BorneMin();
        max = ChampDuree()->BorneMax();
        // 480000:00 is exactly 20000 days, the cut upper bound, and the upper bound itself is
        // refused. Enter therefore leaves the entry open and a further Escape is needed to end it.
        TaperTexte("480000:00");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] { Touche(Qt::Key_Escape); });
    EXPECT_FALSE(Saisir(duree, {}, -1e9, 1e9));
    EXPECT_EQ(min, -20000);
    EXPECT_EQ(max, 20000);
    EXPECT_EQ(
        TextesBoites(),
        (std::vector<std::string>{"La durée doit être comprise entre -480000h00 et 480000h00."}));
}

TEST_F(SaisieDureeEnPlace, UneSaisieDejaOuverteEstValideeEtLaNouvelleNeSOuvrePas) {
    // The results of the second call start at the opposite of what is expected, true and tvRetour,
    // so the checks show that the call really set them.
    double premiere = 0.5, seconde = 0.75;
    bool seconde_ouverte = true;
    TypeToucheDeValidation toucheSeconde = tvRetour;
    Puis([&] { TaperTexte("3:00"); });
    // Opens a second entry from inside the first. The nested call returns false, resets its key to
    // tvAucune and leaves its value alone, while the first entry is validated with the 3:00
    // already typed and returns 180 minutes. A caller has to ask again to get the second entry.
    Puis([&] {
        seconde_ouverte =
            SaisieDuree::SaisirDureeSurZone(Hote, Zone(), 0, 1, 0, toucheSeconde, seconde, {});
    });
    EXPECT_TRUE(Saisir(premiere));
    EXPECT_FALSE(seconde_ouverte);
    EXPECT_EQ(toucheSeconde, tvAucune);
    EXPECT_EQ(seconde, 0.75);
    EXPECT_NEAR(premiere / kMinute, 180, 1e-6);
}

TEST_F(SaisieDureeEnPlace, LeChampSAligneSelonLeGenreEtPrendLaZone) {
    struct Cas {
        TypeOptionsSaisieDuree Options;
        TAlignment Alignement;
    };
    const Cas cas[] = {{{SD_TraitementHeure}, taLeftJustify}, {{}, taRightJustify}};
    for (const Cas& c : cas) {
        double duree = 0.5;
        TAlignment alignement = taCenter;
        TRect bornes;
        int longueur = 0;
        bool tabulation = true;
        std::string police;
        // The field's properties are copied out in a step because the field is there to be asked
        // only while the entry is open. The locals start at values the checks would reject, such
        // as taCenter and a true TabStop.
        Puis([&] {
            alignement = ChampDuree()->Alignment();
            bornes = Champ()->BoundsRect();
            longueur = Champ()->MaxLength();
            tabulation = Champ()->TabStop;
            police = Utf16VersUtf8(Champ()->Font().Name()) + " " +
                     std::to_string(Champ()->Font().Size()) +
                     (Champ()->Font().Style().EstVide() ? "" : " styled");
            Touche(Qt::Key_Escape);
        });
        // The result is ignored on purpose: Escape ends each entry, and only what was copied from
        // the open field matters.
        Saisir(duree, c.Options);
        EXPECT_EQ(alignement, c.Alignement);
        EXPECT_EQ(bornes, Zone());
        EXPECT_EQ(longueur, 12);
        EXPECT_FALSE(tabulation);
        EXPECT_EQ(police, "Arial 8");
    }
}

TEST_F(SaisieDureeEnPlace, DansUneGrilleLeChampPrendLeTexteDeLaCelluleEtSaTaille) {
    // Created with the form as its owner, so the test does not delete it.
    auto* grille = new TGrilleEssai(Forme.get());
    grille->SetBounds(10, 40, 200, 40);
    grille->SetParent(Forme.get());
    TRect bornes;
    int taille = 0;
    double duree = 0.5;
    Puis([&] {
        bornes = Champ()->BoundsRect();
        taille = Champ()->Font().Size();
        // A font set later is brought back to the grid's.
        VXJeuxCouleurs::InitialiserPoliceGras(&Champ()->Font(), clWindowText);
        // FontChanged is what brings the font back. The next step, before it presses Enter, checks
        // that both the size and the empty style have returned.
        Champ()->FontChanged();
    });
    Puis([&] {
        EXPECT_EQ(Champ()->Font().Size(), 12);
        EXPECT_TRUE(Champ()->Font().Style().EstVide());
        Touche(Qt::Key_Return);
    });
    // The zone passed covers the whole cell, {0, 0, 200, 40}, yet the field is expected on the
    // smaller rectangle the grid gives for the cell's text.
    EXPECT_TRUE(
        SaisieDuree::SaisirDureeSurZone(grille, {0, 0, 200, 40}, 0, 1, 0, Touche_, duree, {}));
    EXPECT_EQ(bornes, (TRect{4, 6, 90, 24}));
    EXPECT_EQ(taille, 12);
}

TEST_F(SaisieDureeEnPlace, SurUnControleLaSaisieDHeurePrendLaZoneDuControle) {
    double heure = 0.25;
    String texte = u"ancien";
    TRect bornes;
    Puis([&] {
        bornes = Champ()->BoundsRect();
        // Digits without a separator are read as hours then minutes: 1415 is 14h15, that is 14 *
        // 60 + 15 = 855 minutes.
        TaperTexte("1415");
    });
    Puis([&] { Touche(Qt::Key_Tab); });
    EXPECT_TRUE(SaisieDuree::SaisirHeureSurControle(Hote, true, nullptr, Touche_, heure, texte));
    EXPECT_EQ(bornes, Hote->GetZoneEdition(2));
    EXPECT_NEAR(heure / kMinute, 14 * 60 + 15, 1e-6);
    EXPECT_EQ(Utf16VersUtf8(texte), "14h15");
    EXPECT_EQ(Touche_, tvTabulationAvant);
}

TEST_F(SaisieDureeEnPlace, UneHeureAnnuleeGardeLHeureEtSonTexte) {
    double heure = 0.25;
    String texte = u"ancien";
    Puis([&] { TaperTexte("1415"); });
    Puis([&] { Touche(Qt::Key_Escape); });
    EXPECT_FALSE(
        SaisieDuree::SaisirHeureSurZone(Hote, Zone(), true, nullptr, Touche_, heure, texte));
    EXPECT_EQ(heure, 0.25);
    // The text is written even on a cancel: it becomes the display form of the kept hour, 0.25
    // giving "06h00", and neither the old text nor the one typed. Callers must rely on the
    // returned bool, not on the text being untouched.
    EXPECT_EQ(Utf16VersUtf8(texte), "06h00");
}

TEST_F(SaisieDureeEnPlace, UnControleSansZoneDEditionEstRefuse) {
    double heure = 0.25;
    String texte = u"ancien";
    EXPECT_THROW(SaisieDuree::SaisirHeureSurControle(Autre, true, nullptr, Touche_, heure, texte),
                 EIntfCastError);
    // The text is emptied before the exception leaves the call, so a caller that catches it no
    // longer has its old text. No entry is left open behind it.
    EXPECT_EQ(texte, u"");
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

// A refused Enter is forgotten with the text it refused: the press
// elsewhere that ends the entry later reports no key.
TEST_F(SaisieDureeEnPlace, UnEntreeRefuseNEstPlusLaToucheDeLaFin) {
    double duree = 0.5;
    // The first Enter is refused and the press elsewhere then validates 1:30. Touche_ must be
    // tvAucune here; a tvRetour would be the key of the refused attempt.
    RefuserPuisTaper("25:00", "1:30", [&] { AppuyerAilleurs(); });
    EXPECT_TRUE(Saisir(duree));
    EXPECT_EQ(TextesBoites().size(), 1u);
    EXPECT_NEAR(duree / kMinute, 90, 1e-6);
    EXPECT_EQ(Touche_, tvAucune);
}

// The box of a refused value may activate a window of its own: the field
// is still its form's active control, so the entry goes on.
TEST_F(SaisieDureeEnPlace, UneBoiteQuiActiveUneAutreFenetreLaisseLaSaisieContinuer) {
    // Kept in a local so that the other window lives through the whole entry and its boxes.
    const auto autre = ActiverUneAutreFenetrePendantLesBoites();
    double duree = 0.5;
    RefuserPuisTaper("25:00", "1:30", [&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(duree));
    // The hook is cleared while the other window still exists, so no later box can call into one
    // that is gone.
    Boites->PendantBoite = nullptr;
    EXPECT_EQ(TextesBoites().size(), 1u);
    EXPECT_EQ(EtatApresRefus, esInit);
    EXPECT_NEAR(duree / kMinute, 90, 1e-6);
    EXPECT_EQ(Touche_, tvRetour);
}

TEST_F(SaisieDureeEnPlace, UneFicheLibereePendantLaSaisieLaTermineSansValeur) {
    double duree = 0.5;
    // The entry opens on the panel handed to the callback, not on Hote, because that panel's form
    // is destroyed while the entry runs. The typed 1:30 must not reach duree.
    LibererSaFichePendantLaSaisie("1:30", [&](TVXPanelEdit* APanneau) {
        return SaisieDuree::SaisirDureeSurZone(APanneau, APanneau->GetZoneEdition(2), 0, 1, 0,
                                               Touche_, duree, {});
    });
    EXPECT_EQ(duree, 0.5);
}

TEST_F(SaisieDureeEnPlace, UneZoneVideNOuvreRien) {
    double duree = 0.5;
    // Should the entry open after all, the guard ends it as a failure.
    Puis([] {});
    EXPECT_FALSE(
        SaisieDuree::SaisirDureeSurZone(Hote, TRect{5, 5, 5, 20}, 0, 1, 0, Touche_, duree, {}));
    EXPECT_EQ(duree, 0.5);
    EXPECT_EQ(Hote->ControlCount(), 0);
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esAnnulation);
}

TEST_F(SaisieDureeEnPlace, UnControleNonFenetreEstRefuse) {
    // A graphic control has no window of its own and so cannot be the parent of the field. This is
    // reported by an exception, not by a false result as for an empty zone, and no entry stays
    // open.
    TGraphicControl dessin(Forme.get());
    double duree = 0.5;
    // Should the entry open after all, the guard ends it as a failure.
    Puis([] {});
    EXPECT_THROW(SaisieDuree::SaisirDureeSurZone(&dessin, Zone(), 0, 1, 0, Touche_, duree, {}),
                 EInvalidOperation);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    EXPECT_EQ(duree, 0.5);
}

}  // namespace
}  // namespace vx
