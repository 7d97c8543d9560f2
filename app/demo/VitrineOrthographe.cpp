/*
 * Writes two small dictionaries into a temporary folder and makes that folder the configuration
 * root through XDG_CONFIG_HOME. The variable holds for the whole process, so this must run before
 * the configuration folder is looked up.
 */
#include "app/demo/VitrineOrthographe.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "application/localisation/LanguesUI.h"
#include "ui/controls/services/I_SpellRichEditDialog.h"
#include "ui/forms/orthographe/FicheEditCustomDicts.h"

namespace vx {

namespace {

// Creates the language's folders if needed and replaces an existing default.dic; binary mode
// writes the bytes as given.
void EcrireDictionnaire(const std::filesystem::path& ADossier, const char* ALangue,
                        const char* AContenu) {
    const std::filesystem::path dossier = ADossier / "Velmont" / "Spelling" / ALangue;
    std::filesystem::create_directories(dossier);
    std::ofstream(dossier / "default.dic", std::ios::binary) << AContenu;
}

}  // namespace

void PreparerDictionnairesVitrine() {
    // Lives as long as the program; removed at its end.
    static QTemporaryDir dossier;
    // Without a temporary folder the environment, the languages and CorrecteurAutorise all stay as
    // they were.
    if (!dossier.isValid()) return;
    const std::filesystem::path racine = dossier.path().toStdString();
    // 1036 is 0x040C in decimal, the language set below.
    EcrireDictionnaire(racine, "fr-FR",
                       "#LID 1036\nVelmont\nemploi du temps\nhebdomadaire\nperm\nsalle B12\n"
                       "vie scolaire\n");
    EcrireDictionnaire(racine, "en-US", "timetable\nweekly\n");
    ::setenv("XDG_CONFIG_HOME", racine.c_str(), 1);
    // The console's users work in French: their dictionary is the default.
    DefinirLanguesUIProcessus({0x040C});
    CorrecteurAutorise = true;
}

TCustomForm* CreerVitrineOrthographeDictionnaires(TComponent* AOwner) {
    return CreerVXForm<TFormEditCustomDicts>(AOwner);
}

}  // namespace vx
