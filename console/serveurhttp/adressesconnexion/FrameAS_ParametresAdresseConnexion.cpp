#include "console/serveurhttp/adressesconnexion/FrameAS_ParametresAdresseConnexion.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/values/Type_HttpEspace.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

namespace {

using Espaces = TGestionASPublicationEspacesOV;
using Frame = TFrameAS_ParametresAdresseConnexion;

// What tells one row from another: where its name and its choice are in
// the cache, the setters that change them, its space (for its default
// name), whether it has a mobile version and which flag, if any, says the
// server has the space.
struct DefinitionRangee {
    const char16_t* Nom;
    const ChaineRessource& Libelle;
    TypeHttpEspace Espace;
    String TypeInfosNomEspaces::*NomPage;
    bool TypeInfosPreciserNomEspaces::*Preciser;
    bool (Espaces::*SetNom)(const String&);
    bool (Espaces::*SetPreciser)(bool);
    bool Mobile;
    bool TypeInfosEspaces::*Present;
};

const std::array<DefinitionRangee, Frame::kNbRangees> kRangees = {{
    {u"NomPageAccueil", Chaines_ServeurHttp_RS_Accueil, HttpEspace_Accueil,
     &TypeInfosNomEspaces::NomPageAccueil, &TypeInfosPreciserNomEspaces::PreciserNomPageAccueil,
     &Espaces::SetNomPageAccueil, &Espaces::SetPreciserNomPageAccueil, true, nullptr},
    {u"NomEspaceEnseignants", Chaines_ServeurHttp_RS_EspaceEnseignants, HttpEspace_Enseignants,
     &TypeInfosNomEspaces::NomEspaceEnseignants,
     &TypeInfosPreciserNomEspaces::PreciserNomEspaceEnseignants, &Espaces::SetNomEspaceEnseignants,
     &Espaces::SetPreciserNomEspaceEnseignants, true, nullptr},
    {u"NomEspaceSecretariat", Chaines_ServeurHttp_RS_EspaceSecretariat, HttpEspace_Secretariat,
     &TypeInfosNomEspaces::NomEspaceSecretariat,
     &TypeInfosPreciserNomEspaces::PreciserNomEspaceSecretariat, &Espaces::SetNomEspaceSecretariat,
     &Espaces::SetPreciserNomEspaceSecretariat, false, nullptr},
    {u"NomEspaceAppariteur", Chaines_ServeurHttp_RS_EspaceAppariteurs, HttpEspace_Appariteur,
     &TypeInfosNomEspaces::NomEspaceAppariteur,
     &TypeInfosPreciserNomEspaces::PreciserNomEspaceAppariteur, &Espaces::SetNomEspaceAppariteur,
     &Espaces::SetPreciserNomEspaceAppariteur, false, nullptr},
    {u"NomEspaceEtudiants", Chaines_ServeurHttp_RS_EspaceEtudiants, HttpEspace_Etudiants,
     &TypeInfosNomEspaces::NomEspaceEtudiants,
     &TypeInfosPreciserNomEspaces::PreciserNomEspaceEtudiants, &Espaces::SetNomEspaceEtudiants,
     &Espaces::SetPreciserNomEspaceEtudiants, true, &TypeInfosEspaces::AvecEspaceEtudiants},
    {u"NomEspaceInvites", Chaines_ServeurHttp_RS_EspaceInvites, HttpEspace_Invites,
     &TypeInfosNomEspaces::NomEspaceInvites, &TypeInfosPreciserNomEspaces::PreciserNomEspaceInvites,
     &Espaces::SetNomEspaceInvites, &Espaces::SetPreciserNomEspaceInvites, false, nullptr},
    {u"NomEspaceParents", Chaines_ServeurHttp_RS_EspaceParents, HttpEspace_Parents,
     &TypeInfosNomEspaces::NomEspaceParents, &TypeInfosPreciserNomEspaces::PreciserNomEspaceParents,
     &Espaces::SetNomEspaceParents, &Espaces::SetPreciserNomEspaceParents, true,
     &TypeInfosEspaces::AvecEspaceParents},
    {u"NomEspaceEntreprise", Chaines_ServeurHttp_RS_EspaceEntreprise, HttpEspace_Entreprise,
     &TypeInfosNomEspaces::NomEspaceEntreprise,
     &TypeInfosPreciserNomEspaces::PreciserNomEspaceEntreprise, &Espaces::SetNomEspaceEntreprise,
     &Espaces::SetPreciserNomEspaceEntreprise, true, &TypeInfosEspaces::AvecEspaceEntreprise},
}};

// At 96 DPI, in the page's panel below the title.
constexpr int kGauche = 10;
constexpr int kRetrait = 24;
constexpr int kGaucheCase = 170;
constexpr int kGaucheNom = 290;
constexpr int kLargeurNom = 150;
constexpr int kGaucheAdresse = 452;
constexpr int kLargeur = 820;
constexpr int kLigne = 24;
constexpr int kLigneMobile = 20;
constexpr int kEcartRangees = 7;

int AEchelle(int AValeur, int APpi) {
    return AValeur * APpi / 96;
}

// A page name holds only these: anything else, a blank or a "/" above
// all, would make another address than the one shown.
bool CaractereNomPage(Char AKey) {
    return AKey == 8 || AKey == u'-' || AKey == u'.' || AKey == u'_' ||
           (AKey >= u'0' && AKey <= u'9') || (AKey >= u'a' && AKey <= u'z') ||
           (AKey >= u'A' && AKey <= u'Z');
}

template <class T>
T* Nouveau(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* c = new T(AOwner);
    c->SetName(String(ANom));
    c->SetParent(AParent);
    return c;
}

}  // namespace

