#pragma once
// TFicheEnvoiCourrierAssistance: "Poser une question au service
// d'assistance", the dialog that fills a support request (the contact
// fields, the phones, the description, the database copy when the caller
// offers one, the simple attachments as check boxes) and checks it when
// "Envoyer" closes it. LancerCourrierAssistance runs the whole request:
// the mail object, the dialog, the database archive, the sending.
//
//   LancerCourrierAssistance(info, sessions, attente, nullptr, {capture},
//                            objSansBaseJointe);
//
// Closing by the window's box or "Annuler" checks nothing. "Envoyer" runs
// the connection check, then the checks of the request; each failure
// keeps the dialog open with its message titled "Envoi impossible !" and
// the focus on the field at fault. Double-clicking "A <adresse>" with
// Shift and Ctrl held (IEtatClavier) changes the support address.

#include <array>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "support/courrier/CourrierAssistanceUtile.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TMemo;
class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXFlowPanel;
class TVXPopupMenu;
class TVXLabel;
class TVXSkinPanel;
class TVXSpinEdit;
class TVXHTMLViewer;
class TVXTelephonesEdit;

VX_RESOURCESTRING(FicheCourrierAssistance_RS_Titre, u"Poser une question au service d'assistance");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Description, u"Description du problème :");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Parcourir, u"Parcourir...");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_JoindreFichier, u"Joindre le fichier");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_ChampsObligatoires,
                  u"Les champs marqués d'un astérisque (*) sont obligatoires.");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_EnvoyerPJ, u"Envoyer en pièce jointe :");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Envoyer, u"Envoyer");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_AutoriserAcces,
                  u"Autoriser le service d'assistance d'VELMONT à accéder à ma base pendant");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Jours, u"jours");
// The two ways of showing support the base, each with what the chosen
// delay does to it, in the HTML of their captions.
VX_RESOURCESTRING(FicheCourrierAssistance_RS_CopieBase,
                  u"J'envoie une copie de ma base en pièce jointe");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_CopieBaseIllisible,
                  u"Au delà du délai choisi, la base deviendra illisible");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_AccesTemporaire,
                  u"Je donne un accès temporaire à la base en service");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_AccesExpire,
                  u"Au delà du délai choisi, l'accès ne fonctionnera plus");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Rgpd, u"#RGPD");
inline constexpr const char16_t* kFicheEnvoiBaseAssistance = u"MFicheEnvoiBaseAssistance";
// The badge's background.
inline constexpr std::uint32_t kCouleurBadgeRgpd = 8938316;
VX_RESOURCESTRING(FicheCourrierAssistance_RS_MoiMeme, u"En tant que moi même");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_AutreUtilisateur, u"En tant qu'un autre utilisateur");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Attestation,
                  u"J'atteste avoir eu l'autorisation des personnes citées");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_VotreNom, u"Votre nom");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_VotreEmail, u"Votre e-mail");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_VotreEtablissement, u"Votre établissement");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Technicien, u"Nom du technicien si dossier en cours");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Objet, u"Objet");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Reference_S, u"De référence client %0:s");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_Destinataire_S, u"A %0:s");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_EnvoiImpossible, u"Envoi impossible !");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_FormatEmail,
                  u"Le format de votre adresse e-mail est incorrect.");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_ChampObligatoire,
                  u"Un des champs obligatoires n'est pas rempli.");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_NomBaseVide,
                  u"Vous devez renseigner le nom de la base de données.");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_VerifierNomBase,
                  u"Vérifier le nom et le chemin d'accès de la base.");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_TitreBaseInexistante,
                  u"Base de données inexistante !");
VX_RESOURCESTRING(FicheCourrierAssistance_RS_BaseInexistante,
                  u"La base de données n'existe pas ou le chemin d'accès n'est pas correct.");

VX_RESOURCESTRING(FicheCourrierAssistance_RS_Revoquer, u"Révoquer des accès temporaires");

// The temporary accesses already granted, as a caller that holds them
// offers them (their list dialog stands with the console, above this
// library): whether there are any to show, and the showing of their list.
struct TypeAccesTemporairesAssistance {
    std::function<bool()> AAccesTemporaires;
    std::function<void(TComponent* AOwner)> AfficherListe;
};

class TFicheEnvoiCourrierAssistance : public TVXSkinForm {
public:
    static constexpr int kNombreCasesPJ = 2;

    explicit TFicheEnvoiCourrierAssistance(TComponent* AOwner);
    ~TFicheEnvoiCourrierAssistance() override;

