/*
 * Lays out and drives a three-state import dialog. ConstruirePage draws the whole page from the
 * file's state, the store and the text of the last failure, so a change of step is made by
 * altering those and building again. Valider acts on the same state: it tries the password or
 * imports, and raises FRefuserFermeture when the box must stay open. CloseQuery then consumes that
 * flag, so Valider has to settle it before the close is asked for.
 */
#include "ui/forms/certificats/VXImportCertificat.h"

#include <filesystem>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/certificats/GrilleProprietes.h"
#include "ui/forms/certificats/PresentationCertificat.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurPage = kLargeurLibellesProprietes + 8 + kLargeurValeursProprietes;
constexpr int kEcartBlocs = 8;

String Res(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// The store's name: the last part of its folder.
String NomMagasin(IMagasinCertificats& AMagasin) {
    const std::filesystem::path dossier(Utf16VersUtf8(AMagasin.Handle()));
    // A path that ends in a separator has an empty last part, so its parent is asked instead: both
    // "/a/MY" and "/a/MY/" give "MY".
    const std::filesystem::path nom =
        dossier.has_filename() ? dossier.filename() : dossier.parent_path().filename();
    return Utf8VersUtf16(nom.string());
}

// The rows of the view that tell which certificate the file holds.
std::vector<TPropriete> ProprietesImport(const RefPtr<ICertificat>& ACertificat) {
    using C = TChampCertificat;
    std::vector<TPropriete> proprietes;
    // The rows keep the order DecrireCertificat gives them, not the order of the tests below.
    // Their texts are moved out, so a row is not to be read again after its push.
    for (TLigneCertificat& ligne : DecrireCertificat(ACertificat))
        if (ligne.Champ == C::DelivreA || ligne.Champ == C::DelivrePar ||
            ligne.Champ == C::ValideDu || ligne.Champ == C::ValideAu || ligne.Champ == C::Empreinte)
            proprietes.push_back({std::move(ligne.Libelle), std::move(ligne.Valeur)});
    return proprietes;
}

}  // namespace

TVXImportCertificat::TVXImportCertificat(TComponent* AOwner, StringView ATitre,
                                         const String& AChemin,
                                         RefPtr<IMagasinCertificats> AMagasin,
                                         bool AOrdinateurLocal)
    : TVXBoiteDeDialogueGenerale(AOwner, {VXBOK, VXBCancel},
                                 ATitre.empty() ? Res(VXImportCertificat_RS_Titre) : String(ATitre),
                                 new TPanel(nullptr)),
      FFichier(std::make_unique<TFichierCertificats>(AChemin)),
      FMagasin(std::move(AMagasin)),
      FOrdinateurLocal(AOrdinateurLocal) {
    // The cast holds because the content control handed to the base constructor is a TPanel;
    // ConstruirePage relies on the same fact.
    static_cast<TPanel*>(Controle())->SetParentColor(true);
    SetSurClicBouton(VXBOK, [this](TControl* ASender) { Valider(ASender); });
    // Comes last: the page reads FFichier, FMagasin and FOrdinateurLocal, and sets the state of
    // the OK button.
    ConstruirePage();
}

TVXImportCertificat::~TVXImportCertificat() = default;

String TVXImportCertificat::Message() const {
    return FMessage ? FMessage->Caption() : String();
}

String TVXImportCertificat::Destination() const {
    return FDestination ? FDestination->Caption() : String();
}

