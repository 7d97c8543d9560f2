/*
 * Shows two support request dialogs side by side, each working on a request object of its own. The
 * constructor first points the current user's registry at a temporary folder, then fills the first
 * request; the section functions create the dialogs, and the second one also makes its request.
 * Dialogs hold plain pointers to the requests, so the destructor deletes dialogs first, then
 * requests, and last puts the registry setting back and removes the folder.
 */
#include "app/demo/VitrineCourrierAssistance.h"

#include <system_error>

#include "app/demo/SectionsVitrine.h"
#include "application/identite/InformationApplication.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "support/dialogue/FicheCourrierAssistance.h"
#include "support/tests/PieceAccesInerteEssai.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx {

namespace {

// Gap left and above each dialog inside its section.
constexpr int kMarge = 8;
// Each dialog with its margins.
constexpr int kLargeurSection = 540;

// An attachment of the showcase: its caption, available or not.
class TPieceJointeVitrine : public Implements<TObjetInterfacable, IPieceJointeCourrierAssistance> {
public:
    // Availability is fixed here for good, while the selection can change later through
    // SetSelectionnee. The caption also serves as the file name.
    TPieceJointeVitrine(String ALibelle, bool ADisponible, bool ASelectionnee)
        : FLibelle(std::move(ALibelle)), FDisponible(ADisponible), FSelectionnee(ASelectionnee) {}
    bool EstSelectionnee() override { return FSelectionnee; }
    void SetSelectionnee(bool A) override { FSelectionnee = A; }
    bool EstDisponible() override { return FDisponible; }
    bool EstPieceJointeSimple() override { return true; }
    String GetLibelle() override { return FLibelle; }
    String GetNomFichier() override { return FLibelle; }
    // Writes nothing and reports failure: the attachment has a caption to show but no content.
    bool EcrireDansFlux(TStream&) override { return false; }

private:
    String FLibelle;
    bool FDisponible;
    bool FSelectionnee;
};

}  // namespace

TVitrineCourrierAssistance::TVitrineCourrierAssistance(TComponent* AOwner) : TForm(AOwner) {
    // With an error code the call doesn't throw; on failure it returns an empty path, and
    // FRegistre is then just the folder name, relative to the working directory.
    std::error_code erreur;
    FRegistre = std::filesystem::temp_directory_path(erreur) / "vitrine-courrier-assistance";
    // Must come before the requests are created and filled, so that the customer data they store
    // go to this folder and not to the user's own registry.
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                       FRegistre.string());
    RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 7}, TypePlateforme::win64,
        FRANCE, 0));
    FCourrier = std::make_unique<TCourrierAssistanceUtile>(information, nullptr, nullptr, nullptr,
                                                           SME_ForcerEnvoiHttp);
    // Runs before the setters, so the sample values are put into an initialised request.
    FCourrier->Init();
    FCourrier->SetNumeroClient(u"123456");
    FCourrier->SetNomExpediteur(u"Anne Martin");
    FCourrier->SetNomEtablissement(u"Lycée Marie Curie");
    FCourrier->SetTelephoneIndicatif(u"33");
    FCourrier->SetTelephone(u"0123456789");
    FCourrier->SetAdresseExpediteur(u"anne.martin@lycee-curie.fr");
    FCourrier->SetDescription(
        u"Depuis la mise à jour, le serveur ne démarre plus.\r\n"
        u"Le journal indique « base verrouillée ».");
    // The two flags are availability, then selection: the capture is available and ticked, the
    // journal neither.
    FCourrier->SetPiecesJointes({RefPtr<IPieceJointeCourrierAssistance>(
                                     Creer<TPieceJointeVitrine>(u"la capture d'écran", true, true)),
                                 RefPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeVitrine>(
                                     u"le journal des opérations", false, false))});

    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine de la demande d'assistance",
                        u"Poser une question au service d'assistance", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Depuis les actions d'assistance : capture et journal",
          [this](TWinControl* AZone) {
              // Created without an owner, so the destructor of this class has to delete it.
              FFiche = CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr);
              // The dialog gets a plain pointer; FCourrier keeps ownership and must outlive it.
              FFiche->Preparer(FCourrier.get(), objSansBaseJointe);
              FFiche->AfficherCourrier();
              FFiche->SetParent(AZone);
              FFiche->SetBounds(kMarge, kMarge, FFiche->Width(), FFiche->Height());
              FFiche->Show();
          },
          kLargeurSection},
         {u"Avec une copie de la base et un accès temporaire",
          [this, information](TWinControl* AZone) {
              // This lambda captures information by value because it is a local of the
              // constructor; the request itself is a member, as the dialog needs it after the
              // lambda ends.
              FCourrierBase = std::make_unique<TCourrierAssistanceUtile>(
                  information, nullptr, nullptr, nullptr, SME_ForcerEnvoiHttp);
              FCourrierBase->Init();
              FCourrierBase->SetDescription(u"Les emplois du temps ne s'affichent plus.");
              FCourrierBase->SetPiecesJointes({RefPtr<IPieceJointeCourrierAssistance>(
                  Creer<tests::TPieceAccesInerte<>>(u"accès temporaire", u"AccesTemporaire.xml"))});
              FFicheBase = CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr);
              FFicheBase->Preparer(FCourrierBase.get(), objBaseJointeEnMemoire);
              FFicheBase->AfficherCourrier();
              FFicheBase->SetParent(AZone);
              FFicheBase->SetBounds(kMarge, kMarge, FFicheBase->Width(), FFicheBase->Height());
              FFicheBase->Show();
          }}});
}

// The order matters: each dialog goes while its request still exists, and the folder is removed
// once the requests are gone and the registry no longer points at it. Deleting a null dialog does
// nothing, so a section that never ran is no problem.
TVitrineCourrierAssistance::~TVitrineCourrierAssistance() {
    delete FFiche;
    delete FFicheBase;
    FCourrier.reset();
    FCourrierBase.reset();
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant, "");
    std::error_code erreur;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FRegistre, erreur);
}

void TVitrineCourrierAssistance::MontrerFocus() {
    // FFiche stays null until the first section has been filled.
    if (FFiche) FFiche->EditObjet->SetFocus();
}

}  // namespace vx
