/*
 * Schedules and runs spelling checks on the host editor's text and turns the results into
 * underlines and suggestions. Initialiser makes the factory, settles on a checker and arms the
 * timer; SurMinuterie then leads to CheckSpelling, which refills FSpellingErrors. Suggestions by
 * range and the search for the next error read that list, so their positions hold for the text of
 * the last check. SelectDictionary is where a checker is put in place, and it also updates
 * LangueCorrecteur, which other engines read.
 */
#include "ui/forms/orthographe/MoteurOrthographe.h"

#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Normalisation.h"
#include "foundation/time/VXTickCount.h"
#include "foundation/traces/TraceSimple.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/forms/orthographe/MotsUtilisateurOrthographe.h"

namespace vx {

namespace {

// A paragraph end of two characters becomes one, so that every position
// of the check is a position of the editor.
String TexteAVerifier(String ATexte) {
    // "a\r\nb" becomes "a b", with b at 2 instead of 3. A lone \r or \n is kept, as it already
    // counts for one position.
    String r;
    r.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
            r += u' ';
            ++i;
        } else {
            r += ATexte[i];
        }
    }
    return r;
}

String MessageEchec(const TFileDicObj& ADic) {
    return TGenHTML::SpellCheckerNotSupported(
        ADic.UIName, ChargerChaineRessource(MoteurOrthographe_RS_LienAideDictionnaires));
}

}  // namespace

TMoteurOrthographe::TMoteurOrthographe(IHoteMoteurOrthographe& AHote)
    : FHote(AHote), FDictionaries(ListeDictionnairesUtilisateur(kDictionnaireParDefautEnTete)) {}

TMoteurOrthographe::~TMoteurOrthographe() = default;

// ---- Life ----

void TMoteurOrthographe::Initialiser() {
    // An existing factory ends the call, so showing the editor again keeps the current checker and
    // its ignored words.
    if (FSpellCheckerFactory || RestrictionsApiWindows().SpellCheckerFactoryNonRecense) return;
    // Without any installed dictionary the editor is a plain editor.
    auto fabrique = std::make_unique<plateforme::FabriqueCorrecteurs>();
    // The factory is stored only after this test, so a later call can try again.
    if (!fabrique->ServiceDisponible()) return;
    FSpellCheckerFactory = std::move(fabrique);
    ChoisirDictionnaire();
    // Also reached when dictionaries are listed but none matched, or the one that matched gave no
    // checker.
    if (!FSpellChecker) DictionnaireLangueUtilisateur();
    StartCheckTimer();
}

void TMoteurOrthographe::Liberer() {
    // The checker goes before the factory that made it. Words ignored through IgnoreWords are lost
    // with it; those of the user's dictionary are read again by SelectDictionary.
    FSpellChecker.reset();
    FSpellCheckerFactory.reset();
}

// The dictionary of the language chosen last, else the default one; the
// search ends at the first that matches, whether it loads or not.
void TMoteurOrthographe::ChoisirDictionnaire() {
    String message;
    if (!LangueCorrecteur.empty()) {
        const String cle = UpperCase(LangueCorrecteur);
        for (const auto& d : FDictionaries)
            if (UpperCase(d->DictLangName) == cle) {
                SelectDictionary(*d, message);
                return;
            }
        // A remembered language that is not in the list ends the search without trying the default
        // entry; Initialiser then turns to the UI language.
        return;
    }
    for (const auto& d : FDictionaries)
        if (d->Default) {
            SelectDictionary(*d, message);
            return;
        }
}

// No dictionary of the user's yet: the first UI language's, which then
// joins the list with its file made.
void TMoteurOrthographe::DictionnaireLangueUtilisateur() {
    const String langue = LangueUIPrincipale();
    if (langue.empty()) return;
    auto d = std::make_unique<TFileDicObj>();
    d->Default = true;
    d->DictLangName = langue;
    d->UIName = NomAffichageLangue(langue);
    if (d->UIName.empty()) d->UIName = langue;
    String message;
    // Selected before its file is made, so a language without a checker leaves no file behind. If
    // the file cannot be made, the checker stays in use but LangueCorrecteur is emptied, because
    // no entry of the list would match it.
    if (!SelectDictionary(*d, message)) return;
    if (FichierMotsUtilisateur(langue, d->FilePath))
        FDictionaries.push_back(std::move(d));
    else
        LangueCorrecteur.clear();
}