TFrameAS_ParametresAdresseConnexion::TFrameAS_ParametresAdresseConnexion(
    TComponent* AOwner, TGestionServeurAdministre* AEntite)
    : TVXSkinFrame(AOwner),
      FEspaces(AEntite->GetExtension<TGestionASPublicationEspacesOV>()),
      FPublication(AEntite->GetExtension<TGestionASPublicationServeurHttp>()) {
    if (!FEspaces || !FPublication)
        throw Exception(
            u"TFrameAS_ParametresAdresseConnexion : extensions du serveur web absentes");
    SetBounds(0, 0, kLargeur, 480);
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, this, u"PanelTitre", alTop);
    PanelConnexion = PlacerAligne<TVXSkinPanel>(this, this, u"PanelConnexion", alClient);
    LabelOptions = Nouveau<TVXLabel>(this, PanelConnexion, u"LabelOptions");
    CheckBox_ActiverLogs = Nouveau<TVXCheckBox>(this, PanelConnexion, u"CheckBox_ActiverLogs");
    CheckBoxAutoriserVelmont =
        Nouveau<TVXCheckBox>(this, PanelConnexion, u"CheckBoxAutoriserVelmont");
    LabelPersonnalisationNomPage =
        Nouveau<TVXLabel>(this, PanelConnexion, u"LabelPersonnalisationNomPage");
    // The click, not the button's release: a box changes its state after
    // its mouse-up handlers have run.
    CheckBox_ActiverLogs->OnClick = [this](TControl*) {
        FEspaces->SetOptionActiverLesLogs(CheckBox_ActiverLogs->Checked());
    };
    CheckBoxAutoriserVelmont->OnClick = [this](TControl*) {
        FPublication->SetAutoriserLogADistance(CheckBoxAutoriserVelmont->Checked());
    };
    for (std::size_t i = 0; i < kNbRangees; ++i) {
        const DefinitionRangee& d = kRangees[i];
        const String nom(d.Nom);
        ControlesRangee& r = Rangees[i];
        r.Libelle = Nouveau<TVXLabel>(this, PanelConnexion, u"Label" + nom);
        r.Adresse = Nouveau<TVXLabel>(this, PanelConnexion, u"LabelAdresse" + nom);
        r.Personnaliser = Nouveau<TVXCheckBox>(this, PanelConnexion, u"CheckBoxup" + nom);
        r.EditNomPage = Nouveau<TVXPanelEdit>(this, PanelConnexion, u"Edit" + nom);
        if (d.Mobile) {
            r.LibelleMobile = Nouveau<TVXLabel>(this, PanelConnexion, u"LabelMobile" + nom);
            r.AdresseMobile = Nouveau<TVXLabel>(this, PanelConnexion, u"LabelAdresseMobile" + nom);
        }
        const auto rangee = static_cast<Rangee>(i);
        r.Personnaliser->OnClick = [this, rangee](TControl*) {
            CheckBoxPersonnalisationClick(rangee);
        };
        r.EditNomPage->OnClick = [this, rangee](TControl*) { EditNomPageClick(rangee); };
    }
    for (std::size_t i = 0; i < Separateurs.size(); ++i) {
        auto* s = new TVXSkinPanel(this);
        s->SetName(u"PanelTrait" + String(1, static_cast<char16_t>(u'1' + i)));
        // The skin's dark colour, as the other screens' separation lines;
        // bound before the parent is given, which brings the skin data.
        // Until a skin colours it (and in a window with none) the neutral
        // set's: the panel's own colour is the page's background, on which
        // the line would not show.
        s->SetColor(VXJeuxCouleurs::JeuNeutre().CouleurFoncee);
        s->OnPostInitSkinData = [s](TVXSkinData* D) {
            if (D) s->SetColor(D->JeuCouleurs().CouleurFoncee);
        };
        s->SetParent(PanelConnexion);
        Separateurs[i] = s;
    }

    PanelTitre->SetCaption(ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_Titre));
    PanelTitre->SetIdentifiantAide(u"MFicheHttpParametresAdresseConnexion");
    LabelOptions->SetCaption(ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_Options));
    LabelPersonnalisationNomPage->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_AdressesEspaces));
    CheckBox_ActiverLogs->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_ActiverLogs));
    CheckBoxAutoriserVelmont->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_AutoriserVelmont));
    const TypeInfosPreciserNomEspaces& preciser = FEspaces->PreciserNomsEspaces();
    for (std::size_t i = 0; i < kNbRangees; ++i) {
        ControlesRangee& r = Rangees[i];
        r.Libelle->SetCaption(ChargerChaineRessource(kRangees[i].Libelle) + u" :");
        if (r.LibelleMobile)
            r.LibelleMobile->SetCaption(
                ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_VersionMobile) +
                u" :");
        r.Personnaliser->SetCaption(
            ChargerChaineRessource(FrameAS_ParametresAdresseConnexion_RS_Personnaliser));
        r.Personnaliser->SetCheckedSansEvenement(preciser.*kRangees[i].Preciser);
    }
    Actualiser();
}

