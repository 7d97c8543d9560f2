/*
 * Builds the paths of the program's data folders and creates them on request. The constructor
 * settles the base folders first, overrides before defaults, because the paths are built on them.
 * GetDossierNomme does the assembly and GetDossier calls it with the application's own genre code;
 * the context and application folders are obtained through GetDossier. The application folder is
 * computed once and kept until it is set again.
 */
#include "application/dossiers/DossierSpecial.h"

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

// The separator is put before the new name, so the result has none at its end: "/data" and
// "Velmont" give "/data/Velmont". Callers finish with AvecSeparateurFinal.
void Ajouter(String& AChemin, StringView ANom) {
    AChemin = AvecSeparateurFinal(AChemin) + String(ANom);
}

}  // namespace

bool EstNomDossierSimple(StringView ANom) {
    // The explicit length 3 keeps the NUL among the refused characters; a length found from the
    // terminator would stop after the backslash.
    return !ANom.empty() && ANom != u"." && ANom != u".." &&
           ANom.find_first_of(StringView(u"/\\\0", 3)) == StringView::npos;
}

String ValeurSwitchNomSimple(StringView ASwitch) {
    String valeur;
    if (!TLigneDeCommande::ValeurParam(ASwitch, valeur)) return {};
    // A switch present with an empty value is accepted and later adds no folder, just as if it
    // were absent.
    if (!valeur.empty() && !EstNomDossierSimple(valeur))
        throw Exception(ChargerChaineRessource(DossierSpecial_RS_NomIncorrect_SS),
                        {ASwitch, valeur});
    return valeur;
}

TDossierSpecial::TDossierSpecial(IInformationApplication* AInformation,
                                 IContexteExecution* AContexte,
                                 ISurchargeRepertoiresWindows* ASurcharges)
    : FInformation(AInformation) {
    // Registration must precede the next call, which reads the overrides into the two fields; a
    // field still empty afterwards takes its default.
    if (ASurcharges) CalculDossierSpecial::EnregistrerSurchargesRepertoires(ASurcharges);
    CalculDossierSpecial::LireSurchargesRepertoires(FDossierDonneesCommunes, FDossierDocuments);
    if (FDossierDonneesCommunes.empty())
        FDossierDonneesCommunes = CalculDossierSpecial::DossierDonneesCommunes();
    // Without a personal folder this base stays empty, and GetDossierNomme then falls back to
    // DossierBin for it.
    if (FDossierDocuments.empty() && !DossiersConnus::DossierPersonnel().empty())
        FDossierDocuments = DossiersConnus::DossierPersonnel() + u"Documents/";
    // This calls back into the object being built, so FInformation and the base folders must
    // already be set. It can also create a folder, and raise if that fails.
    if (AContexte) FDossierApplication = GetDossierContexte(AContexte);
}

String TDossierSpecial::DossierBase(std::uint8_t ABase) const {
    switch (ABase) {
        case kBaseDonneesCommunes:
            return FDossierDonneesCommunes;
        case kBaseDocuments:
            return FDossierDocuments;
        case kBaseTemporaire:
            return VXPath::RepertoireTemporaire();
        default:
            return {};
    }
}

String TDossierSpecial::GetDossier(std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau,
                                   std::uint8_t AOptions, StringView ASousDossier) {
    return GetDossierNomme(FInformation->GetCodeGenre(), ABase, ANiveau, AOptions, ASousDossier);
}

String TDossierSpecial::GetDossierNomme(StringView ANom, std::uint8_t ABase,
                                        TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                                        StringView ASousDossier) {
    // Read before the path is assembled, so a refused name raises before any folder is created.
    const String instance = ValeurSwitchNomSimple(kSwitchInstance);
    String r = DossierBase(ABase);
    if (!r.empty()) {
        Ajouter(r, kDossierSociete);
        // The order of the enum matters: both >= tests also hold for the last two levels, which
        // then each add a different folder below the application's.
        if (ANiveau >= NDS_Produit) Ajouter(r, FInformation->GetNom());
        if (ANiveau >= NDS_Application) Ajouter(r, ANom);
        if (ANiveau == NDS_ApplicationCommun) Ajouter(r, u"TOUTES VERSIONS");
        if (ANiveau == NDS_AppliVersionnee) {
            const TypeVersion version(FInformation->GetVersion(), 2);
            const String v = version.EnChaine(u"-");
            const String t = FInformation->GetTexteAnnee();
            // The year text is shown only when it differs from the major version. With v "12-3"
            // and major version 12, the text "2024" gives "VERSION 12-3 (2024)", while "12" gives
            // "VERSION 12-3".
            if (!t.empty() && t != UIntToStr(version.VersionMajeure()))
                Ajouter(r, Format(u"VERSION %s (%s)", {v, t}));
            else
                Ajouter(r, Format(u"VERSION %s", {v}));
        }
    } else {
        // With no base folder the level is ignored: no company, product, application or version
        // folder is added, but country, sub-folder and instance still are.
        r = VXPath::DossierBin(true);
    }
    if (AOptions & kDossierAvecPays)
        Ajouter(r, Type_PaysDistribution::CodePays(FInformation->GetPaysDistribution()));
    if (!ASousDossier.empty()) Ajouter(r, ASousDossier);
    if (!instance.empty()) Ajouter(r, instance);
    r = AvecSeparateurFinal(r);
    if ((AOptions & kDossierCreer) && !TDirectory::CreateDirectory(r))
        throw EInOutError(ChargerChaineRessource(DossierSpecial_RS_CreationImpossible_S), {r});
    return r;
}

String TDossierSpecial::GetDossierContexte(IContexteExecution* AContexte) {
    // Only this parent is created here; the genre and context folders appended below are not. An
    // instance name is already part of the parent, so those folders come beneath it.
    String r =
        GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee, kDossierCreer | kDossierAvecPays, {});
    switch (AContexte->Genre()) {
        case 0:
            Ajouter(r, u"Serveurs");
            break;
        case 1:
            Ajouter(r, u"Plannings");
            break;
        case 2:
            Ajouter(r, u"Installations");
            break;
        case 3:
            // This genre has neither a country folder nor one named after the context, so it
            // returns without reaching the common ending.
            return GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee, kDossierCreer, {});
        default:
            break;
    }
    Ajouter(r, AContexte->Contexte());
    return AvecSeparateurFinal(r);
}

String TDossierSpecial::GetDossierApplication() {
    // Empty means not yet computed. A context given to the constructor, or SetDossierApplication,
    // fills the field beforehand and this choice is then skipped.
    if (FDossierApplication.empty()) {
        FDossierApplication =
            FInformation->GetProduit() == PZX_PASSERELLE
                ? GetDossier(kBaseDonneesCommunes, NDS_Application, kDossierCreer, {})
                : GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee,
                             kDossierCreer | kDossierAvecPays, {});
    }
    return FDossierApplication;
}

bool TDossierSpecial::SetDossierApplication(StringView AChemin) {
    // The path is kept even if the creation fails; only the returned false tells the caller.
    FDossierApplication = AvecSeparateurFinal(AChemin);
    return TDirectory::CreateDirectory(FDossierApplication);
}

}  // namespace vx
