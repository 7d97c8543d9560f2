/*
 * Edits one WS-Federation provider around a single TypeParamAuthWsFed record. Charger takes the
 * record from the provider, a successful metadata check refreshes its claims and login address,
 * and Valider sends it back. RecordSaisi overlays the window's typed values on that record, both
 * for Valider and for the claim frame, which returns a whole record through Enregistrer. Answers
 * to a check arrive as text and are parsed by a per-call TAbonneWsFed before the window sees them.
 * The last function registers the window factories of both protocols, SAML included.
 */
#include "console/serveurhttp/delegation/FrameParametresClientWsFed.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/delegation/FrameParametresClientSaml.h"
#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurCadre = 520;
// DisposerLargeurs rescales this margin to the current DPI at each resize; the other sizes of this
// group serve in the constructor only.
constexpr int kMarge = 6;
constexpr int kHauteurLigne = 26;
constexpr int kHautGroupes = 24;
constexpr int kLargeurBouton = 30;

TypeTextesFenetreFederee TextesWsFed() {
    return {u"WsFed",
            ChargerChaineRessource(FrameParametresClientWsFed_RS_TitreUrlServeur),
            ChargerChaineRessource(FrameParametresClientWsFed_RS_ErreurContact),
            ChargerChaineRessource(FrameParametresClientWsFed_RS_TitreUrlPublique_S),
            ChargerChaineRessource(FrameParametresClientWsFed_RS_LoginDirect_S),
            ChargerChaineRessource(FrameParametresClientWsFed_RS_HintParametres)};
}

// Indexed by the attribute, so the entries must follow the enumeration's order. An attribute added
// without its entry would leave a null pointer here, dereferenced below. The table keeps
// addresses, and the text is loaded at each call.
String LibelleAttribut(TypeAttributUtilisateurWsFed AAttribut) {
    static const ChaineRessource* const kLibelles[kNombreAttributsWsFed] = {
        &FrameParametresClientFedere_RS_IdentifiantUnique,
        &FrameParametresClientWsFed_RS_Nom,
        &FrameParametresClientWsFed_RS_Prenom,
        &FrameParametresClientWsFed_RS_DateNaissance,
        &FrameParametresClientWsFed_RS_CodePostal,
        &FrameParametresClientWsFed_RS_Groupe};
    return ChargerChaineRessource(*kLibelles[AAttribut]);
}

// Indexed by the profile's value, with no bounds test: a profile added to the enumeration needs
// its name here at the same rank. The names become control names: pucEleves gives a label
// "pucEleves" and an edit "EditpucEleves".
const char16_t* NomProfil(TypeProfilUtilisateurCas AProfil) {
    static const char16_t* const kNoms[] = {u"pucInconnu",
                                            u"pucProfesseurs",
                                            u"pucEleves",
                                            u"pucParents",
                                            u"pucMaitresDeStage",
                                            u"pucInspecteurs",
                                            u"pucPersonnelsAdministratifs",
                                            u"pucPersonnelsTechniques"};
    return kNoms[AProfil];
}

// A claim without a description is listed by its URI, so its line in the prompt can still be
// recognised.
String LibelleClaim(const TypeClaim& AClaim) {
    return AClaim.Description.empty() ? AClaim.Uri : AClaim.Description;
}

// Lives for one check and drops answers to other calls. Unlike the SAML subscriber it receives a
// text, so a reported success can still turn into an error here.
class TAbonneWsFed : public Implements<TObjetInterfacable, INotifASIntegrationWsFed>,
                     public IAbonneVerificationFederee {
public:
    TAbonneWsFed(const TGUID& AIdAppel, TFrameParametresClientWsFed* AFenetre)
        : FIdAppel(AIdAppel), FFenetre(AFenetre) {}
    void SurErreurVerificationMetadata(const TGUID& AIdAppel, const String& AMessage,
                                       TypeStatutContactServeur AEtat) override {
        if (FFenetre && AIdAppel == FIdAppel)
            FFenetre->SurErreurVerification(AIdAppel, AMessage, AEtat);
    }
    void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const String& AParamAuthWsFed,
                                         TypeStatutContactServeur AEtat) override {
        // Tested before parsing, so nothing is read for a window that is gone or for another call.
        if (!FFenetre || AIdAppel != FIdAppel) return;
        TypeParamAuthWsFed trouve;
        // An answer that does not read is no success: the window says so
        // rather than taking empty values.
        if (!ParamAuthWsFedDepuisTexte(AParamAuthWsFed, trouve, nullptr)) {
            // The state received with the answer is set aside: scs_Erreur replaces it, with an
            // empty message.
            FFenetre->SurErreurVerification(AIdAppel, String(), scs_Erreur);
            return;
        }
        FFenetre->SurReussiteVerification(AIdAppel, trouve, AEtat);
    }
    // From here on both notifications do nothing, while the object itself lives as long as someone
    // holds a reference to it.
    void Oublier() override { FFenetre = nullptr; }

