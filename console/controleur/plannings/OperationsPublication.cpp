/*
 * Creates publications of a planning, checks whether one may be launched on this machine, and
 * installs, starts, stops or removes its Windows service. The console's genre decides which kind
 * of publication is handled. For a launch, VerifierLancementPublication asks the user where
 * needed, then InstallerServicePublication queues a job that creates the service if it is absent
 * and starts it if it is stopped. Stopping and removing act at once. Each path reads the
 * publication again by its number and takes the service name from the same parameter provider, so
 * all of them address the same service.
 */
#include "console/controleur/plannings/OperationsPublication.h"

#include <algorithm>

#include "application/services/ServiceControlManager.h"
#include "console/entites/EntiteAdministrable.h"
#include "console/serveurs/ConfigAdminServicesWindows.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "mail/ecrans/SaisirTexteSkin.h"
#include "platform/reseau/Resolution.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx {

namespace {

// The service manager's states.
constexpr std::uint32_t kServiceArrete = 1;

// The separator goes in only once there is text before it: A and B give "A, B", a single entry
// stays as it is, and an empty list gives an empty text.
String Joindre(const std::vector<String>& ATextes) {
    String texte;
    for (const String& t : ATextes) {
        if (!texte.empty()) texte += u", ";
        texte += t;
    }
    return texte;
}

// Compares texts, not numeric addresses, so both sides must be written in the form Ipv4EnChaine
// produces.
bool EstAdresseDe(const TypeMachineLocale& AMachine, const String& AAdresse) {
    return std::find(AMachine.AdressesIpv4.begin(), AMachine.AdressesIpv4.end(), AAdresse) !=
           AMachine.AdressesIpv4.end();
}

// The parameters of the provider, under the display name the console
// gives the publication's service.
class TParametresServicePublication : public Implements<TObjetInterfacable, IParametresServicesNT> {
public:
    // Wraps the provider's parameters and replaces the title alone. AParametres must not be null,
    // since the methods call it without a test; the job checks this before it builds the wrapper.
    TParametresServicePublication(RefPtr<IParametresServicesNT> AParametres, String ATitre)
        : FParametres(std::move(AParametres)), FTitre(std::move(ATitre)) {}
    // The identifier has to stay the provider's own: NomService returns the same one, and stopping
    // or removing the service later goes by that name.
    String GetIdentifiant() override { return FParametres->GetIdentifiant(); }
    String GetTitre() override { return FTitre; }
    String GetDescription() override { return FParametres->GetDescription(); }
    String GetExecutable() override { return FParametres->GetExecutable(); }
    String GetParametresLigneDeCommande() override {
        return FParametres->GetParametresLigneDeCommande();
    }
    std::vector<String> GetDependances() override { return FParametres->GetDependances(); }
    TypeLoginChiffre GetLogin() override { return FParametres->GetLogin(); }
    TypeMotDePasseChiffre GetMotDePasse() override { return FParametres->GetMotDePasse(); }
    void Offusquer(Octets& ADonnees) override { FParametres->Offusquer(ADonnees); }

private:
    RefPtr<IParametresServicesNT> FParametres;
    String FTitre;
};

}  // namespace

// Returns false for a console genre that has no publications and leaves AGenre untouched, so
// callers must test the result before they use it.
bool GenrePublicationDeConsole(TypeGenreApplicationVelmont AGenreConsole,
                               TypeGenrePublication& AGenre) {
    switch (AGenreConsole) {
        case GAI_AdminServeurHttp:
            AGenre = {GSS_ServeurHttp, u"ov",
                      ChargerChaineRessource(OperationsPublication_RS_SuffixeNET)};
            return true;
        case GAI_AdminServiceWeb:
            AGenre = {GSS_ServeurServiceWeb, u"ovsw",
                      ChargerChaineRessource(OperationsPublication_RS_SuffixeSW)};
            return true;
        case GAI_AdminClientEchangeData:
            AGenre = {GSS_ClientEchangeData, String(),
                      ChargerChaineRessource(OperationsPublication_RS_SuffixeDATA)};
            return true;
        default:
            return false;
    }
}

