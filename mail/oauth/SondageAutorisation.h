#pragma once
// TSondageAutorisation: the polling of the authorisation dialog, without
// the window. Each Sonder posts the poll once (nothing when one is already
// running) and says whether to go on.
//
// "Pending" (428, or a body holding "authorization_pending") goes on; with
// RalentirSurDemande a "slow_down" answer adds 5 s to the interval and goes
// on; any other answer ends the polling, kept for the caller. A network
// failure is kept as a message (the dialog shows it in place, once) and
// polling goes on. Past DureeMaxMs the polling is over without an answer.
//
// The trace of each answer never holds the values of access_token,
// refresh_token, nor of a "code=" parameter.

#include <cstdint>

#include "http/client/RequeteHttp.h"
#include "mail/oauth/RecuperateurJetonsOAuth2.h"

namespace vx {

VX_RESOURCESTRING(SondageAutorisation_RS_DelaiDepasse,
                  u"Le délai accordé pour l'authentification est dépassé : fermez cette fenêtre "
                  u"et recommencez la demande.");

class TSondageAutorisation {
public:
    enum Issue { Continuer, Reponse, Expiree };
    static constexpr std::uint32_t kRalentissementMs = 5000;

    explicit TSondageAutorisation(TypeDemandeAutorisation ADemande);

    Issue Sonder();
    // From an event handled during the poll: the running poll ends at once.
    void Interrompre();

    bool EnCours() const { return FRequete != nullptr; }
    std::uint32_t IntervalleMs() const { return FIntervalleMs; }
    const TypeReponseHttpOAuth& DerniereReponse() const { return FDerniere; }
    // The last network failure's text; empty once an answer came.
    const String& Erreur() const { return FErreur; }
    int NombreSondages() const { return FNombre; }

    // The body with the token values and the code left out.
    static String MasquerSecrets(StringView ACorps);

private:
    TypeDemandeAutorisation FDemande;
    std::uint32_t FIntervalleMs;
    std::int64_t FDebut;
    TRequeteHttp* FRequete = nullptr;
    TypeReponseHttpOAuth FDerniere;
    String FErreur;
    int FNombre = 0;
};

}  // namespace vx
