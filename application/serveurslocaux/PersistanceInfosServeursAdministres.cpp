/*
 * Keeps an XML list of local servers and executables that several programs share. Each public
 * operation on the list takes the named mutex, checks that it was obtained, opens the document,
 * then searches or changes its nodes and writes it while still holding the mutex. Reading also
 * cleans: Trier sorts the entries by whether their executable exists and drops the dead ones. The
 * two writers go through Enregistrer, which finds an entry by its key and refills it. The reading
 * and writing helpers must agree on the element names, or a saved value would not be read back.
 */
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/systeme/DisqueVolumeInformations.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

// An empty path counts as absent, without asking the file system.
bool Existe(StringView AChemin) {
    plateforme::InfosEntree infos;
    return !AChemin.empty() && plateforme::LireInfos(Utf16VersUtf8(AChemin), true, infos);
}

// The nearest folder of the path that exists (the root at worst).
String DossierExistant(StringView AChemin) {
    String dossier(AChemin);
    // Each turn cuts the last component, so the path itself is never tested. For "/opt/a/bin/srv"
    // where only /opt exists, it tries "/opt/a/bin", "/opt/a", then returns "/opt".
    while (!dossier.empty()) {
        const std::size_t p = dossier.rfind(u'/');
        // With no slash left, or only the leading one, the text becomes empty; that stands for the
        // root and ends the loop.
        dossier.resize(p == String::npos ? 0 : p);
        if (Existe(dossier.empty() ? u"/" : dossier)) return dossier.empty() ? u"/" : dossier;
    }
    return u"/";
}

// An executable that is gone from a local file system (not one that a
// network volume keeps out of reach for a while).
bool ExecutableDisparu(StringView AChemin) {
    // A missing file cannot tell which volume it was on, so its nearest existing folder is asked
    // instead. An empty path is judged by the root's volume.
    return !TVXPartition::EstDisqueDistant(DossierExistant(AChemin));
}

String Texte(IDOMNode* ANoeud, const char16_t* ANom) {
    return TXMLUtils::ValeurTexte(ANoeud, ANom, u"");
}

TypeVersion Version(IDOMNode* ANoeud) {
    TypeVersion version;
    try {
        version.DeserialiserDepuisXml(ANoeud);
    } catch (const Exception&) {
        // Drops whatever a failed reading had already filled in. An unreadable version thus gives
        // a default one instead of stopping the reading of the whole list.
        version = TypeVersion();
    }
    return version;
}

std::optional<TypePaysDistribution> Pays(StringView ANom) {
    const PTypeInfo type = DescriptionType<TypePaysDistribution>::Get();
    // Goes through the enumeration by number, both ends included. The values from FRANCE to USA
    // must stay consecutive, and a country added outside them would be read back as unknown.
    for (int p = FRANCE; p <= USA; ++p)
        if (NomValeurEnumeration(type, p) == ANom) return static_cast<TypePaysDistribution>(p);
    return std::nullopt;
}

TypeInfosExecutable LireExecutable(IDOMNode* ANoeud) {
    return {Texte(ANoeud, u"CHEMINCOMPLETEXE"), Version(ANoeud),
            PlateformeDepuisNom(Texte(ANoeud, u"PLATEFORME")),
            Pays(Texte(ANoeud, u"PAYSDISTRIBUTION"))};
}

TypeInfosServeurAdministre LireServeur(IDOMNode* ANoeud) {
    const TypeInfosExecutable exe = LireExecutable(ANoeud);
    // The values are matched to the structure's fields by position. Most are strings, so a field
    // moved in TypeInfosServeurAdministre without the same move here would still compile and put
    // texts in the wrong places.
    return {Texte(ANoeud, u"NOMTUBENOMME"),
            Texte(ANoeud, u"NOM"),
            Texte(ANoeud, u"DESCRIPTIF"),
            Texte(ANoeud, u"IDENTIFIANTSERVICEWINDOWS"),
            exe.CheminCompletExe,
            exe.Version,
            exe.Plateforme,
            exe.PaysDistribution,
            Texte(ANoeud, u"GUID")};
}

String NomPays(const std::optional<TypePaysDistribution>& APays) {
    return APays ? NomValeurEnumeration(DescriptionType<TypePaysDistribution>::Get(), *APays)
                 : String();
}

// Writes back what LireExecutable reads; an unknown platform or country is
// left out, as the reader takes an absent one for unknown.
void EcrireExecutable(IDOMNode* ANoeud, const TypeInfosExecutable& AExecutable) {
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"CHEMINCOMPLETEXE", AExecutable.CheminCompletExe);
    if (AExecutable.Plateforme)
        TXMLUtils::AjouterNoeudTexte(ANoeud, u"PLATEFORME", NomPlateforme(*AExecutable.Plateforme));
    if (AExecutable.PaysDistribution)
        TXMLUtils::AjouterNoeudTexte(ANoeud, u"PAYSDISTRIBUTION",
                                     NomPays(AExecutable.PaysDistribution));
    // The version writes itself straight into the entry's node, the same node Version reads it
    // from.
    AExecutable.Version.SerialiserDansXml(ANoeud);
}