TypeMachineLocale MachineLocale() {
    TypeMachineLocale machine;
    try {
        machine.NomComplet = UtilitairesIpHlpApi::GetNomCompletMachine();
    } catch (const Exception&) {
        // No name: every stored name then differs, which only asks more.
    }
    for (const std::uint32_t a : plateforme::AdressesIpv4Interfaces()) {
        const String texte = AdresseIp::Ipv4EnChaine(a);
        // Loopback addresses are left out because every machine has them: they would say nothing
        // about whether a publication belongs here.
        if (texte.rfind(u"127.", 0) == 0) continue;
        // An address reported by several interfaces is kept once, which also keeps the list shown
        // to the user short and the count of addresses to choose from right.
        if (!EstAdresseDe(machine, texte)) machine.AdressesIpv4.push_back(texte);
    }
    return machine;
}

TypeSaisieNomPublication SaisieNomPublicationSkin() {
    return [](const String& ACaption, int ALongueurMax, String& ATexte) {
        return SaisirTexteSkin::SaisirTexte(ACaption, ALongueurMax, String(), true, ATexte, true);
    };
}

// The machine's name and addresses are read once, here. Later checks compare with this snapshot,
// so a change of network is seen only by an object created afterwards.
TOperationsPublication::TOperationsPublication(TypeCollaborateursPublication ACollaborateurs)
    : Machine(MachineLocale()),
      SaisieNom(SaisieNomPublicationSkin()),
      FCollaborateurs(std::move(ACollaborateurs)) {}

// Asked for again at each use and null while there is no base, so every caller has to test it.
TBaseXiUTI* TOperationsPublication::Base() const {
    return FCollaborateurs.Base ? FCollaborateurs.Base->GetBaseUTI() : nullptr;
}

// Number 0 means no publication and is refused without a lookup. AArticle may be used only when
// the result is true.
bool TOperationsPublication::LirePublication(std::uint32_t APublication,
                                             TypeServeurSecondaire& AArticle) {
    TBaseXiUTI* base = Base();
    return APublication && base && base->ServeurSecondaire->Lire(APublication, AArticle);
}

// Proposes a name that is still free for this planning and genre, or an empty text when the base,
// the genre or the planning is not available.
String TOperationsPublication::NomParDefaut(std::uint32_t APlanning) {
    TBaseXiUTI* base = Base();
    TypeGenrePublication genre;
    TypeServeurDonnees planning;
    if (!base || !GenrePublicationDeConsole(FCollaborateurs.GenreConsole, genre) ||
        !base->ServeurDonnees->Lire(APlanning, planning))
        return {};
    const String racine = planning.NomSysteme + u" - " + genre.Suffixe;
    String nom = racine;
    // The search result 0 means that the name is free. If "A - B" exists, the loop tries "A - B
    // (1)", then "A - B (2)", and stops at the first one not found.
    for (std::int32_t i = 1;
         base->ServeurSecondaire->RechercherParServeurGenreNom(APlanning, genre.Genre, nom) != 0;
         ++i)
        nom = Format(u"%s (%d)", {racine, i});
    return nom;
}

