#pragma once
// TFicheConfigurationSmtp ("Paramètres du serveur SMTP"): the SMTP frame
// in a modal form, with the messaging profiles a server keeps offered in
// a menu (a profile chosen replaces every SMTP field). The profile panel
// shows only when the source gave at least one profile; a source that
// fails counts as none. "Valider" closes only once the frame's entries
// are valid; the caller then reads Frame()->LireConfig().

#include "foundation/core/ChaineRessource.h"
#include "mail/ecrans/FrameParametresMessagerie.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheConfigurationSmtp_RS_Titre, u"Paramètres du serveur SMTP");
VX_RESOURCESTRING(FicheConfigurationSmtp_RS_RecupererProfil,
                  u"Récupérer un profil d'envoi d'e-mails");
VX_RESOURCESTRING(FicheConfigurationSmtp_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheConfigurationSmtp_RS_Valider, u"Valider");

class TFicheConfigurationSmtp : public TVXSkinForm {
public:
    TFicheConfigurationSmtp(TComponent* AOwner, RefPtr<IInformationApplication> AInformation,
                            RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IAttente> AAttente,
                            RefPtr<IServiceProfilsMessagerie> AProfils,
                            const TypeParametresSmtp& AParametres,
                            bool AOffrirAnciennesVersionsTLS);
    ~TFicheConfigurationSmtp() override;

    TFrameParametresMessagerie* Frame() const { return FFrame; }
    // The profiles offered, sorted by name.
    const TArrayProfilMessagerie& Profils() const { return FProfils; }
    TVXPopupMenu* popupChoixProfil() const { return FMenu.get(); }

    // The menu's entry AIndice: that profile's configuration in the frame.
    void ChoisirProfil(int AIndice);
    void Valider();

    TVXSkinPanel* pnlProfilsMessagerie = nullptr;
    TVXButton* btnRecuperationProfils = nullptr;
    TVXSkinPanel* pnlBoutons = nullptr;
    TVXButton* btnAnnuler = nullptr;
    TVXButton* btnValider = nullptr;

private:
    TFrameParametresMessagerie* FFrame = nullptr;
    TArrayProfilMessagerie FProfils;
    RefPtr<TVXPopupMenu> FMenu;
};

}  // namespace vx
