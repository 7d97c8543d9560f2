#include "ui/forms/fichiers/DialogueSystemeFichiers.h"

#include <QFileDialog>
#include <filesystem>
#include <system_error>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/NomFichier.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/SortieDebogueur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

ExecuteurDialogueFichier& Executeur() {
    static ExecuteurDialogueFichier executeur;
    return executeur;
}

int Executer(QFileDialog& ADialogue) {
    if (Executeur()) return Executeur()(ADialogue);
    return ADialogue.exec();
}

QString EnQt(StringView ATexte) {
    return QString::fromStdU16String(String(ATexte));
}

// The folder part with its trailing "/", and the name part.
String PartieDossier(StringView AChemin) {
    const auto barre = AChemin.rfind(u'/');
    return barre == StringView::npos ? String() : String(AChemin.substr(0, barre + 1));
}
String PartieNom(StringView AChemin) {
    const auto barre = AChemin.rfind(u'/');
    return String(barre == StringView::npos ? AChemin : AChemin.substr(barre + 1));
}
String SansSeparateurFinal(String AChemin) {
    while (AChemin.size() > 1 && AChemin.back() == u'/') AChemin.pop_back();
    return AChemin;
}
String SansExtension(StringView AChemin) {
    const auto point = AChemin.rfind(u'.');
    const auto barre = AChemin.rfind(u'/');
    if (point == StringView::npos || (barre != StringView::npos && point < barre))
        return String(AChemin);
    return String(AChemin.substr(0, point));
}

// The path lies in the folder or is the folder itself: a sibling whose
// name only starts like it ("/tmp/a" and "/tmp/ab") is not inside.
bool EstDansDossier(StringView AChemin, StringView ADossier) {
    const String dossier = SansSeparateurFinal(String(ADossier));
    if (AChemin.substr(0, dossier.size()) != dossier) return false;
    return AChemin.size() == dossier.size() || AChemin[dossier.size()] == u'/' || dossier == u"/";
}

QWidget* ParentDialogue() {
    TCustomForm* devant = VXControlsUtils::GetFormePremierPlan(nullptr);
    return devant ? devant->Widget() : nullptr;
}

// Options Qt's dialog has a counterpart for; the others are kept in the set
// and have no effect here (a share violation does not exist on this
// platform, Qt never changes the working folder, it never adds to a list
// of recent documents).
void AppliquerOptions(QFileDialog& ADialogue, TFileDialogOptions AOptions) {
    using O = TFileDialogOption;
    ADialogue.setOption(QFileDialog::DontConfirmOverwrite,
                        !AOptions.Contient(O::fdoOverWritePrompt));
    ADialogue.setOption(QFileDialog::DontResolveSymlinks,
                        AOptions.Contient(O::fdoNoDereferenceLinks));
    if (AOptions.Contient(O::fdoForceShowHidden))
        ADialogue.setFilter(ADialogue.filter() | QDir::Hidden);
    if (AOptions.Contient(O::fdoFileMustExist)) ADialogue.setFileMode(QFileDialog::ExistingFile);
}

// The widget dialog, never the desktop's, on the form in front.
void PreparerDialogue(QFileDialog& ADialogue) {
    ADialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    ADialogue.setWindowModality(Qt::ApplicationModal);
}

RefPtr<IDossierSpecial> DossierSpecial() {
    RefPtr<IDossierSpecial> dossiers;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(dossiers);
    return dossiers;
}

bool DossierVide(StringView AChemin) {
    std::error_code e;
    return std::filesystem::is_empty(std::filesystem::path(Utf16VersUtf8(AChemin)), e) && !e;
}