void EcrireServeur(IDOMNode* ANoeud, const TypeInfosServeurAdministre& AServeur) {
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"NOMTUBENOMME", AServeur.NomTubeNomme);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"NOM", AServeur.Nom);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"DESCRIPTIF", AServeur.Descriptif);
    // This text is also the key by which SupprimerServeur and EnregistrerServeur find the entry.
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"IDENTIFIANTSERVICEWINDOWS",
                                 AServeur.IdentifiantServiceWindows);
    TXMLUtils::AjouterNoeudTexte(ANoeud, u"GUID", AServeur.GUID);
    EcrireExecutable(ANoeud, {AServeur.CheminCompletExe, AServeur.Version, AServeur.Plateforme,
                              AServeur.PaysDistribution});
}

// Keeps in AListe the entries whose executable is there; removes from the
// document those that are gone for good. True when one was removed.
template <class T, class FLire>
bool Trier(IDOMNode* ARacine, const char16_t* AChemin, std::vector<T>& AListe, FLire ALire) {
    bool enleve = false;
    for (const RefPtr<IDOMNode>& noeud : ARacine->SelectNodes(AChemin)) {
        // Servers and executables hold their path under the same element name, which lets one
        // function sort both.
        const String exe = Texte(noeud.get(), u"CHEMINCOMPLETEXE");
        // There are three outcomes: an executable that is there is listed; one missing from a
        // local volume loses its entry; one missing from a network volume is neither listed nor
        // removed, so it comes back once the volume does.
        if (Existe(exe)) {
            AListe.push_back(ALire(noeud.get()));
        } else if (ExecutableDisparu(exe)) {
            // The path given to SelectNodes has two levels, so the entry is a child of the
            // section, not of ARacine, and must be removed through its own parent.
            noeud->GetParentNode()->RemoveChild(noeud.get());
            enleve = true;
        }
    }
    return enleve;
}

}  // namespace

String NomPlateforme(TypePlateforme APlateforme) {
    switch (APlateforme) {
        case TypePlateforme::win32:
            return u"win32";
        case TypePlateforme::win64:
            return u"win64";
        case TypePlateforme::osx64:
            return u"osx64";
        case TypePlateforme::linux64:
            return u"linux64";
    }
    return {};
}

// Searches by way of NomPlateforme, so that the names are spelled in one place. The comparison is
// exact, and an empty or unknown text gives no platform. A platform added to the enumeration must
// be added to this list as well as to the switch.
std::optional<TypePlateforme> PlateformeDepuisNom(StringView ANom) {
    for (const TypePlateforme p : {TypePlateforme::win32, TypePlateforme::win64,
                                   TypePlateforme::osx64, TypePlateforme::linux64})
        if (NomPlateforme(p) == ANom) return p;
    return std::nullopt;
}

String NomMutexComposant(IInformationApplication* AInformation, StringView AIDComposant) {
    const TypeVersion version(AInformation->GetVersion(), 2);
    // The parts follow each other without separators: a name "App", component "K", version 3.1 and
    // country code "FR" would give "Global\AppK31FR". Programs sharing the list must form exactly
    // the same name, or they would not exclude each other.
    return Format(u"Global\\%s%s%d%d%s",
                  {AInformation->GetNom(), AIDComposant, version.Numeros()[0], version.Numeros()[1],
                   Type_PaysDistribution::CodePays(AInformation->GetPaysDistribution())});
}

// The file name is appended directly, so the folder must come with its trailing separator. The
// mutex name is built from the parameters, not from the fields.
TPersistanceInfosServeursAdministres::TPersistanceInfosServeursAdministres(
    IInformationApplication* AInformationApplication, IDossierSpecial* ADossierSpecial,
    StringView AIDComposant)
    : FInformationApplication(AInformationApplication),
      FNomFichier(ADossierSpecial->GetDossierNomme(AIDComposant, kBaseDonneesCommunes,
                                                   NDS_AppliVersionnee,
                                                   kDossierCreer | kDossierAvecPays, {}) +
                  kFichierServeursAdministrables),
      FMutex(Utf16VersUtf8(NomMutexComposant(AInformationApplication, AIDComposant))) {}

