#pragma once
// TVXImportCertificat: the page of the certificate import, once the file is
// chosen. It shows what the file holds (for each certificate: subject,
// issuer, validity, thumbprint) and the destination store, which cannot be
// changed; "&Valider" adds the certificates to that store and closes the
// box. A refused file shows why, and "&Valider" stays disabled. A bundle
// that needs its password shows a masked field: "&Valider" tries it, then
// shows the bundle's contents for a last "&Valider". "&Annuler" (or
// Escape, or the frame) adds nothing at any step.
//
//   auto* page = CreerVXForm<TVXImportCertificat>(proprietaire, titre, chemin, magasin, local);
//   page->ShowModal();
//   page->Importes();   // the store's copies of what was added
//   delete page;
//
// The scope (local machine or current user) is shown beside the store: the
// store given is already the one of that scope.

#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "transport/certificats/Certificat.h"
#include "ui/forms/certificats/FichierCertificats.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"

namespace vx {

class TPanel;
class TVXEditPassword;
class TVXLabel;

VX_RESOURCESTRING(VXImportCertificat_RS_Titre, u"Importation de certificats");
VX_RESOURCESTRING(VXImportCertificat_RS_Fichier, u"Fichier");
VX_RESOURCESTRING(VXImportCertificat_RS_Destination, u"Magasin de destination");
VX_RESOURCESTRING(VXImportCertificat_RS_OrdinateurLocal, u"%0:s (ordinateur local)");
VX_RESOURCESTRING(VXImportCertificat_RS_UtilisateurActuel, u"%0:s (utilisateur actuel)");
VX_RESOURCESTRING(VXImportCertificat_RS_MotDePasse, u"Mot de passe");
VX_RESOURCESTRING(VXImportCertificat_RS_UnCertificat, u"Le certificat suivant sera importé :");
VX_RESOURCESTRING(VXImportCertificat_RS_Plusieurs,
                  u"Les %0:d certificats du fichier seront tous importés :");
VX_RESOURCESTRING(VXImportCertificat_RS_AvecCle, u"Sa clé privée sera importée avec lui.");
VX_RESOURCESTRING(VXImportCertificat_RS_ChaineIgnoree,
                  u"Les %0:d autres certificats du paquet (sa chaîne de certification) ne seront "
                  u"pas importés.");
VX_RESOURCESTRING(VXImportCertificat_RS_Suivants, u"… et %0:d autres certificats.");
VX_RESOURCESTRING(VXImportCertificat_RS_Echec, u"L'importation a échoué : %0:s");

// Certificates described on the page; the others are counted.
inline constexpr int kCertificatsDecrits = 3;

class TVXImportCertificat : public TVXBoiteDeDialogueGenerale {
public:
    // An empty ATitre gives the box its own title.
    TVXImportCertificat(TComponent* AOwner, StringView ATitre, const String& AChemin,
                        RefPtr<IMagasinCertificats> AMagasin, bool AOrdinateurLocal);
    ~TVXImportCertificat() override;

    const TFichierCertificats& Fichier() const { return *FFichier; }
    // The message of the page (the refusal, the password asked or refused,
    // a failed import); empty when the file is ready.
    String Message() const;
    // The destination as the page shows it.
    String Destination() const;
    // The masked field while a password is awaited; nullptr otherwise.
    TVXEditPassword* SaisieMotDePasse() const { return FMotDePasse; }
    // What "&Valider" added: the store's copies; empty until then.
    const std::vector<RefPtr<ICertificat>>& Importes() const { return FImportes; }

protected:
    // Refused once after a "&Valider" that leaves the box open.
    bool CloseQuery() override;

private:
    void ConstruirePage();
    void Valider(TControl* ASender);

    std::unique_ptr<TFichierCertificats> FFichier;
    RefPtr<IMagasinCertificats> FMagasin;
    bool FOrdinateurLocal;
    TPanel* FPage = nullptr;
    TVXLabel* FMessage = nullptr;
    TVXLabel* FDestination = nullptr;
    TVXEditPassword* FMotDePasse = nullptr;
    String FEchec;
    bool FRefuserFermeture = false;
    std::vector<RefPtr<ICertificat>> FImportes;
};

}  // namespace vx
