#include "console/motsdepasse/FrameParametreMotDePasse.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "application/liens/LiensVelmont.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Dpi.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Droits.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"
#include "users/securite/UtilitaireMotDePasse.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 470;
constexpr int kHauteurLigne = 24;
constexpr int kLargeurListeTailles = 56;
constexpr int kLargeurListePolitiques = 220;
constexpr int kLargeurDuree = 64;
constexpr int kHauteurLien = 22;
constexpr int kHauteurConseil = 40;

template <class T>
T* Placer(TComponent* AOwner, TWinControl* AParent, StringView ANom, TAlign AAlign) {
    auto* c = new T(AOwner);
    c->SetName(String(ANom));
    c->SetParent(AParent);
    c->SetAlign(AAlign);
    c->SetAlignWithMargins(true);
    return c;
}

TVXSkinPanel* Ligne(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* p = Placer<TVXSkinPanel>(AOwner, AParent, ANom, alTop);
    p->SetHeight(kHauteurLigne);
    p->SetMargins({0, 0, 0, 0});
    return p;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* l = Placer<TVXLabel>(AOwner, AParent, ANom, alLeft);
    l->SetLayout(tlCenter);
    return l;
}

TVXCheckBox* Case(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    return Placer<TVXCheckBox>(AOwner, AParent, ANom, alTop);
}

TypeOptionsGenerationMotDePasse AvecOption(TypeOptionsGenerationMotDePasse AOptions,
                                           TypeOptionGenerationMotDePasse AOption, bool AValeur) {
    return AValeur ? AOptions.Inclure(AOption) : AOptions.Exclure(AOption);
}

}  // namespace

TFrameParametreMotDePasse::TFrameParametreMotDePasse(TComponent* AOwner) : TVXSkinFrame(AOwner) {
    SetBounds(0, 0, kLargeur, 240);
    PanelNbCaracteres = Ligne(this, this, u"PanelNbCaracteres");
    LabelTailleMdp = Libelle(this, PanelNbCaracteres, u"LabelTailleMdp");
    CBNbCaracteres = Placer<TVXComboBox>(this, PanelNbCaracteres, u"CBNbCaracteres", alLeft);
    CBNbCaracteres->SetStyle(csDropDownList);
    CBNbCaracteres->SetWidth(kLargeurListeTailles);
    LabelCaracteres = Libelle(this, PanelNbCaracteres, u"LabelCaracteres");
    CBOptionCaractereNumerique = Case(this, this, u"CBOptionCaractereNumerique");
    CBOptionMelangerMinusculeMajuscule = Case(this, this, u"CBOptionMelangerMinusculeMajuscule");
    CBOptionCaractereLettre = Case(this, this, u"CBOptionCaractereLettre");
    CBOptionCaractereSpecial = Case(this, this, u"CBOptionCaractereSpecial");
    PanelPolitiqueExpirationMotDePasse = Ligne(this, this, u"PanelPolitiqueExpirationMotDePasse");
    LabelPolitiqueMotDePasse =
        Libelle(this, PanelPolitiqueExpirationMotDePasse, u"LabelPolitiqueMotDePasse");
    CBPolitiqueExpirationMdp = Placer<TVXComboBox>(this, PanelPolitiqueExpirationMotDePasse,
                                                   u"CBPolitiqueExpirationMdp", alLeft);
    CBPolitiqueExpirationMdp->SetStyle(csDropDownList);
    CBPolitiqueExpirationMdp->SetWidth(kLargeurListePolitiques);
    PanelDureeVieMaximaleMdp = Ligne(this, this, u"PanelDureeVieMaximaleMdp");
    LabelDureeMaxMdp = Libelle(this, PanelDureeVieMaximaleMdp, u"LabelDureeMaxMdp");
    SpinDureeMaxMdp =
        Placer<TVXSpinEdit>(this, PanelDureeVieMaximaleMdp, u"SpinDureeMaxMdp", alLeft);
    SpinDureeMaxMdp->SetWidth(kLargeurDuree);
    LabelJours = Libelle(this, PanelDureeVieMaximaleMdp, u"LabelJours");
    PanelConseil = Ligne(this, this, u"PanelConseil");
    HTMLViewerLienMdp = Placer<TVXHTMLViewer>(this, PanelConseil, u"HTMLViewerLienMdp", alTop);
    HTMLViewerLienMdp->SetHeight(kHauteurLien);
    VXHTMLViewerConseil = Placer<TVXHTMLViewer>(this, PanelConseil, u"VXHTMLViewerConseil", alTop);
    VXHTMLViewerConseil->SetHeight(kHauteurConseil);
    for (TVXHTMLViewer* v : {HTMLViewerLienMdp, VXHTMLViewerConseil}) {
        v->RemoveScroll = true;
        v->SelectText = false;
        v->SetMargins({0, 0, 0, 0});
    }

    CBNbCaracteres->OnChange = [this](TControl*) { CBNbCaracteresChange(); };
    CBOptionCaractereNumerique->OnClick = [this](TControl*) {
        ModifierOption(CBOptionCaractereNumerique, OGMDP_AvecAuMoinsUnChiffre);
    };
    CBOptionCaractereSpecial->OnClick = [this](TControl*) {
        ModifierOption(CBOptionCaractereSpecial, OGMDP_AvecAuMoinsUnCaractereSpecial);
    };
    CBOptionCaractereLettre->OnClick = [this](TControl*) {
        ModifierOption(CBOptionCaractereLettre, OGMDP_AvecAuMoinsUneLettre);
    };
    CBOptionMelangerMinusculeMajuscule->OnClick = [this](TControl*) {
        ModifierOption(CBOptionMelangerMinusculeMajuscule, OGMDP_AvecMelangeMinusculeMajuscule);
    };
    CBPolitiqueExpirationMdp->OnChange = [this](TControl*) { CBPolitiqueExpirationMdpChange(); };
    SpinDureeMaxMdp->OnChange = [this](TControl*) { SpinDureeMaxMdpChange(); };
}