// Returns the number of the new publication, or 0 when there is no base, the genre has no
// publications, the user cancels or the service refuses.
std::uint32_t TOperationsPublication::CreerPublication(std::uint32_t APlanning) {
    TBaseXiUTI* base = Base();
    TypeGenrePublication genre;
    if (!base || !GenrePublicationDeConsole(FCollaborateurs.GenreConsole, genre)) return 0;
    // The same variable carries the proposal into the dialog and the typed name out of it. The
    // user can thus enter a name that is already taken, which the search for a free one cannot
    // prevent.
    String nom = NomParDefaut(APlanning);
    if (!SaisieNom(ChargerChaineRessource(OperationsPublication_RS_NommerPublication),
                   kLongueurMaxNomPublication, nom))
        return 0;
    std::uint32_t numero = 0;
    try {
        base->GetService<IServiceServeurSecondaire>()->Creer(APlanning, genre.Genre, nom,
                                                             genre.Racine, numero);
    } catch (const std::exception&) {
        // Any standard exception from the service ends in this message and a result of 0, so
        // callers need no handler of their own.
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(OperationsPublication_RS_NomExistant),
            ChargerChaineRessource(OperationsPublication_RS_CreationImpossible));
        return 0;
    }
    return numero;
}

bool TOperationsPublication::Confirmer(const String& ACorps) {
    const String texte = ChargerChaineRessource(OperationsPublication_RS_AutrePoste) + u"\r\n" +
                         ACorps + u"\r\n" +
                         ChargerChaineRessource(OperationsPublication_RS_ConfirmerLancement);
    // Only kResultatOui counts as consent; every other result is taken as a refusal.
    return I_MessageSimple::AfficherMessageAvecDelai(
               texte, String(), kDelaiMessagesLancement, tmsConfirmation,
               TypeBoutonsMessageSimple{bmsOui, bmsNon}, true, 0, 0) == kResultatOui;
}

// More than a test: after the user's consent it can clear the stored host machine and the stored
// listening address. It returns false when the publication cannot be read, is not stopped, or the
// user refuses.
bool TOperationsPublication::VerifierLancementPublication(std::uint32_t APublication) {
    TypeServeurSecondaire publication;
    if (!LirePublication(APublication, publication)) return false;
    if (publication.Etat != ES_Arrete) {
        I_MessageSimple::AfficherMessageAvecDelai(
            ChargerChaineRessource(OperationsPublication_RS_EnCoursDUtilisation), String(),
            kDelaiMessagesLancement, tmsInformation, TypeBoutonsMessageSimple{bmsOK}, true, 0, 0);
        return false;
    }
    // This genre skips everything below, so neither its host machine nor its listening address is
    // compared or changed.
    if (publication.Genre == GSS_ClientEchangeData) return true;
    const TypeParametresPublication& p = publication.ParametresPublication;
    // Not tested for null, because LirePublication succeeds only when there is a base.
    TBaseXiUTI* base = Base();
    // An empty stored name or address list means that no machine has been recorded, and counts as
    // no difference.
    const bool nomDifferent = !p.NomMachineLocal.empty() && p.NomMachineLocal != Machine.NomComplet;
    // One stored address missing here is enough. Stored A and B against B and C differ, because A
    // is gone; stored B alone against B and C does not, since additional addresses of the machine
    // are ignored.
    const bool adressesDifferentes =
        !p.AdressesIPLocale.empty() &&
        !std::all_of(p.AdressesIPLocale.begin(), p.AdressesIPLocale.end(),
                     [&](const String& a) { return EstAdresseDe(Machine, a); });
    if (nomDifferent || adressesDifferentes) {
        const String anciennes = Joindre(p.AdressesIPLocale);
        const String nouvelles = Joindre(Machine.AdressesIpv4);
        String corps;
        // The chosen text and its arguments must agree in number and order: old name before new
        // name, old addresses before new ones, and four values only when both differ.
        if (nomDifferent && adressesDifferentes)
            corps = Format(ChargerChaineRessource(OperationsPublication_RS_NomEtIpDifferents_SSSS),
                           {p.NomMachineLocal, Machine.NomComplet, anciennes, nouvelles});
        else if (nomDifferent)
            corps = Format(ChargerChaineRessource(OperationsPublication_RS_NomDifferent_SS),
                           {p.NomMachineLocal, Machine.NomComplet});
        else
            corps = Format(ChargerChaineRessource(OperationsPublication_RS_IpDifferente_SS),
                           {anciennes, nouvelles});
        if (!Confirmer(corps)) return false;
        try {
            base->GetService<IServiceServeurSecondaire>()->SupprimerAssociationPosteHote(
                APublication);
        } catch (const std::exception&) {
            // The service clears the association again when it starts.
        }
    }
    // A separate check with its own question, since the machine may be the right one and still
    // have lost the address to listen on. An empty address asks for nothing in particular and
    // passes.
    if (p.AdresseIPEcoute.empty() || EstAdresseDe(Machine, p.AdresseIPEcoute)) return true;
    String corps = Format(ChargerChaineRessource(OperationsPublication_RS_EcouteImpossible_S),
                          {p.AdresseIPEcoute}) +
                   u"\r\n" + ChargerChaineRessource(OperationsPublication_RS_ReinitialiserEcoute);
    // The advice on choosing an address is added only when there is more than one to choose from.
    if (Machine.AdressesIpv4.size() > 1)
        corps += ChargerChaineRessource(OperationsPublication_RS_ChoisirEcoute);
    if (!Confirmer(corps)) return false;
    try {
        base->GetService<IServiceServeurSecondaire>()->ModifierAdresseIpEcouteDonnees(APublication,
                                                                                      String());
    } catch (const std::exception&) {
        // An address the service cannot use makes it listen on all of them.
    }
    return true;
}

