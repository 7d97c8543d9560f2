#pragma once
// The spelling engine of the spell-checking editor: it chooses the
// language's checker among the user's dictionaries, checks the editor's
// whole text, keeps the errors found and has the editor underline them,
// suggests corrections, adds words to the user's dictionary of the
// language or ignores them, and finds the next error for the spell-check
// dialog.
//
// The editor owns one engine and implements IHoteMoteurOrthographe for it.
// It calls Initialiser once its window exists and each time it is shown
// again, Liberer when the window goes (factory and checker are released;
// the dictionaries and the last errors stay), StartCheckTimer after each
// change of the text by the user, and SurMinuterie when its check timer
// expires:
//
//   TMoteurOrthographe moteur(editeur);
//   moteur.Initialiser();          // window created
//   moteur.StartCheckTimer();      // the user typed
//   moteur.SurMinuterie(kMinuterieVerification);  // 500 ms later
//
// The language chosen last by any editor (LangueCorrecteur) is the one the
// next engine starts with. UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/localisation/DictionnairesOrthographe.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "platform/orthographe/CorrecteurOrthographe.h"
#include "ui/forms/orthographe/HoteMoteurOrthographe.h"

namespace vx {

// Where the help on installing a language's dictionaries is.
VX_RESOURCESTRING(MoteurOrthographe_RS_LienAideDictionnaires, u"https://wiki.debian.org/Hunspell");

enum TCorrectiveAction : std::uint8_t {
    CORRECTIVE_ACTION_NONE = 0,
    CORRECTIVE_ACTION_GET_SUGGESTIONS = 1,
    CORRECTIVE_ACTION_REPLACE = 2,
    CORRECTIVE_ACTION_DELETE = 3,  // a repeated word
};

struct TSpellingErrorRec {
    std::uint32_t Start = 0;   // character position in the editor
    std::uint32_t Length = 0;  // characters
    TCorrectiveAction CorrectiveAction = CORRECTIVE_ACTION_NONE;
    String Word;  // the characters, in lower case

    bool operator==(const TSpellingErrorRec&) const = default;
};

// The editor's check timer and its period.
inline constexpr std::uintptr_t kMinuterieVerification = 100;
inline constexpr std::uint32_t kDelaiVerificationMs = 500;

// The trace that names the user dictionaries holding unreadable words.
inline constexpr char16_t kTraceOrthographe[] = u"Orthographe";

class TMoteurOrthographe {
public:
    // The user's dictionaries are listed now (the default one first, their
    // words not loaded).
    explicit TMoteurOrthographe(IHoteMoteurOrthographe& AHote);
    ~TMoteurOrthographe();
    TMoteurOrthographe(const TMoteurOrthographe&) = delete;
    TMoteurOrthographe& operator=(const TMoteurOrthographe&) = delete;

    // Makes the factory and chooses the checker: the dictionary of the
    // language chosen last, else the default one, else the user's first UI
    // language; then schedules a check. Nothing when a factory exists or
    // spell checking is not available on this system.
    void Initialiser();
    // Releases the checker and the factory; Initialiser starts again.
    void Liberer();

    // Checks the whole text now and underlines the errors. False when
    // there is no checker or the editor is disabled or read-only: the
    // errors are cleared but the underlines shown stay then.
    bool CheckSpelling();
    // Makes ADic's language the active one; False with the HTML message of
    // the failure in AMessage, the checker kept when the language is not
    // installed.
    bool SelectDictionary(const TFileDicObj& ADic, String& AMessage);
    // The checker's suggestions; True when there is at least one.
    bool GetSuggestions(const String& AWord, std::vector<String>& AList);
    // The suggestions for the recorded error at exactly that place (the
    // last one recorded there wins), AAction then its action; AAction is
    // left as it was when no error is there.
    std::vector<String> SuggestionsForRange(int AStart, int ALength, TCorrectiveAction& AAction);
    std::vector<String> SuggestionsForSelection(TCorrectiveAction& AAction);
    // Replaces the selection by a correction, keeping the blanks that ended
    // it; with AKeepCaret the selection start stays. False when nothing is
    // selected.
    bool ReplaceSelection(const String& AText, bool AKeepCaret);
    // Ignored by the active checker for the rest of its life; kept for the
    // next checker when there is none.
    void IgnoreWords(const std::vector<String>& AWords);
    // Accepted from now on and kept in the user's dictionary of the active
    // language; then a check is scheduled. Nothing without a checker.
    void AddWordToDictionary(const String& AWord);
    // Checks, then the first error at or after the selection start, the
    // first of the text when there is none after it. False when the check
    // did not run or found nothing.
    bool FindNextError(TSpellingErrorRec& AError);
    // A check in 500 ms, unless checking now, without checker, with spell
    // checking off or without window.
    void StartCheckTimer();
    // The editor's timer AId expired.
    void SurMinuterie(std::uintptr_t AId);

    bool HasSpellChecker() const { return FSpellChecker != nullptr; }
    bool HasSpellCheckerFactory() const { return FSpellCheckerFactory != nullptr; }
    const String& ActiveDictionaryName() const { return FActiveDictionaryName; }
    const std::vector<TSpellingErrorRec>& SpellingErrors() const { return FSpellingErrors; }
    const TListeDictionnaires& Dictionaries() const { return FDictionaries; }
    const std::vector<String>& PendingIgnoredWords() const { return FPendingIgnoredWords; }

    // The underlines of a list of errors: none for action NONE, dotted
    // magenta for a repeated word, red waves otherwise.
    static std::vector<TSoulignement> Soulignements(const std::vector<TSpellingErrorRec>& AErreurs);

private:
    void ChoisirDictionnaire();
    void DictionnaireLangueUtilisateur();
    void ChargerMotsUtilisateur();
    void LireErreurs(const String& ATexte);

    IHoteMoteurOrthographe& FHote;
    std::unique_ptr<plateforme::FabriqueCorrecteurs> FSpellCheckerFactory;
    std::unique_ptr<plateforme::CorrecteurOrthographe> FSpellChecker;
    std::vector<TSpellingErrorRec> FSpellingErrors;
    TListeDictionnaires FDictionaries;
    std::vector<String> FPendingIgnoredWords;
    String FActiveDictionaryName;
    bool FChecking = false;
    std::int64_t FEcheanceVerification = 0;
};

}  // namespace vx