private:
    TGUID FIdAppel;
    TFrameParametresClientWsFed* FFenetre;
};

}  // namespace

// The order here is the order of the rows in the group box. Each profile also selects its entry in
// FiltresGroupes, so a profile listed twice would have two edits writing the same filter, the
// later row winning. A profile left out, such as pucInspecteurs, has no row and its filter passes
// through the frame unchanged.
std::vector<TypeProfilGroupeWsFed> ProfilsGroupesWsFedServeurHttp() {
    return {{pucProfesseurs, ChargerChaineRessource(FrameParametresClientWsFed_RS_Enseignants)},
            {pucEleves, ChargerChaineRessource(FrameParametresClientWsFed_RS_Etudiants)},
            {pucParents, ChargerChaineRessource(FrameParametresClientWsFed_RS_Parents)},
            {pucPersonnelsAdministratifs,
             ChargerChaineRessource(FrameParametresClientWsFed_RS_Secretariat)},
            {pucPersonnelsTechniques,
             ChargerChaineRessource(FrameParametresClientWsFed_RS_Appariteurs)},
            {pucMaitresDeStage, ChargerChaineRessource(FrameParametresClientWsFed_RS_Entreprise)}};
}

// Works in two passes because the edits' left edge depends on the widest label: the first creates
// and measures, the second places. LibellesGroupes and EditsGroupes are filled in the order of
// FProfils, and the other methods rely on the three sharing an index.
TFrameASConfigClientWsFed::TFrameASConfigClientWsFed(
    TComponent* AOwner, const std::vector<TypeProfilGroupeWsFed>& AProfils)
    : TVXSkinPanel(AOwner), FProfils(AProfils) {
    SetName(u"FrameASConfigClientWsFed");
    // The attribute rows: a column of labels as wide as the widest, the
    // edits, the browse buttons.
    int largeurLibelles = 0;
    // Top of the next row; it grows by kHauteurLigne for each row placed, the check box included.
    int haut = 0;
    for (std::size_t a = 0; a < kNombreAttributsWsFed; ++a) {
        const auto attribut = static_cast<TypeAttributUtilisateurWsFed>(a);
        Ligne& l = Attributs[a];
        l.Libelle = new TVXLabel(AOwner);
        l.Libelle->SetName(Format(u"lblAttribut%d", {static_cast<std::int32_t>(a)}));
        l.Libelle->SetParent(this);
        l.Libelle->SetCaption(LibelleAttribut(attribut));
        // Measured after SetCaption, since the width wanted is that of the text.
        largeurLibelles = std::max(largeurLibelles, l.Libelle->Width());
        l.Edit = new TVXEdit(AOwner);
        l.Edit->SetName(Format(u"zurAttribut%d", {static_cast<std::int32_t>(a)}));
        l.Edit->SetParent(this);
        l.Edit->SetReadOnly(true);
        l.Bouton = new TVXButton(AOwner);
        l.Bouton->SetName(Format(u"BtnParcourirAttribut%d", {static_cast<std::int32_t>(a)}));
        l.Bouton->SetParent(this);
        l.Bouton->SetCaption(u"...");
        // The handler is the same for every row; the tag tells it which attribute was clicked.
        l.Bouton->Tag = static_cast<std::intptr_t>(a);
        l.Bouton->OnClick = [this](TControl* ASender) {
            Parcourir(static_cast<TypeAttributUtilisateurWsFed>(ASender->Tag));
        };
        if (a == auwfIdentifiantUnique) {
            chkRechercheParIdentite = new TVXCheckBox(AOwner);
            chkRechercheParIdentite->SetName(u"chkRechercheParIdentite");
            chkRechercheParIdentite->SetParent(this);
            chkRechercheParIdentite->SetCaption(
                ChargerChaineRessource(FrameParametresClientWsFed_RS_RechercheParIdentite));
            // Ticking or clearing the box changes which rows can be used, so the enabled states
            // are worked out again.
            chkRechercheParIdentite->OnClick = [this](TControl*) { AppliquerActivation(); };
        }
    }
    for (std::size_t a = 0; a < kNombreAttributsWsFed; ++a) {
        Ligne& l = Attributs[a];
        // The identity search's box goes between the unique identifier and
        // the five rows it governs.
        if (a == auwfNom) {
            // With the identifier's row above, haut is 26 here: the box stands at 30 and the next
            // row starts at 52.
            chkRechercheParIdentite->SetBounds(kMarge, haut + 4, kLargeurCadre - 2 * kMarge,
                                               chkRechercheParIdentite->Height());
            haut += kHauteurLigne;
        }
        l.Libelle->SetBounds(kMarge, haut + 3, largeurLibelles, l.Libelle->Height());
        const int gauche = kMarge + largeurLibelles + kMarge;
        // With labels 100 wide, the edit starts at 6 + 100 + 6 = 112 and is 520 - 112 - 6 - 30 - 6
        // = 366 wide. It ends at 478, one margin before the button at 484.
        l.Edit->SetBounds(gauche, haut, kLargeurCadre - gauche - kMarge - kLargeurBouton - kMarge,
                          l.Edit->Height());
        l.Bouton->SetBounds(kLargeurCadre - kMarge - kLargeurBouton, haut, kLargeurBouton,
                            l.Edit->Height());
        haut += kHauteurLigne;
    }

    grpGroupes = new TVXGroupBox(AOwner);
    grpGroupes->SetName(u"grpGroupes");
    grpGroupes->SetParent(this);
    grpGroupes->SetCaption(Format(ChargerChaineRessource(FrameParametresClientWsFed_RS_Groupes_S),
                                  {LibelleAttribut(auwfGroupe)}));
    int largeurGroupes = 0;
    for (const TypeProfilGroupeWsFed& p : FProfils) {
        auto* libelle = new TVXLabel(AOwner);
        libelle->SetName(NomProfil(p.Profil));
        libelle->SetParent(grpGroupes);
        libelle->SetCaption(p.Libelle + u" :");
        largeurGroupes = std::max(largeurGroupes, libelle->Width());
        LibellesGroupes.push_back(libelle);
        auto* edit = new TVXEdit(AOwner);
        edit->SetName(String(u"Edit") + NomProfil(p.Profil));
        edit->SetParent(grpGroupes);
        edit->Tag = p.Profil;
        EditsGroupes.push_back(edit);
    }
    const int largeurBoite = kLargeurCadre - 2 * kMarge;
    // Six attribute rows and the check box bring haut to 7 * 26 = 182, so the box starts at 186.
    // With six profiles its height is 24 + 6 * 26 + 4 = 184. The bounds come before ClientWidth()
    // is read, as the inner width depends on them.
    grpGroupes->SetBounds(kMarge, haut + 4, largeurBoite,
                          kHautGroupes + static_cast<int>(FProfils.size()) * kHauteurLigne + 4);
    // The rows stand in the box's own area (inside its frame).
    const int largeurInterieure = grpGroupes->ClientWidth();
    for (std::size_t i = 0; i < FProfils.size(); ++i) {
        const int y = kHautGroupes + static_cast<int>(i) * kHauteurLigne;
        // Automatic sizing is turned off first, or the label could shrink back to its text. A
        // common width with right alignment puts the colons in one column.
        LibellesGroupes[i]->SetAutoSize(false);
        LibellesGroupes[i]->SetAlignment(taRightJustify);
        LibellesGroupes[i]->SetBounds(kMarge, y, largeurGroupes, LibellesGroupes[i]->Height());
        const int gauche = kMarge + largeurGroupes + kMarge;
        EditsGroupes[i]->SetBounds(gauche, y - 3, largeurInterieure - gauche - kMarge,
                                   EditsGroupes[i]->Height());
        EditsGroupes[i]->SetAnchors(akLeft | akTop | akRight);
    }
    // With the six web server profiles the height is 186 + 184 + 6 = 376.
    SetBounds(0, 0, kLargeurCadre, grpGroupes->Top() + grpGroupes->Height() + kMarge);
    // Widths follow the frame's (a scaled screen measures labels anew).
    OnResize = [this](TControl*) { DisposerLargeurs(); };
    // OnResize was attached after SetBounds, so this first pass is called by hand.
    DisposerLargeurs();
}