// Null when there is no provider or when it throws its Exception for this GUID. Callers must test
// the result before using it.
RefPtr<IParametresServicesNT> TOperationsPublication::ParametresService(
    const TypeServeurSecondaire& APublication) {
    if (!FCollaborateurs.ParametresService) return nullptr;
    try {
        return FCollaborateurs.ParametresService->CreerParametres(APublication.GUID);
    } catch (const Exception&) {
        return nullptr;
    }
}

// An empty name means that no service can be determined, and the methods that stop or remove one
// then do nothing.
String TOperationsPublication::NomService(const TypeServeurSecondaire& APublication) {
    const RefPtr<IParametresServicesNT> p = ParametresService(APublication);
    return p ? p->GetIdentifiant() : String();
}

String TOperationsPublication::LibelleService(const TypeServeurSecondaire& APublication) {
    // Without an entity or its application information, this part of the label stays empty and the
    // label is still built from the publication's name.
    const String application =
        FCollaborateurs.Entite && FCollaborateurs.Entite->InformationApplication()
            ? FCollaborateurs.Entite->InformationApplication()->GetLibelle()
            : String();
    return Format(ChargerChaineRessource(OperationsPublication_RS_NomService_SS),
                  {application, APublication.NomPublie});
}

// Only queues the work, so the service may not be installed yet when this returns. It asks the
// user nothing: VerifierLancementPublication has to be called first. Without an entity or its
// queue, nothing happens.
void TOperationsPublication::InstallerServicePublication(std::uint32_t APublication) {
    if (!FCollaborateurs.Entite || !FCollaborateurs.Entite->TraitementDiffere()) return;
    // The job gets its own copy of the collaborators and builds its own operations object from it,
    // so it does not depend on this one still existing.
    const RefPtr<TTraitementDiffereInstallerServiceServeurSecondaire> t =
        Creer<TTraitementDiffereInstallerServiceServeurSecondaire>(FCollaborateurs, APublication);
    FCollaborateurs.Entite->TraitementDiffere()->AjouterTraitement(t.get(), false);
}

void TOperationsPublication::ArreterServicePublication(std::uint32_t APublication) {
    TypeServeurSecondaire publication;
    if (!LirePublication(APublication, publication)) return;
    const String nom = NomService(publication);
    if (nom.empty()) return;
    // The result is not looked at: the refresh below is forced in either case and shows the state
    // the service is really in.
    ConfigAdminServicesWindows(FCollaborateurs.Attente)->ArreterServiceWindowsParNom(nom);
    if (FCollaborateurs.Entite) FCollaborateurs.Entite->ForcerActualisation(true, 0, 0);
}

