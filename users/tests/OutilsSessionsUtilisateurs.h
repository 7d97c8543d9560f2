#pragma once
// A sessions manager as a server entity makes one, with doubles around it:
// an identity factory that accepts every session but the idents it is told
// to refuse, a subscriber that writes what the manager tells in a journal
// ("nouvelle 3", "courante app 0", "fermeture 1"), and verbs that create
// the sessions of the tests (session n has the identifier IdSession(n) and
// the ident n unless told otherwise).

#include <algorithm>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/NotifieursSession.h"

namespace vx::tests {

using Lignes = std::vector<std::string>;

inline TGUID IdSession(std::uint8_t AN) {
    TGUID g = Guid("{5A3E0C71-2B9D-4F68-A1C4-7E2D9B0F3A00}");
    g.D4[7] = AN;
    return g;
}
inline const TGUID kPair = Guid("{C04B7E12-93A5-4D8F-B261-0E7F3C9A5D18}");
inline const TGUID kAutrePair = Guid("{C04B7E12-93A5-4D8F-B261-0E7F3C9A5D19}");
inline const TGUID kPasserelle = Guid("{E7D2A9F0-4C18-4B35-96E1-2A0F8D3C7B64}");
inline const TGUID kGuidCache = Guid("{1F6C8A3D-72E5-4B09-A4D1-9C3E5B7F2A80}");
inline const TypeVersion kVersionClient({2024, 1, 3, 9});

// How the journal names a session.
inline std::string NomSession(ISessionUtilisateurComplete* ASession) {
    if (!ASession) return "aucune";
    if (ASession->GetGenre() == gsApplicative) return "app";
    const TGUID id = ASession->GetIdSession();
    if (id.EstNul()) return "copie";
    return std::to_string(id.D4[7]);
}

class TQuiNomme : public TQui {
public:
    explicit TQuiNomme(std::uint32_t AIdent) : FIdent(AIdent) {}
    std::uint32_t GetIdentUtilisateur() override { return FIdent; }
    std::uint32_t GetNumeroUtilisateur() override { return FIdent; }
    std::uint8_t GetGenreIndividuGUC() override { return 0; }
    String GetLibelle(std::uint8_t) override {
        return u"Qui " + Utf8VersUtf16(std::to_string(FIdent));
    }
    TypeLoginChiffre GetLogin() override { return TypeLoginChiffre::Create(u""); }
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override {
        return TypeMotDePasseChiffre::Create(u"");
    }

protected:
    ~TQuiNomme() override = default;

private:
    std::uint32_t FIdent;
};

class TInstanciateurEssai : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    bool Accepte(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                 std::uint32_t AIdent) override {
        return std::find(Refuses.begin(), Refuses.end(), AIdent) == Refuses.end();
    }
    Possede<TQui> Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                        std::uint32_t AIdent) override {
        return CreerPossede<TQuiNomme>(AIdent);
    }
    std::vector<std::uint32_t> Refuses;
};

class TJournalSessions : public Implements<TObjetInterfacable, INotifSession> {
public:
    explicit TJournalSessions(Lignes* AJournal) : FJournal(AJournal) {}
    void NouvelleSession(const RefPtr<ISessionUtilisateurComplete>& S) override {
        FJournal->push_back("nouvelle " + NomSession(S.get()));
    }
    void ChangementSessionCourante(const RefPtr<ISessionUtilisateurComplete>& S,
                                   std::int32_t ANiveau) override {
        FJournal->push_back("courante " + NomSession(S.get()) + " " + std::to_string(ANiveau));
    }
    void FermetureSession(const RefPtr<ISessionUtilisateurComplete>& S) override {
        FJournal->push_back("fermeture " + NomSession(S.get()));
    }

private:
    Lignes* FJournal;
};

class TRemplisseurEssai : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    bool Concerne(ISessionUtilisateurComplete*) override { return true; }
    bool EstPret() override { return Pret; }
    void Remplir(ISessionUtilisateurComplete*) override { ++Remplies; }
    bool Pret = false;
    int Remplies = 0;
};