    // Binds the dialog to the request (not owned) and shows the panels the
    // option and the attachments call for.
    void Preparer(TCourrierAssistance* ACourrier, TypeOptionBaseJointe AOption,
                  TypeAccesTemporairesAssistance AAccesTemporaires = {});

    // Fills the fields from the request (done when the dialog shows).
    void AfficherCourrier();

    // The attachment behind a check box (nil for a box left over).
    IPieceJointeCourrierAssistance* PieceJointeDeCase(int AIndex) const;
    // Each panel's height at 96 DPI when shown.
    static int HauteurPanelPiecesJointes();
    // A choice's HTML caption: its text, then its explanation in italics
    // within brackets.
    static String LegendeHtml(const ChaineRessource& ATexte, const ChaineRessource& AExplication);

    TVXLabel* LabelReference = nullptr;
    TVXLabel* LabelDestinataire = nullptr;
    TVXEdit* EditNom = nullptr;
    TVXEdit* EditEmail = nullptr;
    TVXEdit* EditEtablissement = nullptr;
    TVXEdit* EditTechnicien = nullptr;
    TVXEdit* EditObjet = nullptr;
    TVXTelephonesEdit* Telephones = nullptr;
    TMemo* MemoDescription = nullptr;
    TVXSkinPanel* PanelBase = nullptr;
    TVXCheckBox* CaseBase = nullptr;
    TVXEdit* EditFichierBase = nullptr;
    TVXButton* BoutonParcourir = nullptr;
    // The data-protection badge and the information card about sending a
    // base (shown by the help-sheet service when the program has one).
    TVXLabel* LabelRgpd = nullptr;
    TVXButton* BoutonFicheInfo = nullptr;
    // The copy's caption, under the base's box and file.
    TVXHTMLViewer* LegendeCopieBase = nullptr;
    TVXSkinPanel* PanelPiecesJointes = nullptr;
    std::array<TVXCheckBox*, kNombreCasesPJ> CasesPJ{};
    TVXSkinPanel* PanelAcces = nullptr;
    TVXSpinEdit* SpinJours = nullptr;
    // The temporary access's caption, under its days field.
    TVXHTMLViewer* LegendeAccesTemporaire = nullptr;
    TVXCheckBox* CaseMoiMeme = nullptr;
    TVXCheckBox* CaseAutreUtilisateur = nullptr;
    TVXCheckBox* CaseAttestation = nullptr;
    // The choice of the other persons (an access attachment that offers
    // ISelecteurUtilisateur fills them), enabled with "En tant qu'un autre
    // utilisateur".
    TVXButton* BoutonChoixPersonnes = nullptr;
    TVXFlowPanel* PanelPersonnes = nullptr;
    RefPtr<TVXPopupMenu> MenuPersonnes;
    // Only when the caller offers temporary accesses and there are some.
    TVXButton* BoutonRevoquer = nullptr;
    // Only when the user may choose how the request leaves.
    TVXButton* BoutonParametresAvances = nullptr;
    TVXButton* BoutonAnnuler = nullptr;
    TVXButton* BoutonEnvoyer = nullptr;

protected:
    void DoShow() override;
    bool CloseQuery() override;

private:
    void Collecter();
    void ParcourirBase();
    void SortieFichierBase();
    void Refuser(const ChaineRessource& AMessage, TWinControl* AFocus);
    void ChangerAdresseContact();
    void AfficherDestinataire();
    void MontrerPanel(TVXSkinPanel* APanel, bool AVisible);

    std::function<void()> FDisposer;
    IPieceJointeInfosAccesBaseClient* FPieceAcces = nullptr;
    TypeAccesTemporairesAssistance FAccesTemporaires;
    TCourrierAssistance* FCourrier = nullptr;
    TypeOptionBaseJointe FOption = objSansBaseJointe;
    std::array<int, kNombreCasesPJ> FIndicesPJ{-1, -1};
};

// The whole request: True when it was sent. The attachments are offered as
// check boxes (two at most).
bool LancerCourrierAssistance(RefPtr<IInformationApplication> AInformation,
                              RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente,
                              RefPtr<IInfoBasePourEnvoiAssistance> AInfoBase,
                              const TypePiecesJointesCourrierAssistance& APiecesJointes,
                              TypeOptionBaseJointe AOption,
                              TypeAccesTemporairesAssistance AAccesTemporaires = {});

}  // namespace vx