// Recomputes horizontal positions and widths only; the tops and heights set by the constructor are
// left as they are. The column of edits again starts after the widest label, measured now.
void TFrameASConfigClientWsFed::DisposerLargeurs() {
    const int marge = VXDPI::ValeurSelonDPIDonne(kMarge, CurrentPPI());
    int largeurLibelles = 0;
    for (const Ligne& l : Attributs)
        largeurLibelles = std::max(largeurLibelles, l.Libelle->Width());
    const int gauche = marge + largeurLibelles + marge;
    for (const Ligne& l : Attributs) {
        l.Libelle->SetLeft(marge);
        l.Bouton->SetLeft(Width() - marge - l.Bouton->Width());
        l.Edit->SetLeft(gauche);
        // Held at 0 when the labels and the button leave no room.
        l.Edit->SetWidth(std::max(0, l.Bouton->Left() - marge - gauche));
    }
    chkRechercheParIdentite->SetWidth(Width() - 2 * marge);
    // Must precede the loop over EditsGroupes, which takes the box's inner width from
    // ClientWidth().
    grpGroupes->SetWidth(Width() - 2 * marge);
    int largeurGroupes = 0;
    for (TVXLabel* l : LibellesGroupes) largeurGroupes = std::max(largeurGroupes, l->Width());
    const int gaucheGroupes = marge + largeurGroupes + marge;
    for (std::size_t i = 0; i < EditsGroupes.size(); ++i) {
        EditsGroupes[i]->SetLeft(gaucheGroupes);
        EditsGroupes[i]->SetWidth(std::max(0, grpGroupes->ClientWidth() - gaucheGroupes - marge));
    }
}