bool AssurerRepertoireEx(String& ARepertoire, StringView ATypeFichier, bool ARepli) {
    if (!ARepertoire.empty()) {
        std::error_code e;
        if (std::filesystem::exists(std::filesystem::path(Utf16VersUtf8(ARepertoire)), e))
            return false;
        if (TDirectory::CreateDirectory(ARepertoire)) return true;
    }
    // The fall-back folder is tried once: when it cannot be made either,
    // there is no folder to offer.
    auto dossiers = ARepli ? DossierSpecial() : RefPtr<IDossierSpecial>();
    String repli;
    if (dossiers)
        repli = SansSeparateurFinal(dossiers->GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee,
                                                         kDossierCreer | kDossierAvecPays,
                                                         ATypeFichier));
    if (repli.empty() || !TDirectory::Exists(repli)) {
        ARepertoire.clear();
        return false;
    }
    // Emptied so that the dialog's clean-up may remove it again.
    if (DossierVide(repli)) TDirectory::Delete(repli, false);
    ARepertoire = repli;
    return AssurerRepertoireEx(ARepertoire, ATypeFichier, false);
}

class TChoixFichierDialogue : public Implements<TObjetInterfacable, IChoixFichier> {
public:
    bool ChoisirFichierAOuvrir(const String& ATitre, const String& AFiltre,
                               String& AChemin) override {
        QFileDialog dialogue(ParentDialogue(), EnQt(ATitre));
        PreparerDialogue(dialogue);
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
        if (!AFiltre.empty()) dialogue.setNameFilter(EnQt(FiltreQt(AFiltre)));
        if (TDirectory::Exists(AChemin)) {
            dialogue.setDirectory(EnQt(AChemin));
        } else if (!AChemin.empty()) {
            const String dossier = PartieDossier(AChemin);
            if (!dossier.empty()) dialogue.setDirectory(EnQt(dossier));
            dialogue.selectFile(EnQt(PartieNom(AChemin)));
        }
        if (Executer(dialogue) != QDialog::Accepted) return false;
        const QStringList choisis = dialogue.selectedFiles();
        if (choisis.isEmpty() || choisis.front().isEmpty()) return false;
        AChemin = choisis.front().toStdU16String();
        return true;
    }
};

}  // namespace

TFileDialogOptions ConvertirOptionsDialogue(TOpenOptions AOptions) {
    using O = TOpenOption;
    using D = TFileDialogOption;
    static constexpr std::pair<O, D> table[] = {
        {O::ofOverwritePrompt, D::fdoOverWritePrompt},
        {O::ofNoChangeDir, D::fdoNoChangeDir},
        {O::ofNoValidate, D::fdoNoValidate},
        {O::ofAllowMultiSelect, D::fdoAllowMultiSelect},
        {O::ofExtensionDifferent, D::fdoStrictFileTypes},
        {O::ofPathMustExist, D::fdoPathMustExist},
        {O::ofFileMustExist, D::fdoFileMustExist},
        {O::ofCreatePrompt, D::fdoCreatePrompt},
        {O::ofShareAware, D::fdoShareAware},
        {O::ofNoReadOnlyReturn, D::fdoNoReadOnlyReturn},
        {O::ofNoTestFileCreate, D::fdoNoTestFileCreate},
        {O::ofNoDereferenceLinks, D::fdoNoDereferenceLinks},
        {O::ofDontAddToRecent, D::fdoDontAddToRecent},
        {O::ofForceShowHidden, D::fdoForceShowHidden},
    };
    TFileDialogOptions resultat;
    for (const auto& [classique, dialogue] : table)
        if (AOptions.Contient(classique)) resultat.Inclure(dialogue);
    return resultat;
}

String ExtensionParDefaut(StringView AExtension) {
    String resultat(AExtension);
    const auto point = resultat.find(u'.');
    if (point != String::npos) resultat.erase(point, 1);
    return resultat;
}

ExecuteurDialogueFichier DefinirExecuteurDialogueFichier(ExecuteurDialogueFichier AExecuteur) {
    auto ancien = std::move(Executeur());
    Executeur() = std::move(AExecuteur);
    return ancien;
}

