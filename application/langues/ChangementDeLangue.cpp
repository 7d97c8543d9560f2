#include "application/langues/ChangementDeLangue.h"

#include <memory>
#include <mutex>

#include "application/langues/FichierIni.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/paths/VXPath.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/versions/VersionFichier.h"

namespace vx {

namespace {

constexpr char16_t kPrefixeModule[] = u"Module_";

// The program's name with its extension replaced by ".lng" (added when it
// has none, as programs here have).
String NomFichierLangues(const String& AExecutable) {
    const std::size_t barre = AExecutable.rfind(u'/');
    const std::size_t debutNom = barre == String::npos ? 0 : barre + 1;
    const std::size_t point = AExecutable.rfind(u'.');
    const std::size_t fin = point == String::npos || point < debutNom ? AExecutable.size() : point;
    return AExecutable.substr(debutNom, fin - debutNom) + u".lng";
}

bool SansMiseAJourNiControle() {
    String valeur;
    return TLigneDeCommande::ValeurParam(u"MettreAJourDll", valeur) && valeur == u"faux";
}

std::mutex gVerrouCourant;
std::unique_ptr<TChangementDeLangue> gCourant;
std::optional<TContexteChangementDeLangue> gContexte;

}  // namespace

TContexteChangementDeLangue TContexteChangementDeLangue::DuProcessus() {
    TContexteChangementDeLangue contexte;
    contexte.CheminExecutable = TLigneDeCommande::ParamStr(0);
    contexte.DossierProgramme = VXPath::DossierBin(true);
    std::string executable;
    if (plateforme::CheminExecutable(executable))
        contexte.VersionExecutable = Version::VersionFichier(Utf8VersUtf16(executable));
    return contexte;
}

TChangementDeLangue::TChangementDeLangue(const TContexteChangementDeLangue& AContexte)
    : FContexte(AContexte), FSansMiseAJourNiControle(SansMiseAJourNiControle()) {
    const auto ini = TFichierIniMemoire::DepuisFichier(
        FContexte.DossierProgramme + NomFichierLangues(FContexte.CheminExecutable));
    if (!FSansMiseAJourNiControle)
        FCheminMiseAJour = ini.Lire(u"Configuration", u"CheminMiseAJour");
    const TSectionIni* module = nullptr;
    for (const TSectionIni& section : ini.Sections()) {
        if (!CommencePar(section.Nom, kPrefixeModule)) continue;
        const String fichier = section.Lire(u"Fichier");
        if (fichier.empty()) continue;
        const String chemin = TPath::Make(FContexte.DossierProgramme, fichier);
        if (!FCheminMiseAJour.empty() || TPath::Exists(chemin)) {
            module = &section;
            FNomFichierDll = chemin;
            break;
        }
    }
    if (!module) throw Exception(ChangementDeLangue_RS_ModuleIntrouvable);
    FIdLangueDemarrage = LangueDemarrage(module->Lire(u"LangueParDefaut"));
    if (FIdLangueDemarrage != 0) DefinirLanguesUIProcessus({FIdLangueDemarrage});
    const String langues = module->Lire(u"Langues");
    if (langues.empty()) return;
    TypeListeLangues liste;
    for (const String& element : Chaine::DecouperAvecEchappement(langues + u",", u',', u'\\'))
        liste.push_back(static_cast<TypeIdLangue>(StrToInt(element)));
    FDefinitionsLangues = ConstruireDefinitionsLangues(liste, FIdLangueDemarrage);
}

TypeIdLangue TChangementDeLangue::LangueDemarrage(const String& ALangueParDefaut) const {
    String valeur;
    if (TLigneDeCommande::ValeurParam(u"Locale", valeur))
        return static_cast<TypeIdLangue>(StrToInt(valeur));
    TypeIdLangue langue = 0;
    if (LireLocaleRegistre(false, FContexte.CheminExecutable, langue) ||
        LireLocaleRegistre(true, FContexte.CheminExecutable, langue))
        return langue;
    return ALangueParDefaut.empty() ? 0 : static_cast<TypeIdLangue>(StrToInt(ALangueParDefaut));
}

bool TChangementDeLangue::ChargerModuleDeRessources(TCustomTraceur* ATraceur) {
    TModuleDeRessources module(FNomFichierDll, ATraceur);
    if (!FCheminMiseAJour.empty()) {
        try {
            module.MettreAJourDepuis(FCheminMiseAJour);
        } catch (const std::exception&) {
            // The file in place serves.
        }
    }
    const TypeVersion version = VersionModuleLangues(FNomFichierDll);
    // Also after an update: a module from the server must fit the program.
    if (!FSansMiseAJourNiControle && version != TypeVersion{1, 0, 0, 0} &&
        version != FContexte.VersionExecutable) {
        TCustomTraceur::TracerChaine(
            ATraceur, ChargerChaineRessource(ChangementDeLangue_RS_MauvaiseVersion_SS),
            {version.EnChaine(u"."), FContexte.VersionExecutable.EnChaine(u".")});
        return false;
    }
    if (!module.Handle(false)) return false;
    module.AttacherATousLesModules();
    return true;
}

TChangementDeLangue& ChangementDeLangueCourant() {
    std::lock_guard verrou(gVerrouCourant);
    if (!gCourant)
        gCourant = std::make_unique<TChangementDeLangue>(
            gContexte ? *gContexte : TContexteChangementDeLangue::DuProcessus());
    return *gCourant;
}

void DefinirContexteChangementDeLangue(std::optional<TContexteChangementDeLangue> AContexte) {
    std::lock_guard verrou(gVerrouCourant);
    gContexte = std::move(AContexte);
}

TypeDefinitionsLangues DefinitionsLangues() {
    return ChangementDeLangueCourant().DefinitionsLangues();
}

bool ChargerModuleDeRessourcesCourant(TCustomTraceur* ATraceur) {
    return ChangementDeLangueCourant().ChargerModuleDeRessources(ATraceur);
}

void LibererChangementDeLangue() {
    std::lock_guard verrou(gVerrouCourant);
    gCourant.reset();
}

bool LireLocaleRegistre(bool AMachine, StringView ANom, TypeIdLangue& AIdLangue) {
    ObjRegistre::TRegistre registre;
    std::uint32_t valeur = 0;
    if (!registre.LireEntier(AMachine, kCleLocales, ANom, valeur)) return false;
    AIdLangue = static_cast<TypeIdLangue>(valeur & 0xFFFF);
    return true;
}

bool EcrireLocaleRegistre(bool AMachine, StringView ANom, TypeIdLangue AIdLangue) {
    ObjRegistre::TRegistre registre;
    registre.EcrireEntier(AMachine, kCleLocales, ANom, AIdLangue);
    return !registre.WasError();
}

}  // namespace vx