void TVXImportCertificat::ConstruirePage() {
    // The page is made again at each step: the old one goes with its labels.
    delete FPage;
    // Both pointed into the deleted page and are filled again only in some states, so without the
    // reset Message() and SaisieMotDePasse() could return dangling pointers. FDestination needs
    // none, being assigned on each build.
    FMessage = nullptr;
    FMotDePasse = nullptr;
    auto* contenu = static_cast<TPanel*>(Controle());
    FPage = new TPanel(contenu);
    FPage->SetParent(contenu);
    FPage->SetParentColor(true);

    // From here on, bas is the y where the next block starts; at the end it is the height of the
    // page.
    int bas =
        PlacerProprietes(*FPage, {{Res(VXImportCertificat_RS_Fichier), FFichier->NomFichier()}}, 0);
    bas += kEcartBlocs;
    const TEtatFichierCertificats etat = FFichier->Etat();
    // A ready file whose import has just failed takes the other branch, to show the failure; its
    // state is still Pret, so OK stays enabled and a further click tries again.
    if (etat == TEtatFichierCertificats::Pret && FEchec.empty()) {
        const auto& certificats = FFichier->Certificats();
        const int nombre = static_cast<int>(certificats.size());
        PlacerTexte(*FPage,
                    nombre == 1 ? Res(VXImportCertificat_RS_UnCertificat)
                                : Format(Res(VXImportCertificat_RS_Plusieurs), {nombre}),
                    bas, bas);
        // With 5 certificates, three are described and the line after them counts the 2 left over.
        for (int i = 0; i < nombre && i < kCertificatsDecrits; ++i)
            bas = PlacerProprietes(*FPage, ProprietesImport(certificats[i]), bas) + kEcartBlocs;
        if (nombre > kCertificatsDecrits)
            PlacerTexte(*FPage,
                        Format(Res(VXImportCertificat_RS_Suivants), {nombre - kCertificatsDecrits}),
                        bas, bas);
        // front() relies on a ready file holding at least one certificate.
        if (FFichier->EstPaquetPKCS12() && certificats.front()->AClePrivee())
            PlacerTexte(*FPage, Res(VXImportCertificat_RS_AvecCle), bas, bas);
        if (FFichier->CertificatsNonImportes() > 0)
            PlacerTexte(*FPage,
                        Format(Res(VXImportCertificat_RS_ChaineIgnoree),
                               {static_cast<int>(FFichier->CertificatsNonImportes())}),
                        bas, bas);
    } else {
        const String texte = FEchec.empty() ? FFichier->Raison()
                                            : Format(Res(VXImportCertificat_RS_Echec), {FEchec});
        FMessage = PlacerTexte(*FPage, texte, bas, bas);
        // Asking for the password is no fault; a refusal of any kind is.
        if (etat != TEtatFichierCertificats::MotDePasseRequis || FFichier->MotDePasseRefuse() ||
            !FEchec.empty())
            FMessage->SetLblStyle(lWarning);
    }
    if (etat == TEtatFichierCertificats::MotDePasseRequis) {
        bas += kEcartBlocs / 2;
        // The returned bottom is dropped on purpose: bas stays at the top of the row, so that the
        // field can be laid over its empty value column.
        PlacerProprietes(*FPage, {{Res(VXImportCertificat_RS_MotDePasse), String()}}, bas);
        FMotDePasse = new TVXEditPassword(FPage);
        FMotDePasse->SetParent(FPage);
        FMotDePasse->SetBounds(kLargeurLibellesProprietes + 8, bas - 3, 220, FMotDePasse->Height());
        bas += FMotDePasse->Height() + 4;
    }
    bas += kEcartBlocs;
    std::vector<TVXLabel*> valeurs;
    const String nom = FMagasin ? NomMagasin(*FMagasin) : String();
    bas = PlacerProprietes(*FPage,
                           {{Res(VXImportCertificat_RS_Destination),
                             Format(Res(FOrdinateurLocal ? VXImportCertificat_RS_OrdinateurLocal
                                                         : VXImportCertificat_RS_UtilisateurActuel),
                                    {nom})}},
                           bas, &valeurs);
    // One row was placed, so the first value label is the destination's; Destination() reads its
    // caption back.
    FDestination = valeurs.front();

    FPage->SetBounds(0, 0, kLargeurPage, bas);
    if (TVXButton* valider = Bouton(VXBOK))
        valider->SetEnabled(etat != TEtatFichierCertificats::Refuse && FMagasin);
    SetTailleContenu(kLargeurPage, bas);
    // The keys go to what the user acts on next (Escape with them).
    if (FMotDePasse)
        SetActiveControl(FMotDePasse);
    else if (TVXButton* bouton =
                 Bouton(etat == TEtatFichierCertificats::Refuse ? VXBCancel : VXBOK))
        SetActiveControl(bouton);
}

void TVXImportCertificat::Valider(TControl*) {
    switch (FFichier->Etat()) {
        case TEtatFichierCertificats::Refuse:
            FRefuserFermeture = false;
            return;
        // ConstruirePage has made FMotDePasse for this very state, so the pointer is set here.
        case TEtatFichierCertificats::MotDePasseRequis: {
            // The typed text goes into the secret (wiped in the string it
            // came from), and the field is emptied whatever the answer.
            const plateforme::TexteSecret motDePasse(FMotDePasse->Text());
            FMotDePasse->SetText(String());
            FFichier->Deverrouiller(motDePasse);
            // Open on the contents (or on the refusal) either way.
            FRefuserFermeture = true;
            // This deletes the page and the password field with it: nothing after it may use the
            // old field.
            ConstruirePage();
            return;
        }
        case TEtatFichierCertificats::Pret:
            break;
    }
    // Each click decides alone: a click that imports closes the box even
    // when an earlier one of the same turn asked to keep it open.
    FRefuserFermeture = false;
    if (!FMagasin) return;
    try {
        // If Importer throws, FImportes keeps its former content, and the failure text is stored
        // before the page is rebuilt to show it.
        FImportes = FFichier->Importer(*FMagasin);
        FEchec.clear();
    } catch (const Exception& AErreur) {
        FEchec = AErreur.Message();
        FRefuserFermeture = true;
        ConstruirePage();
    }
}

bool TVXImportCertificat::CloseQuery() {
    // Reading the flag also lowers it, so one refusal is spent on one close request. Left raised,
    // it would turn down a later cancel as well.
    if (std::exchange(FRefuserFermeture, false)) return false;
    return TVXBoiteDeDialogueGenerale::CloseQuery();
}

}  // namespace vx
