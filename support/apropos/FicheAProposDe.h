#pragma once
// The about box: which application this is (banner, icon, name and
// version), who makes it and how to reach them (the contact record of the
// distribution country: company, address, telephone, support address, web
// site, the open-source credits) and, outside France, the country's flag
// at the banner's top right.
//
//   std::unique_ptr<TFicheAProposDeOV> fiche(CreerVXForm<TFicheAProposDeOV>(nullptr));
//   fiche->Initialiser(information, 0);
//   fiche->ShowModal();
//
// The generic box takes its pictures' names from IAProposDe, which the
// product's box supplies. A picture that is missing hides its control and
// the rest moves up; an empty address line leaves no gap. The links open
// through the desktop; the credits open the legal notices through the
// opener the console registers (DefinirOuvertureMentionsLegales), the
// layer that holds that window standing above this one.

#include <functional>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TImageLogo;
class TVXButton;
class TVXLabel;

VX_RESOURCESTRING(FicheAProposDe_RS_APropos, u"A propos");
VX_RESOURCESTRING(FicheAProposDe_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(FicheAProposDe_RS_AproposCopyright, u"VELMONT. Tous droits réservés.");
VX_RESOURCESTRING(FicheAProposDe_RS_Contacter, u"Pour toute information, veuillez contacter :");
VX_RESOURCESTRING(FicheAProposDe_RS_Telephone, u"Tél :");
VX_RESOURCESTRING(FicheAProposDe_RS_EMail, u"E-mail :");
VX_RESOURCESTRING(FicheAProposDe_RS_SiteWeb, u"Site web :");
VX_RESOURCESTRING(FicheAProposDe_RS_Credits, u"Crédits aux composants Open Source");

// What the product gives the about box: its pictures' resource names and
// the legal notices' display mode.
class IAProposDe {
public:
    virtual ~IAProposDe() = default;
    // A JPEG resource.
    virtual String NomRessourceBanniere() = 0;
    // A PNG resource; empty: no icon.
    virtual String NomRessourceIcone(TypeGenreApplicationVelmont AGenre) = 0;
    virtual int GenreMentionsLegales() = 0;
};

// Opens the legal notices for a display mode and an application name.
using TOuvertureMentionsLegales = std::function<void(int AGenre, const String& ANomApplication)>;
void DefinirOuvertureMentionsLegales(TOuvertureMentionsLegales AOuverture);

class TFicheAProposDe : public TVXSkinForm, public IAProposDe {
public:
    explicit TFicheAProposDe(TComponent* AOwner);

    // Keeps the information and fills the box.
    void Initialiser(IInformationApplication* AInformation, std::uint8_t AModeAffichage);
    // Sizes the box to its contents and places its controls.
    void Disposer();

    // "www." for "http://www." (any case): what the web link shows.
    static String TexteSiteWeb(const String& AAdresse);

    TImageLogo* Image1 = nullptr;
    TImageLogo* ImageFlagPays = nullptr;
    TImageLogo* ImageIconeProduit = nullptr;
    TVXLabel* LabelNomApplication = nullptr;
    TVXLabel* Copyright = nullptr;
    TVXLabel* Commentaires = nullptr;
    TVXLabel* Societe = nullptr;
    TVXLabel* LabelAdresse1 = nullptr;
    TVXLabel* LabelAdresse2 = nullptr;
    TVXLabel* LabelTelephone = nullptr;
    TVXLabel* LabelNoTelephone = nullptr;
    TVXLabel* LabelMail = nullptr;
    TVXLabel* LabelEMail = nullptr;
    TVXLabel* LabelSiteWeb = nullptr;
    TVXLabel* LabelWeb = nullptr;
    TVXLabel* LabelSiteWebML = nullptr;
    TVXLabel* LabelWebML = nullptr;
    TVXButton* BtnFermer = nullptr;

protected:
    void DoShow() override;

private:
    // Pixels at 96 DPI in the box's current resolution.
    int Dpi(int APixels) const;
    TVXLabel* NouveauLabel(bool AGras = false);
    void ChargerImages();
    void Remplir();

    RefPtr<IInformationApplication> FInformation;
    std::uint8_t FModeAffichage = 0;
    String FAdresseWeb;
    String FAdresseMail;
    int FLargeurBanniere = 0;
    int FHauteurBanniere = 0;
};

// The product's box: its banner and its icons by kind of application.
class TFicheAProposDeOV : public TFicheAProposDe {
public:
    using TFicheAProposDe::TFicheAProposDe;

    String NomRessourceBanniere() override { return u"APropos_OV"; }
    String NomRessourceIcone(TypeGenreApplicationVelmont AGenre) override;
    int GenreMentionsLegales() override { return 0; }
};

}  // namespace vx