TFrameParametreMotDePasse::~TFrameParametreMotDePasse() = default;

TBaseXiUTI* TFrameParametreMotDePasse::Base() const {
    return FSession ? FSession->GetBaseUTI() : nullptr;
}

TParametresSaisieMotsDePasse& TFrameParametreMotDePasse::Regles() const {
    TBaseXiUTI* base = Base();
    if (!base || !base->ParametresSaisieMotsDePasse)
        throw Exception(ChargerChaineRessource(FrameParametreMotDePasse_RS_AucuneBase));
    return *base->ParametresSaisieMotsDePasse;
}

RefPtr<IServiceParametresSaisieMotsDePasse> TFrameParametreMotDePasse::Service() const {
    TBaseXiUTI* base = Base();
    if (!base) throw Exception(ChargerChaineRessource(FrameParametreMotDePasse_RS_AucuneBase));
    return base->GetService<IServiceParametresSaisieMotsDePasse>();
}

bool TFrameParametreMotDePasse::CalculerDroit() const {
    TBaseXiUTI* base = Base();
    // The base must be loaded before its users' rights mean anything.
    if (!base || !base->EstBaseChargee()) return false;
    RefPtr<ISessionUtilisateur> session = FSession->GetSession();
    TDictionnaireExtensions* droits = session ? session->GetExtensions() : nullptr;
    RefPtr<IDroitGestionSecuriteUTI> droit;
    return droits && droits->TryGet(droit) && droit && droit->EstSuperAdministrateur();
}

