/*
 * Fills an in-memory HTTP.sys configuration with reservations and certificate bindings, then hands
 * it to the administration frame that fills the window. The constructor does all the setup in
 * order: store, frame, parameters, visible tab. MontrerFocus relies on the frame made there.
 */
#include "app/demo/VitrineAdminWindows.h"

#include "console/serveurhttp/adminwindows/FrameConfigAdminWindows.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/httpsys/ConfigurationHttpSys.h"
#include "ui/controls/saisies/EditionEntier.h"
#include "ui/window/controles/Onglets.h"

namespace vx {

namespace {

// Builds a binding from a textual address, a port and a host name. The port is written through the
// structure of the address family, in network byte order: 443 is 0x01BB, stored as the bytes 01
// then BB.
plateforme::LiaisonCertificatHttpSys Liaison(int AFamille, const char* AAdresse,
                                             std::uint16_t APort, const char* AHote) {
    plateforme::LiaisonCertificatHttpSys liaison;
    int longueur = 0;
    plateforme::TexteEnAdresseSocket(AFamille, AAdresse, liaison.Adresse, longueur);
    if (AFamille == AF_INET)
        reinterpret_cast<sockaddr_in&>(liaison.Adresse).sin_port = htons(APort);
    else
        reinterpret_cast<sockaddr_in6&>(liaison.Adresse).sin6_port = htons(APort);
    liaison.Hote = AHote;
    liaison.Empreinte.fill(0x5A);
    liaison.AppId = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}";
    return liaison;
}

}  // namespace

TVitrineAdminWindows::TVitrineAdminWindows(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Administration Windows");
    SetClientSize(kLargeur, kHauteur);
    auto magasin = std::make_shared<plateforme::MagasinConfigHttpSysMemoire>();
    magasin->AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    magasin->AjouterReservation({"https://+:443/planning/", "D:(A;;GA;;;BA)"});
    magasin->AjouterReservation({"http://planning.exemple.fr:8080/", "D:(A;;GX;;;SY)"});
    magasin->AjouterLiaison(plateforme::HttpServiceConfigSSLCertInfo,
                            Liaison(AF_INET, "0.0.0.0", 443, ""));
    // This binding shares its address and port with the previous one and differs by its kind and
    // its host name: an SNI entry is chosen by the name the client asks for.
    magasin->AjouterLiaison(plateforme::HttpServiceConfigSslSniCertInfo,
                            Liaison(AF_INET, "0.0.0.0", 443, "planning.exemple.fr"));
    FFrame = new TFrameConfigAdminWindows(this, magasin, true);
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
    TypeParamConfigAdminWindows parametres;
    parametres.Affichages = ToutesLesPagesConfigAdminWindows();
    parametres.Titre = u"Administration Windows";
    parametres.FiltreReservations = u"/planning";
    FFrame->Configurer(parametres, nullptr, nullptr);
    // The tab is chosen after Configurer has received the list of pages, and its index is asked of
    // the tab itself, so a change in the order of the pages does not select another one.
    FFrame->Onglets->SetActivePageIndex(FFrame->OngletLiaisons->PageIndex());
}

TVitrineAdminWindows::~TVitrineAdminWindows() = default;

void TVitrineAdminWindows::MontrerFocus() {
    FFrame->EdPortTcp->SetFocus();
}

}  // namespace vx
