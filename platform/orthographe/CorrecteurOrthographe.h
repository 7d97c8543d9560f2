#pragma once
// Spell checking over Hunspell and the installed dictionaries, shaped like
// the service the spelling editor calls: a factory that says which
// languages it can check and makes a checker per language, and a checker
// that checks a whole text, suggests, adds and ignores words.
//
// Texts are UTF-16 and every position and length is in UTF-16 code units,
// so that they are positions of the edited text. Words are found with
// ICU's word breaking in the checker's language; each is checked in the
// dictionary's encoding. Hunspell has no notion of a repeated word: the
// checker reports itself a word equal to the one before it, ignoring case,
// with only white space between them (action Supprimer).
//
// A language is a tag such as "fr-FR" or "en-US": its dictionary is the
// pair "fr_FR.aff"/"fr_FR.dic" of the first dictionaries folder holding
// it; a tag without region ("fr") also takes a dictionary named after the
// language alone, else the first of that language in name order.
//
// Words added or ignored live in the checker object only: each checker
// loads its dictionary afresh, and the user's own words are given to it by
// its owner. One thread at a time per object.
//
//   FabriqueCorrecteurs fabrique;
//   if (auto c = fabrique.CreateSpellChecker(u"fr-FR"))
//       for (const ErreurOrthographe& e : c->ComprehensiveCheck(texte)) ...

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Hunspell;

namespace vx::plateforme {

enum class ActionCorrective : std::uint8_t {
    Aucune = 0,       // nothing to propose
    Suggestions = 1,  // a misspelt word: ask for suggestions
    Remplacer = 2,    // one replacement known (never reported by this layer)
    Supprimer = 3,    // a repeated word: delete it
};

struct ErreurOrthographe {
    std::uint32_t Debut = 0;     // first UTF-16 unit of the word in the text
    std::uint32_t Longueur = 0;  // its UTF-16 units
    ActionCorrective Action = ActionCorrective::Aucune;

    bool operator==(const ErreurOrthographe&) const = default;
};

class CorrecteurOrthographe {
public:
    ~CorrecteurOrthographe();
    CorrecteurOrthographe(const CorrecteurOrthographe&) = delete;
    CorrecteurOrthographe& operator=(const CorrecteurOrthographe&) = delete;

    const std::u16string& Langue() const { return FLangue; }

    // The errors of the text, in text order.
    std::vector<ErreurOrthographe> ComprehensiveCheck(const std::u16string& ATexte) const;
    // The dictionary's suggestions, best first; empty for a correct word.
    std::vector<std::u16string> Suggest(const std::u16string& AMot) const;
    // The word is correct for this checker from now on (its capitalised
    // forms as well).
    void Add(const std::u16string& AMot);
    // The word, in any case, is no longer reported by this checker.
    void Ignore(const std::u16string& AMot);

private:
    friend class FabriqueCorrecteurs;
    CorrecteurOrthographe(std::u16string ALangue, std::unique_ptr<Hunspell> AHunspell);

    bool MotCorrect(const std::u16string& AMot) const;
    std::string VersDictionnaire(const std::u16string& AMot) const;
    std::u16string DepuisDictionnaire(const std::string& AOctets) const;

    std::u16string FLangue;
    std::unique_ptr<Hunspell> FHunspell;
    std::string FEncodage;  // the dictionary's, as Hunspell names it
    bool FUtf8 = true;
    std::unordered_set<std::u16string> FIgnores;  // case-folded
};

class FabriqueCorrecteurs {
public:
    // The folders searched, in order: by default the system's Hunspell
    // folder (/usr/share/hunspell). Tests give folders of their own.
    static std::vector<std::string> DossiersDictionnaires();
    static void DefinirDossiersDictionnaires(std::vector<std::string> ADossiers);

    // True when a dictionary of that language is installed.
    bool IsSupported(const std::u16string& ALangue) const;
    // A checker of that language; null when no dictionary is installed or
    // it cannot be loaded.
    std::unique_ptr<CorrecteurOrthographe> CreateSpellChecker(const std::u16string& ALangue) const;
    // The tags of the installed dictionaries ("fr-FR"), sorted, each once.
    std::vector<std::u16string> LanguesDisponibles() const;
    // True when at least one dictionary is installed: spell checking is
    // available at all.
    bool ServiceDisponible() const { return !LanguesDisponibles().empty(); }

private:
    // The .aff path of the language's dictionary (the .dic beside it), or
    // empty.
    std::string FichierAffixes(const std::u16string& ALangue) const;
};

}  // namespace vx::plateforme