void TFrameParametreMotDePasse::Initialiser(TWinControl* APanel,
                                            RefPtr<IContexteSessionBaseUTI> ASession,
                                            std::vector<std::int32_t> ATailles, bool AModifiable,
                                            IInformationApplication* ALiens) {
    SetParent(APanel);
    FTailles = std::move(ATailles);
    FSession = std::move(ASession);
    FModifiable = AModifiable;
    LabelTailleMdp->SetCaption(ChargerChaineRessource(FrameParametreMotDePasse_RS_TailleMdp));
    LabelCaracteres->SetCaption(ChargerChaineRessource(FrameParametreMotDePasse_RS_Caracteres));
    CBOptionCaractereNumerique->SetCaption(
        ChargerChaineRessource(FrameParametreMotDePasse_RS_OptionNumerique));
    CBOptionMelangerMinusculeMajuscule->SetCaption(
        ChargerChaineRessource(FrameParametreMotDePasse_RS_OptionMelange));
    CBOptionCaractereLettre->SetCaption(
        ChargerChaineRessource(FrameParametreMotDePasse_RS_OptionLettre));
    CBOptionCaractereSpecial->SetCaption(
        ChargerChaineRessource(FrameParametreMotDePasse_RS_OptionSpecial));
    LabelPolitiqueMotDePasse->SetCaption(
        ChargerChaineRessource(FrameParametreMotDePasse_RS_PolitiqueMotDePasse));
    LabelDureeMaxMdp->SetCaption(ChargerChaineRessource(FrameParametreMotDePasse_RS_DureeMaxMdp));
    LabelJours->SetCaption(ChargerChaineRessource(FrameParametreMotDePasse_RS_Jours));

    FDroitAccorde = CalculerDroit();
    TParametresSaisieMotsDePasse& regles = Regles();

    CBNbCaracteres->Clear();
    for (std::int32_t t : FTailles) CBNbCaracteres->Add(IntToStr(t));
    AfficherTaille(regles.GetTailleMinMotDePasse());
    AfficherOptions(regles.GetOptionsGenerationMotDePasse());
    CBPolitiqueExpirationMdp->Clear();
    for (const auto& texte : {FrameParametreMotDePasse_RS_PolitiqueAucune,
                              FrameParametreMotDePasse_RS_PolitiqueSignaler,
                              FrameParametreMotDePasse_RS_PolitiqueForcer})
        CBPolitiqueExpirationMdp->Add(ChargerChaineRessource(texte));
    SpinDureeMaxMdp->SetValueSansEvenement(regles.GetDureeMaximumMotDePasse());
    AfficherPolitique(regles.GetPolitiqueChangementMotDePassePerime());

    RefPtr<IInterface> service;
    SetEnabled(AModifiable &&
               Base()->TryGetService(IServiceParametresSaisieMotsDePasse::IID, service));
    const bool modifiable = AModifiable && FDroitAccorde;
    for (TControl* c : std::initializer_list<TControl*>{
             CBNbCaracteres, CBOptionCaractereNumerique, CBOptionMelangerMinusculeMajuscule,
             CBOptionCaractereLettre, CBOptionCaractereSpecial, CBPolitiqueExpirationMdp})
        c->SetEnabled(modifiable);
    // Enabled already only when the policy is not "none" (AfficherPolitique).
    SpinDureeMaxMdp->SetEnabled(modifiable && SpinDureeMaxMdp->Enabled());

    const String lien = ALiens ? GetLienAideFaqMotDePasse(
                                     ALiens, ChargerChaineRessource(LiensVelmont_RS_CodeLangue),
                                     kFlagLienAideClientLourd)
                               : String();
    AfficherHtml(HTMLViewerLienMdp,
                 Format(ChargerChaineRessource(FrameParametreMotDePasse_RS_HtmlLien),
                        {FragmentSgml::EchapperCaracteresXml(lien, true),
                         ChargerChaineRessource(FrameParametreMotDePasse_RS_TexteLien)}));
    AfficherHtml(VXHTMLViewerConseil,
                 Format(ChargerChaineRessource(FrameParametreMotDePasse_RS_HtmlConseil),
                        {TexteConseilRecommandations()}));
    Empiler();
    ActualiserConseil(regles.GetOptionsGenerationMotDePasse());
}

void TFrameParametreMotDePasse::AfficherHtml(TVXHTMLViewer* AViewer, const String& AHtml) {
    AViewer->SetHTMLString(AHtml);
    const int hauteur = AViewer->CalculerTailleDocument(AViewer->Width()).Hauteur();
    if (hauteur > 0) AViewer->SetHeight(hauteur + MulDiv(4, CurrentPPI(), 96));
}

void TFrameParametreMotDePasse::Empiler() {
    // Each row's children side by side in the order they were made, then
    // the rows top to bottom.
    for (TVXSkinPanel* ligne :
         {PanelNbCaracteres, PanelPolitiqueExpirationMotDePasse, PanelDureeVieMaximaleMdp}) {
        std::vector<TControl*> enfants;
        for (int i = 0; i < ligne->ControlCount(); ++i) enfants.push_back(ligne->Controls(i));
        VXControlsUtils::EmpilerControles(enfants);
    }
    TControl* conseil[] = {HTMLViewerLienMdp, VXHTMLViewerConseil};
    const int hauteurConseil = VXControlsUtils::EmpilerControles(conseil);
    PanelConseil->SetHeight(hauteurConseil);
    TControl* lignes[] = {PanelNbCaracteres,
                          CBOptionCaractereNumerique,
                          CBOptionMelangerMinusculeMajuscule,
                          CBOptionCaractereLettre,
                          CBOptionCaractereSpecial,
                          PanelPolitiqueExpirationMotDePasse,
                          PanelDureeVieMaximaleMdp,
                          PanelConseil};
    const int bas = VXControlsUtils::EmpilerControles(lignes);
    SetHeight(bas + MulDiv(4, CurrentPPI(), 96));
}

void TFrameParametreMotDePasse::ActualiserConseil(const TypeOptionsGenerationMotDePasse& AOptions) {
    const int i = CBNbCaracteres->ItemIndex();
    const bool choisie = i >= 0 && i < static_cast<int>(FTailles.size());
    VXHTMLViewerConseil->SetVisible(
        !(choisie && RespecteRecommandations(FTailles[static_cast<std::size_t>(i)], AOptions)));
}

