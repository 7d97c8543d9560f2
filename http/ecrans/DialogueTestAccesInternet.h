#pragma once
// The check a feature runs before it goes to the internet: the
// configuration's tests behind a wait window; when the required protocols
// are not reached, a help box listing what to check, whose link opens the
// proxy configuration dialog searching for a better configuration, after
// which the tests run again.
//
//   if (!TesterAccesInternet(sessions, attente, kAccesInternetHttps, 0, nullptr)) return;
//
// UI thread only.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/forms/dialogues/VXMessages.h"

namespace vx {

class IAttente;
class ISessionsClientsHttp;
class TVXHTMLViewer;

VX_RESOURCESTRING(DialogueTestAccesInternet_RS_TitreConnexionInternet,
                  u"Vérification de la connexion Internet");
VX_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_AccesAInternet_S,
                  u"%s parvient à accéder à internet.");

// AProtocoles of TesterAccesInternet.
inline constexpr std::uint8_t kAccesInternetHttp = 1, kAccesInternetHttps = 2;
// AOptions: the success is said.
inline constexpr std::uint8_t kAccesInternetAvecMessageSucces = 1;

// Told when the access was confirmed.
class IAbonneAccesInternet {
public:
    virtual void SurAccesInternet() = 0;

protected:
    ~IAbonneAccesInternet() = default;
};

// True when the required protocols were reached (nothing required: True);
// AAbonne (may be nil) is then called. No message on success unless
// AOptions asks for it; an exception is shown and answers False.
bool TesterAccesInternet(ISessionsClientsHttp* ASessions, IAttente* AAttente,
                         std::uint8_t AProtocoles, std::uint8_t AOptions,
                         IAbonneAccesInternet* AAbonne);

// The help text of the failure, for the application ANom run from the
// executable AExecutable; its link's target is "ConfHtml".
String HtmlProblemeAccesInternet(const String& ANom, const String& AExecutable);

// The failure's information box: a link of its text closes it (modal
// result 1) and is noted.
class TVXInformationProblemeInternet : public TVXInformation {
public:
    TVXInformationProblemeInternet(TComponent* AOwner, TVXHTMLViewer* AViewer);
    void CliquerLien();
    bool LienClique() const { return FLienClique; }

private:
    bool FLienClique = false;
};

}  // namespace vx
