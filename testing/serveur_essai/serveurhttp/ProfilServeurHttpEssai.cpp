/*
 * Creates the web server's services around one shared FEchecs, writes the server's two articles
 * into the users database, then turns control commands into calls on those services. Servir lists
 * the same objects on each end point it is given, so a command's effect is seen from all of them.
 * The article numbers kept by the constructor let a later command find the data server again.
 */
#include "testing/serveur_essai/serveurhttp/ProfilServeurHttpEssai.h"

#include "foundation/core/Guid.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursPreteEssai.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx::essai {

namespace {

// Forwards to the live services and keeps no copy, so a test reads their state as it is at the
// call.
class TScriptServeurHttpEssai
    : public Implements<TObjetInterfacable, IServiceScriptServeurHttpEssai> {
public:
    TScriptServeurHttpEssai(RefPtr<TSecuriteHttpEssai> ASecurite,
                            RefPtr<TDelegationsServeurHttpEssai> ADelegations)
        : FSecurite(std::move(ASecurite)), FDelegations(std::move(ADelegations)) {}
    TypeAdressesServeurHttpEssai GetBlacklist() override { return FSecurite->Blacklist(); }
    TypeVerificationsMetadataEssai GetVerificationsMetadata() override {
        return FDelegations->Verifications();
    }

private:
    RefPtr<TSecuriteHttpEssai> FSecurite;
    RefPtr<TDelegationsServeurHttpEssai> FDelegations;
};

// Accepts exactly "0" or "1"; an empty text, "true" or "01" raises instead of passing for False.
bool LireBooleen(const std::string& ATexte) {
    if (ATexte == "0") return false;
    if (ATexte == "1") return true;
    throw Exception(u"Booléen invalide : " + Utf8VersUtf16(ATexte));
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// FEchecs must stay declared before the services, which receive a copy of the pointer; below them,
// they would be built from one not yet initialised.
TProfilServeurHttpEssai::TProfilServeurHttpEssai(
    const ParametresProfilServeurHttpEssai& AParametres, TServeurBaseUtilisateursEssai& ABase)
    : FBase(&ABase),
      FEchecs(std::make_shared<TEchecsServeurHttpEssai>(std::vector<PTypeInfo>{
          TypeInfo_IServiceASPublicationServeurHttp(), TypeInfo_IServiceASSecuriteHttp(),
          TypeInfo_IServiceServeurSecondaire(), TypeInfo_IServiceASPublicationEspacesOV(),
          TypeInfo_IServiceASPanneauxLumineux()})),
      FPublication(Creer<TPublicationServeurHttpEssai>(FEchecs, AParametres.NomBaseAssociee)),
      FSecurite(Creer<TSecuriteHttpEssai>(FEchecs)),
      FDelegations(Creer<TDelegationsServeurHttpEssai>()),
      FEspaces(Creer<TEspacesOVEssai>(FEchecs)),
      FPanneaux(Creer<TPanneauxLumineuxEssai>(FEchecs)) {
    FScript = RefPtr<IInterface>(static_cast<IServiceScriptServeurHttpEssai*>(
        Creer<TScriptServeurHttpEssai>(FSecurite, FDelegations)));
    // The publication screens' refusals are armed like the web server's.
    FBase->Base().SetVerificationAppel(
        [echecs = FEchecs](StringView AMethode) { echecs->Verifier(AMethode); });
    TBaseXiUTI& base = FBase->Base().Base();
    // What the base starts with: a client downloads it with the rest.
    FBase->Initialiser([&] {
        TypeServeurDonnees donnees;
        // Defaults come first, since filling them afterwards could overwrite the fields set below.
        base.ServeurDonnees->RemplirValeursParDefaut(donnees);
        // New at each construction, unlike the secondary server's GUID, which the caller supplies.
        donnees.GUID = GuidEnTexte(NouveauGuid());
        donnees.NomSysteme = AParametres.NomSysteme;
        // Created first because the secondary server's article must carry this number.
        FNumeroServeurDonnees = base.ServeurDonnees->CreerArticleCS(donnees);
        TypeServeurSecondaire secondaire;
        base.ServeurSecondaire->RemplirValeursParDefaut(secondaire);
        secondaire.GUID = AParametres.Guid;
        secondaire.Genre = GSS_ServeurHttp;
        secondaire.NumeroServeurDonnees = FNumeroServeurDonnees;
        FNumeroServeurSecondaire = base.ServeurSecondaire->CreerArticleCS(secondaire);
    });
}

void TProfilServeurHttpEssai::Servir(TInterlocuteur& APeer) {
    TListeProxiesServicesInvocables& AProxies = APeer.GetListeProxies();
    FPublication->Servir(AProxies);
    FSecurite->Servir(AProxies);
    // Takes the whole peer where the other services need only its list of proxies.
    FDelegations->Servir(APeer);
    FEspaces->Servir(AProxies);
    FPanneaux->Servir(AProxies);
    ServirServiceEssai(AProxies, TypeInfo_IServiceScriptServeurHttpEssai(), FScript);
}

// AChamps must hold at least the command's name, as front() on an empty vector is undefined. False
// means only that the name is unknown here, so the caller can try it elsewhere.
bool TProfilServeurHttpEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps.front();
    const auto mal = [&] { return Exception(u"Commande mal formée : " + Utf8VersUtf16(commande)); };
    if (commande == kCommandeBaseChargee) {
        // The counts include the command's name: 2 means one argument.
        if (AChamps.size() != 2) throw mal();
        FPublication->SetBaseChargee(LireBooleen(AChamps[1]));
    } else if (commande == kCommandeNomBaseAssociee) {
        if (AChamps.size() != 2) throw mal();
        FPublication->SetNomBaseAssociee(Utf8VersUtf16(AChamps[1]));
    } else if (commande == kCommandeNomSysteme) {
        if (AChamps.size() != 2) throw mal();
        TBaseXiUTI& base = FBase->Base().Base();
        FBase->Base().Executer([&] {
            TypeServeurDonnees donnees;
            // The article is read first so that its GUID and other fields survive the rewrite;
            // only the system name changes.
            base.ServeurDonnees->LireExistant(FNumeroServeurDonnees, donnees);
            donnees.NomSysteme = Utf8VersUtf16(AChamps[1]);
            base.ServeurDonnees->ModifierArticleCS(FNumeroServeurDonnees, donnees);
        });
    } else if (commande == kCommandeEchecHttp) {
        // Three fields arm an untitled refusal, four a titled one; the missing title becomes an
        // empty string, which Verifier tells apart.
        if (AChamps.size() != 3 && AChamps.size() != 4) throw mal();
        FEchecs->Armer(Utf8VersUtf16(AChamps[1]), Utf8VersUtf16(AChamps[2]),
                       AChamps.size() == 4 ? Utf8VersUtf16(AChamps[3]) : String());
    } else if (commande == kCommandeEspacesOV) {
        // All three texts are converted before SetEspaces is entered, so one bad boolean changes
        // no space.
        if (AChamps.size() != 4) throw mal();
        FEspaces->SetEspaces(LireBooleen(AChamps[1]), LireBooleen(AChamps[2]),
                             LireBooleen(AChamps[3]));
    } else if (commande == kCommandeBlacklister) {
        if (AChamps.size() != 2) throw mal();
        FSecurite->Blacklister(Utf8VersUtf16(AChamps[1]));
    } else if (commande == kCommandeEtatContactDelegation) {
        // The size is tested before the character is read. "2" gives '2' - '0' = 2, while "4" and
        // "12" are refused, which keeps the cast within 0 to 3.
        if (AChamps.size() != 3 || AChamps[2].size() != 1 || AChamps[2][0] < '0' ||
            AChamps[2][0] > '3')
            throw mal();
        FDelegations->SetEtatContact(TexteEnGuidDelegation(Utf8VersUtf16(AChamps[1])),
                                     static_cast<TypeStatutContactServeur>(AChamps[2][0] - '0'));
    } else if (commande == kCommandeRetardVerificationMetadata) {
        // Digits only, because std::stoul would accept "-1" and wrap it. Six at most gives 999999,
        // which fits 32 bits, so neither the conversion nor the cast can overflow.
        if (AChamps.size() != 2 || AChamps[1].empty() ||
            AChamps[1].find_first_not_of("0123456789") != std::string::npos ||
            AChamps[1].size() > 6)
            throw mal();
        FDelegations->RetarderProchaineVerification(
            static_cast<std::uint32_t>(std::stoul(AChamps[1])));
    } else if (commande == kCommandeBaseUtilisateursPrete) {
        // Goes to an object shared by the process, not a member of this profile. The command's
        // name is dropped: {command, a, b} is scripted as {a, b}.
        if (AChamps.size() < 2) throw mal();
        TScriptBaseUtilisateursPreteEssai::Instance().Scripter(
            std::vector<std::string>(AChamps.begin() + 1, AChamps.end()));
    } else {
        return false;
    }
    return true;
}

}  // namespace vx::essai