// The whole record is kept, including what has no control here, so that Enregistrer can give it
// back. The URIs are copied to FUris, which Parcourir changes while FParamAuthWsFed stays as
// loaded.
void TFrameASConfigClientWsFed::Charger(const TypeParamAuthWsFed& AParamAuthWsFed) {
    FParamAuthWsFed = AParamAuthWsFed;
    FUris = AParamAuthWsFed.NamespacesAttributs;
    // Set without its event, so AppliquerActivation does not run on a half-loaded frame; it is
    // called once at the end, when the box and the URIs are both in place.
    chkRechercheParIdentite->SetCheckedSansEvenement(AParamAuthWsFed.RechercheParIdentite);
    for (std::size_t a = 0; a < kNombreAttributsWsFed; ++a)
        AfficherAttribut(static_cast<TypeAttributUtilisateurWsFed>(a));
    // Row i shows the filter of its profile, so the filter's index is FProfils[i].Profil and not
    // i.
    for (std::size_t i = 0; i < FProfils.size(); ++i)
        EditsGroupes[i]->SetText(AParamAuthWsFed.FiltresGroupes[FProfils[i].Profil].EnChaine());
    AppliquerActivation();
}

void TFrameASConfigClientWsFed::AfficherAttribut(TypeAttributUtilisateurWsFed AAttribut) {
    TVXEdit* edit = Attributs[AAttribut].Edit;
    edit->SetText(TexteClaim(FParamAuthWsFed.Claims, FUris[AAttribut]));
    edit->Hint = FUris[AAttribut];
    edit->ShowHint = !FUris[AAttribut].empty();
}

// The flag is stored because each later click on the check box needs it to work out the enabled
// states.
void TFrameASConfigClientWsFed::SetLectureSeule(bool ALectureSeule) {
    FLectureSeule = ALectureSeule;
    AppliquerActivation();
}

