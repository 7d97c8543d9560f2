#pragma once
// TFicheGestionProfilsMessagerie ("Gestion des profils d'envoi d'e-mails"):
// a server's messaging profiles, their names in a list (a creation line,
// deletion, the name entered in place) and the selected profile's SMTP
// settings in the frame beside it. Nothing reaches the server before
// "Valider"; then TGestionProfilsMessagerie sends every change, and the
// failures are told together.
//
//   TFicheGestionProfilsMessagerie::GererProfils(info, sessions, attente,
//                                                modifiable, service, ancienTLS);

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "mail/ecrans/FrameParametresMessagerie.h"
#include "mail/parametres/GestionProfilsMessagerie.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TInterfaceurListe;
class TVXButton;
class TVXSkinListe;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Titre, u"Gestion des profils d'envoi d'e-mails");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Nom, u"Nom");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Nouveau, u"Nouveau profil d'envoi d'e-mails");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_AucunProfil,
                  u"Sélectionner un profil d'envoi d'e-mails dans la liste");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Annuler, u"Annuler");

class TFicheGestionProfilsMessagerie : public TVXSkinForm {
public:
    TFicheGestionProfilsMessagerie(TComponent* AOwner, RefPtr<IInformationApplication> AInformation,
                                   RefPtr<ISessionsClientsHttp> ASessions,
                                   RefPtr<IAttente> AAttente,
                                   RefPtr<IServiceProfilsMessagerie> AService,
                                   bool AModificationAutorisee, bool AOffrirAnciennesVersionsTLS);
    ~TFicheGestionProfilsMessagerie() override;

    // The whole editing session, modal; nothing without a service. The
    // failures of the changes sent are shown in one error box.
    static void GererProfils(RefPtr<IInformationApplication> AInformation,
                             RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IAttente> AAttente,
                             bool AModificationAutorisee,
                             RefPtr<IServiceProfilsMessagerie> AService,
                             bool AOffrirAnciennesVersionsTLS);

    // What the in-place entry validates: ALigne 0 is the creation line,
    // 1 the first profile. A name in use is told in an error box and the
    // row keeps its own.
    void NommerLigne(std::int32_t ALigne, const String& ANom);
    // The row ALigne (1 first; 0: none) selected, the frame read first.
    void SelectionnerLigne(std::int32_t ALigne);
    // The selected row deleted.
    void SupprimerSelection();
    // "Valider": the frame read, then the OK result.
    void Valider();
    // The selected row (1 first), 0 when none.
    std::int32_t LigneCourante() const { return FLigne; }

    TGestionProfilsMessagerie& Session() { return *FSession; }
    TFrameParametresMessagerie* Frame() const { return FFrame; }

    TVXSkinPanel* PanelListe = nullptr;
    TVXSkinListe* ListeProfils = nullptr;
    TVXSkinPanel* PanelParametres = nullptr;
    TVXSkinPanel* PanelBoutons = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

private:
    void LireFrame();
    void Afficher(std::int32_t ALigne);
    void EditerCellule(std::int32_t ARangee);

    std::unique_ptr<TGestionProfilsMessagerie> FSession;
    bool FModificationAutorisee;
    TFrameParametresMessagerie* FFrame = nullptr;
    RefPtr<TInterfaceurListe> FSource;
    std::int32_t FLigne = 0;
};

}  // namespace vx
