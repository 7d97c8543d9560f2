/*
 * Tells whether a certificate can serve a TLS server, by two separate tests that return quietly on
 * success and throw on failure. One checks the certificate's properties and its chain, and may add
 * missing issuers to the machine's "CA" store. The other makes a client and a server context talk
 * to each other in memory, with the URL variant supplying the server name. In that exchange
 * nothing moves until PomperEchangesTLS carries each side's output to the other.
 */
#include "transport/tls/TestCertificatServeur.h"

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/VXTickCount.h"
#include "platform/certificats/ChaineCertificats.h"
#include "platform/certificats/MagasinFichiers.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

String DateCourteLocale(std::int64_t AHeureSysteme) {
    return FormaterDateHeure(u"ddddd", VXTickCount::HeureSystemeVersDateTime(AHeureSysteme, false));
}

std::vector<PCertificat> Contextes(const RefPtr<IMagasinCertificats>& AMagasin) {
    std::vector<PCertificat> LContextes;
    for (const auto& LCertificat : AMagasin->Certificats())
        LContextes.push_back(LCertificat->Contexte(false));
    return LContextes;
}

std::vector<PCertificat> Intermediaires() {
    std::vector<PCertificat> LCertificats;
    // Order: the machine's "CA" and "MY", then the user's. "MY" is searched too, so an issuer kept
    // beside personal certificates can still complete the chain.
    for (bool LMachine : {true, false})
        for (const char16_t* LNom : {u"CA", u"MY"})
            for (auto& LContexte : Contextes(OuvrirMagasinSysteme(LNom, LMachine)))
                LCertificats.push_back(LContexte);
    return LCertificats;
}

plateforme::ResultatChaine Chaine(const PCertificat& ACertificat) {
    // Roots and intermediates are passed separately, as only the first are trust anchors. The
    // stores are read again at each call, which lets a second call see an issuer added in between.
    std::vector<PCertificat> LRacines = Contextes(OuvrirMagasinSysteme(u"ROOT", true));
    for (auto& LRacine : Contextes(OuvrirMagasinSysteme(u"ROOT", false)))
        LRacines.push_back(LRacine);
    return plateforme::ConstruireChaine(*ACertificat, LRacines, Intermediaires());
}

void VerifierTexteRecu(const RefPtr<IContexteSecuriteTLS>& AContexte, const std::string& AAttendu) {
    // Extraction empties the buffer, so each check covers the text received since the previous
    // one. The match is exact: missing or extra bytes both fail.
    const Octets LRecu = AContexte->ExtraireDonneesRecues();
    if (std::string(LRecu.begin(), LRecu.end()) != AAttendu)
        throw Exception(TestCertificatServeur_RS_EchangesImpossibles);
}

void Emettre(const RefPtr<IContexteSecuriteTLS>& AContexte, const std::string& ATexte) {
    AContexte->EmettreDonnees(Octets(ATexte.begin(), ATexte.end()));
}

}  // namespace

void TesterCertificatServeur(const RefPtr<ICertificat>& ACertificat) {
    if (!ACertificat) throw Exception(TestCertificatServeur_RS_Introuvable);
    if (!(ACertificat->UsagesEtendus() & UsageEtenduAuthentificationServeur))
        throw Exception(TestCertificatServeur_RS_PasServeur);
    if (!ACertificat->AClePrivee()) throw Exception(TestCertificatServeur_RS_PasDeClePrivee);
    const std::int64_t LMaintenant = VXTickCount::HeureSystemeMs();
    // Both limits are inclusive: a certificate is still accepted at the very instant its validity
    // ends.
    if (LMaintenant < ACertificat->DebutValidite() || LMaintenant > ACertificat->FinValidite())
        throw Exception(TestCertificatServeur_RS_HorsValidite,
                        {DateCourteLocale(ACertificat->DebutValidite()),
                         DateCourteLocale(ACertificat->FinValidite())});

    const PCertificat LContexte = ACertificat->Contexte(false);
    // LChaine.Erreur is not examined yet, because the repair below may change the result.
    plateforme::ResultatChaine LChaine = Chaine(LContexte);

    // Store repair: every issuer of the chain must be in the machine's
    // "ROOT" or "CA" store; an administrator adds the missing ones to "CA".
    RefPtr<IMagasinCertificats> LRoot = OuvrirMagasinSysteme(u"ROOT", true);
    RefPtr<IMagasinCertificats> LCa = OuvrirMagasinSysteme(u"CA", true);
    const bool LAdministrateur = EstMembreAdministrateurs();
    bool LAjoute = false;
    for (std::size_t i = 1; i < LChaine.Elements.size(); ++i) {
        RefPtr<ICertificat> LElement = CreerCertificat(LChaine.Elements[i], true);
        const TypeEmpreinteSha1 LEmpreinte = LElement->EmpreinteSha1();
        if (LRoot->ParEmpreinteSha1(LEmpreinte) || LCa->ParEmpreinteSha1(LEmpreinte)) continue;
        // Raised at the first issuer missing from the machine's stores, even if the chain was
        // complete thanks to the user's stores.
        if (!LAdministrateur) throw Exception(TestCertificatServeur_RS_IntermediaireManquant);
        LCa->Ajouter(LElement, String());
        LAjoute = true;
    }
    // Built again so that the verdict reflects the stores as they are now. Issuers already added
    // stay there even if the chain is then refused.
    if (LAjoute) LChaine = Chaine(LContexte);
    // A chain that does not lead to a trusted authority is refused: the
    // test exists to tell whether clients will accept the certificate.
    if (LChaine.Erreur != 0)
        throw Exception(FormaterErreurSystemeRes(TestCertificatServeur_RS_NeConvientPas,
                                                 LChaine.Erreur,
                                                 u"CertVerifyCertificateChainPolicy"));
}