bool TVXDialogueFichiers::ChoisirFichierPourSauvegarde(
    String& ANomFile, StringView AFilter, StringView AExtension, StringView AInitialRep,
    StringView ATitre, StringView ALabelButton, TOpenOptions AOptions, TComponent* /*AOwner*/) {
    // The dialog lives for this call only, whoever the owner.
    QFileDialog dialogue(ParentDialogue());
    PreparerDialogue(dialogue);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (!ALabelButton.empty()) dialogue.setLabelText(QFileDialog::Accept, EnQt(ALabelButton));
    dialogue.setDefaultSuffix(EnQt(ExtensionParDefaut(AExtension)));
    if (!AFilter.empty()) dialogue.setNameFilter(EnQt(FiltreQt(String(AFilter))));
    String dossier = PartieDossier(ANomFile);
    if (dossier.empty()) dossier = String(AInitialRep);
    if (!dossier.empty()) dialogue.setDirectory(EnQt(dossier));
    dialogue.selectFile(EnQt(PartieNom(ANomFile)));
    if (!ATitre.empty()) dialogue.setWindowTitle(EnQt(ATitre));
    AppliquerOptions(dialogue, ConvertirOptionsDialogue(AOptions));
    if (Executer(dialogue) != QDialog::Accepted) return false;
    const QStringList choisis = dialogue.selectedFiles();
    if (choisis.isEmpty() || choisis.front().isEmpty()) return false;
    ANomFile = choisis.front().toStdU16String();
    return true;
}

bool TVXDialogueFichiers::EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier,
                                                   bool AConfirmationEcrasement,
                                                   StringView ATypeFichier, StringView AExtension) {
    ANomFichier = NomFichierAscii(ANomFichier);
    bool cree = false;
    try {
        cree = AssurerRepertoire(ANomRepertoire, ATypeFichier);
        TOpenOptions options{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
        if (AConfirmationEcrasement) options.Inclure(TOpenOption::ofOverwritePrompt);
        const String filtre = ChargerChaineRessource(VXDialogueSystemeFichiers_RS_Fichiers) + u" " +
                              UpperCase(ATypeFichier) + u"|*" + String(AExtension);
        const String titre =
            ChargerChaineRessource(VXDialogueSystemeFichiers_RS_EnregistrerFichiers) + u" *" +
            String(AExtension) + u" " + ChargerChaineRessource(VXDialogueSystemeFichiers_RS_Sous) +
            u" :";
        const bool choisi = ChoisirFichierPourSauvegarde(
            ANomFichier, filtre, ATypeFichier, ANomRepertoire + u"/", titre, u"", options, nullptr);
        String dossierChoisi;
        if (choisi) {
            dossierChoisi = SansSeparateurFinal(PartieDossier(ANomFichier));
            ANomFichier = SansExtension(ANomFichier);
        }
        if (cree && TDirectory::Exists(ANomRepertoire) &&
            !(choisi && EstDansDossier(dossierChoisi, ANomRepertoire)))
            TDirectory::Delete(ANomRepertoire, false);
        ANomRepertoire = dossierChoisi;
        return choisi;
    } catch (...) {
        // A failed dialog chooses nothing: the folder made for it goes too.
        if (cree && TDirectory::Exists(ANomRepertoire)) TDirectory::Delete(ANomRepertoire, false);
        TracerDansDebogueur(u"Enregistrement sous %0:s : %1:s",
                            {ANomRepertoire, MessageDException(std::current_exception())});
        return false;
    }
}

bool TVXDialogueFichiers::SupprimerFichierExistant(StringView ANomFichier) {
    const std::filesystem::path chemin(Utf16VersUtf8(ANomFichier));
    std::error_code e;
    if (!std::filesystem::exists(chemin, e) || std::filesystem::is_directory(chemin, e))
        return false;
    return std::filesystem::remove(chemin, e) && !e;
}

void TVXDialogueFichiers::OuvertureExplorateur(StringView ARepertoire) {
    ProcessusExterne::Executer(ARepertoire, u"", u"", u"explore", false, SW_SHOWNORMAL, true);
}

bool TVXDialogueFichiers::AssurerRepertoire(String& ARepertoire, StringView ATypeFichier) {
    return AssurerRepertoireEx(ARepertoire, ATypeFichier, true);
}

RefPtr<IChoixFichier> CreerChoixFichierDialogue() {
    return RefPtr<IChoixFichier>(Creer<TChoixFichierDialogue>());
}

RefPtr<IChoixFichier> InscrireChoixFichierDialogue() {
    return DefinirChoixFichier(CreerChoixFichierDialogue());
}

}  // namespace vx
