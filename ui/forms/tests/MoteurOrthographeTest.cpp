/*
 * Runs the spelling engine against THoteEssai, an editor held in memory, and compares the errors,
 * underlines, selection, timers and dictionary files it leaves. A test builds an engine on a host,
 * calls Initialiser to get a checker, puts a text in the host and calls CheckSpelling, directly or
 * through FindNextError. Timers never fire by themselves: the test calls SurMinuterie. Engines
 * share the language in LangueCorrecteur and the dictionary files on disk, which the tests with
 * two engines rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "application/localisation/LanguesUI.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "testing/DossierTemporaire.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/forms/orthographe/MoteurOrthographe.h"
#include "ui/forms/tests/EnvironnementOrthographe.h"

namespace vx {

// GoogleTest finds PrintTo through the namespace of its argument. That lookup does not see into
// the unnamed namespace below, so these functions must stay outside it; otherwise a failure would
// not print the fields in this form.
void PrintTo(const TSpellingErrorRec& e, std::ostream* os) {
    *os << "{" << e.Start << ", " << e.Length << ", " << int(e.CorrectiveAction) << ", "
        << Utf16VersUtf8(e.Word) << "}";
}
// The two enumerations are printed as numbers, in the order the fields are written in the expected
// lists.
void PrintTo(const TSoulignement& s, std::ostream* os) {
    *os << "{" << s.Start << ", " << s.Length << ", " << int(s.Type) << ", " << int(s.Couleur)
        << "}";
}

namespace {

namespace fs = std::filesystem;

// An editor reduced to what the engine sees: its text and selection, the
// underlines it was last given, the bracket of each check and its timers.
class THoteEssai : public IHoteMoteurOrthographe {
public:
    String Texte;
    // The defaults describe an editor that may be checked; a test changes just the field whose
    // effect it looks at.
    bool Actif = true;
    bool LectureSeule = false;
    bool Correction = true;
    bool Fenetre = true;
    int Debut = 0;
    int Longueur = 0;
    std::vector<TSoulignement> Soulignes;
    // Counts the calls, because an empty Soulignes alone cannot tell "all underlines removed" from
    // "never asked to underline".
    int Soulignages = 0;
    int Ouvertures = 0;
    int Fermetures = 0;
    // Period in milliseconds for each running timer. Reading a missing id with [] would insert it
    // with 0, so the tests use count or empty to show that a timer is not there.
    std::map<std::uintptr_t, std::uint32_t> Minuteries;

    String GetTexte() override { return Texte; }
    bool Enabled() override { return Actif; }
    bool ReadOnly() override { return LectureSeule; }
    bool SpellCheckingVelmont() override { return Correction; }
    bool FenetreExiste() override { return Fenetre; }
    int SelStart() override { return Debut; }
    int SelLength() override { return Longueur; }
    // An empty selection at the very end gives an empty string, but a start beyond the text makes
    // substr throw. A test that shortens Texte has to keep Debut within it.
    String SelText() override { return Texte.substr(Debut, Longueur); }
    void SetSelection(int AStart, int ALength) override {
        Debut = AStart;
        Longueur = ALength;
    }
    void RemplacerSelection(const String& ATexte) override {
        Texte.replace(Debut, Longueur, ATexte);
        // As in a real edit control, the caret ends up behind the inserted text with nothing
        // selected.
        Debut += static_cast<int>(ATexte.size());
        Longueur = 0;
    }
    void DebutVerification() override {
        ++Ouvertures;
        // What a check may do to the editor: the engine must put it back.
        Debut = Longueur = 0;
    }
    void FinVerification() override { ++Fermetures; }
    void Souligner(const std::vector<TSoulignement>& ASoulignements) override {
        // Each call replaces the whole set, so an error that is gone loses its underline without a
        // separate call.
        Soulignes = ASoulignements;
        ++Soulignages;
    }
    void SetTimer(std::uintptr_t AId, std::uint32_t APeriodeMs) override {
        // Setting a timer that already runs only replaces its period, so there is one entry per
        // id.
        Minuteries[AId] = APeriodeMs;
    }
    void KillTimer(std::uintptr_t AId) override { Minuteries.erase(AId); }
};

// The shared spelling environment (its own configuration folder, French,
// no language chosen yet, the system's dictionaries).
class MoteurOrthographeTest : public tests::TestOrthographe {
protected:
    fs::path Fichier(const std::string& ALangue) const { return FichierDictionnaire(ALangue); }
    void Ecrire(const std::string& ALangue, const std::string& AOctets) {
        EcrireDictionnaire(ALangue, AOctets);
    }
    // Binary mode keeps the byte order mark and the line ends as they are on disk. A file that
    // cannot be opened reads as empty.
    static std::string Lire(const fs::path& AChemin) {
        std::ifstream f(AChemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Fills in only the language and the displayed name, which is enough to ask for a dictionary
    // that is not in the engine's list.
    static TFileDicObj Dictionnaire(const String& ALangue, const String& ANom) {
        TFileDicObj d;
        d.DictLangName = ALangue;
        d.UIName = ANom;
        return d;
    }
    // The words of the text the engine reports, in order.
    static std::vector<String> MotsSignales(TMoteurOrthographe& AMoteur, THoteEssai& AHote,
                                            const String& ATexte) {
        // AHote must be the host that AMoteur was built on, since the engine reads its text from
        // there and not from a parameter.
        AHote.Texte = ATexte;
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(AMoteur.CheckSpelling());
        std::vector<String> r;
        // The engine reports words in lower case, so the expected lists are in lower case even
        // where the text has capitals.
        for (const TSpellingErrorRec& e : AMoteur.SpellingErrors()) r.push_back(e.Word);
        return r;
    }

    // A fixture member outlives the engines declared in the test bodies, which work on it until
    // they are destroyed.
    THoteEssai FHote;
};

using Mots = std::vector<String>;

TEST_F(MoteurOrthographeTest, MotRepeteEtMotFauxSoulignesSelectionIntacte) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    ASSERT_TRUE(moteur.HasSpellChecker());
    // No user dictionary yet: the UI language's, added to the list with its file.
    EXPECT_EQ(LangueCorrecteur, u"fr-FR");
    // Initialiser found no dictionary file, so it made one entry for the interface's language,
    // marked it as default and created the file.
    ASSERT_EQ(moteur.Dictionaries().size(), 1u);
    EXPECT_TRUE(moteur.Dictionaries()[0]->Default);
    EXPECT_EQ(moteur.ActiveDictionaryName(), moteur.Dictionaries()[0]->UIName);
    EXPECT_TRUE(fs::exists(Fichier("fr-FR")));

    FHote.Texte = u"Bonjour le le monnde";
    // A selection other than 0, 0 is needed here: DebutVerification resets both values, so only an
    // engine that restores them passes the checks below.
    FHote.SetSelection(3, 2);
    ASSERT_TRUE(moteur.CheckSpelling());
    // The words start at 0, 8, 11 and 14. Only the second "le" is an error, to be deleted; the
    // first one stays correct.
    EXPECT_EQ(moteur.SpellingErrors(), (std::vector<TSpellingErrorRec>{
                                           {11, 2, CORRECTIVE_ACTION_DELETE, u"le"},
                                           {14, 6, CORRECTIVE_ACTION_GET_SUGGESTIONS, u"monnde"}}));
    // The action decides the look: a repeated word gets a dotted magenta line, a misspelt one a
    // wavy red line.
    EXPECT_EQ(FHote.Soulignes,
              (std::vector<TSoulignement>{
                  {11, 2, TTypeSoulignement::Pointille, kCouleurSoulignementMagenta},
                  {14, 6, TTypeSoulignement::Ondule, kCouleurSoulignementRouge}}));
    EXPECT_EQ(FHote.Debut, 3);
    EXPECT_EQ(FHote.Longueur, 2);
    // The check is opened and closed exactly once, whatever the number of errors.
    EXPECT_EQ(FHote.Ouvertures, 1);
    EXPECT_EQ(FHote.Fermetures, 1);
    EXPECT_EQ(FHote.Texte, u"Bonjour le le monnde");
}

TEST_F(MoteurOrthographeTest, PositionsDuTexteDeLEditeur) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    struct Cas {
        String texte;
        std::vector<TSpellingErrorRec> erreurs;
    };
    // Start counts UTF-16 units, with a paragraph end as one. "Bonjour." takes 0 to 7, the break
    // 8, "Le" 9 and 10, so "Monnde" starts at 12 with either kind of break. The emoji takes two
    // units, which puts "ÉLÈVVE" at 9. "Le Le" is a repetition even with capitals, and is reported
    // as "le".
    const Cas cas[] = {
        // A two-character paragraph end counts one, as in the editor.
        {u"Bonjour.\r\nLe Monnde", {{12, 6, CORRECTIVE_ACTION_GET_SUGGESTIONS, u"monnde"}}},
        {u"Bonjour.\nLe Monnde", {{12, 6, CORRECTIVE_ACTION_GET_SUGGESTIONS, u"monnde"}}},
        {u"\U0001F600 Élève ÉLÈVVE", {{9, 6, CORRECTIVE_ACTION_GET_SUGGESTIONS, u"élèvve"}}},
        {u"Le Le", {{3, 2, CORRECTIVE_ACTION_DELETE, u"le"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.texte));
        FHote.Texte = c.texte;
        ASSERT_TRUE(moteur.CheckSpelling());
        EXPECT_EQ(moteur.SpellingErrors(), c.erreurs);
    }
    // An empty text checks clean and takes every underline away.
    FHote.Texte.clear();
    EXPECT_TRUE(moteur.CheckSpelling());
    EXPECT_TRUE(moteur.SpellingErrors().empty());
    // The last case had left an underline in the host, so the list is empty only because the
    // engine sent an empty one.
    EXPECT_TRUE(FHote.Soulignes.empty());
}

TEST_F(MoteurOrthographeTest, SansVerificationLesSoulignementsRestent) {
    struct Cas {
        const char* nom;
        bool actif;
        bool lectureSeule;
        bool initialiser;
    };
    // Each case takes away one thing that a check needs. The last never calls Initialiser, so its
    // engine has no checker at all.
    const Cas cas[] = {{"disabled", false, false, true},
                       {"read-only", true, true, true},
                       {"no checker", true, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new host for each case, so that its counters start at zero.
        THoteEssai hote;
        TMoteurOrthographe moteur(hote);
        if (c.initialiser) moteur.Initialiser();
        hote.Texte = u"monnde";
        hote.Actif = c.actif;
        hote.LectureSeule = c.lectureSeule;
        // False means that no check took place. It differs from a text without errors, for which
        // CheckSpelling returns true.
        EXPECT_FALSE(moteur.CheckSpelling());
        EXPECT_EQ(hote.Soulignages, 0);
        // The refusal comes before the check is opened, so the editor's selection is not disturbed
        // either.
        EXPECT_EQ(hote.Ouvertures, 0);
        TSpellingErrorRec e;
        EXPECT_FALSE(moteur.FindNextError(e));
    }
}

TEST_F(MoteurOrthographeTest, LangueNonInstalleeGardeLeCorrecteur) {
    TMoteurOrthographe moteur(FHote);
    String message = u"inchangé";
    // No factory before the window exists.
    EXPECT_FALSE(moteur.SelectDictionary(Dictionnaire(u"en-US", u"Anglais"), message));
    EXPECT_EQ(message, u"inchangé");

    moteur.Initialiser();
    const String actif = moteur.ActiveDictionaryName();
    EXPECT_FALSE(moteur.SelectDictionary(Dictionnaire(u"xx-YY", u"Langue inconnue"), message));
    // A search backwards from position 0 can match only at the start, so this checks how the
    // message begins.
    EXPECT_EQ(message.rfind(u"Le chargement du correcteur pour la langue « Langue inconnue » a "
                            u"échoué.<br />",
                            0),
              0u);
    EXPECT_NE(message.find(u"<a href=\"https://"), String::npos);
    EXPECT_TRUE(moteur.HasSpellChecker());
    // A failed change leaves everything as it was: the name, the shared language and, as the
    // French sentence below shows, a checker that still works.
    EXPECT_EQ(moteur.ActiveDictionaryName(), actif);
    EXPECT_EQ(LangueCorrecteur, u"fr-FR");
    EXPECT_EQ(MotsSignales(moteur, FHote, u"le chat est gris"), Mots{});

    ASSERT_TRUE(moteur.SelectDictionary(Dictionnaire(u"en-US", u"Anglais"), message));
    EXPECT_EQ(moteur.ActiveDictionaryName(), u"Anglais");
    EXPECT_EQ(LangueCorrecteur, u"en-US");
    // "boit" is a French word, so reporting it shows that the checker itself has changed and not
    // just the name.
    EXPECT_EQ(MotsSignales(moteur, FHote, u"the cat boit"), Mots{u"boit"});
}

TEST_F(MoteurOrthographeTest, LaLangueChoisieEnDernierSertAuxEditeursSuivants) {
    // An empty file is enough for a language to appear in Dictionaries; its words come from the
    // system's dictionary.
    Ecrire("fr-FR", "");
    Ecrire("en-US", "");
    THoteEssai autre;
    TMoteurOrthographe premier(autre);
    premier.Initialiser();
    EXPECT_EQ(LangueCorrecteur, u"fr-FR");  // the default dictionary
    String message;
    // The list's last entry is the English one, as the next line confirms; the French one was
    // taken by default.
    ASSERT_TRUE(premier.SelectDictionary(*premier.Dictionaries().back(), message));
    ASSERT_EQ(LangueCorrecteur, u"en-US");

    // Another engine on another host, with no language given: it takes up the one that the first
    // engine left in LangueCorrecteur.
    TMoteurOrthographe suivant(FHote);
    suivant.Initialiser();
    EXPECT_EQ(suivant.ActiveDictionaryName(), premier.ActiveDictionaryName());
    EXPECT_EQ(MotsSignales(suivant, FHote, u"the chaton"), Mots{u"chaton"});
    EXPECT_EQ(suivant.Dictionaries().size(), 2u);  // nothing added
}

TEST_F(MoteurOrthographeTest, MotsIgnoresAvantToutCorrecteur) {
    TMoteurOrthographe moteur(FHote);
    // There is no checker to receive the words yet, so they wait in the engine; Initialiser passes
    // them on and empties the list.
    moteur.IgnoreWords({u"monnde", u"tabble"});
    EXPECT_EQ(moteur.PendingIgnoredWords().size(), 2u);
    moteur.Initialiser();
    EXPECT_TRUE(moteur.PendingIgnoredWords().empty());
    // "Monnde" with its capital is ignored too, although the word was given in lower case.
    EXPECT_EQ(MotsSignales(moteur, FHote, u"Monnde tabble chosse"), Mots{u"chosse"});
    // Now that there is a checker, the word goes to it at once and the next check no longer
    // reports it.
    moteur.IgnoreWords({u"chosse"});
    EXPECT_EQ(MotsSignales(moteur, FHote, u"chosse"), Mots{});
    // Ignored by that checker only: a new one reports the words again.
    TMoteurOrthographe autre(FHote);
    autre.Initialiser();
    EXPECT_EQ(MotsSignales(autre, FHote, u"monnde"), Mots{u"monnde"});
}

TEST_F(MoteurOrthographeTest, ErreurSuivanteRevientALaPremiere) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    FHote.Texte = u"monnde et tabble et chosse";
    // Caret, then the start of the error found. The errors start at 0, 10 and 20. One that starts
    // at the caret counts (10 gives 10), one the caret is already inside does not (5 gives 10, 11
    // gives 20), and after the last the search goes back to the first (25 gives 0).
    const std::pair<int, std::uint32_t> cas[] = {{0, 0}, {5, 10}, {10, 10}, {11, 20}, {25, 0}};
    for (const auto& [caret, attendu] : cas) {
        SCOPED_TRACE(caret);
        FHote.SetSelection(caret, 0);
        TSpellingErrorRec e;
        // No CheckSpelling before it: FindNextError checks the current text itself.
        ASSERT_TRUE(moteur.FindNextError(e));
        EXPECT_EQ(e.Start, attendu);
        // The search only reports the error; selecting it is left to the caller.
        EXPECT_EQ(FHote.Debut, caret);
    }
    FHote.Texte = u"Tout est juste.";
    TSpellingErrorRec e;
    EXPECT_FALSE(moteur.FindNextError(e));
}

TEST_F(MoteurOrthographeTest, SuggestionsDeLErreurALEndroit) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    FHote.Texte = u"Bonjour le le Monnde !";
    ASSERT_TRUE(moteur.CheckSpelling());

    // A starting value that no error in this text has, so that "no error at this range" shows as
    // an action left unchanged.
    TCorrectiveAction action = CORRECTIVE_ACTION_REPLACE;
    std::vector<String> s = moteur.SuggestionsForRange(14, 6, action);
    EXPECT_EQ(action, CORRECTIVE_ACTION_GET_SUGGESTIONS);
    EXPECT_NE(std::find(s.begin(), s.end(), u"monde"), s.end());
    // A repeated word is an error without suggestions: the empty list is explained by the action,
    // which is to delete.
    EXPECT_TRUE(moteur.SuggestionsForRange(11, 2, action).empty());
    EXPECT_EQ(action, CORRECTIVE_ACTION_DELETE);
    action = CORRECTIVE_ACTION_REPLACE;
    // The range must match the error exactly; 5 of its 6 characters find nothing.
    EXPECT_TRUE(moteur.SuggestionsForRange(14, 5, action).empty());
    EXPECT_EQ(action, CORRECTIVE_ACTION_REPLACE);  // no error there

    // The selection's blanks at the end do not count.
    FHote.SetSelection(14, 7);
    // The selection is "Monnde" with the space after it; without that blank it is the error's
    // range, 14 and 6.
    s = moteur.SuggestionsForSelection(action);
    EXPECT_EQ(action, CORRECTIVE_ACTION_GET_SUGGESTIONS);
    EXPECT_NE(std::find(s.begin(), s.end(), u"monde"), s.end());
    FHote.SetSelection(14, 0);
    action = CORRECTIVE_ACTION_REPLACE;
    EXPECT_TRUE(moteur.SuggestionsForSelection(action).empty());
    EXPECT_EQ(action, CORRECTIVE_ACTION_REPLACE);

    // Filled beforehand to show that a correct word does more than return false: it also empties
    // the caller's list.
    std::vector<String> liste{u"vieux"};
    EXPECT_FALSE(moteur.GetSuggestions(u"monde", liste));
    EXPECT_TRUE(liste.empty());
}

TEST_F(MoteurOrthographeTest, RemplacementGardeLesBlancsDeFin) {
    TMoteurOrthographe moteur(FHote);
    struct Cas {
        int debut;
        int longueur;
        bool garderCaret;
        String texte;
        int caret;
    };
    // The first two cases select the word and the blank after it, and the blank survives. The
    // caret goes to 14 + 5 + 1 = 20, behind the blank, or stays at 14 if asked. Without the blank
    // it stops at 19.
    const Cas cas[] = {
        {14, 7, false, u"Bonjour le le monde !", 20},
        {14, 7, true, u"Bonjour le le monde !", 14},
        {14, 6, false, u"Bonjour le le monde !", 19},
    };
    for (const Cas& c : cas) {
        FHote.Texte = u"Bonjour le le monnde !";
        FHote.SetSelection(c.debut, c.longueur);
        // Initialiser was never called here: replacing text needs no checker.
        EXPECT_TRUE(moteur.ReplaceSelection(u"monde", c.garderCaret));
        EXPECT_EQ(FHote.Texte, c.texte);
        EXPECT_EQ(FHote.Debut, c.caret);
    }
    FHote.SetSelection(3, 0);
    // With nothing selected the call is refused and inserts nothing at the caret.
    EXPECT_FALSE(moteur.ReplaceSelection(u"x", false));
    EXPECT_EQ(FHote.Texte, u"Bonjour le le monde !");
}

TEST_F(MoteurOrthographeTest, MotAjouteGardeDansLeDictionnaireDeLaLangue) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    // Initialiser has started the check's timer already. It is removed so that the timer seen
    // below can only come from AddWordToDictionary.
    FHote.Minuteries.clear();
    moteur.AddWordToDictionary(u"velmontage");
    EXPECT_EQ(FHote.Minuteries[kMinuterieVerification], kDelaiVerificationMs);
    // The word is accepted just as it was added; its plural is still reported.
    EXPECT_EQ(MotsSignales(moteur, FHote, u"velmontage Velmontages"), Mots{u"velmontages"});
    moteur.AddWordToDictionary(u"VELMONTAGE");
    moteur.AddWordToDictionary(u" élévatrix ");
    moteur.AddWordToDictionary(u"ÉLÉVATRIX");
    // Four additions, two lines: a word already known is not written again in other capitals, and
    // the blanks around a word are removed.
    EXPECT_EQ(Lire(Fichier("fr-FR")),
              "\xEF\xBB\xBFvelmontage\n\xC3\xA9l\xC3\xA9vatrix\n");  // UTF-8
    // A later checker loads the user's words.
    TMoteurOrthographe suivant(FHote);
    suivant.Initialiser();
    EXPECT_EQ(MotsSignales(suivant, FHote, u"velmontage"), Mots{});
}

TEST_F(MoteurOrthographeTest, DictionnaireUtf16AvecEnTeteLu) {
    // "#LID 1036", "zorglub", "Élévatrix" in UTF-16 LE with its mark.
    std::string octets = "\xff\xfe";
    for (char16_t c : String(u"#LID 1036\r\nzorglub\r\n\u00c9l\u00e9vatrix\r\n")) {
        // Low byte first, which is what the mark FF FE announces: U+00E9 is written as E9 00.
        octets += static_cast<char>(c & 0xFF);
        octets += static_cast<char>(c >> 8);
    }
    Ecrire("fr-FR", octets);
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    // Reporting "lid" shows that the header line was not loaded as a word.
    EXPECT_EQ(MotsSignales(moteur, FHote, u"zorglub Élévatrix lid"), Mots{u"lid"});
    moteur.AddWordToDictionary(u"velmontage");
    const std::string ecrit = Lire(Fichier("fr-FR"));
    // The length is given because the literal holds a zero byte, at which the string would
    // otherwise end after 3 bytes. "#" takes two bytes, 23 00, so the file is still UTF-16.
    EXPECT_EQ(ecrit.substr(0, 4), std::string("\xff\xfe#\0", 4));  // its encoding and header first
}

TEST_F(MoteurOrthographeTest, DictionnaireAbimeChargeLesAutresMotsSansRienEcrire) {
    // Declared before the trace, so the folder is removed only after the trace that writes its log
    // there is gone.
    const tests::TDossierTemporaire traces;
    const String journal = Utf8VersUtf16((traces / "orthographe.log").string());
    TTraceSimple trace(kTraceOrthographe, journal, false, 1, false);
    trace.Activer(1);
    const char octets[] = "zorglub\nbad\xff\xfeword\nvorpal\0x\nquarkine\n";
    // The size comes from the array, less the final zero, because the text holds a zero byte of
    // its own. FF and FE never occur in valid UTF-8, so the second line cannot be decoded.
    const std::string abime(octets, sizeof octets - 1);
    Ecrire("fr-FR", abime);
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    ASSERT_TRUE(moteur.HasSpellChecker());
    // The damaged lines are left out one by one: "quarkine" is loaded although it comes after
    // both, and "vorpal" is not, because its line holds the zero byte.
    EXPECT_EQ(MotsSignales(moteur, FHote, u"zorglub quarkine vorpal"), Mots{u"vorpal"});
    // Added for the session, but the file is not rewritten over its bytes.
    moteur.AddWordToDictionary(u"velmontage");
    EXPECT_EQ(MotsSignales(moteur, FHote, u"velmontage"), Mots{});
    // Writing the list back would lose the lines that could not be read, so the file must stay the
    // same byte for byte.
    EXPECT_EQ(Lire(Fichier("fr-FR")), abime);
    const std::string lignes = Lire(Utf16VersUtf8(journal));
    // The log has to name the file, so that a user can find which dictionary was not fully loaded.
    EXPECT_NE(lignes.find(Fichier("fr-FR").string()), std::string::npos) << lignes;
}

TEST_F(MoteurOrthographeTest, VerificationCinqCentsMillisecondesApresLeDernierChangement) {
    tests::TTickCountManuel horloge;
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    EXPECT_EQ(FHote.Minuteries[kMinuterieVerification], kDelaiVerificationMs);
    FHote.Texte = u"monnde";
    horloge.Avancer(300);
    // At 300 ms the delay starts again, so the check is now due at 800 and not at 500.
    moteur.StartCheckTimer();  // a change restarts the delay
    horloge.Avancer(499);
    moteur.SurMinuterie(kMinuterieVerification);
    EXPECT_EQ(FHote.Soulignages, 0);
    // The timer fired at 799, 1 ms early. The engine does not check yet, but sets the timer again
    // for just the time that remains.
    EXPECT_EQ(FHote.Minuteries[kMinuterieVerification], 1u);
    moteur.SurMinuterie(7);  // not the check's timer
    EXPECT_EQ(FHote.Soulignages, 0);
    horloge.Avancer(1);
    moteur.SurMinuterie(kMinuterieVerification);
    EXPECT_EQ(FHote.Soulignages, 1);
    // The timer is removed once the check is done; it would otherwise go on firing and check an
    // unchanged text.
    EXPECT_EQ(FHote.Minuteries.count(kMinuterieVerification), 0u);

    // No check is scheduled with spell checking off or without window.
    FHote.Correction = false;
    // One condition at a time: first correction off with a window, then correction on without one.
    // Either is enough to start no timer.
    moteur.StartCheckTimer();
    FHote.Correction = true;
    FHote.Fenetre = false;
    moteur.StartCheckTimer();
    EXPECT_EQ(FHote.Minuteries.count(kMinuterieVerification), 0u);
}

TEST_F(MoteurOrthographeTest, SansDictionnaireInstalleEditeurSimple) {
    const tests::TDossierTemporaire vide;
    // Must come before Initialiser, which looks for the installed dictionaries. With an empty
    // folder there is no factory, and so no checker and no timer.
    plateforme::FabriqueCorrecteurs::DefinirDossiersDictionnaires({vide.Chemin().string()});
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    EXPECT_FALSE(moteur.HasSpellCheckerFactory());
    EXPECT_FALSE(moteur.HasSpellChecker());
    EXPECT_TRUE(FHote.Minuteries.empty());
    FHote.Texte = u"monnde";
    EXPECT_FALSE(moteur.CheckSpelling());
    // Without a checker the word goes nowhere, and no dictionary file is created for it.
    moteur.AddWordToDictionary(u"velmontage");
    EXPECT_FALSE(fs::exists(Fichier("fr-FR")));
}

TEST_F(MoteurOrthographeTest, LibererPuisReinitialiser) {
    TMoteurOrthographe moteur(FHote);
    moteur.Initialiser();
    FHote.Texte = u"monnde";
    ASSERT_TRUE(moteur.CheckSpelling());
    moteur.Liberer();
    EXPECT_FALSE(moteur.HasSpellChecker());
    EXPECT_FALSE(moteur.HasSpellCheckerFactory());
    // Only the checker and its factory are released. The errors of the last check stay readable,
    // so an editor whose window is made again still has them.
    EXPECT_EQ(moteur.SpellingErrors().size(), 1u);  // kept with the control
    moteur.Initialiser();
    EXPECT_TRUE(moteur.HasSpellChecker());
    // The second Initialiser finds the entry that the first one made and does not add it again.
    EXPECT_EQ(moteur.Dictionaries().size(), 1u);  // the UI language's, once
}

}  // namespace
}  // namespace vx
