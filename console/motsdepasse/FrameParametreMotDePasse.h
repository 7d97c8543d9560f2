#pragma once
// TFrameParametreMotDePasse: the password rules of a server's users
// database as an administrator sets them: minimum length, the kinds of
// characters required, what happens when a password expires and its
// maximum age, with a link to the maker's security policy and, while the
// rules fall short of the current recommendations, an advice in red.
//
// The controls show the console's copy of the rules (the base's
// TParametresSaisieMotsDePasse); every change is sent at once to the server
// through IServiceParametresSaisieMotsDePasse, and comes back to the copy
// as the server's modification command. Nothing is kept here.
//
//   auto* cadre = CreerCadre<TFrameParametreMotDePasse>(fiche);
//   cadre->Initialiser(panneau, contexte, TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse(),
//                      modifiable, informationApplication);
//
// A change the server refuses (or that cannot be sent: no service on that
// server) raises from the control's handler, after the control was put
// back to the copy's value: the screen never shows a rule the server does
// not hold.

#include <cstdint>
#include <vector>

#include "console/motsdepasse/ContexteSessionBaseUTI.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "users/sessions/Type_OptionsGenerationMotDePasse.vxd.h"

namespace vx {

class IInformationApplication;
class IServiceParametresSaisieMotsDePasse;
class TParametresSaisieMotsDePasse;
class TVXCheckBox;
class TVXComboBox;
class TVXHTMLViewer;
class TVXLabel;
class TVXSkinPanel;
class TVXSpinEdit;

VX_RESOURCESTRING(FrameParametreMotDePasse_RS_TailleMdp, u"Taille minimum des mots de passe :");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_Caracteres, u"caractères");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_OptionNumerique,
                  u"Inclure au moins un caractère numérique");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_OptionMelange,
                  u"Mélanger des minuscules et des majuscules");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_OptionLettre, u"Inclure au moins une lettre");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_OptionSpecial,
                  u"Inclure au moins un caractère spécial (ni lettre, ni chiffre)");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_PolitiqueMotDePasse,
                  u"Politique expiration mot de passe :");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_PolitiqueAucune, u"Aucune");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_PolitiqueSignaler,
                  u"Notifier seulement à expiration");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_PolitiqueForcer, u"Forcer changement à expiration");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_DureeMaxMdp,
                  u"Durée de vie maximale des mots de passe :");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_Jours, u"jours");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_HtmlLien,
                  u"<div style=\"text-align:right;\"><a href=\"%s\">%s</a></div>");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_TexteLien,
                  u"Consulter notre politique de sécurité des mots de passe");
VX_RESOURCESTRING(FrameParametreMotDePasse_RS_HtmlConseil,
                  u"<div style=\"text-align:right; color:red\">%s</div>");

VX_RESOURCESTRING(FrameParametreMotDePasse_RS_AucuneBase,
                  u"La base des utilisateurs de ce serveur n'est pas chargée.");

// The kind of client the help link is asked for.
inline constexpr const char16_t* kFlagLienAideClientLourd = u"clientlourd";

class TFrameParametreMotDePasse : public TVXSkinFrame {
public:
    explicit TFrameParametreMotDePasse(TComponent* AOwner);
    ~TFrameParametreMotDePasse() override;

    // Places the frame in APanel and shows the rules of ASession's base.
    // ATailles: the minimum lengths offered, in that order. The controls
    // may be changed only when AModifiable, the base is loaded and the
    // session's right to manage the base's security says its user is a
    // super administrator; the whole
    // frame is disabled when the server offers no service of the rules.
    // ALiens gives the help link (none without it).
    void Initialiser(TWinControl* APanel, RefPtr<IContexteSessionBaseUTI> ASession,
                     std::vector<std::int32_t> ATailles, bool AModifiable,
                     IInformationApplication* ALiens);
    // Shows the advice unless the length chosen and AOptions follow the
    // recommendations (RespecteRecommandations); with no length chosen the
    // advice shows.
    void ActualiserConseil(const TypeOptionsGenerationMotDePasse& AOptions);

    // Whether the session may change the rules (see Initialiser).
    bool DroitAccorde() const { return FDroitAccorde; }
    const std::vector<std::int32_t>& Tailles() const { return FTailles; }

    TVXSkinPanel* PanelNbCaracteres;
    TVXLabel* LabelTailleMdp;
    TVXComboBox* CBNbCaracteres;
    TVXLabel* LabelCaracteres;
    TVXCheckBox* CBOptionCaractereNumerique;
    TVXCheckBox* CBOptionMelangerMinusculeMajuscule;
    TVXCheckBox* CBOptionCaractereLettre;
    TVXCheckBox* CBOptionCaractereSpecial;
    TVXSkinPanel* PanelPolitiqueExpirationMotDePasse;
    TVXLabel* LabelPolitiqueMotDePasse;
    TVXComboBox* CBPolitiqueExpirationMdp;
    TVXSkinPanel* PanelDureeVieMaximaleMdp;
    TVXLabel* LabelDureeMaxMdp;
    TVXSpinEdit* SpinDureeMaxMdp;
    TVXLabel* LabelJours;
    TVXSkinPanel* PanelConseil;
    TVXHTMLViewer* HTMLViewerLienMdp;
    TVXHTMLViewer* VXHTMLViewerConseil;

private:
    TBaseXiUTI* Base() const;
    // The copy's rules; raises without a base.
    TParametresSaisieMotsDePasse& Regles() const;
    // The server's service; raises when the server offers none.
    RefPtr<IServiceParametresSaisieMotsDePasse> Service() const;
    bool CalculerDroit() const;

    void CBNbCaracteresChange();
    void ModifierOption(TVXCheckBox* ACase, TypeOptionGenerationMotDePasse AOption);
    void CBPolitiqueExpirationMdpChange();
    void SpinDureeMaxMdpChange();

    // The controls as the rules say, without their handlers.
    void AfficherTaille(std::int32_t ATaille);
    void AfficherOptions(const TypeOptionsGenerationMotDePasse& AOptions);
    void AfficherPolitique(TypePolitiqueChangementMotDePassePerime APolitique);
    void AfficherHtml(TVXHTMLViewer* AViewer, const String& AHtml);
    void Empiler();

    RefPtr<IContexteSessionBaseUTI> FSession;
    std::vector<std::int32_t> FTailles;
    bool FDroitAccorde = false;
    bool FModifiable = false;
};

}  // namespace vx