// ---- Language ----

bool TMoteurOrthographe::SelectDictionary(const TFileDicObj& ADic, String& AMessage) {
    // AMessage is left untouched in this case.
    if (!FSpellCheckerFactory) return false;
    // The checker in place stays when the new one cannot be made.
    auto correcteur = FSpellCheckerFactory->CreateSpellChecker(ADic.DictLangName);
    if (!correcteur) {
        AMessage = MessageEchec(ADic);
        return false;
    }
    FSpellChecker = std::move(correcteur);
    FActiveDictionaryName = ADic.UIName;
    LangueCorrecteur = ADic.DictLangName;
    // A new checker knows none of the user's words, so they are loaded at each change of language.
    // The pending ignored words are handed over once, then dropped: a checker chosen later does
    // not get them.
    ChargerMotsUtilisateur();
    for (const String& mot : FPendingIgnoredWords) FSpellChecker->Ignore(mot);
    FPendingIgnoredWords.clear();
    return true;
}

void TMoteurOrthographe::ChargerMotsUtilisateur() {
    // The checker's own language names the dictionary, as in AddWordToDictionary, so words are
    // read back from where they were added.
    for (const String& mot : LireMotsUtilisateur(FSpellChecker->Langue())) FSpellChecker->Add(mot);
}

// ---- Check ----

bool TMoteurOrthographe::CheckSpelling() {
    // Cleared before the tests below, so a refused check leaves no positions from an older text.
    FSpellingErrors.clear();
    const String texte = TexteAVerifier(FHote.GetTexte());
    if (!FSpellChecker || !FHote.Enabled() || FHote.ReadOnly()) return false;

    // The selection, the change event and the undo history come out of a
    // check as they went in, whatever happens during it.
    struct Garde {
        TMoteurOrthographe& Moteur;
        int Debut;
        int Longueur;
        ~Garde() {
            // The selection is put back before FinVerification, while the host is still in its
            // checking state. FChecking falls last, so a StartCheckTimer call made during the
            // restoring still does nothing.
            Moteur.FHote.SetSelection(Debut, Longueur);
            Moteur.FHote.FinVerification();
            Moteur.FChecking = false;
        }
    };
    const int debut = FHote.SelStart();
    const int longueur = FHote.SelLength();
    FChecking = true;
    FHote.DebutVerification();
    const Garde garde{*this, debut, longueur};

    LireErreurs(texte);
    FHote.Souligner(Soulignements(FSpellingErrors));
    return true;
}

void TMoteurOrthographe::LireErreurs(const String& ATexte) {
    for (const plateforme::ErreurOrthographe& e : FSpellChecker->ComprehensiveCheck(ATexte)) {
        // Errors that run past the end of the text are dropped: in a text of 10 characters, start
        // 8 with length 3 gives 11 and is skipped.
        if (e.Debut + std::size_t{e.Longueur} > ATexte.size()) continue;
        // The cast needs the platform's action numbers to equal those of TCorrectiveAction.
        FSpellingErrors.push_back(
            {e.Debut, e.Longueur, static_cast<TCorrectiveAction>(e.Action),
             MinusculesInvariantes(StringView(ATexte).substr(e.Debut, e.Longueur))});
    }
}

std::vector<TSoulignement> TMoteurOrthographe::Soulignements(
    const std::vector<TSpellingErrorRec>& AErreurs) {
    std::vector<TSoulignement> r;
    for (const TSpellingErrorRec& e : AErreurs) {
        if (e.CorrectiveAction == CORRECTIVE_ACTION_NONE) continue;
        const bool repete = e.CorrectiveAction == CORRECTIVE_ACTION_DELETE;
        r.push_back({static_cast<int>(e.Start), static_cast<int>(e.Length),
                     repete ? TTypeSoulignement::Pointille : TTypeSoulignement::Ondule,
                     repete ? kCouleurSoulignementMagenta : kCouleurSoulignementRouge});
    }
    return r;
}

// ---- Corrections ----

bool TMoteurOrthographe::GetSuggestions(const String& AWord, std::vector<String>& AList) {
    AList.clear();
    if (!FSpellChecker) return false;
    AList = FSpellChecker->Suggest(AWord);
    return !AList.empty();
}

