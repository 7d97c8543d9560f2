#pragma once
// The console's few file-system dialogs: choosing where to save a file,
// the save-the-files-as flow of written reports (which makes sure the
// target folder exists and removes a folder it made for nothing), deleting
// an existing file and opening a folder in the desktop's file manager.
//
// The dialog is Qt's own widget dialog, never the desktop's: it looks the
// same everywhere and tests can drive it. Modal, on the main thread.

#include <functional>

#include "application/fenetres/ChoixFichier.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

class QFileDialog;

namespace vx {

class TComponent;

VX_RESOURCESTRING(VXDialogueSystemeFichiers_RS_Fichiers, u"Fichiers");
VX_RESOURCESTRING(VXDialogueSystemeFichiers_RS_EnregistrerFichiers, u"Enregistrer les fichiers");
VX_RESOURCESTRING(VXDialogueSystemeFichiers_RS_Sous, u"sous");

// The callers' classic option set.
enum class TOpenOption : std::uint8_t {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing,
    ofDontAddToRecent,
    ofForceShowHidden,
};
using TOpenOptions = EnsembleEnum<TOpenOption>;

// The save dialog's own options.
enum class TFileDialogOption : std::uint8_t {
    fdoOverWritePrompt,
    fdoStrictFileTypes,
    fdoNoChangeDir,
    fdoPickFolders,
    fdoForceFileSystem,
    fdoAllNonStorageItems,
    fdoNoValidate,
    fdoAllowMultiSelect,
    fdoPathMustExist,
    fdoFileMustExist,
    fdoCreatePrompt,
    fdoShareAware,
    fdoNoReadOnlyReturn,
    fdoNoTestFileCreate,
    fdoHideMRUPlaces,
    fdoHidePinnedPlaces,
    fdoNoDereferenceLinks,
    fdoDontAddToRecent,
    fdoForceShowHidden,
    fdoDefaultNoMiniMode,
    fdoForcePreviewPaneOn,
};
using TFileDialogOptions = EnsembleEnum<TFileDialogOption>;

// The dialog option of each classic option that has one (the others are
// dropped).
TFileDialogOptions ConvertirOptionsDialogue(TOpenOptions AOptions);

// The extension without its first "." (".csv" -> "csv", "..csv" -> ".csv").
String ExtensionParDefaut(StringView AExtension);

// Runs the prepared dialog in place of its modal loop and answers its
// result (QDialog::Accepted or Rejected); the dialog's selected file is
// then the choice. Tests answer here instead of a user; nullptr puts
// QFileDialog::exec back. Returns the one replaced.
using ExecuteurDialogueFichier = std::function<int(QFileDialog& ADialogue)>;
ExecuteurDialogueFichier DefinirExecuteurDialogueFichier(ExecuteurDialogueFichier AExecuteur);

class TVXDialogueFichiers : public TClasseNonInstanciable {
public:
    TVXDialogueFichiers() = delete;

    // A file name to save to. ANomFile gives the starting folder and name
    // (AInitialRep when it has no folder); AFilter the file types;
    // AExtension the extension added to a name typed without one; ATitre
    // and ALabelButton, when not empty, the caption and the accept button.
    // True with ANomFile the chosen full path; False leaves it unchanged.
    static bool ChoisirFichierPourSauvegarde(String& ANomFile, StringView AFilter,
                                             StringView AExtension, StringView AInitialRep,
                                             StringView ATitre, StringView ALabelButton,
                                             TOpenOptions AOptions, TComponent* AOwner);

    // Asks where to write files of ATypeFichier ("pdf") named AExtension,
    // starting in ANomRepertoire (made when missing) with ANomFichier
    // brought to a plain ASCII name. True: ANomRepertoire is the chosen
    // folder (no trailing "/") and ANomFichier the chosen path without its
    // extension. False (cancelled, or anything failed): ANomRepertoire is
    // '' after a cancel. A folder made for the dialog and left unused is
    // removed when empty.
    static bool EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier,
                                         bool AConfirmationEcrasement, StringView ATypeFichier,
                                         StringView AExtension);

    // When a file is at the path (links followed): the result of deleting
    // it. False when there is none, or a folder is there.
    static bool SupprimerFichierExistant(StringView ANomFichier);

    // Opens the folder in the desktop's file manager; raises
    // "Impossible de lancer %0:s (%1:d - %2:s)." when it cannot.
    static void OuvertureExplorateur(StringView ARepertoire);

    // True when it made the folder ARepertoire names on return. A path
    // that cannot be made is replaced by the application's versioned data
    // folder with ATypeFichier under it ('' when that cannot be made
    // either).
    static bool AssurerRepertoire(String& ARepertoire, StringView ATypeFichier);
};

// The file chooser of the application framework (IChoixFichier) over the
// same dialog, and its registration in place of the window layer's plain
// one; call it after DemarrerCoucheFenetres. Returns the one replaced.
RefPtr<IChoixFichier> CreerChoixFichierDialogue();
RefPtr<IChoixFichier> InscrireChoixFichierDialogue();

}  // namespace vx
