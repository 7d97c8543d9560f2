/*
 * Holds the e-mail sending settings of the test server and a journal of made-up sendings, and
 * offers them to clients as a service. The settings are read once at construction, over the values
 * already in FInfos and FPermetEnvoi. After that ExecuterCommande is the way in for changes: one
 * command sets a single field and saves the whole section at once, the other adds entries to the
 * journal without sending a mail. One table of fields drives reading, saving and setting, so that
 * the three agree on names and types. Both the settings file and the journal are optional.
 */
#include "testing/serveur_essai/courriel/ServiceEnvoiMailServeurEssai.h"

#include <variant>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

using TChamp = std::variant<bool TypeInfosEnvoiMailServeur::*, String TypeInfosEnvoiMailServeur::*>;

// One row of the table: a name and the member it stands for. The variant's alternative tells the
// loops whether to treat the value as a boolean or as text; a member of another type needs a new
// alternative and a branch in each loop.
struct TDescriptionChamp {
    const char16_t* Nom;
    TChamp Membre;
};

// Each name serves both as the node's name in the file and as the field's name in the command:
// renaming one makes the value saved under the old name go unread.
const TDescriptionChamp kChamps[] = {
    {u"EnvoiMailParApiPossible", &TypeInfosEnvoiMailServeur::EnvoiMailParApiPossible},
    {u"EnvoiMailParApi", &TypeInfosEnvoiMailServeur::EnvoiMailParApi},
    {u"NomExpediteurServeur", &TypeInfosEnvoiMailServeur::NomExpediteurServeur},
    {u"AdresseExpediteurServeurApi", &TypeInfosEnvoiMailServeur::AdresseExpediteurServeurApi},
    {u"AdresseExpediteurServeurSmtp", &TypeInfosEnvoiMailServeur::AdresseExpediteurServeurSmtp},
    {u"DomaineServeurSmtp", &TypeInfosEnvoiMailServeur::DomaineServeurSmtp},
    {u"ListeDomainesAutorises", &TypeInfosEnvoiMailServeur::ListeDomainesAutorises},
    {u"DesactivationProtectionDomaineNonAutorise",
     &TypeInfosEnvoiMailServeur::DesactivationProtectionDomaineNonAutorise},
};
// Kept in FPermetEnvoi and not in FInfos, hence outside the table: reading, saving and setting
// each handle it apart.
constexpr const char16_t* kChampPermetEnvoi = u"PermetEnvoi";

String TexteBooleen(bool A) {
    return A ? u"1" : u"0";
}

// "1" or "0" only: a test that writes anything else is told so.
bool LireBooleen(const std::string& ATexte) {
    if (ATexte != "0" && ATexte != "1")
        throw Exception(u"Valeur booléenne attendue (0 ou 1) : " + Utf8VersUtf16(ATexte));
    return ATexte == "1";
}

// Both bounds are accepted: with 1 and 100000, "1" passes while "0" and "abc" throw.
std::int32_t LireEntier(const std::string& ATexte, std::int32_t AMin, std::int32_t AMax) {
    int valeur = 0;
    if (!TryStrToInt(Utf8VersUtf16(ATexte), valeur) || valeur < AMin || valeur > AMax)
        throw Exception(u"Nombre attendu : " + Utf8VersUtf16(ATexte));
    return valeur;
}

// The comma-separated list; empty names are left out.
TypeCategoriesJournal Categories(const std::string& ATexte) {
    TypeCategoriesJournal categories;
    std::size_t debut = 0;
    // With "a,,b" the passes give "a" (0 to 1), nothing (2 to 2), then "b" (3 to 4); debut becomes
    // 5, past the size of 4, and the loop ends. An empty text gives an empty list.
    while (debut <= ATexte.size()) {
        std::size_t fin = ATexte.find(',', debut);
        if (fin == std::string::npos) fin = ATexte.size();
        if (fin > debut) categories.push_back(Utf8VersUtf16(ATexte.substr(debut, fin - debut)));
        debut = fin + 1;
    }
    return categories;
}

}  // namespace

TypeInfosEnvoiMailServeur InfosEnvoiMailServeurEssaiParDefaut() {
    TypeInfosEnvoiMailServeur infos;
    infos.EnvoiMailParApiPossible = true;
    infos.EnvoiMailParApi = true;
    infos.DesactivationProtectionDomaineNonAutorise = false;
    return infos;
}

// Without a folder FJournal stays null, which the journal's methods test for.
TServiceEnvoiMailServeurEssai::TServiceEnvoiMailServeurEssai(
    std::shared_ptr<TFichierParametresServeurEssai> AFichier, const std::string& ADossier)
    : FFichier(std::move(AFichier)) {
    if (!ADossier.empty())
        FJournal = Creer<TAdminServeurJournalEvenement>(
            Utf8VersUtf16(ADossier) + u"/Journaux", String(), kDossierJournalEnvoiMailsEssai,
            kArchiveJournalEnvoiMailsEssai, kFichierJournalEnvoiMailsEssai,
            TLimitesJournalOperations{});
    Lire();
}

