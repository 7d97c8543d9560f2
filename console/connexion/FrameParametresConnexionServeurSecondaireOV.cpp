/*
 * Builds the tab's controls and carries values between them and the server's connection extension.
 * Entries and the defaults click go out through Envoyer; Actualiser brings the extension's last
 * read state and settings back to the controls. A remote call can outlast the frame, so code that
 * touches the frame afterwards first tests a weak token taken before the call. The factory reads a
 * new extension before it makes the frame.
 */
#include "console/connexion/FrameParametresConnexionServeurSecondaireOV.h"

#include "console/connexion/GestionASConnexionServeur.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/dialogues/BoutonsFiche.h"
#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kMarge = 8;
constexpr int kHauteurLibelle = 22;
constexpr int kRetraitConfiguration = 28;
constexpr int kHauteurConfiguration = 2 * 28;

// The entity's extension, made (and registered with it) when absent.
TGestionASInformationsConnexionServeurSecondaireOV* Extension(TGestionServeurAdministre* AEntite) {
    if (auto* e = AEntite->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>())
        return e;
    // A plain pointer is enough: the constructor registers the object with AEntite, which owns it
    // from then on.
    return Creer<TGestionASInformationsConnexionServeurSecondaireOV>(AEntite);
}

}  // namespace

// FGestion counts references on an extension that its entity owns, and releasing the last one does
// not free it. AEntite must therefore stay alive as long as the frame.
TFrameParametresConnexionServeurSecondaireOV::TFrameParametresConnexionServeurSecondaireOV(
    TComponent* AOwner, TGestionServeurAdministre* AEntite,
    RefPtr<IConsultationEtatPublicationClient> AConsultationPublication)
    : TCadreParametresConnexion(AOwner, AEntite),
      FGestion(static_cast<IGestionConnexionServeur*>(Extension(AEntite))),
      FConsultationPublication(std::move(AConsultationPublication)) {
    SetName(u"FrameParametresConnexionServeurSecondaireOV");

    PanelConnexionServeur =
        PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelConnexionServeur", alClient);
    PanelConnexionServeur->SetMargins({0, 0, 0, 0});
    LabelConnexionServeur =
        PlacerAligne<TVXLabel>(this, PanelConnexionServeur, u"LabelConnexionServeur", alTop);
    LabelConnexionServeur->SetMargins({kMarge, kMarge, kMarge, 0});
    LabelConnexionServeur->SetAutoSize(false);
    LabelConnexionServeur->SetHeight(kHauteurLibelle);
    LabelConnexionServeur->SetLayout(tlCenter);
    LabelConnexionServeur->SetCaption(
        ChargerChaineRessource(FrameParametresConnexionServeurSecondaire_RS_ConnexionDirecte));
    LabelConnexionServeur->Font().SetStyle(TFontStyles{fsBold});
    pnlConfigurationServeur =
        PlacerAligne<TVXSkinPanel>(this, PanelConnexionServeur, u"pnlConfigurationServeur", alTop);
    pnlConfigurationServeur->SetMargins({kRetraitConfiguration, 4, kMarge, 0});
    pnlConfigurationServeur->SetHeight(kHauteurConfiguration);

    CadreServeur = NouveauCadreConnexion(pnlConfigurationServeur);
    CadreServeur->SetName(u"CadreServeur");
    Brancher(
        CadreServeur, [this](const String& A) { Envoyer([&] { FGestion->SetAdresseIP(A); }); },
        [this](std::uint16_t P) { Envoyer([&] { FGestion->SetPortTCP(P); }); });
    BtnDefaut->OnClick = [this](TControl*) { BtnDefautClick(); };
}

template <class F>
void TFrameParametresConnexionServeurSecondaireOV::Envoyer(F&& ASetter) {
    // The call waits for the server in a loop of its own, where the tab
    // may go.
    const std::weak_ptr<bool> vie = Vie();
    try {
        std::forward<F>(ASetter)();
    } catch (const Exception&) {
        // The setters do not write the extension's copy of the settings. If the port last read is
        // 5000 and the server refuses 6000, the copy still gives 5000 and this puts it back in the
        // field. With the frame gone, only the rethrow is left to do.
        if (!vie.expired()) Actualiser();
        throw;
    }
}

void TFrameParametresConnexionServeurSecondaireOV::Actualiser() {
    // A pass may come while the tab is still being built.
    if (!FGestion || !CadreServeur) return;
    const std::uint8_t etat = FGestion->GetEtatConnexion();
    // Both other states lock the fields: a server still searching is no more editable than a
    // connected one.
    const bool libre = etat == kEtatConnexionInactive;
    CadreServeur->Afficher(FGestion->GetAdresseIP(), FGestion->GetPortTCP(), libre);
    BtnDefaut->SetEnabled(libre);
    MontrerEtat(etat);
}

void TFrameParametresConnexionServeurSecondaireOV::BtnDefautClick() {
    const std::weak_ptr<bool> vie = Vie();
    Envoyer([this] { FGestion->InitialiserParametres(); });
    // Reached only when the call succeeded, as Envoyer has already refreshed and rethrown on a
    // failure. The token is taken again in this method because the one in Envoyer is local to it.
    if (!vie.expired()) Actualiser();
}

std::unique_ptr<TControl> TInstanciateurFrameOVParametresConnexionServeurSecondaireOV::CreerFrame(
    TComponent* AOwner) {
    // The cast also gives null for a null entity, so the exception covers both cases.
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur)
        throw Exception(
            u"TInstanciateurFrameOVParametresConnexionServeurSecondaireOV : l'entité n'est pas un "
            u"serveur administré");
    // An extension made here has never been read: the first full pass
    // could be 10 s away.
    if (!serveur->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>())
        Extension(serveur)->Actualiser();
    return std::unique_ptr<TControl>(CreerCadre<TFrameParametresConnexionServeurSecondaireOV>(
        AOwner, serveur, FConsultationPublication));
}

}  // namespace vx