// Removes the Windows service only; the publication itself stays in the base and can be installed
// again.
void TOperationsPublication::SupprimerServicePublication(std::uint32_t APublication) {
    TypeServeurSecondaire publication;
    if (!LirePublication(APublication, publication)) return;
    const String nom = NomService(publication);
    if (nom.empty()) return;
    ConfigAdminServicesWindows(FCollaborateurs.Attente)->SupprimerServiceWindowsParNom(nom);
    // This callback is optional and set by whoever shows the list. The entity's subscribers are
    // then told the name of the service concerned.
    if (ActualiserListe) ActualiserListe();
    if (FCollaborateurs.Entite)
        FCollaborateurs.Entite->AbonnesDemandeAction().GetDiffuseur()->Actualiser(nom);
}

TTraitementDiffereInstallerServiceServeurSecondaire::
    TTraitementDiffereInstallerServiceServeurSecondaire(
        TypeCollaborateursPublication ACollaborateurs, std::uint32_t APublication)
    : FOperations(std::move(ACollaborateurs)), FPublication(APublication) {}

// Reads the publication again by number, because it may have been changed or deleted between
// queueing and running. If it or its service parameters are no longer available, the job ends
// without a message.
void TTraitementDiffereInstallerServiceServeurSecondaire::Executer() {
    TypeServeurSecondaire publication;
    if (!FOperations.LirePublication(FPublication, publication)) return;
    const RefPtr<IParametresServicesNT> parametres = FOperations.ParametresService(publication);
    if (!parametres) return;
    const TypeCollaborateursPublication& c = FOperations.Collaborateurs();
    const String nom = parametres->GetIdentifiant();
    const RefPtr<IConfigAdminServicesWindows> config = ConfigAdminServicesWindows(c.Attente);
    RefPtr<IParametresServicesNT> publie(
        Creer<TParametresServicePublication>(parametres, FOperations.LibelleService(publication)));
    // An installed service skips this whole block, which is why the same job also serves to start
    // an existing one.
    if (!TServiceControlManager::ServiceNTEstInstalle(nom)) {
        // These values are what the context receives when the planning cannot be read: no address
        // and port 0. The installation goes on regardless.
        String adresse;
        std::uint16_t port = 0;
        TypeServeurDonnees planning;
        if (c.Base && c.Base->GetBaseUTI() &&
            c.Base->GetBaseUTI()->ServeurDonnees->Lire(publication.NumeroServeurDonnees,
                                                       planning)) {
            const TypeParametresPublication& p = planning.ParametresPublication;
            // Address and port are chosen as a pair: the public address with the public port, or
            // the first local address with the listening port.
            if (c.AdressePublique) {
                adresse = p.AdressePublique;
                port = p.PortTcpPublic;
            } else {
                adresse = p.AdressesIPLocale.empty() ? String() : p.AdressesIPLocale.front();
                port = p.PortTcpEcoute;
            }
        }
        // The context is set up before the service is created, and so before it can first start.
        if (c.InitialisateurContexte)
            c.InitialisateurContexte->InitialiserContexte(
                publication.GUID, true, publication.NomPublie, String(), adresse, port);
        if (!config->CreerServiceWindows(*publie, true)) return;
    }
    // The state is read after the creation, so this covers a service just created as well as one
    // found stopped. In any other state the start is skipped. A failed start ends the job here.
    if (TServiceControlManager::EtatDuServiceNT(nom) == kServiceArrete &&
        !config->DemarrerServiceWindowsParNom(nom))
        return;
    // Reached only when the service has been started or was not stopped to begin with, so
    // subscribers are not switched to one that failed to start.
    if (c.Entite) c.Entite->AbonnesDemandeAction().GetDiffuseur()->BasculerVers(nom);
}

}  // namespace vx
