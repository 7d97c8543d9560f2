/*
 * Drives an administration window from one request: Configurer loads the lists, carries out the
 * requested steps in a fixed order and leaves behind what the view should show or preselect. User
 * actions take row indexes into the loaded lists, act on the store through FAdmin or on services
 * through TServiceControlManager, then reload, so an index is good only until the next Actualiser.
 * Problems met while configuring become a single deferred message, since the window may not be up
 * yet, while later actions open their boxes at once. The service account is shared by the whole
 * process and feeds new reservations, the settings folder and installed services alike.
 */
#include "console/serveurhttp/adminwindows/GestionConfigAdminWindows.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/securite/EditeurSddl.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/I_Attente.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/Utf8.h"
#include "platform/securite/DroitsPosix.h"
#include "platform/securite/NomsComptes.h"
#include "platform/securite/Sddl.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "transport/certificats/DialoguesCertificats.h"
#include "transport/tls/TestCertificatServeur.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/serveurs/InstanciateursCommunsApplicationsServeurHttpOV.h"

namespace vx {

namespace pf = plateforme;

namespace {

// Shared by all instances and read at each use. Changing it affects only what is made afterwards:
// reservations, folder rights and services already created keep the earlier account, so set it
// before Configurer.
String gCompteService = String(kCompteServiceServeurHttpOVParDefaut);

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

constexpr std::uint8_t kGenreErreur = 0;
constexpr std::uint8_t kGenreInformation = 3;
// The answer of DemanderConfirmation that lets an action go on; any other result, including a
// closed box, counts as a refusal.
constexpr int kOui = 6;

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. AAvant must not be empty: an empty text is found at every position and the
// loop would not end.
String RemplacerTout(String ATexte, StringView AAvant, StringView AApres) {
    for (std::size_t i = ATexte.find(AAvant); i != String::npos;
         i = ATexte.find(AAvant, i + AApres.size()))
        ATexte.replace(i, AAvant.size(), AApres);
    return ATexte;
}

// Looks the account up on each call rather than keeping the SID, so a new account name is taken
// into account at once. An unknown account raises instead of yielding an SDDL text without a
// trustee, which stops the reservation or folder step that asked for it.
String SidCompteService() {
    const auto sid = pf::SidDeCompte(pf::Utf16VersUtf8(gCompteService));
    if (!sid) throw Exception(FrameConfigAdminWindows_RS_CompteServiceInconnu_S, {gCompteService});
    return pf::SidEnSddl(*sid);
}

// In the Windows service states, 1 is stopped and 7 is paused; a paused service is treated as one
// that can be started or deleted.
bool EstArrete(std::uint32_t AEtat) {
    return AEtat == 1 || AEtat == 7;
}

// Whether a service in that state can be taken to the requested one.
bool Qualifie(std::uint32_t AEtatDemande, std::uint32_t AEtat) {
    // Starting and deleting share one test, stopping needs exactly state 4. The transitional
    // states 2, 3, 5 and 6 therefore qualify for nothing, and a service that is still changing is
    // left out of every action.
    return AEtatDemande == 4 ? EstArrete(AEtat) : AEtatDemande == 1 ? AEtat == 4 : EstArrete(AEtat);
}

}  // namespace

String CompteServiceConfigAdminWindows() {
    return gCompteService;
}
void DefinirCompteServiceConfigAdminWindows(StringView ACompte) {
    gCompteService = String(ACompte);
}

// The editor offers only the two rights listed in EditerDroitsReservation, and generic all is a
// separate bit that would match neither. "D:(A;;GA;;;S-1-5-20)" becomes "D:(A;;GXGW;;;S-1-5-20)",
// so both boxes can show as granted.
String SddlVersEditeur(const String& ASddl) {
    return RemplacerTout(ASddl, u"GA", u"GXGW");
}

// Only the adjacent spelling "GXGW" is folded back; a lone GX or GW stays as it is.
// "D:AR(A;;GXGW;;;S-1-5-20)" gives "D:(A;;GA;;;S-1-5-20)", and "D:ARAI(" would keep its AI.
String SddlDepuisEditeur(const String& ASddl) {
    String texte = RemplacerTout(ASddl, u"GXGW", u"GA");
    if (const std::size_t i = texte.find(u"D:AR"); i != String::npos) texte.replace(i, 4, u"D:");
    return texte;
}

TGestionConfigAdminWindows::TGestionConfigAdminWindows(
    std::shared_ptr<pf::MagasinConfigHttpSys> AMagasin, bool AAdministrateur)
    : FMagasin(std::move(AMagasin)), FAdministrateur(AAdministrateur) {
    // Built from the member, not from AMagasin, which has been moved from by now. It must exist
    // before the protocol test below, and it stays valid for the object's whole life, so the other
    // methods use it unchecked.
    FAdmin = std::make_unique<TAdminConfigHttp>(FMagasin);
    if (!FAdmin->IpV4Actif() && !FAdmin->IpV6Actif())
        throw Exception(FrameConfigAdminWindows_RS_AucunProtocoleIp);
    // The default host check, replaceable through DefinirTestHote. It has no result: a check
    // reports a refusal by throwing, and CreerLiaisons relies on that.
    FTestHote = [](const String& AHote, const RefPtr<ICertificat>& ACertificat) {
        TesterEchangeTLS(AHote, ACertificat);
    };
}

// The earliest message wins until it is shown, so within one Configurer the order of the steps
// decides which notice the user reads. The text and kind are stored before FPosteur runs, so a
// poster that shows the message immediately finds it complete.
void TGestionConfigAdminWindows::AfficherMessageDiffere(const String& ATexte, std::uint8_t AGenre) {
    if (FMessageEnAttente) return;
    FMessageEnAttente = true;
    FMessage = ATexte;
    FGenreMessage = AGenre;
    if (FPosteur) FPosteur();
}

void TGestionConfigAdminWindows::AfficherMessageEnAttente() {
    if (!FMessageEnAttente) return;
    // The text is taken out and the flag lowered before the box opens. A message posted while the
    // box is up is then kept as the next pending one instead of being dropped or overwriting the
    // text on display.
    const String message = std::exchange(FMessage, String());
    FMessageEnAttente = false;
    I_MessageSimple::AfficherMessage(true, message, u"", FGenreMessage,
                                     TypeBoutonsMessageSimple{bmsOK}, nullptr, true, true, 0, 0);
}

// Grants GX alone, the listen right of kDroitEcouter, without the GW that would let the account
// delegate the prefix. For SID S-1-5-20 the text is "D:(A;;GX;;;S-1-5-20)". Raises when the
// service account is unknown.
String TGestionConfigAdminWindows::SddlNouvelleReservation() const {
    return u"D:(A;;GX;;;" + SidCompteService() + u")";
}

// The steps run in sequence and the first Exception ends them: what was done before stays done,
// what follows is skipped, and the error becomes the pending message. The page checks after the
// try block still run, so a failed request can open the window. A False result means that no page
// remains to show, not that the request failed.
bool TGestionConfigAdminWindows::Configurer(const TypeParamConfigAdminWindows& AParametres,
                                            RefPtr<ISessionsClientsHttp> ASessions,
                                            IAttente* AAttente) {
    FParametres = AParametres;
    FSessions = std::move(ASessions);
    FAttente = AAttente;
    try {
        // Must come first: ConfigurerReservation looks for the prefix in FReservations, which this
        // call fills from the new FParametres.
        Actualiser();
        ConfigurerDossier();
        if (FParametres.ChangerConfigHttpSysteme && FSessions)
            FSessions->CopierConfigVelmontVersConfigSysteme();
        ConfigurerReservation();
        if (FAdministrateur && FAdmin->SupporteSni()) {
            String hote = FParametres.HotePourLiaisonSni;
            while (!hote.empty() && hote.back() <= u' ') hote.pop_back();
            while (!hote.empty() && hote.front() <= u' ') hote.erase(0, 1);
            std::transform(hote.begin(), hote.end(), hote.begin(),
                           [](Char c) { return (c >= u'A' && c <= u'Z') ? Char(c + 32) : c; });
            FHoteSniPropose = hote;
        }
        // GASW_Aucune has to be filtered here, since ExecuterActionService would treat it as an
        // action that did not succeed and show the retry message.
        if (FAdministrateur && FParametres.ServiceWindows.Action != GASW_Aucune)
            ExecuterActionService(FParametres.ServiceWindows, FParametres.ModeSilencieux,
                                  FParametres.SansMessageReussite);
    } catch (const Exception& e) {
        AfficherMessageDiffere(e.Message(), kGenreErreur);
    }
    // Without the HTTP service, or without access to it, the page has nothing to offer and is
    // withdrawn after its notice. If it was the only page requested, the set becomes empty and
    // Configurer returns False.
    if (FParametres.Affichages.Contient(cawServeurHttp) &&
        (FAdmin->SansSupportHttpApi() || FAdmin->AccesRefuse())) {
        AfficherMessageDiffere(FAdmin->SansSupportHttpApi()
                                   ? R(FrameConfigAdminWindows_RS_PasDeHttpApi)
                                   : R(FrameConfigAdminWindows_RS_AdministrateurReservations),
                               kGenreInformation);
        FParametres.Affichages.Exclure(cawServeurHttp);
    }
    // Tested after the withdrawal above, so the read-only notice is not posted when no page is
    // left to consult.
    if (!FAdministrateur && !FParametres.Affichages.EstVide())
        AfficherMessageDiffere(R(FrameConfigAdminWindows_RS_LectureSeule), kGenreInformation);
    return !FParametres.Affichages.EstVide();
}

// Creates the folder with its parents, then hands it to the service account. Does nothing for a
// user who is not an administrator or a request without a folder; a failure to set the rights
// raises and so ends Configurer's sequence.
void TGestionConfigAdminWindows::ConfigurerDossier() {
    if (!FAdministrateur || FParametres.DossierConfig.empty()) return;
    const String& dossier = FParametres.DossierConfig;
    const std::string chemin = pf::Utf16VersUtf8(dossier);
    // Walks the path one separator at a time, starting at 1 so that a leading slash does not give
    // an empty name. "/var/lib/ov" creates "/var", then "/var/lib", and at npos the whole path,
    // after which the loop ends.
    for (std::size_t i = chemin.find('/', 1);; i = chemin.find('/', i + 1)) {
        pf::CreerDossier(chemin.substr(0, i));
        if (i == std::string::npos) break;
    }
    // The folder is the service account's alone (root passes every check).
    const String sid = SidCompteService();
    pf::DescripteurSecurite descripteur;
    // The account is both owner (O:) and sole entry of the list (GA). The descriptor is applied
    // only if the text was converted, and the code keeps whichever of the two steps failed, so one
    // test covers both. The message prints it as eight hexadecimal digits: code 5 reads
    // 0x00000005.
    std::uint32_t code =
        pf::SddlVersDescripteur(u"O:" + sid + u"D:(A;;GA;;;" + sid + u")", descripteur);
    if (code == pf::ERROR_SUCCESS) code = pf::AppliquerDescripteur(chemin, descripteur);
    if (code != pf::ERROR_SUCCESS)
        throw Exception(FrameConfigAdminWindows_RS_EchecDroitsDossier,
                        {dossier, code, TexteErreurSysteme(code)});
    AfficherMessageDiffere(Format(R(FrameConfigAdminWindows_RS_DroitsDossierModifies), {dossier}),
                           kGenreInformation);
}

void TGestionConfigAdminWindows::SelectionnerReservation(const String& APrefixe) {
    FReservationASelectionner = -1;
    for (std::size_t i = 0; i < FReservations.size(); ++i) {
        if (FReservations[i].PrefixeUrl == APrefixe ||
            (FReservations[i].PrefixeUrl == APrefixe + u"/")) {
            FReservationASelectionner = static_cast<int>(i);
            // Only an HTTPS prefix needs a certificate binding, so only its port is proposed. A
            // plain HTTP row or a failed search keeps the port proposed earlier.
            if (FReservations[i].PrefixeUrlDecompose.Https)
                FPortPropose = IntToStr(FReservations[i].PrefixeUrlDecompose.PortTcp);
            return;
        }
    }
}

// Reserves the requested prefix unless the loaded list already has it. When the HTTP page is not
// requested that list is empty, so an existing reservation is not found here and the creation
// itself has to report it.
void TGestionConfigAdminWindows::ConfigurerReservation() {
    const String& prefixe = FParametres.UrlAReserver;
    if (prefixe.empty()) return;
    if (FAdmin->SansSupportHttpApi()) throw Exception(FrameConfigAdminWindows_RS_PasDeHttpApi);
    if (FAdmin->AccesRefuse()) throw Exception(FrameConfigAdminWindows_RS_AdministrateurRequis);
    SelectionnerReservation(prefixe);
    // An existing reservation is no error, even for a user without administrator rights: the row
    // is just selected, and such a user gets Configurer's read-only notice instead of this one.
    if (FReservationASelectionner >= 0) {
        if (FAdministrateur)
            AfficherMessageDiffere(Format(R(AdminConfigHttp_RS_PrefixeDejaReserve), {prefixe}),
                                   kGenreInformation);
        return;
    }
    if (!FAdministrateur) throw Exception(FrameConfigAdminWindows_RS_LectureSeule);
    try {
        FAdmin->CreerReservation(TypeReservationUrl::Create(prefixe, SddlNouvelleReservation()));
    } catch (...) {
        // On failure the HTTP page is added even if it was not requested, so that the user can see
        // the reservations in the way. The lists were left empty for lack of that page and have to
        // be loaded now. The exception goes on to Configurer, which posts its text.
        if (!FParametres.Affichages.Contient(cawServeurHttp)) {
            FParametres.Affichages.Inclure(cawServeurHttp);
            Actualiser();
        }
        throw;
    }
    // The new reservation is not in the list until it is reloaded, and sorting may shift the other
    // rows, so the selection must follow.
    Actualiser();
    SelectionnerReservation(prefixe);
    AfficherMessageDiffere(Format(R(FrameConfigAdminWindows_RS_PrefixeReserve_S), {prefixe}),
                           kGenreInformation);
}

// Reloads everything the requested pages show and empties the rest. After an empty load each row
// index is out of range, which the operations on rows treat as nothing to do. All references and
// indexes into the lists are void after this call.
void TGestionConfigAdminWindows::Actualiser() {
    if (FParametres.Affichages.Contient(cawServeurHttp)) {
        FReservations = FAdmin->ListerReservationsUrl();
        // Sort before building the rights texts, so that FDroits follows the order of
        // FReservations.
        TAdminConfigHttp::TrierListeReservationsUrl(FReservations);
        FDroits = TAdminConfigHttp::DroitsEnClair(
            FReservations, OptionsCommunProduits().serveurhttp.SddlListeReservationsUrl);
        FLiaisons = FAdmin->ListerLiaisonsCertificats();
    } else {
        FReservations.clear();
        FDroits.clear();
        FLiaisons.clear();
    }
    ActualiserServices();
}

// Kept apart from Actualiser so that a service action can refresh its own list without reading the
// reservations and bindings again.
void TGestionConfigAdminWindows::ActualiserServices() {
    FServices = FParametres.Affichages.Contient(cawServices)
                    ? TServiceControlManager::ListerServicesVelmont(u"", u"")
                    : std::vector<TypeInfosServiceNT>();
}

bool TGestionConfigAdminWindows::ReservationFiltree(std::size_t AIndex) const {
    const String& filtre = FParametres.FiltreReservations;
    if (filtre.empty() || AIndex >= FReservations.size()) return false;
    // A plain text prefix, not a path segment: the filter "ov" accepts a ParamUrl of "ov/x" and
    // also "ovale".
    return FReservations[AIndex].PrefixeUrlDecompose.ParamUrl.starts_with(filtre);
}

String TGestionConfigAdminWindows::TexteGlisserReservation(std::size_t AIndex) const {
    return AIndex < FReservations.size() ? FReservations[AIndex].PrefixeUrl : String();
}

String TGestionConfigAdminWindows::TexteGlisserLiaison(std::size_t AIndex) const {
    if (AIndex >= FLiaisons.size()) return {};
    const TypeLiaisonCertificat& liaison = FLiaisons[AIndex];
    return liaison.StrHote + u":" + liaison.StrPortTcp + u" \u2194 " + liaison.ObjetCertificat;
}

// The SDDL is built inside the try block, so an unknown service account is shown to the user like
// a refused reservation. The list is reloaded before the box opens in both outcomes, and the
// selection moves only on success.
bool TGestionConfigAdminWindows::CreerReservationSaisie(const String& APrefixe) {
    try {
        FAdmin->CreerReservation(TypeReservationUrl::Create(APrefixe, SddlNouvelleReservation()));
    } catch (const Exception& e) {
        Actualiser();
        I_MessageSimple::AfficherInformation(e.Message(), u"");
        return false;
    }
    Actualiser();
    SelectionnerReservation(APrefixe);
    I_MessageSimple::AfficherErreur(
        Format(R(FrameConfigAdminWindows_RS_PrefixeReserve_S), {APrefixe}));
    return true;
}

bool TGestionConfigAdminWindows::EditerDroitsReservation(std::size_t AIndex, void* AFenetreParent) {
    if (!FAdministrateur || AIndex >= FReservations.size()) return false;
    // A copy, since the list it comes from is replaced by any Actualiser, including one that might
    // run while the editor is open.
    const TypeReservationUrl reservation = FReservations[AIndex];
    // The two bits are the GX and GW of the SDDL text. Generic all has no row of its own, which is
    // why the text passes through SddlVersEditeur first and SddlDepuisEditeur afterwards.
    const TypeDroitsEditablesSddl droits = {
        {nullptr, kDroitEcouter, R(FrameConfigAdminWindows_RS_Ecouter), SI_ACCESS_GENERAL},
        {nullptr, kDroitDeleguer, R(FrameConfigAdminWindows_RS_Deleguer), SI_ACCESS_GENERAL},
    };
    bool change = false;
    try {
        String sddl = SddlVersEditeur(reservation.Sddl);
        if (TEditeurSddl::EditerSddl(AFenetreParent, reservation.PrefixeUrl, sddl, droits)) {
            const String nouveau = SddlDepuisEditeur(sddl);
            // The rights are changed by removing the reservation and creating it again under the
            // same prefix with the new text. A cancelled editor skips both steps and leaves change
            // False.
            FAdmin->SupprimerReservation(reservation);
            FAdmin->CreerReservation(TypeReservationUrl::Create(reservation.PrefixeUrl, nouveau));
            change = true;
        }
    } catch (const Exception& e) {
        // Reloaded on failure too, because the store may have changed before the exception.
        Actualiser();
        I_MessageSimple::AfficherInformation(e.Message(), u"");
        return false;
    }
    Actualiser();
    return change;
}

void TGestionConfigAdminWindows::SupprimerReservation(std::size_t AIndex) {
    if (!FAdministrateur || AIndex >= FReservations.size()) return;
    // Must be a copy: the success message reads the prefix after Actualiser has replaced the list,
    // when a reference would dangle.
    const TypeReservationUrl reservation = FReservations[AIndex];
    if (I_MessageSimple::DemanderConfirmation(
            Format(R(FrameConfigAdminWindows_RS_ConfirmerSuppressionReservation_S),
                   {reservation.PrefixeUrl}),
            u"") != kOui)
        return;
    try {
        FAdmin->SupprimerReservation(reservation);
        Actualiser();
        I_MessageSimple::AfficherErreur(
            Format(R(FrameConfigAdminWindows_RS_ReservationSupprimee_S), {reservation.PrefixeUrl}));
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

// Makes up to three bindings with one certificate: by host name, for all IPv4 addresses and for
// all IPv6 addresses. The input and the certificate are checked before the first one is written,
// and any Exception ends up in a box rather than reaching the caller.
void TGestionConfigAdminWindows::CreerLiaisons(const String& APortTcp, bool AParHote,
                                               const String& AHote, bool AIpV4, bool AIpV6,
                                               const TChoixCertificat& AChoisir) {
    int creees = 0;
    try {
        const std::int32_t port = StrToInt(APortTcp);
        String hote = AHote;
        while (!hote.empty() && hote.back() <= u' ') hote.pop_back();
        while (!hote.empty() && hote.front() <= u' ') hote.erase(0, 1);
        // Checked before the certificate is asked for, so the user does not go through the choice
        // for a request that cannot succeed.
        if (AParHote && hote.empty()) throw Exception(FrameConfigAdminWindows_RS_HoteRequis);
        const RefPtr<ICertificat> certificat = AChoisir ? AChoisir() : nullptr;
        // No certificate, whether the user cancelled or AChoisir is empty, ends the operation
        // without a message or a reload.
        if (!certificat) return;
        TesterCertificatServeur(certificat);
        // Holds what the bindings have in common. The helper below copies it each time, so the
        // host set on the first binding does not leak into the address bindings.
        TypeLiaisonCertificat modele;
        modele.Sha1Certificat = certificat->EmpreinteSha1();
        modele.NomMagasin = u"MY";
        modele.AppId = kAppIdLiaisons;
        modele.ObjetCertificat = THlpCertificat::ObjetDeCertificat(certificat);
        // Builds a binding for one address family. The family decides which socket structure the
        // port is written through, and the port is stored in network byte order: 443 is 0x01BB, so
        // the bytes are 01 then BB.
        auto adresse = [&](int AFamille, const char* ATexte) {
            TypeLiaisonCertificat liaison = modele;
            int longueur = 0;
            pf::TexteEnAdresseSocket(AFamille, ATexte, liaison.MasqueReseau, longueur);
            if (AFamille == AF_INET)
                reinterpret_cast<sockaddr_in&>(liaison.MasqueReseau).sin_port =
                    GrandBoutiste::OrdreReseau16(static_cast<std::uint16_t>(port));
            else
                reinterpret_cast<sockaddr_in6&>(liaison.MasqueReseau).sin6_port =
                    GrandBoutiste::OrdreReseau16(static_cast<std::uint16_t>(port));
            return liaison;
        };
        try {
            if (AParHote) {
                // Any failure of the check, of whatever type, is turned into one message that
                // names the host. The check receives the trimmed host as typed; lowering comes
                // after it.
                try {
                    FTestHote(hote, certificat);
                } catch (...) {
                    throw Exception(FrameConfigAdminWindows_RS_CertificatHoteInvalide_S, {hote});
                }
                // A binding by name still needs an address field to carry the port, so it takes
                // the IPv4 wildcard; the Hote set below is what tells it from the plain IPv4
                // binding.
                TypeLiaisonCertificat liaison = adresse(AF_INET, "0.0.0.0");
                std::transform(hote.begin(), hote.end(), hote.begin(),
                               [](Char c) { return (c >= u'A' && c <= u'Z') ? Char(c + 32) : c; });
                liaison.Hote = hote;
                FAdmin->CreerLiaisonCertificat(liaison);
                ++creees;
            }
            if (AIpV4) {
                FAdmin->CreerLiaisonCertificat(adresse(AF_INET, "0.0.0.0"));
                ++creees;
            }
            if (AIpV6) {
                FAdmin->CreerLiaisonCertificat(adresse(AF_INET6, "::"));
                ++creees;
            }
        } catch (...) {
            // A later binding can fail after an earlier one was written: if the host binding
            // succeeds and the IPv4 one throws, the reload makes the host binding visible before
            // the outer handler shows the error.
            Actualiser();
            throw;
        }
        Actualiser();
        I_MessageSimple::AfficherErreur(creees == 1 ? R(FrameConfigAdminWindows_RS_LiaisonCreee)
                                                    : R(FrameConfigAdminWindows_RS_LiaisonsCreees));
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

void TGestionConfigAdminWindows::SupprimerLiaison(std::size_t AIndex) {
    if (!FAdministrateur || AIndex >= FLiaisons.size()) return;
    // Copied for the same reason as in SupprimerReservation: the certificate's subject is still
    // needed once the list has been reloaded.
    const TypeLiaisonCertificat liaison = FLiaisons[AIndex];
    if (I_MessageSimple::DemanderConfirmation(
            Format(R(FrameConfigAdminWindows_RS_ConfirmerSuppressionLiaison_S),
                   {liaison.ObjetCertificat}),
            u"") != kOui)
        return;
    try {
        FAdmin->SupprimerLiaisonCertificat(liaison);
        Actualiser();
        I_MessageSimple::AfficherErreur(
            Format(R(FrameConfigAdminWindows_RS_LiaisonSupprimee_S), {liaison.ObjetCertificat}));
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

// Only reads, so it is open to users without administrator rights. It does not reload the lists,
// which is what lets it work on a reference to the row.
void TGestionConfigAdminWindows::AfficherCertificatLiaison(std::size_t AIndex,
                                                           void* AFenetreParent) {
    if (AIndex >= FLiaisons.size()) return;
    const TypeLiaisonCertificat& liaison = FLiaisons[AIndex];
    // A binding recorded without a store name is looked up in "MY", the store that CreerLiaisons
    // writes; the same name then appears in the not-found message.
    const String magasin = liaison.NomMagasin.empty() ? String(u"MY") : liaison.NomMagasin;
    try {
        const RefPtr<ICertificat> certificat =
            OuvrirMagasinSysteme(magasin, true)->ParEmpreinteSha1(liaison.Sha1Certificat);
        if (!certificat) {
            I_MessageSimple::AfficherInformation(
                Format(R(FrameConfigAdminWindows_RS_CertificatAbsentMagasin),
                       {liaison.EmpreinteEnTexte(), magasin}),
                u"");
            return;
        }
        AfficherCertificat(AFenetreParent, certificat);
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
}

void TGestionConfigAdminWindows::ImporterCertificats(void* AFenetreParent) {
    if (!FAdministrateur) return;
    try {
        ImporterCertificatParAssistant(AFenetreParent,
                                       R(FrameConfigAdminWindows_RS_ImportCertificats),
                                       OuvrirMagasinSysteme(u"MY", true), true);
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), u"");
    }
    // Reached after a failure as well, since the exception is handled above; the lists then
    // reflect whatever the wizard did.
    Actualiser();
}

// Counts the services that can take the action, not the rows selected. With states 4, 4 and 1
// selected, stopping gives two, hence an active plural label, and starting gives one, hence an
// active singular label. With none, the singular label is returned inactive.
TypeEtatActionService TGestionConfigAdminWindows::EtatActionService(
    std::uint32_t AEtatDemande, const std::vector<std::size_t>& ASelection) const {
    int qualifies = 0;
    for (const std::size_t i : ASelection)
        if (i < FServices.size() && Qualifie(AEtatDemande, FServices[i].Etat)) ++qualifies;
    const bool pluriel = qualifies > 1;
    TypeEtatActionService etat;
    etat.Actif = qualifies > 0;
    etat.Libelle = R(AEtatDemande == 4   ? (pluriel ? FrameConfigAdminWindows_RS_LancerLesServices
                                                    : FrameConfigAdminWindows_RS_LancerLeService)
                     : AEtatDemande == 1 ? (pluriel ? FrameConfigAdminWindows_RS_ArreterLesServices
                                                    : FrameConfigAdminWindows_RS_ArreterLeService)
                     : pluriel           ? FrameConfigAdminWindows_RS_SupprimerLesServices
                                         : FrameConfigAdminWindows_RS_SupprimerLeService);
    return etat;
}

// Stale indexes are dropped first and the remaining services counted: none leaves the texts empty,
// one shows its details, several show only their number. The executable can be edited only by an
// administrator with exactly one service.
TypeProprietesServices TGestionConfigAdminWindows::ProprietesServices(
    const std::vector<std::size_t>& ASelection) const {
    TypeProprietesServices proprietes;
    // Pointers into FServices are enough here, because nothing in this const method reloads the
    // list.
    std::vector<const TypeInfosServiceNT*> services;
    for (const std::size_t i : ASelection)
        if (i < FServices.size()) services.push_back(&FServices[i]);
    if (services.size() == 1) {
        proprietes.Executable = services[0]->Executable;
        proprietes.Description = services[0]->Description;
        proprietes.ExecutableActif = FAdministrateur;
    } else if (services.size() > 1) {
        proprietes.Executable = Format(R(FrameConfigAdminWindows_RS_ServicesSelectionnes_D),
                                       {static_cast<int>(services.size())});
    }
    return proprietes;
}

void TGestionConfigAdminWindows::ExecuterActionServices(
    std::uint32_t AEtatDemande, const std::vector<std::size_t>& ASelection) {
    if (!FAdministrateur) return;
    // Copies, because ChangerEtatService reloads FServices after each change while this loop is
    // still running. The test is the one EtatActionService uses, so what is changed matches what
    // the label announced, as long as the list has not been reloaded in between.
    std::vector<TypeInfosServiceNT> services;
    for (const std::size_t i : ASelection)
        if (i < FServices.size() && Qualifie(AEtatDemande, FServices[i].Etat))
            services.push_back(FServices[i]);
    if (services.empty()) return;
    String question;
    if (services.size() == 1)
        question = Format(R(AEtatDemande == 4   ? FrameConfigAdminWindows_RS_DemarrerService_S
                            : AEtatDemande == 1 ? FrameConfigAdminWindows_RS_ArreterService_S
                                                : FrameConfigAdminWindows_RS_SupprimerService_S),
                          {services[0].Titre});
    else
        question = R(AEtatDemande == 4   ? FrameConfigAdminWindows_RS_DemarrerServices
                     : AEtatDemande == 1 ? FrameConfigAdminWindows_RS_ArreterServices
                                         : FrameConfigAdminWindows_RS_SupprimerServices);
    if (I_MessageSimple::DemanderConfirmation(question, u"") != kOui) return;
    // Stops at the first failure, which ChangerEtatService has already shown. The services changed
    // before it stay changed and the following ones are not touched.
    for (const TypeInfosServiceNT& service : services)
        if (!ChangerEtatService(service, AEtatDemande)) break;
}

// Asks for the change, waits through Attente, and explains a failure in a box. Uses only Ident and
// Titre of AService, which lets ExecuterActionService pass a record with just those two filled in.
// An Exception counts as a failure and its text is added to the general message.
bool TGestionConfigAdminWindows::ChangerEtatService(const TypeInfosServiceNT& AService,
                                                    std::uint32_t AEtatDemande) {
    String message;
    bool reussi = false;
    try {
        std::uint32_t etatObtenu = 0, codeSortie = 0;
        reussi = TServiceControlManager::ChangerEtatServiceNT(AService.Ident, AEtatDemande,
                                                              Attente(), etatObtenu, codeSortie);
        if (!reussi) {
            const ChaineRessource* texte = &FrameConfigAdminWindows_RS_OperationImpossible_S;
            // The four transitional states mean the service has not settled yet, so the user is
            // told it is slow rather than that it failed. This goes before the exit codes: a start
            // that is still in state 2 is reported as slow whatever codeSortie holds. The exit
            // codes explain only a refused start.
            if (etatObtenu == 2 || etatObtenu == 3 || etatObtenu == 5 || etatObtenu == 6)
                texte = &FrameConfigAdminWindows_RS_OperationTarde_S;
            else if (AEtatDemande == 4 && codeSortie == RA_MiseAJour)
                texte = &FrameConfigAdminWindows_RS_MiseAJour_S;
            else if (AEtatDemande == 4 && codeSortie == RA_TropInstancesLancees)
                texte = &FrameConfigAdminWindows_RS_TropInstances;
            else if (AEtatDemande == 4 && codeSortie == RA_ServeurMemeContexteExecution)
                texte = &FrameConfigAdminWindows_RS_MemeLigneCommande;
            message = Format(R(*texte), {AService.Titre});
        }
    } catch (const Exception& e) {
        message = Format(R(FrameConfigAdminWindows_RS_OperationImpossible_S), {AService.Titre}) +
                  u"\r\n" + e.Message();
    }
    // Before the box, so that the list behind it already shows the state the service really
    // reached.
    Actualiser();
    if (!reussi) I_MessageSimple::AfficherErreur(message);
    return reussi;
}

// Carries out the request's service action and returns whether it succeeded. An exception while
// installing or uninstalling is not handled here: coming from Configurer, it becomes the pending
// message. Action must not be GASW_Aucune, since the default case leaves the result False.
bool TGestionConfigAdminWindows::ExecuterActionService(
    const TypeParamGestionServiceWindows& AService, bool ASilencieux, bool ASansMessageReussite) {
    bool reussi = false;
    String texteReussite;
    const String& nom = AService.NomApplication;
    TypeInfosServiceNT infos;
    infos.Ident = AService.Identifiant;
    infos.Titre = AService.Titre.empty() ? AService.Identifiant : AService.Titre;
    // Each change reports its own failure when the window shows; a silent
    // request says only that it must be tried again.
    auto changer = [&](std::uint32_t AEtat) {
        if (!ASilencieux) return ChangerEtatService(infos, AEtat);
        std::uint32_t etat = 0, code = 0;
        try {
            return TServiceControlManager::ChangerEtatServiceNT(infos.Ident, AEtat, Attente(), etat,
                                                                code);
        } catch (const Exception&) {
            return false;
        }
    };
    switch (AService.Action) {
        case GASW_Creation:
        case GASW_CreationDemarrage:
            // The service runs under the same account that receives the reservations and the
            // settings folder; another account would lack the rights granted to them.
            reussi = TServiceControlManager::InstallerServiceNT(
                AService.Identifiant, AService.Titre, AService.Description, AService.Executable,
                AService.LigneDeCommande, gCompteService, u"", AService.Dependances, false, false);
            // A service that is installed but does not start makes the whole action fail. The
            // success text set next is then not shown, because it is read only when reussi is
            // True.
            if (reussi && AService.Action == GASW_CreationDemarrage) reussi = changer(4);
            texteReussite = Format(R(FrameConfigAdminWindows_RS_ServiceInstalle_S), {nom});
            break;
        case GASW_Suppression:
            reussi = TServiceControlManager::DesinstallerServiceNT(AService.Identifiant);
            texteReussite = Format(R(FrameConfigAdminWindows_RS_ServiceDesinstalle_S), {nom});
            break;
        case GASW_SuppressionServicesWindowsVelmont:
            // Counts as done once the call returns; a success box follows only if the call left a
            // text in texteReussite.
            TServiceControlManager::DesinstallerServicesVelmont(AService.CritereTitre,
                                                                texteReussite);
            reussi = true;
            break;
        case GASW_Demarrage:
            reussi = changer(4);
            break;
        case GASW_Arret:
            reussi = changer(1);
            break;
        default:
            break;
    }
    // The silent path of changer does not reload anything, and neither do installing and
    // uninstalling, so the list is refreshed here for all actions.
    ActualiserServices();
    if (ASilencieux) {
        if (!reussi)
            I_MessageSimple::AfficherErreur(R(FrameConfigAdminWindows_RS_RenouvelerPlusTard));
        return reussi;
    }
    if (!reussi)
        I_MessageSimple::AfficherErreur(R(FrameConfigAdminWindows_RS_RenouvelerPlusTard));
    else if (!ASansMessageReussite && !texteReussite.empty())
        I_MessageSimple::AfficherErreur(texteReussite);
    return reussi;
}

// Returns a borrowed pointer. FAttente belongs to the caller of Configurer and must outlive the
// service changes made here; the fallback is owned by FAttenteSecours. The fallback is chosen on
// first need and then kept, so a waiter registered with the process later is not picked up.
IAttente* TGestionConfigAdminWindows::Attente() {
    if (FAttente) return FAttente;
    if (!FAttenteSecours &&
        !TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(FAttenteSecours))
        FAttenteSecours = nullptr;
    if (!FAttenteSecours) FAttenteSecours = RefPtr<IAttente>(Creer<TAttenteBloquante>());
    return FAttenteSecours.get();
}

// Warns only where a binding matters: an administrator, a requested prefix that is actually
// reserved, and HTTPS. In the other cases the window closes without a question.
bool TGestionConfigAdminWindows::ConfirmerFermeture() {
    if (!FAdministrateur || FParametres.UrlAReserver.empty()) return true;
    TypeReservationUrl reservation;
    reservation.PrefixeUrl = FParametres.UrlAReserver;
    if (!FAdmin->ChercherReservationParPrefixe(reservation) ||
        !reservation.PrefixeUrlDecompose.Https)
        return true;
    try {
        // Reports a missing or unsuitable binding by throwing, and the exception's text becomes
        // the first line of the question. If the user stays, the port is proposed and the bindings
        // tab requested: for a prefix on port 8443, FPortPropose becomes "8443".
        FAdmin->VerifierLiaisonsCertificatsAveclePort(reservation.PrefixeUrlDecompose.PortTcp);
    } catch (const Exception& e) {
        if (I_MessageSimple::DemanderConfirmation(
                e.Message() + u"\r\n" + R(FrameConfigAdminWindows_RS_FermerMalgreTout), u"") ==
            kOui)
            return true;
        FPortPropose = IntToStr(reservation.PrefixeUrlDecompose.PortTcp);
        FOngletLiaisonsDemande = true;
        return false;
    }
    return true;
}

}  // namespace vx
