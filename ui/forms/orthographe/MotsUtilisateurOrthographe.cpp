/*
 * Reads and extends the per-language word files that feed the spelling engine. Reading is lenient:
 * whatever lines could be loaded become words, and a file that cannot be opened gives none. Adding
 * is strict: it loads the whole file, appends one line and saves, and gives up if any line was
 * unreadable. Both go through ChargerLignes, whose result tells whether the file may be rewritten.
 */
#include "ui/forms/orthographe/MotsUtilisateurOrthographe.h"

#include "application/localisation/DictionnairesOrthographe.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Normalisation.h"
#include "foundation/traces/TraceSimple.h"
#include "ui/forms/orthographe/MoteurOrthographe.h"

namespace vx {

namespace {

constexpr char16_t kEnTeteLangue[] = u"#LID";

// The language becomes one folder name in the path, so a name such as "fr_FR" passes while "a/b"
// or ".." is refused.
bool EstNomSimple(StringView ANom) {
    return !ANom.empty() && ANom != u"." && ANom != u".." &&
           ANom.find_first_of(u"/\\") == StringView::npos && ANom.find(u'\0') == StringView::npos;
}

// The file's lines, those that could not be read left out (by the reader)
// and traced. False when some were: the file is then never written back.
bool ChargerLignes(TFileDicObj& ADic) {
    try {
        ADic.ReloadDic();
    } catch (const EStreamError& e) {
        // A dictionary that cannot be opened gives no word and is never
        // written over.
        TTraceSimple::Tracer(kTraceOrthographe,
                             u"Dictionnaire « " + ADic.FilePath + u" » illisible : " + e.Message(),
                             1);
        ADic.FileLines.clear();
        return false;
    }
    if (ADic.LignesIllisibles == 0) return true;
    const auto nombre = static_cast<std::uint64_t>(ADic.LignesIllisibles);
    TTraceSimple::Tracer(kTraceOrthographe,
                         u"Mots illisibles laissés de côté dans le dictionnaire « " +
                             ADic.FilePath + u" » : " + UIntToStr(nombre),
                         1);
    return false;
}

}  // namespace

std::vector<String> LireMotsUtilisateur(StringView ALangue) {
    if (!EstNomSimple(ALangue)) return {};
    TFileDicObj dic;
    dic.FilePath =
        TPath::Combine({DossierDictionnairesUtilisateur(), String(ALangue), u"default.dic"});
    // The result is ignored because nothing is written here; the readable lines still count.
    ChargerLignes(dic);
    std::vector<String> r;
    for (std::size_t i = 0; i < dic.FileLines.size(); ++i) {
        // Only the first line can be the header; the same mark further down is taken as a word.
        if (i == 0 && dic.FileLines[i].find(kEnTeteLangue) != String::npos) continue;
        String mot = Trim(dic.FileLines[i]);
        if (!mot.empty()) r.push_back(std::move(mot));
    }
    return r;
}

bool FichierMotsUtilisateur(StringView ALangue, String& AChemin) {
    AChemin.clear();
    // The parent folder must exist before the language's file is made in it. AChemin stays empty
    // when this step fails.
    if (!EstNomSimple(ALangue) || !TDirectory::CreateDirectory(DossierDictionnairesUtilisateur()))
        return false;
    return FichierDictionnaireUtilisateur(ALangue, AChemin);
}

bool AjouterMotUtilisateur(StringView ALangue, StringView AMot) {
    const String mot = Trim(AMot);
    if (mot.empty()) return false;
    TFileDicObj dic;
    if (!FichierMotsUtilisateur(ALangue, dic.FilePath)) return false;
    // Saving after a partial load would erase the lines that could not be read.
    if (!ChargerLignes(dic)) return false;
    // Case is ignored: with "Paris" in the file, adding "paris" returns True and writes nothing.
    const String cle = MajusculesInvariantes(mot);
    for (const String& l : dic.FileLines)
        if (MajusculesInvariantes(Trim(l)) == cle) return true;
    dic.AjouterLigne(mot);
    return dic.SaveDic();
}

}  // namespace vx