// Without a file, or without the section in it, the current values stay as they are.
void TServiceEnvoiMailServeurEssai::Lire() {
    if (!FFichier || !FFichier->Existe()) return;
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    if (!FFichier->Ouvrir().AtteindreNoeud(kSectionEnvoiMailServeurEssai, section, modele, version))
        return;
    for (const TDescriptionChamp& c : kChamps) {
        // b points to the variant's pointer to member, hence the double star: FInfos.**b is
        // FInfos.*(*b). A text other than "1" in the file reads as false.
        if (auto* b = std::get_if<bool TypeInfosEnvoiMailServeur::*>(&c.Membre))
            FInfos.** b =
                TXMLUtils::ValeurTexte(section.get(), c.Nom, TexteBooleen(FInfos.**b)) == u"1";
        else {
            String TypeInfosEnvoiMailServeur::*s =
                std::get<String TypeInfosEnvoiMailServeur::*>(c.Membre);
            FInfos.*s = TXMLUtils::ValeurTexte(section.get(), c.Nom, FInfos.*s);
        }
    }
    FPermetEnvoi = TXMLUtils::ValeurTexte(section.get(), kChampPermetEnvoi,
                                          TexteBooleen(FPermetEnvoi)) == u"1";
}

// Writes every field, not just the one changed. Without a file the change lives only in memory.
void TServiceEnvoiMailServeurEssai::Enregistrer() {
    if (!FFichier) return;
    IPersistanceParametresApplicatif& fichier = FFichier->Ouvrir();
    const RefPtr<IDOMNode> section = fichier.AjouterNoeud(kSectionEnvoiMailServeurEssai, 1, true);
    for (const TDescriptionChamp& c : kChamps) {
        if (auto* b = std::get_if<bool TypeInfosEnvoiMailServeur::*>(&c.Membre))
            TXMLUtils::AjouterNoeudTexte(section.get(), c.Nom, TexteBooleen(FInfos.**b));
        else
            TXMLUtils::AjouterNoeudTexte(
                section.get(), c.Nom,
                FInfos.*std::get<String TypeInfosEnvoiMailServeur::*>(c.Membre));
    }
    TXMLUtils::AjouterNoeudTexte(section.get(), kChampPermetEnvoi, TexteBooleen(FPermetEnvoi));
    // Must come after the last node is added, for the file to hold the whole section.
    fichier.EcrireFichier();
}

// Without a journal the answer is an empty text, whereas adding an entry throws.
String TServiceEnvoiMailServeurEssai::GetJournal(const std::vector<String>& ACategories,
                                                 std::int32_t AIndiceJournal) {
    return FJournal ? FJournal->GetJournalXml(ACategories, AIndiceJournal) : String();
}

// A refused boolean throws before the assignment and the save, so memory and file keep the former
// value.
void TServiceEnvoiMailServeurEssai::DefinirParametre(const std::string& AChamp,
                                                     const std::string& AValeur) {
    const String nom = Utf8VersUtf16(AChamp);
    if (nom == kChampPermetEnvoi) {
        FPermetEnvoi = LireBooleen(AValeur);
        Enregistrer();
        return;
    }
    for (const TDescriptionChamp& c : kChamps) {
        if (nom != c.Nom) continue;
        if (auto* b = std::get_if<bool TypeInfosEnvoiMailServeur::*>(&c.Membre))
            FInfos.** b = LireBooleen(AValeur);
        else
            FInfos.*std::get<String TypeInfosEnvoiMailServeur::*>(c.Membre) =
                Utf8VersUtf16(AValeur);
        Enregistrer();
        return;
    }
    throw Exception(u"Paramètre d'envoi d'e-mails inconnu : " + nom);
}

// Fields after the command word: number of entries, status (0 to 2), categories, successes,
// failures, then any number of recipients in failure. "3", "1", "a,b", "5", "1", "x" adds three
// identical entries, each with 5 successes and 1 failure, for x. All numbers are checked before
// the loop, so a bad one adds nothing.
void TServiceEnvoiMailServeurEssai::AjouterAuJournal(const std::vector<std::string>& AChamps) {
    if (AChamps.size() < 6) throw Exception(u"Commande JOURNAL-COURRIEL incomplète");
    if (!FJournal) throw Exception(u"Serveur sans dossier : pas de journal d'envoi d'e-mails");
    const std::int32_t nombre = LireEntier(AChamps[1], 1, 100000);
    const std::int32_t statut = LireEntier(AChamps[2], 0, 2);
    const TypeCategoriesJournal categories = Categories(AChamps[3]);
    const std::int32_t succes = LireEntier(AChamps[4], 0, 1000000);
    const std::int32_t echecs = LireEntier(AChamps[5], 0, 1000000);
    for (std::int32_t i = 0; i < nombre; ++i) {
        RefPtr<TResultatEnvoiCourrier> resultat = Creer<TResultatEnvoiCourrier>();
        resultat->NbSucces = succes;
        resultat->NbEchec = echecs;
        for (std::size_t d = 6; d < AChamps.size(); ++d)
            resultat->DestinatairesEnEchec.Add(Utf8VersUtf16(AChamps[d]));
        FJournal->AjouterEvenementJournal(categories, statut,
                                          static_cast<IEvenementEnvoiCourrier*>(resultat.get()));
    }
}

// False means the command is not one of these two; a malformed one throws instead. AChamps must
// hold at least the command word.
bool TServiceEnvoiMailServeurEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    if (AChamps.front() == kCommandeParametresCourriel) {
        if (AChamps.size() != 3) throw Exception(u"Commande PARAMETRES-COURRIEL mal formée");
        DefinirParametre(AChamps[1], AChamps[2]);
        return true;
    }
    if (AChamps.front() == kCommandeJournalCourriel) {
        AjouterAuJournal(AChamps);
        return true;
    }
    return false;
}

// The object served is this one, so clients see the settings and journal as the commands leave
// them.
void TServiceEnvoiMailServeurEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceEnvoiMailServeur(),
                       RefPtr<IInterface>(static_cast<IServiceEnvoiMailServeur*>(this)));
}

}  // namespace vx::essai