class TActionEssai : public Implements<TObjetInterfacable, IActionSurSession> {
public:
    explicit TActionEssai(Lignes* AJournal) : FJournal(AJournal) {}
    void Executer(ISessionUtilisateurComplete* S) override {
        FJournal->push_back("action " + NomSession(S));
    }

private:
    Lignes* FJournal;
};

class TSessionsEssai {
public:
    TSessionsEssai() {
        NotifieurSession->GetInvocateur()->Abonner(JournalSessions->CommeInterface(), false);
        G->AjouterInstanciateurQui(Instanciateur.get());
    }

    RefPtr<ISessionUtilisateurComplete> Courante() const {
        return SessionCouranteComplete(Accesseur.get());
    }
    RefPtr<ISessionUtilisateurComplete> Application() const {
        const auto apps = G->GetSessions(GenreDansEnsemble(gsApplicative));
        return apps.empty() ? nullptr : apps.front();
    }
    RefPtr<INotifImpactSessionsUtilisateur> Impact() const {
        return TInvocateurMultiple<INotifImpactSessionsUtilisateur>(Notifieur->GetInvocateur())
            .GetDiffuseur();
    }
    // A web session without the web server's protocol.
    RefPtr<ISessionUtilisateurComplete> Client(std::uint8_t AN, std::uint32_t AIdent = 0,
                                               const TGUID& APair = kPair) {
        return G->CreerSessionClientHttp(IdSession(AN), APair, nullptr, DemandeModif, AutoriseModif,
                                         0, AIdent ? AIdent : AN, PL_Velmont, false, u"");
    }
    RefPtr<ISessionUtilisateurComplete> Web(std::uint8_t AN, TypeProtocoleLogin AProtocole,
                                            const String& AEspace) {
        return G->CreerSessionClientHttp(IdSession(AN), kPair, nullptr, DemandeModif, AutoriseModif,
                                         0, AN, AProtocole, false, AEspace);
    }
    RefPtr<ISessionUtilisateurComplete> Executable(std::uint8_t AN, TypeProduitVelmont AProduit,
                                                   TypeGenreApplicationVelmont AGenre,
                                                   bool ALocal = false,
                                                   const String& AMachine = u"poste",
                                                   const TGUID& APair = kPair,
                                                   IInterlocuteur* AInterlocuteur = nullptr) {
        return G->CreerSessionClientExecutable(AProduit, AGenre, kVersionClient, AMachine, true,
                                               kPasserelle, ALocal, IdSession(AN), APair,
                                               AInterlocuteur, DemandeModif, AutoriseModif, 0, AN,
                                               PL_Velmont, ML_ModeAdministratif, false);
    }
    RefPtr<IInterface> Extension() const {
        return RefPtr<IInterface>(Creer<TInstanciateurEssai>()->CommeInterface());
    }

    Lignes Journal;
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};
    RefPtr<IAccesseurLectureSessionCourante> Accesseur = CreerGestionSessionCourante();
    RefPtr<TNotifieurChangementSession> NotifieurSession = Creer<TNotifieurChangementSession>();
    RefPtr<TNotifieurEventImpactantSession> Notifieur = Creer<TNotifieurEventImpactantSession>();
    RefPtr<TJournalSessions> JournalSessions = Creer<TJournalSessions>(&Journal);
    RefPtr<TInstanciateurEssai> Instanciateur = Creer<TInstanciateurEssai>();
    RefPtr<TGestionSessionsUtilisateurs> G = CreerGestionnaire();

protected:
    virtual RefPtr<TGestionSessionsUtilisateurs> CreerGestionnaire() {
        return Creer<TGestionSessionsUtilisateurs>(
            Information, Accesseur, RefPtr<INotifieurChangementSession>(NotifieurSession.get()),
            RefPtr<INotifieurEventImpactantSessionComplet>(Notifieur.get()),
            std::vector<RefPtr<IAbonneGestionCachesSessions>>{}, nullptr, nullptr);
    }
};

}  // namespace vx::tests