void TFrameParametreMotDePasse::AfficherTaille(std::int32_t ATaille) {
    const auto it = std::find(FTailles.begin(), FTailles.end(), ATaille);
    CBNbCaracteres->SetItemIndex(it == FTailles.end() ? -1
                                                      : static_cast<int>(it - FTailles.begin()));
}

void TFrameParametreMotDePasse::AfficherOptions(const TypeOptionsGenerationMotDePasse& AOptions) {
    CBOptionCaractereNumerique->SetCheckedSansEvenement(
        AOptions.Contient(OGMDP_AvecAuMoinsUnChiffre));
    CBOptionCaractereLettre->SetCheckedSansEvenement(AOptions.Contient(OGMDP_AvecAuMoinsUneLettre));
    CBOptionCaractereSpecial->SetCheckedSansEvenement(
        AOptions.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial));
    CBOptionMelangerMinusculeMajuscule->SetCheckedSansEvenement(
        AOptions.Contient(OGMDP_AvecMelangeMinusculeMajuscule));
}

void TFrameParametreMotDePasse::AfficherPolitique(
    TypePolitiqueChangementMotDePassePerime APolitique) {
    CBPolitiqueExpirationMdp->SetItemIndex(static_cast<int>(APolitique));
    SpinDureeMaxMdp->SetEnabled(APolitique != PCMPP_Aucune);
}

void TFrameParametreMotDePasse::CBNbCaracteresChange() {
    const int i = CBNbCaracteres->ItemIndex();
    if (i < 0 || i >= static_cast<int>(FTailles.size())) return;
    try {
        Service()->ModifierTailleMinMotDePasse(FTailles[static_cast<std::size_t>(i)]);
    } catch (...) {
        AfficherTaille(Regles().GetTailleMinMotDePasse());
        ActualiserConseil(Regles().GetOptionsGenerationMotDePasse());
        throw;
    }
    ActualiserConseil(Regles().GetOptionsGenerationMotDePasse());
}

void TFrameParametreMotDePasse::ModifierOption(TVXCheckBox* ACase,
                                               TypeOptionGenerationMotDePasse AOption) {
    // What the server holds: the copy's options, then what each change of
    // this click made (the copy may hear of it only after the call).
    TypeOptionsGenerationMotDePasse serveur = Regles().GetOptionsGenerationMotDePasse();
    auto changer = [&](TypeOptionGenerationMotDePasse AOptionChangee, bool AValeur) {
        const TypeOptionsGenerationMotDePasse nouvelles =
            AvecOption(serveur, AOptionChangee, AValeur);
        if (nouvelles == serveur) return;
        Service()->ModifierOptionsGenerationMotDePasse(nouvelles);
        serveur = nouvelles;
        ActualiserConseil(nouvelles);
    };
    try {
        changer(AOption, ACase->Checked());
        // Mixed case needs letters: the two boxes follow each other.
        if (AOption == OGMDP_AvecAuMoinsUneLettre && !ACase->Checked()) {
            CBOptionMelangerMinusculeMajuscule->SetCheckedSansEvenement(false);
            changer(OGMDP_AvecMelangeMinusculeMajuscule, CBOptionCaractereLettre->Checked());
        } else if (AOption == OGMDP_AvecMelangeMinusculeMajuscule && ACase->Checked()) {
            CBOptionCaractereLettre->SetCheckedSansEvenement(true);
            changer(OGMDP_AvecAuMoinsUneLettre, CBOptionCaractereLettre->Checked());
        }
    } catch (...) {
        AfficherOptions(serveur);
        ActualiserConseil(serveur);
        throw;
    }
}

void TFrameParametreMotDePasse::CBPolitiqueExpirationMdpChange() {
    const int i = CBPolitiqueExpirationMdp->ItemIndex();
    if (i >= 0 && i != static_cast<int>(Regles().GetPolitiqueChangementMotDePassePerime())) {
        try {
            Service()->SetPolitiqueChangementMotDePassePerime(
                static_cast<TypePolitiqueChangementMotDePassePerime>(i));
        } catch (...) {
            AfficherPolitique(Regles().GetPolitiqueChangementMotDePassePerime());
            throw;
        }
    }
    SpinDureeMaxMdp->SetEnabled(i != 0);
}

void TFrameParametreMotDePasse::SpinDureeMaxMdpChange() {
    try {
        Service()->ModifierDureeMaximumMotDePasse(
            static_cast<std::int32_t>(std::trunc(SpinDureeMaxMdp->Value())));
    } catch (...) {
        SpinDureeMaxMdp->SetValueSansEvenement(Regles().GetDureeMaximumMotDePasse());
        throw;
    }
}

}  // namespace vx