std::vector<String> TMoteurOrthographe::SuggestionsForRange(int AStart, int ALength,
                                                            TCorrectiveAction& AAction) {
    std::vector<String> r;
    // Both sides are compared in 64 bits, so a negative AStart cannot match a large unsigned
    // Start. GetSuggestions empties r at each match, so two errors at one place do not mix their
    // lists.
    for (const TSpellingErrorRec& e : FSpellingErrors)
        if (static_cast<std::int64_t>(e.Start) == AStart &&
            static_cast<std::int64_t>(e.Length) == ALength) {
            AAction = e.CorrectiveAction;
            GetSuggestions(e.Word, r);
        }
    return r;
}

std::vector<String> TMoteurOrthographe::SuggestionsForSelection(TCorrectiveAction& AAction) {
    // With "helo " selected from position 4, the error looked up is start 4, length 4.
    const String selection = FHote.SelText();
    if (selection.empty()) return {};
    // The word starts where the selection does: only the blanks after it
    // are left out (a selection starting with a blank matches no error).
    return SuggestionsForRange(FHote.SelStart(), static_cast<int>(TrimRight(selection).size()),
                               AAction);
}

bool TMoteurOrthographe::ReplaceSelection(const String& AText, bool AKeepCaret) {
    const String selection = FHote.SelText();
    if (selection.empty()) return false;
    // Everything from fin on is the trailing blanks: replacing "helo " by "hello" writes "hello ".
    // In a selection of blanks alone fin is 0, so AText goes in front of them.
    const std::size_t fin = TrimRight(selection).size();
    const int debut = FHote.SelStart();
    FHote.RemplacerSelection(AText + selection.substr(fin));
    if (AKeepCaret) FHote.SetSelection(debut, 0);
    return true;
}

void TMoteurOrthographe::IgnoreWords(const std::vector<String>& AWords) {
    if (!FSpellChecker) {
        FPendingIgnoredWords.insert(FPendingIgnoredWords.end(), AWords.begin(), AWords.end());
        return;
    }
    for (const String& mot : AWords) FSpellChecker->Ignore(mot);
}

void TMoteurOrthographe::AddWordToDictionary(const String& AWord) {
    if (!FSpellChecker) return;
    FSpellChecker->Add(AWord);
    // The word is accepted for this session even when the file refuses it.
    if (!AjouterMotUtilisateur(FSpellChecker->Langue(), AWord))
        TTraceSimple::Tracer(kTraceOrthographe,
                             u"Mot non enregistré dans le dictionnaire de la langue « " +
                                 FSpellChecker->Langue() + u" » : " + AWord,
                             1);
    // The new check removes the underlines of the word just accepted.
    StartCheckTimer();
}

bool TMoteurOrthographe::FindNextError(TSpellingErrorRec& AError) {
    if (!CheckSpelling() || FSpellingErrors.empty()) return false;
    // Still the user's position, since CheckSpelling restores the selection. With errors at 3 and
    // 12, position 5 gives 12 and position 20 wraps to 3. This relies on the checker listing
    // errors in text order.
    const int position = FHote.SelStart();
    AError = FSpellingErrors.front();
    if (position == 0) return true;
    for (const TSpellingErrorRec& e : FSpellingErrors)
        if (static_cast<std::int64_t>(e.Start) >= position) {
            AError = e;
            break;
        }
    return true;
}

// ---- Scheduling ----

void TMoteurOrthographe::StartCheckTimer() {
    // Without the FChecking test, a change event raised by the check itself could schedule the
    // next one endlessly.
    if (FChecking || !FSpellChecker || !FHote.SpellCheckingVelmont() || !FHote.FenetreExiste())
        return;
    // Restarting the timer moves the deadline, so continuous typing holds the check back until a
    // pause of 500 ms.
    FHote.KillTimer(kMinuterieVerification);
    FHote.SetTimer(kMinuterieVerification, kDelaiVerificationMs);
    FEcheanceVerification = VXTickCount::TickCount64() + kDelaiVerificationMs;
}

void TMoteurOrthographe::SurMinuterie(std::uintptr_t AId) {
    if (AId != kMinuterieVerification) return;
    // A timer that fires a little early waits for the rest of the delay.
    const std::int64_t reste = FEcheanceVerification - VXTickCount::TickCount64();
    if (reste > 0) {
        FHote.SetTimer(kMinuterieVerification, static_cast<std::uint32_t>(reste));
        return;
    }
    // Stopped before the check, so one request gives one check.
    FHote.KillTimer(kMinuterieVerification);
    CheckSpelling();
}

}  // namespace vx
