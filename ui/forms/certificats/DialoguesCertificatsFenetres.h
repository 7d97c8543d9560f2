#pragma once
// The window layer's certificate dialogs behind IDialoguesCertificats:
// the import (a file chosen, then TVXImportCertificat), the view
// (TVXAffichageCertificat) and the choice (TVXChoixCertificat), each modal
// over the form of AParent. InscrireDialoguesCertificats registers them;
// programs with windows call it at start-up.
//
// AParent is the control the box opens over (a TWinControl*); nullptr puts
// it over the form in front.
//
// Two seams for the tests, and for programs that choose files otherwise:
// the file chooser of the import (by default the forms' file dialog with
// the PEM, DER and PKCS #12 filters), and a look at every box once it is
// made, before its modal loop runs.

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "transport/certificats/DialoguesCertificats.h"

namespace vx {

class TVXCustomBoiteDeDialogue;

VX_RESOURCESTRING(DialoguesCertificats_RS_FiltreFichiers,
                  u"Certificats PEM|*.pem;*.crt;*.cer|Certificats DER|*.der;*.cer|"
                  u"Paquets PKCS #12|*.p12;*.pfx|Tous les fichiers|*");
VX_RESOURCESTRING(DialoguesCertificats_RS_ChoixFichier, u"Fichier de certificats à importer");

// The path of the file to import, or empty when the user gave none.
using ChoixFichierCertificat = std::function<String(const String& ATitre, const String& AFiltre)>;
// nullptr puts the file dialog back; returns the one replaced.
ChoixFichierCertificat DefinirChoixFichierCertificat(ChoixFichierCertificat AChoix);

using ObservateurBoiteCertificat = std::function<void(TVXCustomBoiteDeDialogue& ABoite)>;
// Called with each box of the three dialogs before it is shown; returns the
// one replaced.
ObservateurBoiteCertificat DefinirObservateurBoitesCertificats(ObservateurBoiteCertificat A);

RefPtr<IDialoguesCertificats> CreerDialoguesCertificats();
// Registers them (DefinirDialoguesCertificats); returns the ones replaced.
RefPtr<IDialoguesCertificats> InscrireDialoguesCertificats();

}  // namespace vx