bool TFrameAS_ParametresAdresseConnexion::Modifiable() const {
    return !FPublication->Infos().Publie;
}

void TFrameAS_ParametresAdresseConnexion::Disposer() {
    const int ppi = CurrentPPI();
    const auto px = [ppi](int A) { return AEchelle(A, ppi); };
    const int largeur = kLargeur - 2 * kGauche;
    int y = 8;
    const auto separer = [&](std::size_t ANumero) {
        Separateurs[ANumero]->SetBounds(px(kGauche), px(y), px(largeur), std::max(1, px(1)));
        y += kEcartRangees;
    };
    LabelOptions->SetBounds(px(kGauche), px(y), px(largeur), px(18));
    y += 22;
    CheckBox_ActiverLogs->SetBounds(px(kRetrait), px(y), px(largeur - kRetrait), px(20));
    y += kLigne;
    CheckBoxAutoriserVelmont->SetBounds(px(kRetrait), px(y), px(largeur - kRetrait), px(20));
    y += kLigne + 4;
    separer(0);
    LabelPersonnalisationNomPage->SetBounds(px(kGauche), px(y), px(largeur), px(18));
    y += 24;
    std::size_t separateur = 1;
    bool premiere = true;
    for (std::size_t i = 0; i < kNbRangees; ++i) {
        ControlesRangee& r = Rangees[i];
        if (!r.Libelle->Visible()) continue;
        // A line between two shown rows, as many as there are lines.
        if (!premiere && separateur < Separateurs.size()) separer(separateur++);
        premiere = false;
        r.Libelle->SetBounds(px(kRetrait), px(y + 2), px(kGaucheCase - kRetrait - 4), px(18));
        r.Personnaliser->SetBounds(px(kGaucheCase), px(y), px(kGaucheNom - kGaucheCase - 6),
                                   px(20));
        r.EditNomPage->SetBounds(px(kGaucheNom), px(y), px(kLargeurNom), px(20));
        r.Adresse->SetBounds(px(kGaucheAdresse), px(y + 2), px(kLargeur - kGaucheAdresse - kGauche),
                             px(18));
        y += kLigne;
        if (r.LibelleMobile) {
            r.LibelleMobile->SetBounds(px(kGaucheNom), px(y), px(kLargeurNom), px(18));
            r.AdresseMobile->SetBounds(px(kGaucheAdresse), px(y),
                                       px(kLargeur - kGaucheAdresse - kGauche), px(18));
            y += kLigneMobile;
        }
        y += 2;
    }
    // Lines left over (rows hidden) are not shown.
    for (std::size_t i = 1; i < Separateurs.size(); ++i) Separateurs[i]->SetVisible(i < separateur);
}

