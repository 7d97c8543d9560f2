#include "console/application/ApplicationCommuneGraphique.h"

#include <limits>

#include "application/dossiers/I_DossierSpecial.h"
#include "console/application/RecensementApplicationConsole.h"
#include "foundation/assertions/GestionAssertions.h"
#include "foundation/core/Exception.h"
#include "foundation/paths/VXFile.h"
#include "foundation/text/Format.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

TApplicationCommuneGraphique::~TApplicationCommuneGraphique() = default;

void TApplicationCommuneGraphique::Initialiser() {
    // The icon font is part of the program; a program built without it
    // draws its captions with the plain fonts.
    ChargerPoliceOrnafont();
    AjouterExtension<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(0)));
    TApplicationCommuneVelmont::Initialiser();

    FGestionSkin =
        RefPtr<IGestionSkin>(Creer<TGestionSkin>(&GetGestionnaireInvocateursMultiples()));
    AjouterExtension<IGestionSkin>(FGestionSkin.get());
    AjouterExtension<IGestionCacheImages>(Creer<TGestionCacheImages>(0, false));

    FHintMgr = std::make_unique<THintManager>();
    FHintMgr->Installer();

    for (const auto& installer : RecensementApplicationConsole().InstallationsFabriques)
        if (installer) installer();

    InstallerGestionAssertions();
    FAssertionsInstallees = true;
    // Hints stay until the mouse leaves their control.
    Bulles().HintHidePause = std::numeric_limits<int>::max();

    VerifierDroitsEcriture();
}

void TApplicationCommuneGraphique::VerifierDroitsEcriture() {
    const String dossier =
        Get<IDossierSpecial>()->GetDossier(kBaseDonneesCommunes, NDS_Societe, kDossierCreer, u"");
    // Other users of the machine are given no right on the folder: its
    // settings (the remote servers, the controller's address) are this
    // user's, and granting them full control would let anyone change them.
    if (PeutEcrireDans(dossier)) return;
    if (AccepterCorrectionDroits(
            Format(ChargerChaineRessource(ApplicationCommuneGraphique_RS_DroitsEcritureDossier_S),
                   {dossier}))) {
        const auto& corriger = RecensementApplicationConsole().CorrigerDroitsDossier;
        if (corriger)
            corriger(ChargerChaineRessource(ApplicationCommuneGraphique_RS_AttributionDesDroits),
                     dossier);
    }
    if (!PeutEcrireDans(dossier))
        throw Exception(ApplicationCommuneGraphique_RS_DroitsInsuffisants);
}

bool TApplicationCommuneGraphique::PeutEcrireDans(const String& ADossier) {
    return TFile::DroitReelDEcrireDansRepertoire(ADossier);
}

bool TApplicationCommuneGraphique::AccepterCorrectionDroits(const String& AQuestion) {
    return I_MessageSimple::DemanderConfirmation(AQuestion, u"") == 6;
}

void TApplicationCommuneGraphique::Terminer() {
    FGestionSkin = nullptr;
    SupprimerExtension(IGestionCacheImages::IID);
    SupprimerExtension(IGestionSkin::IID);
    FHintMgr.reset();
    TApplicationCommuneVelmont::Terminer();
    SupprimerExtension(IPileGestionMessageSimple::IID);
    if (FAssertionsInstallees) {
        RetirerGestionAssertions();
        FAssertionsInstallees = false;
    }
}

}  // namespace vx