// The single place where enabled states are decided. In a writable frame with the box cleared, the
// identifier's row is active and the other rows and the group box are greyed. Ticking the box
// opens those rows, and the group box too if a group claim is chosen. Read-only greys everything,
// whatever the box says.
void TFrameASConfigClientWsFed::AppliquerActivation() {
    const bool identite = !FLectureSeule && chkRechercheParIdentite->Checked();
    chkRechercheParIdentite->SetEnabled(!FLectureSeule);
    for (std::size_t a = 0; a < kNombreAttributsWsFed; ++a) {
        const bool actif = a == auwfIdentifiantUnique ? !FLectureSeule : identite;
        Attributs[a].Libelle->SetEnabled(actif);
        Attributs[a].Edit->SetEnabled(actif);
        Attributs[a].Bouton->SetEnabled(actif);
    }
    // Group filters apply to the group claim's values, so without a URI for it they stay greyed
    // even when the box is ticked.
    grpGroupes->SetEnabled(identite && !FUris[auwfGroupe].empty());
}

// Must list its entries in the same order as the uris of Parcourir, the "do not read" line
// included; a change in one alone would shift the choice by a line.
std::vector<String> TFrameASConfigClientWsFed::Choix(TypeAttributUtilisateurWsFed AAttribut) const {
    std::vector<String> choix;
    if (AAttribut != auwfIdentifiantUnique)
        choix.push_back(ChargerChaineRessource(FrameParametresClientFedere_RS_NePasLire));
    for (const TypeClaim& c : FParamAuthWsFed.Claims) choix.push_back(LibelleClaim(c));
    return choix;
}

// For claims A and B, an attribute other than the identifier gets the list empty, A, B: a current
// B is preselected at 2, and choosing 0 stores an empty URI, so the attribute is not read. For the
// identifier the list is A, B and the same B is at 1.
void TFrameASConfigClientWsFed::Parcourir(TypeAttributUtilisateurWsFed AAttribut) {
    // The URIs in the prompt's order: the empty one first but for the
    // unique identifier, which must be read.
    std::vector<String> uris;
    if (AAttribut != auwfIdentifiantUnique) uris.push_back(String());
    for (const TypeClaim& c : FParamAuthWsFed.Claims) uris.push_back(c.Uri);
    // A URI absent from the claims, as can happen after a check has replaced them, gives -1:
    // nothing is preselected. Among duplicates the first is taken.
    const auto it = std::find(uris.begin(), uris.end(), FUris[AAttribut]);
    const std::int32_t courant =
        it == uris.end() ? -1 : static_cast<std::int32_t>(it - uris.begin());
    const std::int32_t choix =
        ChoisirClaim(Format(ChargerChaineRessource(FrameParametresClientFedere_RS_ChoixClaim_S),
                            {LibelleAttribut(AAttribut)}),
                     Choix(AAttribut), courant);
    // An answer outside the list keeps the attribute's URI and display.
    if (choix < 0 || choix >= static_cast<std::int32_t>(uris.size())) return;
    FUris[AAttribut] = uris[static_cast<std::size_t>(choix)];
    AfficherAttribut(AAttribut);
    // Choosing or clearing the group claim opens or closes the group box; the other attributes
    // have no such effect.
    if (AAttribut == auwfGroupe) AppliquerActivation();
}

// Starts from the loaded record, so fields without a control survive. Greyed rows are saved too:
// clearing the identity box turns the search off but keeps the chosen URIs and the filters for the
// day it is ticked again.
TypeParamAuthWsFed TFrameASConfigClientWsFed::Enregistrer() const {
    TypeParamAuthWsFed p = FParamAuthWsFed;
    p.RechercheParIdentite = chkRechercheParIdentite->Checked();
    p.NamespacesAttributs = FUris;
    for (std::size_t i = 0; i < FProfils.size(); ++i)
        p.FiltresGroupes[FProfils[i].Profil].DepuisChaine(EditsGroupes[i]->Text());
    return p;
}

