#pragma once
// Before a certificate is bound to the published web server: does it exist,
// serve server authentication, have its private key, lie within its
// validity, chain to a trusted authority with every intermediate in the
// machine's stores, and can a TLS session really be made with it? Each
// failure raises the sentence the screens show.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "transport/certificats/Certificat.h"
#include "transport/tls/ContexteSecuriteTLS.h"

namespace vx {

VX_RESOURCESTRING(TestCertificatServeur_RS_Introuvable, u"Le certificat est introuvable.");
VX_RESOURCESTRING(
    TestCertificatServeur_RS_PasServeur,
    u"Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur "
    u"distant.");
VX_RESOURCESTRING(TestCertificatServeur_RS_PasDeClePrivee,
                  u"Le certificat ne convient pas car il n'y a pas de clé privée associée.");
VX_RESOURCESTRING(TestCertificatServeur_RS_HorsValidite,
                  u"Le certificat n'est valide que du %0:s au %1:s.");
VX_RESOURCESTRING(TestCertificatServeur_RS_NeConvientPas,
                  u"Le certificat ne convient pas (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(
    TestCertificatServeur_RS_IntermediaireManquant,
    u"Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est "
    u"manquant. Veuillez retenter l'opération en exécutant l'application en tant qu'administrateur "
    u"Windows.");
VX_RESOURCESTRING(TestCertificatServeur_RS_UrlPasHttps, u"L'URL doit commencer par https://");
VX_RESOURCESTRING(TestCertificatServeur_RS_EchangesImpossibles,
                  u"Les échanges de données ne peuvent pas être sécurisés avec ce certificat");

// Static checks, then the chain: missing intermediates are added to the
// local machine's "CA" store when the process is administrator; a chain that
// still does not lead to a trusted authority is refused.
void TesterCertificatServeur(const RefPtr<ICertificat>& ACertificat);
// "L'URL doit commencer par https://" for another scheme; then
// TesterEchangeTLS with the URL's server name.
void TesterCertificatUrl(const String& AUrl, const RefPtr<ICertificat>& ACertificat);
// A client and a server context exchange "Coucou serveur !" and
// "Coucou client !" in memory over a session made with the certificate.
void TesterEchangeTLS(const String& ANomServeur, const RefPtr<ICertificat>& ACertificat);
// Moves bytes between the two contexts until neither has any to send.
void PomperEchangesTLS(const RefPtr<IContexteSecuriteTLS>& A,
                       const RefPtr<IContexteSecuriteTLS>& B);

}  // namespace vx
