#pragma once
// The test server's IServiceEnvoiMailServeur: how it sends mail
// (GetInfosEnvoiMailServeur, PermetEnvoi) from its settings, and its e-mail
// sending journal (GetJournal), a real journal of its own in
// "<folder>/Journaux/JournalEnvoiMails/" whose entries are sending results
// (TResultatEnvoiCourrier). One object for the process, served on each of
// its end points.
//
// The settings live in the server's settings file (section
// kSectionEnvoiMailServeurEssai, one element per field of
// TypeInfosEnvoiMailServeur and "PermetEnvoi"; Booleans "1"/"0"), read back
// at start and written at each change; without a file they live in memory
// only. Its tests drive it through the control socket:
//   PARAMETRES-COURRIEL <field> <value>
//       sets one field (a name of TypeInfosEnvoiMailServeur, or PermetEnvoi)
//   JOURNAL-COURRIEL <count> <status 0|1|2> <categories, comma-separated>
//                    <successes> <failures> [<failed recipient>...]
//       adds <count> entries of one send's result
// Without a folder there is no journal: GetJournal answers nothing.

#include <memory>
#include <string>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"
#include "testing/serveur_essai/serveur/FichierParametresServeurEssai.h"
#include "updates/journal/JournalOperations.h"

namespace vx::essai {

inline constexpr const char16_t* kSectionEnvoiMailServeurEssai = u"ENVOIMAILSERVEURESSAI";
inline constexpr char kCommandeParametresCourriel[] = "PARAMETRES-COURRIEL";
inline constexpr char kCommandeJournalCourriel[] = "JOURNAL-COURRIEL";
// The journal's folder under the server's "Journaux", and its files.
inline constexpr const char16_t* kDossierJournalEnvoiMailsEssai = u"JournalEnvoiMails";
inline constexpr const char16_t* kFichierJournalEnvoiMailsEssai = u"JournalEnvoiMails.xml";
inline constexpr const char16_t* kArchiveJournalEnvoiMailsEssai = u"JournalEnvoiMails_%d.xml";

// What a server that was told nothing answers: it may send, by the API.
TypeInfosEnvoiMailServeur InfosEnvoiMailServeurEssaiParDefaut();

class TServiceEnvoiMailServeurEssai
    : public Implements<TObjetInterfacable, IServiceEnvoiMailServeur> {
public:
    // AFichier: the server's settings file, or nil for none; ADossier: the
    // server's folder (empty: no journal).
    TServiceEnvoiMailServeurEssai(std::shared_ptr<TFichierParametresServeurEssai> AFichier,
                                  const std::string& ADossier);

    TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return FInfos; }
    bool PermetEnvoi() override { return FPermetEnvoi; }
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;

    void Servir(TListeProxiesServicesInvocables& AProxies);
    // The control commands above; False for another command, raises for
    // one of these that is malformed.
    bool ExecuterCommande(const std::vector<std::string>& AChamps);

private:
    void Lire();
    void Enregistrer();
    void DefinirParametre(const std::string& AChamp, const std::string& AValeur);
    void AjouterAuJournal(const std::vector<std::string>& AChamps);

    std::shared_ptr<TFichierParametresServeurEssai> FFichier;
    RefPtr<TAdminServeurJournalEvenement> FJournal;
    TypeInfosEnvoiMailServeur FInfos = InfosEnvoiMailServeurEssaiParDefaut();
    bool FPermetEnvoi = true;
};

}  // namespace vx::essai
