#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

namespace {

struct Rangee {
    const ChaineRessource& Libelle;
    const char16_t* Genre;
};

const std::array<Rangee, 4> kRangees = {{
    {FrameASParametresHttpIntegration_RS_PourLesEnseignants, u"ENSEIGNANT"},
    {FrameASParametresHttpIntegration_RS_PourLesEtudiants, u"ETUDIANT"},
    {FrameASParametresHttpIntegration_RS_PourLesPromotions, u"DIPLOME"},
    {FrameASParametresHttpIntegration_RS_PourLesSalles, u"SALLE"},
}};

// At 96 DPI, in the page's panel below the title: each row 30 pixels
// under the one before, the field 2 pixels above its box.
constexpr int kGauche = 10;
constexpr int kGaucheChamp = 200;
constexpr int kLargeurChamp = 540;
constexpr int kHautPremiereCase = 42;
constexpr int kPas = 30;
constexpr int kDecalageChamp = 2;
constexpr int kLargeur = 760;

int AEchelle(int AValeur, int APpi) {
    return AValeur * APpi / 96;
}

}  // namespace

TFrameASParametresHttpIntegration::TFrameASParametresHttpIntegration(
    TComponent* AOwner, TGestionServeurAdministre* AEntite)
    : TVXSkinFrame(AOwner),
      FEspaces(AEntite->GetExtension<TGestionASPublicationEspacesOV>()),
      FPublication(AEntite->GetExtension<TGestionASPublicationServeurHttp>()) {
    if (!FEspaces || !FPublication)
        throw Exception(u"TFrameASParametresHttpIntegration : extensions du serveur web absentes");
    SetBounds(0, 0, kLargeur, 200);
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, this, u"PanelTitre", alTop);
    PanelIntegration = PlacerAligne<TVXSkinPanel>(this, this, u"PanelIntegration", alClient);
    Labelutiliselesemploisdutemps = new TVXLabel(this);
    Labelutiliselesemploisdutemps->SetName(u"Labelutiliselesemploisdutemps");
    Labelutiliselesemploisdutemps->SetParent(PanelIntegration);
    for (std::size_t i = 0; i < kRangees.size(); ++i) {
        const String numero(1, static_cast<char16_t>(u'1' + i));
        auto* c = new TVXCheckBox(this);
        c->SetName(u"CheckBoxPourLes" + numero);
        c->SetParent(PanelIntegration);
        c->Tag = static_cast<std::intptr_t>(i + 1);
        // The click, not the button's release: the box changes its state
        // after its mouse-up handlers have run.
        c->OnClick = [this](TControl* ASender) { ModifierCheckBoxPourLes(ASender); };
        CheckBoxPourLes[i] = c;
        auto* e = new TVXEdit(this);
        e->SetName(u"EditAdresseKlx" + numero);
        e->SetParent(PanelIntegration);
        EditAdresseKlx[i] = e;
    }
    Initialiser();
}

void TFrameASParametresHttpIntegration::Initialiser() {
    const int ppi = CurrentPPI();
    // Without the students' space its row goes and the rows below it
    // take its place.
    const bool etudiants = FEspaces->InfosEspaces().AvecEspaceEtudiants;
    int rang = 0;
    for (std::size_t i = 0; i < kRangees.size(); ++i) {
        const bool visible = i != 1 || etudiants;
        CheckBoxPourLes[i]->SetVisible(visible);
        EditAdresseKlx[i]->SetVisible(visible);
        if (!visible) continue;
        const int haut = kHautPremiereCase + kPas * rang++;
        CheckBoxPourLes[i]->SetBounds(AEchelle(kGauche, ppi), AEchelle(haut, ppi),
                                      AEchelle(kGaucheChamp - kGauche - 10, ppi),
                                      AEchelle(20, ppi));
        EditAdresseKlx[i]->SetBounds(AEchelle(kGaucheChamp, ppi),
                                     AEchelle(haut - kDecalageChamp, ppi),
                                     AEchelle(kLargeurChamp, ppi), AEchelle(22, ppi));
    }
    Labelutiliselesemploisdutemps->SetBounds(AEchelle(kGauche, ppi), AEchelle(12, ppi),
                                             AEchelle(kLargeur - 2 * kGauche, ppi),
                                             AEchelle(20, ppi));

    PanelTitre->SetCaption(ChargerChaineRessource(Chaines_Clients_RS_IntegrationKLX));
    PanelTitre->SetIdentifiantAide(u"MFicheHttpParametresIntegration");

    const TypeInfosIntegrerKlx& k = FEspaces->InfosIntegrerKlx();
    const std::array<bool, 4> coches = {
        k.IntegrerLesKLXPourLesEnseignants, k.IntegrerLesKLXPourLesEtudiants,
        k.IntegrerLesKLXPourLesDiplomes, k.IntegrerLesKLXPourLesSalles};
    Labelutiliselesemploisdutemps->SetCaption(
        ChargerChaineRessource(FrameASParametresHttpIntegration_RS_Utiliser));
    const String base = AdresseBaseServeurHttp(FPublication->Parametres());
    for (std::size_t i = 0; i < kRangees.size(); ++i) {
        CheckBoxPourLes[i]->SetCheckedSansEvenement(coches[i]);
        CheckBoxPourLes[i]->SetCaption(u"... " + ChargerChaineRessource(kRangees[i].Libelle));
        EditAdresseKlx[i]->SetEnabled(coches[i]);
        EditAdresseKlx[i]->SetText(AdresseIntegrationKlx(base, kRangees[i].Genre));
        EditAdresseKlx[i]->SetReadOnly(true);
    }
}

void TFrameASParametresHttpIntegration::Actualiser() {
    Initialiser();
}

HRESULT TFrameASParametresHttpIntegration::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameASParametresHttpIntegration::ModifierCheckBoxPourLes(TControl* ASender) {
    const std::intptr_t tag = ASender ? ASender->Tag : 0;
    if (tag < 1 || tag > 4) return;
    const std::size_t i = static_cast<std::size_t>(tag - 1);
    const bool coche = CheckBoxPourLes[i]->Checked();
    EditAdresseKlx[i]->SetEnabled(coche);
    // A refusal is shown by the extension; the box stays as clicked until
    // the next refresh shows the server's value.
    switch (tag) {
        case 1:
            FEspaces->SetIntegrerLesKLXPourLesEnseignants(coche);
            break;
        case 2:
            FEspaces->SetIntegrerLesKLXPourLesEtudiants(coche);
            break;
        case 3:
            FEspaces->SetIntegrerLesKLXPourLesDiplomes(coche);
            break;
        default:
            FEspaces->SetIntegrerLesKLXPourLesSalles(coche);
            break;
    }
}

}  // namespace vx
