/*
 * Finds the folder of the running executable and splits it when it follows the development layout.
 * NomEtPlateformeDossierBin keeps the records and fills them through Init, which passes the
 * executable's folder to InitDepuisDossier. DossierBin and DossierBinAnnexe build their answers
 * from copies of those records.
 */
#include "foundation/paths/DossierBin.h"

#include <mutex>

#include "foundation/paths/CheminsPosix.h"
#include "foundation/text/ChainesBase.h"
#include "platform/environnement/Environnement.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

void TypeNomEtPlateformeDossierBin::InitDepuisDossier(StringView ADossier) {
    Nom = AvecSeparateurFinal(ADossier);
    Plateforme.clear();
    Configuration.clear();
    const String suffixe = String(u"/") + kDossierPlateformeDeveloppement + u"/";
    // Outside the development layout Nom stays the whole folder, with the other two fields empty.
    if (!FinitPar(Nom, suffixe)) return;
    // What is left is X/bin/C in the development layout.
    const String reste = Nom.substr(0, Nom.size() - suffixe.size());
    // With "/opt/X/bin/Debug/linux64/", reste is "/opt/X/bin/Debug": Nom becomes "/opt/X/bin/" and
    // Configuration "Debug".
    const std::size_t dernier = reste.rfind(kSeparateurChemin);
    if (dernier == String::npos) return;
    const String dossier = reste.substr(0, dernier + 1);
    if (!FinitPar(dossier, u"/bin/")) return;
    Nom = dossier;
    Plateforme = kDossierPlateformeDeveloppement;
    Configuration = reste.substr(dernier + 1);
}

void TypeNomEtPlateformeDossierBin::Init(bool /*AExePrincipal*/) {
    if (!Nom.empty()) return;
    std::string exe;
    // A failure leaves Nom empty, so the next call tries again.
    if (!plateforme::CheminExecutable(exe)) return;
    const std::size_t dernier = exe.rfind('/');
    if (dernier == std::string::npos) return;
    InitDepuisDossier(CheminDepuisSysteme(exe.substr(0, dernier + 1)));
}

namespace VXPath {

String RepertoireTemporaire() {
    return AvecSeparateurFinal(CheminDepuisSysteme(plateforme::DossierTemporaire()));
}

TypeNomEtPlateformeDossierBin NomEtPlateformeDossierBin(bool AExePrincipal) {
    // One record for the main executable, one for the current module;
    // each is filled on first use, and again later while it stays empty.
    static std::mutex verrou;
    static TypeNomEtPlateformeDossierBin cache[2];
    // The lock is held until the returned copy is made, so no caller reads a record while another
    // thread fills it.
    std::lock_guard garde(verrou);
    TypeNomEtPlateformeDossierBin& r = cache[AExePrincipal ? 0 : 1];
    r.Init(AExePrincipal);
    return r;
}

String DossierBin(bool AExePrincipal) {
    return NomEtPlateformeDossierBin(AExePrincipal).Nom;
}

String DossierBinAnnexe(StringView ASousDossier, bool AExePrincipal) {
    const TypeNomEtPlateformeDossierBin r = NomEtPlateformeDossierBin(AExePrincipal);
    String s = r.Nom;
    s.append(ASousDossier);
    s.push_back(kSeparateurChemin);
    // Nom "/opt/X/bin/" with the subfolder "Outils" gives "/opt/X/bin/Outils/linux64/" in the
    // development layout, and stops at "Outils/" elsewhere.
    if (!r.Plateforme.empty()) {
        s += r.Plateforme;
        s.push_back(kSeparateurChemin);
    }
    return s;
}

}  // namespace VXPath
}  // namespace vx