TFrameParametresClientWsFed::TFrameParametresClientWsFed(
    TComponent* AOwner, TGestionServeurAdministre& AEntite, RefPtr<IMonsieurFiche> AMonsieurFiche,
    IFournisseurInformationWsFed* AFournisseur, std::vector<TypeProfilGroupeWsFed> AProfils,
    bool AServeurWeb, const TypeTableauContexteAideFederee& AAides)
    : TFrameParametresClientFedereDe(AOwner, AEntite, std::move(AMonsieurFiche), AFournisseur,
                                     TextesWsFed(), AAides),
      FProfils(std::move(AProfils)) {
    SetName(u"FrameParametresClientWsFed");
    (void)AServeurWeb;
    pnlEntityIdForce = new TVXSkinPanel(this);
    pnlEntityIdForce->SetName(u"pnlEntityIdForce");
    pnlEntityIdForce->SetParent(PanelPrincipal);
    chkEntityIdForce = new TVXCheckBox(this);
    chkEntityIdForce->SetName(u"chkEntityIdForce");
    chkEntityIdForce->SetParent(pnlEntityIdForce);
    chkEntityIdForce->SetCaption(
        ChargerChaineRessource(FrameParametresClientWsFed_RS_EntityIdForce));
    // The order counts: wrapping and the target width come before automatic sizing, so that the
    // height covers the wrapped caption. The panel below then takes that height.
    chkEntityIdForce->SetWordWrap(true);
    chkEntityIdForce->SetTargetWidth(EditUrlService->Width());
    chkEntityIdForce->SetAutoSize(true);
    pnlEntityIdForce->SetBounds(EditUrlService->Left(), 0, EditUrlService->Width(),
                                chkEntityIdForce->Height());
    // The caption may wrap onto more lines after a change of scale; the panel follows so that the
    // box is not cut off.
    chkEntityIdForce->OnResize = [this](TControl*) {
        pnlEntityIdForce->SetHeight(chkEntityIdForce->Height());
    };
}

// The panel is built with a top of 0 and gets its real vertical place here, below ABas.
void TFrameParametresClientWsFed::EmpilerSupplements(int& ABas) {
    PositionnerSous(pnlEntityIdForce, ABas, 12);
}

void TFrameParametresClientWsFed::Charger(TypeValeursFenetreFederee& AValeurs,
                                          String& AUrlDeService, TypeStatutContactServeur& AEtat) {
    EditNomDelegation->SetText(FFournisseur->GetNom());
    // Read before AValeurs is filled, since those values come from this record rather than from
    // the provider's own getters.
    FParamAuthWsFed = FFournisseur->GetParamAuthWsFed();
    AUrlDeService = FFournisseur->GetUrlDeService();
    AEtat = FFournisseur->GetServeurWsFedContacte();
    AValeurs.UrlLogin = FParamAuthWsFed.UrlLogin;
    AValeurs.UrlMetadataServeur = FParamAuthWsFed.URLMetadataServeur;
    AValeurs.LoginDirect = FParamAuthWsFed.LoginDirect;
    AValeurs.DirectToutLeTemps = FParamAuthWsFed.DirectToutLeTemps;
    AValeurs.DirectPasDeReponse = FParamAuthWsFed.DirectPasDeReponse;
    // A provider that does not manage this option hides it. The box is still loaded, so Valider
    // hands back the value it was given.
    pnlEntityIdForce->SetVisible(FFournisseur->GetEntityIdForceGere());
    chkEntityIdForce->SetCheckedSansEvenement(FFournisseur->GetEstEntityIdForce());
}

void TFrameParametresClientWsFed::AppliquerLectureSeule() {
    pnlEntityIdForce->SetEnabled(!LectureSeule());
    chkEntityIdForce->SetEnabled(!LectureSeule());
}

RefPtr<IInterface> TFrameParametresClientWsFed::CreerAbonne(const TGUID& AIdAppel) {
    return RefPtr<IInterface>(
        static_cast<INotifASIntegrationWsFed*>(Creer<TAbonneWsFed>(AIdAppel, this)));
}

