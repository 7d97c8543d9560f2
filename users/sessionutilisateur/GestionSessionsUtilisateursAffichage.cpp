// What the sessions manager says of its sessions: lists, counts, the
// display of the connected ones and the counts for monitoring.

#include "application/sessions/InformationsSession.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/InformationsSessionClient.h"

namespace vx {
namespace {

// The kinds of client executables shown in the sessions' display.
bool GenreAffiche(TypeGenreApplicationVelmont AGenre) {
    switch (AGenre) {
        case GAI_Client:
        case GAI_ServeurDonnees:
        case GAI_Relais:
        case GAI_ServeurHttp:
        case GAI_ServiceWeb:
        case GAI_ClientEchangeData:
            return true;
        default:
            return false;
    }
}

// The version label of a client in the display: 4 numbers, with its kind.
constexpr std::uint32_t kNombreNumerosVersionClient = 4;

RefPtr<IInformationsSessionClientExecutable> InfosExecutable(
    ISessionUtilisateurComplete* ASession) {
    RefPtr<IInformationsSessionClientExecutable> infos;
    ASession->TryGetExtension(infos);
    return infos;
}

}  // namespace

bool TGestionSessionsUtilisateurs::EstClientExecutableDistant(
    ISessionUtilisateurComplete* ASession) {
    return ASession->GetGenre() == gsClientExecutable && !ASession->GetIdInterlocuteur().EstNul() &&
           ASession->GetIdSession() != FIdSessionClientLocale;
}

bool TGestionSessionsUtilisateurs::ExisteSession(TypeGenreSession AGenre,
                                                 TypeProduitVelmont AProduit,
                                                 TypeGenreApplicationVelmont AGenreApplication,
                                                 std::uint8_t AGenreIndividu,
                                                 std::uint32_t AIdentUtilisateur) {
    for (const auto& s : GetSessions(GenreDansEnsemble(AGenre))) {
        TQui* qui = s->GetQui();
        if (!qui || qui->GetGenreIndividuGUC() != AGenreIndividu ||
            qui->GetIdentUtilisateur() != AIdentUtilisateur)
            continue;
        switch (AGenre) {
            case gsApplicative:
                if (RefPtr<IInformationsSessionApplicative> i; s->TryGetExtension(i))
                    if (i->GetGenreProduit() == AProduit &&
                        i->GetGenreApplication() == AGenreApplication)
                        return true;
                break;
            case gsClientExecutable:
                if (RefPtr<IInformationsSessionClientExecutable> i = InfosExecutable(s.get()))
                    if (i->GetGenreProduit() == AProduit &&
                        i->GetGenreApplication() == AGenreApplication)
                        return true;
                break;
            case gsClientHttp:
                return true;
            case gsApi:
                if (RefPtr<IInformationsSessionApi> i; s->TryGetExtension(i))
                    if (i->GetGenreProduit() == AProduit) return true;
                break;
        }
    }
    return false;
}

TypeDecompteClientsConnectes TGestionSessionsUtilisateurs::GetDecompteClients() {
    TypeDecompteClientsConnectes d;
    for (const auto& s : GetSessions(GenreDansEnsemble(gsClientExecutable))) {
        if (!EstClientExecutableDistant(s.get())) continue;
        RefPtr<IInformationsSessionClientExecutable> i = InfosExecutable(s.get());
        if (!i) continue;
        switch (i->GetGenreApplication()) {
            case GAI_Client:
                ++d.Clients;
                break;
            case GAI_ServeurHttp:
                ++d.ServeursHttp;
                break;
            case GAI_ServiceWeb:
                ++d.ServicesWeb;
                break;
            case GAI_ClientEchangeData:
                ++d.ClientsEchangeData;
                break;
            case GAI_Relais:
                ++d.Relais;
                break;
            case GAI_ServeurDonnees:
                ++d.ServeursDonnees;
                break;
            default:
                break;
        }
    }
    return d;
}

std::vector<TypeAffichageSession> TGestionSessionsUtilisateurs::GetAffichageSessions(
    std::uint8_t AOptions) {
    std::vector<TypeAffichageSession> lignes;
    for (const auto& s : GetSessions(kGenresSessionsClientesConnectees)) {
        RefPtr<IInformationsSessionClientExecutable> exe;
        if (s->GetGenre() == gsClientExecutable) {
            if ((AOptions & kAffichageClientsExecutables) == 0 ||
                !EstClientExecutableDistant(s.get()))
                continue;
            exe = InfosExecutable(s.get());
            if (!exe || !GenreAffiche(exe->GetGenreApplication())) continue;
        } else if ((AOptions & kAffichageClientsHttp) == 0 ||
                   s->GetInfosConnexion().Protocole != PL_ViaServeurHttp ||
                   s->GetIdSession() == FIdSessionClientLocale) {
            continue;
        }
        TypeAffichageSession l;
        l.IdSession = s->GetIdSession();
        l.IdInterlocuteur = s->GetIdInterlocuteur();
        if (TQui* qui = s->GetQui()) {
            l.IdentUtilisateur = qui->GetIdentUtilisateur();
            l.StrIdentite = qui->GetLibelle(3);
            l.GetGenreIndividuGUC = qui->GetGenreIndividuGUC();
        }
        l.HeureCreation = s->GetHeureCreation();
        l.Statut = s->GetInfosConnexion().Statut;
        if (exe) {
            l.GenreProduit = exe->GetGenreProduit();
            l.GenreApplication = exe->GetGenreApplication();
            l.NomPoste = exe->GetAdresseClient();
            l.ConnexionDirecte = exe->GetIdentifie();
            l.IdentifiantPasserelle = exe->GetIdentifiant();
            l.StrVersion = FInformationApplication->GetLibelleProduitVersion(
                exe->GetVersion(), kNombreNumerosVersionClient, kLibelleAvecGenre,
                exe->GetGenreProduit(), exe->GetGenreApplication());
        } else if (RefPtr<IInformationsSessionClientHttp> http; s->TryGetExtension(http)) {
            l.NomEspace = http->GetNomEspace();
        }
        lignes.push_back(std::move(l));
    }
    return lignes;
}

std::vector<TypeDecompteSurveillanceSessions>
TGestionSessionsUtilisateurs::GetDecompteSurveillanceSessions() {
    std::vector<TypeDecompteSurveillanceSessions> decomptes;  // in order of first appearance
    THashMap<String, std::size_t> positions;
    auto compter = [&](const String& AProduit, const String& AEspace, bool AClientLourd) {
        const String cle = AProduit + AEspace;
        std::size_t p = 0;
        if (positions.TryGetValue(cle, p)) {
            ++decomptes[p].Nombre;
            return;
        }
        positions.Add(cle, decomptes.size());
        decomptes.push_back({AProduit, AEspace, AClientLourd, 1});
    };
    for (const auto& s : GetSessions(kGenresSessionsClientesConnectees)) {
        if (s->GetGenre() == gsClientExecutable) {
            if (!EstClientExecutableDistant(s.get())) continue;
            RefPtr<IInformationsSessionClientExecutable> i = InfosExecutable(s.get());
            if (!i || i->GetGenreApplication() != GAI_Client) continue;
            compter(String(Type_ProduitVelmont::CodeProduit(i->GetGenreProduit())),
                    LibelleModeDeLogin(i->GetAttributClient()), true);
        } else if (s->GetInfosConnexion().Protocole == PL_ViaServeurHttp &&
                   s->GetIdSession() != FIdSessionClientLocale) {
            RefPtr<IInformationsSessionClientHttp> http;
            s->TryGetExtension(http);
            compter(String(Type_ProduitVelmont::CodeProduit(FInformationApplication->GetProduit())),
                    http ? http->GetNomEspace() : String(), false);
        }
    }
    return decomptes;
}

}  // namespace vx
