/*
 * Converts groups of users between the forms found in files and the form held in memory. The
 * reading overloads share one course: copy the common fields, place the rights and connection
 * flags by kind of business client, deduce the origin where the form calls for it, let the host's
 * interventions adjust the group, then activate the post-read action. The order matters, because
 * the origin and the rights both depend on the authorisation and the interventions receive the
 * completed group.
 */
#include "users/fichier/NetTableGroupeUtilisateursConversions.h"

#include <array>
#include <utility>

#include "users/fichier/NetTableGroupeUtilisateursPostLecture.h"

namespace vx {

namespace {

constexpr std::uint8_t kProduitKLX = PZX_KLX;
constexpr std::uint8_t kProduitOrvanne = PZX_OV;

using TypeNomOrigine = std::pair<const char16_t*, TypeOrigineCreationGroupeUtilisateur>;

// The built-in groups of the school-management product, by distribution.
constexpr std::array<TypeNomOrigine, 7> kGroupesFrance{{
    {u"CPE", OCGU_CPE},
    {u"Surveillants", OCGU_Surveillant},
    {u"Conseillers d'orientation", OCGU_Conseiller},
    {u"Encadrement social", OCGU_Encadrement},
    {u"Infirmier(e)", OCGU_Infirmerie},
    {u"Conseil de classe", OCGU_ConseildeClasse},
    {u"Médecins", OCGU_Medecin},
}};
// The same seven origins as in the French list, under the Italian names; a name is looked up in
// the list of its own distribution only.
constexpr std::array<TypeNomOrigine, 7> kGroupesItalie{{
    {u"Segreteria", OCGU_CPE},
    {u"Personale ATA", OCGU_Surveillant},
    {u"Orientatori", OCGU_Conseiller},
    {u"Sostegno", OCGU_Encadrement},
    {u"Infermiere", OCGU_Infirmerie},
    {u"Consiglio di classe", OCGU_ConseildeClasse},
    {u"Medici", OCGU_Medecin},
}};

// In this range a capital and its small letter are 32 apart: A is 65 and a is 97. Other characters
// come back unchanged.
Char MinusculeAscii(Char C) {
    return C >= u'A' && C <= u'Z' ? static_cast<Char>(C + 32) : C;
}

// Equal ignoring the case of A to Z only: the names were compared so, and
// an accented letter in another case is another name.
bool EgauxSansCasseAscii(StringView A, StringView B) {
    // Comparing the lengths first keeps the loop within both strings. "médecins" equals
    // "Médecins", but "MÉDECINS" does not, because É is left as it is.
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (MinusculeAscii(A[i]) != MinusculeAscii(B[i])) return false;
    return true;
}

bool ProduitKLXOuOrvanne(TNetBase* AMoteur) {
    // A missing engine counts as product 0, so the callers need not test it.
    const std::uint8_t produit = AMoteur ? AMoteur->GetProduitEcrivain() : 0;
    return produit == kProduitKLX || produit == kProduitOrvanne;
}

// What every form holds as it is (the copies of the declarations), and
// the authorisation, stored as a Cardinal.
template <class TFichier>
void CopierCommuns(const TFichier& AFichier, TypeGroupeUtilisateurs& AGroupe) {
    CopierChamps(AFichier, AGroupe);
    // The file's Cardinal is cut to its low byte before it becomes the enumeration, so 258 would
    // read as 2. It is set here because the later steps branch on it.
    AGroupe.Autorisations =
        static_cast<TypeGenreAutorisation>(static_cast<std::uint8_t>(AFichier.Autorisations));
    AGroupe.Synchronise = true;
}

void ActiverActionOrigine(const TContexteConversionGroupes& AContexte) {
    // Activated by the reading of a group, so the action stays inactive if the file holds none.
    // Nil when the file needed no such action.
    if (AContexte.ActionOrigine) AContexte.ActionOrigine->Activer();
}

// The forms with one array per kind of business client.
template <class TFichier>
void ConvertirFormeParGenre(const TContexteConversionGroupes& AContexte, const TFichier& AFichier,
                            TypeGroupeUtilisateurs& AGroupe, bool AOrigineDepuisNom) {
    CopierCommuns(AFichier, AGroupe);
    // The name and the authorisation must already be copied, since the origin is deduced from
    // them. Without the flag, the origin stays as the copy left it.
    if (AOrigineDepuisNom)
        AGroupe.OrigineCreation =
            OrigineCreationDepuisNom(AContexte.InformationApplication, AGroupe);
    AppliquerMiseAJourDroits(AContexte.Moteur, AContexte.Interventions, AGroupe);
    ActiverActionOrigine(AContexte);
}

template <class TFichier>
void ConvertirFormeUnique(const TContexteConversionGroupes& AContexte, const TFichier& AFichier,
                          TypeGroupeUtilisateurs& AGroupe) {
    CopierCommuns(AFichier, AGroupe);
    AGroupe.OrigineCreation = OrigineCreationDepuisNom(AContexte.InformationApplication, AGroupe);
    // PlacerAnciensDroits ends by applying the interventions, so calling AppliquerMiseAJourDroits
    // here as well would run them twice on the same group.
    PlacerAnciensDroits(AContexte.Moteur, AContexte.Interventions, AFichier.Droits, AGroupe);
    ActiverActionOrigine(AContexte);
}

}  // namespace

RefPtr<IInformationApplication> InformationApplicationMoteur(TNetBase* AMoteur) {
    return AMoteur ? Supports<IInformationApplication>(AMoteur->GetInfosApplication()) : nullptr;
}

TypeOrigineCreationGroupeUtilisateur OrigineCreationDepuisNom(
    IInformationApplication* AInformationApplication, const TypeGroupeUtilisateurs& AGroupe) {
    // The answer whenever no built-in name applies: administration groups keep their own origin,
    // the others are ordinary user groups.
    const TypeOrigineCreationGroupeUtilisateur parDefaut =
        AGroupe.Autorisations == GA_Admin ? OCGU_Admin : OCGU_Utilisateur;
    // Names count only for this product and for groups with the GA_Modif authorisation, so an
    // administration group called CPE remains OCGU_Admin.
    if (!AInformationApplication || AInformationApplication->GetProduit() != PZX_CARNELIS ||
        AGroupe.Autorisations != GA_Modif)
        return parDefaut;
    const auto chercher = [&](const auto& ANoms) {
        for (const auto& [nom, origine] : ANoms)
            if (EgauxSansCasseAscii(AGroupe.Nom, nom)) return origine;
        return parDefaut;
    };
    // The distribution selects the list: a group named "cpe" gives OCGU_CPE in France, but
    // OCGU_Utilisateur in Italy, whose list has no such name.
    switch (AInformationApplication->GetPaysDistribution()) {
        case FRANCE:
            return chercher(kGroupesFrance);
        case ITALIE:
            return chercher(kGroupesItalie);
        default:
            return parDefaut;
    }
}

void PlacerAnciensDroits(TNetBase* AMoteur, IInterventionsBaseUtilisateurs* AInterventions,
                         const Octets& ADroits, TypeGroupeUtilisateurs& AGroupe) {
    // The old form has one array of rights for a single kind of client. It goes, with the
    // permission to connect, to the kind that matches the product that wrote the file. An
    // administration group may connect with both kinds and its stored rights are not copied.
    if (AGroupe.Autorisations != GA_Admin) {
        const TypeGenreClientMetier genre =
            ProduitKLXOuOrvanne(AMoteur) ? GCM_KLX : GCM_ROREVAREDAZ;
        AGroupe.Droits[genre] = ADroits;
        AGroupe.ConnexionAutorisee[genre] = true;
    } else {
        AGroupe.ConnexionAutorisee[GCM_KLX] = true;
        AGroupe.ConnexionAutorisee[GCM_ROREVAREDAZ] = true;
    }
    AppliquerMiseAJourDroits(AMoteur, AInterventions, AGroupe);
}

void AppliquerMiseAJourDroits(TNetBase* AMoteur, IInterventionsBaseUtilisateurs* AInterventions,
                              TypeGroupeUtilisateurs& AGroupe) {
    if (!AMoteur || !AInterventions) return;
    // Administration groups are passed to the host whatever the version. The others are passed
    // only when the base's initial version is older than the software's; at equal versions their
    // rights stay as read.
    if (AGroupe.Autorisations == GA_Admin)
        AInterventions->SurLectureGroupeAdministration(AMoteur, AGroupe);
    else if (AMoteur->GetVersionInitiale() < AMoteur->GetVersionLogiciel())
        AInterventions->SurLectureGroupeAncienneVersion(AMoteur, AGroupe);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateurs& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    // This form and the one for files older than 8.0.4 do not have their origin deduced from the
    // name.
    ConvertirFormeParGenre(AContexte, AFichier, AGroupe, false);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_8_0_4& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    ConvertirFormeParGenre(AContexte, AFichier, AGroupe, false);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_4_0_2& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    // Here the origin is deduced from the name, which replaces anything the copy put there.
    ConvertirFormeParGenre(AContexte, AFichier, AGroupe, true);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_4_0_0& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    CopierCommuns(AFichier, AGroupe);
    const std::uint8_t produit = AContexte.Moteur ? AContexte.Moteur->GetProduitEcrivain() : 0;
    // For this product the main array holds the GCM_KLX rights and the separate KLX array is
    // ignored. For the others, the two arrays go to their respective kinds.
    if (produit == kProduitOrvanne) {
        AGroupe.Droits[GCM_KLX] = AFichier.Droits;
    } else {
        AGroupe.Droits[GCM_ROREVAREDAZ] = AFichier.Droits;
        AGroupe.Droits[GCM_KLX] = AFichier.DroitsKLX;
    }
    if (AGroupe.Autorisations == GA_Admin) {
        AGroupe.ConnexionAutorisee[GCM_KLX] = true;
        AGroupe.ConnexionAutorisee[GCM_ROREVAREDAZ] = true;
    } else {
        // One kind only is opened, even though both arrays of rights may have been filled above. A
        // file written by the KLX product keeps both sets of rights but may connect as GCM_KLX
        // alone.
        AGroupe
            .ConnexionAutorisee[ProduitKLXOuOrvanne(AContexte.Moteur) ? GCM_KLX : GCM_ROREVAREDAZ] =
            true;
    }
    // Comes after the authorisation has been copied and before the interventions, which thus see
    // the deduced origin.
    AGroupe.OrigineCreation = OrigineCreationDepuisNom(AContexte.InformationApplication, AGroupe);
    AppliquerMiseAJourDroits(AContexte.Moteur, AContexte.Interventions, AGroupe);
    ActiverActionOrigine(AContexte);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_3_0_2& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    // The two oldest forms share the single array of rights and differ in their record type, hence
    // the common template.
    ConvertirFormeUnique(AContexte, AFichier, AGroupe);
}

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_3_0_1& AFichier,
                            TypeGroupeUtilisateurs& AGroupe) {
    ConvertirFormeUnique(AContexte, AFichier, AGroupe);
}

void ConvertirVersFichier(const TypeGroupeUtilisateurs& AGroupe,
                          TypeNetGroupeUtilisateurs& AFichier) {
    CopierChamps(AGroupe, AFichier);
    // Widened back to the Cardinal of the file, the reverse of the narrowing done when reading.
    AFichier.Autorisations = static_cast<std::uint32_t>(AGroupe.Autorisations);
}

}  // namespace vx