void TFrameParametresClientWsFed::SurReussiteVerification(const TGUID& AIdAppel,
                                                          const TypeParamAuthWsFed& AParamAuthWsFed,
                                                          TypeStatutContactServeur AEtat) {
    // An answer to a superseded check must not touch the record.
    if (AIdAppel != AppelEnCours()) return;
    // Only the claims and the login address are taken from the answer. Copying the whole record
    // would lose the attribute URIs, group filters and options already chosen in the window.
    FParamAuthWsFed.Claims = AParamAuthWsFed.Claims;
    FParamAuthWsFed.UrlLogin = AParamAuthWsFed.UrlLogin;
    PrendreReussite(AIdAppel, AParamAuthWsFed.UrlLogin, AEtat);
}

// Builds a copy and leaves FParamAuthWsFed as it is. The login address is not taken from the typed
// values: it stays the one loaded or brought by the last accepted check.
TypeParamAuthWsFed TFrameParametresClientWsFed::RecordSaisi() const {
    const TypeValeursFenetreFederee v = ValeursSaisies();
    TypeParamAuthWsFed p = FParamAuthWsFed;
    p.LoginDirect = v.LoginDirect;
    p.DirectToutLeTemps = v.DirectToutLeTemps;
    p.DirectPasDeReponse = v.DirectPasDeReponse;
    p.URLMetadataServeur = v.UrlMetadataServeur;
    return p;
}

// The frame gets RecordSaisi() rather than the field, so it starts from what is typed now. The
// final states are settled by Charger, which applies the read-only flag set just before.
TFrameASConfigClientWsFed* TFrameParametresClientWsFed::CreerCadre(TComponent* AFiche) {
    auto* cadre = new TFrameASConfigClientWsFed(AFiche, FProfils);
    cadre->SetLectureSeule(LectureSeule());
    cadre->Charger(RecordSaisi());
    return cadre;
}

// Replaces the whole record, which works because the frame was given a complete one. RecordSaisi
// overlays the window's controls again at its next call.
void TFrameParametresClientWsFed::PrendreCadre(const TFrameASConfigClientWsFed& ACadre) {
    FParamAuthWsFed = ACadre.Enregistrer();
}

// The record is sent whole, claims and login address included, whereas the SAML window writes its
// values one by one and leaves those two out.
void TFrameParametresClientWsFed::Valider() {
    FFournisseur->SetNom(EditNomDelegation->Text());
    FFournisseur->SetParamAuthWsFed(RecordSaisi());
    FFournisseur->SetEstEntityIdForce(chkEntityIdForce->Checked());
}

std::unique_ptr<IFrameASParametresDelegation>
TFournisseurFrameParametresDelegationWsFedHttpOV::CreerFenetreProtocole(
    IFournisseurInformationWsFed* AFournisseur) {
    // The profile list is built anew for each window, so its labels are loaded when the window
    // opens.
    return std::unique_ptr<IFrameASParametresDelegation>(CreerVXForm<TFrameParametresClientWsFed>(
        VXControlsUtils::GetFormePremierPlan(), FEntite, FMonsieurFiche, AFournisseur,
        ProfilsGroupesWsFedServeurHttp(), true, kAidesWsFedServeurHttp));
}

// Registers one factory maker per protocol. The helper is captured by copy because the makers are
// called after this function has returned.
void InscrireFenetresDelegationFederees() {
    const auto fiches = [](TGestionServeurAdministre& AEntite) {
        // An entity of another type gives a null pointer here and so an empty reference; the
        // factory is still created.
        auto* web = dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(&AEntite);
        return web ? web->Services().MonsieurFiche : RefPtr<IMonsieurFiche>();
    };
    DefinirFenetresDelegation(daSAML, [fiches](TGestionServeurAdministre& AEntite) {
        return RefPtr<IFournisseurFrameConfigurationDelegation>(
            Creer<TFournisseurFrameParametresDelegationSamlHttp>(AEntite, fiches(AEntite),
                                                                 kAidesSamlServeurHttp));
    });
    DefinirFenetresDelegation(daWsFed, [fiches](TGestionServeurAdministre& AEntite) {
        return RefPtr<IFournisseurFrameConfigurationDelegation>(
            Creer<TFournisseurFrameParametresDelegationWsFedHttpOV>(AEntite, fiches(AEntite)));
    });
}

}  // namespace vx