void TFrameAS_ParametresAdresseConnexion::Actualiser() {
    const TypeInfosEspaces& espaces = FEspaces->InfosEspaces();
    const TypeInfosNomEspaces& noms = FEspaces->NomsEspaces();
    const bool modifiable = Modifiable();
    for (std::size_t i = 0; i < kNbRangees; ++i) {
        const DefinitionRangee& d = kRangees[i];
        ControlesRangee& r = Rangees[i];
        const bool visible = !d.Present || espaces.*d.Present;
        for (TControl* c :
             {static_cast<TControl*>(r.Libelle), static_cast<TControl*>(r.Adresse),
              static_cast<TControl*>(r.Personnaliser), static_cast<TControl*>(r.EditNomPage),
              static_cast<TControl*>(r.LibelleMobile), static_cast<TControl*>(r.AdresseMobile)})
            if (c) c->SetVisible(visible);
        r.Personnaliser->SetEnabled(modifiable);
        r.EditNomPage->SetEnabled(modifiable && r.Personnaliser->Checked());
        r.EditNomPage->SetCaption(noms.*d.NomPage);
        MajLibellesAdresse(static_cast<Rangee>(i), noms.*d.NomPage);
    }
    CheckBox_ActiverLogs->SetCheckedSansEvenement(espaces.OptionActiverLesLogs);
    CheckBoxAutoriserVelmont->SetCheckedSansEvenement(FPublication->Infos().AutoriserLogADistance);
    Disposer();
}

HRESULT TFrameAS_ParametresAdresseConnexion::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameAS_ParametresAdresseConnexion::MajLibellesAdresse(Rangee ARangee,
                                                             const String& ANomPage) {
    const String base = AdresseBaseServeurHttp(FPublication->Parametres());
    ControlesRangee& r = Rangees[ARangee];
    r.Adresse->SetCaption(u" " + AdresseEspaceServeurHttp(base, ANomPage));
    if (r.AdresseMobile)
        r.AdresseMobile->SetCaption(u" " + AdresseMobileServeurHttp(base, ANomPage));
}

void TFrameAS_ParametresAdresseConnexion::CheckBoxPersonnalisationClick(Rangee ARangee) {
    if (ARangee >= kNbRangees) return;
    const DefinitionRangee& d = kRangees[ARangee];
    ControlesRangee& r = Rangees[ARangee];
    const bool coche = r.Personnaliser->Checked();
    // A refusal is shown by the extension; the page goes on as clicked
    // until the next refresh shows what the server holds.
    (FEspaces->*d.SetPreciser)(coche);
    if (coche) {
        r.EditNomPage->SetEnabled(true);
        r.EditNomPage->SetCaption(FEspaces->NomsEspaces().*d.NomPage);
        MajLibellesAdresse(ARangee, r.EditNomPage->Caption());
        return;
    }
    const String defaut(THttpEspace::URLDefautEspace(d.Espace));
    r.EditNomPage->SetCaption(defaut);
    r.EditNomPage->SetEnabled(false);
    (FEspaces->*d.SetNom)(defaut);
    MajLibellesAdresse(ARangee, defaut);
}

void TFrameAS_ParametresAdresseConnexion::EditNomPageClick(Rangee ARangee) {
    if (ARangee >= kNbRangees) return;
    TVXPanelEdit* champ = Rangees[ARangee].EditNomPage;
    if (!champ->Enabled() || !Modifiable()) return;
    String texte = champ->Caption();
    TypeToucheDeValidation touche{};
    const auto filtre = [](Char& AKey) {
        if (!CaractereNomPage(AKey)) AKey = 0;
    };
    if (!Saisies::SaisirTexteSurControle(champ, 9999, true, false,
                                         Saisies::ValidationParRetourOuTabulation, touche, texte,
                                         filtre))
        return;
    texte = Trim(texte);
    champ->SetCaption(texte);
    EditNomPageChange(ARangee, texte);
}

void TFrameAS_ParametresAdresseConnexion::EditNomPageChange(Rangee ARangee, const String& ANom) {
    if (ARangee >= kNbRangees) return;
    (FEspaces->*kRangees[ARangee].SetNom)(ANom);
    MajLibellesAdresse(ARangee, ANom);
}

}  // namespace vx