void TPersistanceInfosServeursAdministres::VerifierPris(
    const plateforme::GardeMutexNomme& AGarde) const {
    // To be called right after the guard is made: the guard's constructor does not raise when the
    // wait of kDelaiVerrouMs (30 seconds) runs out, and going on would change the file without the
    // lock.
    if (!AGarde.EstPris()) throw ExceptionVerrouIndisponible(FNomFichier, FMutex);
}

TypeInfosServeurs TPersistanceInfosServeursAdministres::GetInfosServeursAdministres() {
    // Declared before the document, so it is destroyed after it and the mutex is held until the
    // end of the method.
    const plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    VerifierPris(garde);
    const auto fichier = TPersistanceParametresApplicatif::CreateFichier(
        FNomFichier, nullptr, FInformationApplication->GetVersion().EnChaine(u"."));
    TypeInfosServeurs r;
    const RefPtr<IDOMElement> racine = fichier->GetNodeRoot();
    if (!racine) return r;
    // Both results are stored before being combined; calling Trier inside the || would skip the
    // executables whenever a server had been removed.
    const bool serveursEnleves =
        Trier(racine.get(), u"SERVEURS/SERVEUR", r.InfosServeursSignales, LireServeur);
    const bool executablesEnleves =
        Trier(racine.get(), u"EXECUTABLES/EXECUTABLE", r.InfosExecutables, LireExecutable);
    // The file is left alone when nothing was removed, so a plain reading does not rewrite it.
    if (serveursEnleves || executablesEnleves) fichier->EcrireFichier();
    return r;
}

bool TPersistanceInfosServeursAdministres::SupprimerServeur(StringView AIdentifiantServiceWindows) {
    const plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    VerifierPris(garde);
    const auto fichier = TPersistanceParametresApplicatif::CreateFichier(
        FNomFichier, nullptr, FInformationApplication->GetVersion().EnChaine(u"."));
    const RefPtr<IDOMElement> racine = fichier->GetNodeRoot();
    if (!racine) return false;
    for (const RefPtr<IDOMNode>& noeud : racine->SelectNodes(u"SERVEURS/SERVEUR")) {
        if (Texte(noeud.get(), u"IDENTIFIANTSERVICEWINDOWS") != AIdentifiantServiceWindows)
            continue;
        noeud->GetParentNode()->RemoveChild(noeud.get());
        // Stops at the first match. False therefore means either that the file could not be
        // written or, below, that no entry matched.
        return fichier->EcrireFichier();
    }
    return false;
}

template <class FEcrire>
bool TPersistanceInfosServeursAdministres::Enregistrer(const char16_t* ASection,
                                                       const char16_t* AElement,
                                                       const char16_t* AClef,
                                                       StringView AValeurClef, FEcrire AEcrire) {
    const plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    VerifierPris(garde);
    const auto fichier = TPersistanceParametresApplicatif::CreateFichier(
        FNomFichier, nullptr, FInformationApplication->GetVersion().EnChaine(u"."));
    const RefPtr<IDOMNode> section = fichier->AjouterNoeud(ASection, 0, false);
    RefPtr<IDOMNode> element;
    for (const RefPtr<IDOMNode>& noeud : section->SelectNodes(AElement)) {
        if (Texte(noeud.get(), AClef) != AValeurClef) continue;
        element = noeud;
        break;
    }
    if (element) {
        // An existing entry is emptied rather than merged, so that a value the new one lacks, such
        // as an unknown platform, does not survive from the old one. The element itself keeps its
        // place in the section.
        while (const RefPtr<IDOMNode> fils = element->GetFirstChild())
            element->RemoveChild(fils.get());
    } else {
        element = TXMLUtils::AjouterNoeudFils(section.get(), String(AElement));
    }
    // The key's child was removed with the others, so AEcrire must write it again; otherwise the
    // next save would not find this entry and would add a second.
    AEcrire(element.get());
    return fichier->EcrireFichier();
}

bool TPersistanceInfosServeursAdministres::EnregistrerServeur(
    const TypeInfosServeurAdministre& AServeur) {
    return Enregistrer(u"SERVEURS", u"SERVEUR", u"IDENTIFIANTSERVICEWINDOWS",
                       AServeur.IdentifiantServiceWindows,
                       [&](IDOMNode* ANoeud) { EcrireServeur(ANoeud, AServeur); });
}

bool TPersistanceInfosServeursAdministres::EnregistrerExecutable(
    const TypeInfosExecutable& AExecutable) {
    // An executable has no service identifier: its full path is the key, so saving the same path
    // again replaces its entry.
    return Enregistrer(u"EXECUTABLES", u"EXECUTABLE", u"CHEMINCOMPLETEXE",
                       AExecutable.CheminCompletExe,
                       [&](IDOMNode* ANoeud) { EcrireExecutable(ANoeud, AExecutable); });
}

}  // namespace vx