void TesterCertificatUrl(const String& AUrl, const RefPtr<ICertificat>& ACertificat) {
    const TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(AUrl);
    if (!LUrl.Https) throw Exception(TestCertificatServeur_RS_UrlPasHttps);
    // Just the host name of the URL is used: the test opens no connection.
    TesterEchangeTLS(LUrl.NomServeur, ACertificat);
}

void TesterEchangeTLS(const String& ANomServeur, const RefPtr<ICertificat>& ACertificat) {
    RefPtr<IContexteSecuriteTLS> LServeur = CreerContexteSecuriteTLS(
        CreerIdentificationTLSServeur(ACertificat, false, DrapeauxRequeteServeurTLS));
    // No client certificate, and TLS 1.2 or 1.3 on both sides. The client checks the chain and
    // ANomServeur, so a certificate that does not suit the name surfaces as an exception while the
    // handshake is pumped.
    RefPtr<IContexteSecuriteTLS> LClient = CreerContexteSecuriteTLS(
        CreerIdentificationTLSClient(ANomServeur, false, nullptr, DrapeauxRequeteClientTLS));
    LClient->Demarrer();
    // Must come before the pumping: the server has to be in the negotiation state when the
    // client's first message reaches it.
    LServeur->Demarrer();
    PomperEchangesTLS(LClient, LServeur);

    const std::string LVersServeur = "Coucou serveur !";
    // Also proves that the client finished its handshake, since EmettreDonnees throws in any state
    // but the established one; the reply further down does the same for the server.
    Emettre(LClient, LVersServeur);
    PomperEchangesTLS(LClient, LServeur);
    VerifierTexteRecu(LServeur, LVersServeur);

    const std::string LVersClient = "Coucou client !";
    Emettre(LServeur, LVersClient);
    PomperEchangesTLS(LServeur, LClient);
    VerifierTexteRecu(LClient, LVersClient);

    LClient->Fermer();
    PomperEchangesTLS(LClient, LServeur);
    // Once the server has read the client's close as SEC_I_CONTEXT_EXPIRED it is in state 4, and
    // this call returns at once.
    LServeur->Fermer();
}

// Passes bytes both ways until a full turn finds nothing to send. A usual TLS 1.3 handshake takes
// the client's hello and the server's answer in the first turn, the client's last message in the
// second, then a silent turn that ends the loop.
void PomperEchangesTLS(const RefPtr<IContexteSecuriteTLS>& A,
                       const RefPtr<IContexteSecuriteTLS>& B) {
    for (;;) {
        bool LEchange = false;
        Octets LOctets = A->ExtraireDonneesAEmettre();
        if (!LOctets.empty()) {
            // The result is ignored because false only means that more bytes are needed; failures
            // come as exceptions and end the loop.
            B->TraiterDonneesRecues(LOctets);
            LEchange = true;
        }
        LOctets = B->ExtraireDonneesAEmettre();
        if (!LOctets.empty()) {
            A->TraiterDonneesRecues(LOctets);
            LEchange = true;
        }
        if (!LEchange) return;
    }
}

}  // namespace vx
