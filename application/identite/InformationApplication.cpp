/*
 * Derives the texts an application shows about itself from its product, kind and version, and
 * holds its deployment environment. The constructor computes the fixed texts once and then loads
 * the environment, so the simple getters only return fields. Versioned labels are composed on each
 * call from LibelleGenre and AnneeVersion. These free functions depend on their arguments and the
 * resource strings, not on an identity object.
 */
#include "application/identite/InformationApplication.h"

#include <array>

#include "foundation/core/Exception.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/environnement/Environnement.h"

namespace vx {

namespace {

// The position is the environment's value, and the same texts are written to the registry and read
// back, so changing the order or a spelling changes what stored values mean.
constexpr std::array<const char16_t*, 3> kEnvironnements = {u"production", u"staging",
                                                            u"development"};

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

String Espace(StringView A, StringView B) {
    return String(A) + u" " + String(B);
}

}  // namespace

// A case that finds no year breaks out to the common rule at the end, while the default case
// returns directly and never reaches it.
std::uint32_t AnneeVersion(TypeProduitVelmont AProduit, std::uint32_t M) {
    switch (AProduit) {
        case PZX_AGENDA:
            if (M == 20 || M == 21) return 2011;
            if (M == 22 || M == 23) return 2012;
            break;
        case PZX_KLX:
            // 11 gives 2005 and 16 gives 2010.
            if (M > 10 && M <= 16) return M + 1994;
            if (M == 20) return 2011;
            if (M == 22) return 2012;
            break;
        case PZX_CARNELIS:
            // 2 gives 2000 and 12 gives 2010.
            if (M < 13) return M + 1998;
            if (M == 21) return 2011;
            if (M == 23) return 2012;
            break;
        default:
            // 4 gives 2006 and 15 gives 2017. Otherwise the number is returned unchanged, which
            // suits majors that are already years.
            if (AProduit == PZX_OV && M >= 4 && M <= 15) return M + 2002;
            return M;
    }
    // 24 gives 2013 and 28 gives 2017. Any other number comes back as it is, so the result may not
    // be a year; GetLibelleProduitVersion tells the two apart by comparing with 2000.
    return M >= 24 && M <= 28 ? M + 1989 : M;
}

// The word order depends on the kind: "ORVANNE Monoposte", but "Client ORVANNE".
String LibelleGenre(StringView N, TypeGenreApplicationVelmont AGenre) {
    switch (AGenre) {
        case GAI_Monoposte:
            return Espace(N, R(InformationApplication_RS_Monoposte));
        case GAI_Client:
            return Espace(R(InformationApplication_RS_Client), N);
        case GAI_ServeurDonnees:
            return Espace(R(InformationApplication_RS_Serveur), N);
        case GAI_Relais:
            return Espace(R(InformationApplication_RS_Relais), N);
        case GAI_ServeurHttp:
            return String(N) + u".net";
        case GAI_Controleur:
            return Espace(R(InformationApplication_RS_Controleur), N);
        case GAI_ServiceWeb:
            return Espace(R(InformationApplication_RS_ServiceWeb), N);
        case GAI_AdminServeurDonnees:
            return Espace(R(InformationApplication_RS_AdministrationServeur), N);
        case GAI_AdminRelais:
            return Espace(R(InformationApplication_RS_AdministrationRelais), N);
        case GAI_AdminServeurHttp:
            return Format(R(InformationApplication_RS_Administration_SS), {N, u".net"});
        case GAI_AdminControleur:
            return Espace(R(InformationApplication_RS_AdministrationControleur), N);
        case GAI_AdminServiceWeb:
            return Format(R(InformationApplication_RS_AdministrationEspace_SS),
                          {R(InformationApplication_RS_ServiceWeb), N});
        case GAI_Lumeris:
        case GAI_Indefini:
            return Espace(R(InformationApplication_RS_Application), N);
        case GAI_Surveillant:
            return Espace(R(InformationApplication_RS_Surveillant), N);
        case GAI_AdminClientEchangeData:
            return Format(R(InformationApplication_RS_Administration_SS), {N, u".data"});
        case GAI_ClientEchangeData:
            return String(N) + u".data";
    }
    // Reached only for a value none of the cases names: the product name then stands alone.
    return String(N);
}

String TextePlateforme(TypePlateforme APlateforme) {
    // Everything but win32 gives "64bit", linux64 included.
    return APlateforme == TypePlateforme::win32 ? u"32bit" : u"64bit";
}

TypeEnvironnementDeploiement EnvironnementDepuisTexte(StringView ATexte) {
    for (std::size_t i = 0; i < kEnvironnements.size(); ++i)
        if (SameText(ATexte, kEnvironnements[i]))
            return static_cast<TypeEnvironnementDeploiement>(i);
    // The same result as for "production", so a caller cannot tell an unknown text from that one.
    return 0;
}

TInformationApplication::TInformationApplication(StringView ANom, TypeProduitVelmont AProduit,
                                                 TypeGenreApplicationVelmont AGenre,
                                                 const TypeVersion& AVersion,
                                                 TypePlateforme APlateforme,
                                                 TypePaysDistribution APays,
                                                 TypeSourceEnvironnement ASourceEnvironnement)
    : FNom(ANom),
      FProduit(AProduit),
      FGenre(AGenre),
      FVersion(AVersion),
      FPlateforme(APlateforme),
      FPaysDistribution(APays),
      FModeEnvironnement(ASourceEnvironnement) {
    // An undefined kind shows the given name as it is, without the "Application" prefix
    // LibelleGenre would add, and its code stays empty.
    if (AGenre == GAI_Indefini) {
        FNomProduit = FNom;
        FLibelle = FNom;
    } else {
        FNomProduit = Type_ProduitVelmont::LibelleProduit(AProduit);
        FLibelle = LibelleGenre(FNomProduit, AGenre);
        FCodeGenre = String(CodeGenreApplication(AGenre));
    }
    FNomEtAnnee = FNomProduit;
    // Without a version the year text stays empty and FNomEtAnnee is the product name alone. With
    // major 24 of PZX_KLX the year text is "2013".
    if (!FVersion.EstVide()) {
        FTexteAnnee = UIntToStr(GetAnneeVersion(FVersion.VersionMajeure()));
        FNomEtAnnee = Espace(FNomProduit, FTexteAnnee);
    }
    ChargerEnvironnement();
}

TInformationApplication::TInformationApplication(StringView ANom, TypeProduitVelmont AProduit,
                                                 TypeGenreApplicationVelmont AGenre,
                                                 TypePaysDistribution APays,
                                                 TypeSourceEnvironnement ASourceEnvironnement)
    : TInformationApplication(ANom, AProduit, AGenre, InfosVersionExecutable::VersionExecutable(),
                              InfosVersionExecutable::PlateformeExecutable(), APays,
                              ASourceEnvironnement) {}

// Any failure gives production.
void TInformationApplication::ChargerEnvironnement() {
    // Set first, so source 0, an absent or empty variable and a failed registry read all leave
    // production.
    FEnvironnement = 0;
    try {
        if (FModeEnvironnement == 1) {
            ObjRegistre::TRegistre registre;
            // The value is named by the executable's path, so a copy started from another folder
            // has its own setting.
            const String valeur =
                registre.LireUserClef(kClefEnvironnementDeploiement, TLigneDeCommande::ParamStr(0));
            if (!registre.WasError()) FEnvironnement = EnvironnementDepuisTexte(valeur);
        } else if (FModeEnvironnement == 2) {
            std::string valeur;
            if (plateforme::LireVariable(kVariableEnvironnementDeploiement, valeur) &&
                !valeur.empty())
                FEnvironnement = EnvironnementDepuisTexte(Utf8VersUtf16(valeur));
        }
    } catch (const Exception&) {
        FEnvironnement = 0;
    }
}

void TInformationApplication::SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) {
    // Must come before the table is indexed below; an unknown value becomes production.
    if (AEnvironnement >= kEnvironnements.size()) AEnvironnement = 0;
    // The registry is written before the field changes, so when the write raises, the object keeps
    // its former environment. With the other sources the change lives in this object only.
    if (FModeEnvironnement == 1) {
        ObjRegistre::TRegistre registre;
        registre.EcrireUserClef(kClefEnvironnementDeploiement, TLigneDeCommande::ParamStr(0),
                                kEnvironnements[AEnvironnement]);
        if (registre.WasError()) throw Exception(registre.ErrorMessage());
    }
    FEnvironnement = AEnvironnement;
}

String TInformationApplication::GetLibelleVersion(std::uint32_t ANombreNumeros,
                                                  std::uint8_t AOptions) {
    return GetLibelleProduitVersion(FVersion, ANombreNumeros, AOptions, FProduit, FGenre);
}

String TInformationApplication::GetLibelleDeVersion(const TypeVersion& AVersion,
                                                    std::uint32_t ANombreNumeros,
                                                    std::uint8_t AOptions) {
    return GetLibelleProduitVersion(AVersion, ANombreNumeros, AOptions, FProduit, FGenre);
}

String TInformationApplication::GetLibelleProduitVersion(const TypeVersion& V, std::uint32_t K,
                                                         std::uint8_t O, TypeProduitVelmont P,
                                                         TypeGenreApplicationVelmont G) {
    // PZX_AGENDA may stand for another product, and the replacement must come first because both
    // the name and the year below use P. Version 22.0.3 cut to two numbers is 22.0, so it is
    // labelled as PZX_KLX with the year 2012. Other versions take the running program's product
    // when it is one of the three listed.
    if (P == PZX_AGENDA) {
        const TypeVersion deux(V, 2);
        if (deux == TypeVersion{22, 0})
            P = PZX_KLX;
        else if (deux == TypeVersion{23, 0})
            P = PZX_CARNELIS;
        else if (FProduit == PZX_KLX || FProduit == PZX_CARNELIS ||
                 FProduit == PZX_CARNELISPRIMAIRE)
            P = FProduit;
    }
    String r;
    // Empty on purpose: kLibelleSansNom wins over kLibelleAvecGenre, and the text then begins with
    // whatever is appended below.
    if (O & kLibelleSansNom) {
    } else if (O & kLibelleAvecGenre) {
        // The program's own product and kind reuse FLibelle, which keeps the plain name of an
        // undefined kind; calling LibelleGenre there would add a prefix.
        if (P != FProduit)
            r = LibelleGenre(Type_ProduitVelmont::LibelleProduit(P), G);
        else if (G == FGenre)
            r = FLibelle;
        else
            r = LibelleGenre(FNomProduit, G);
    } else {
        r = P == FProduit ? FNomProduit : Type_ProduitVelmont::LibelleProduit(P);
    }
    if (K > 0) {
        const std::uint32_t annee = AnneeVersion(P, V.VersionMajeure());
        // A result up to 2000 is shown as a plain version number: 2.5.1 of PZX_CARNELIS with K at
        // 2 gives " - 2.5".
        if (annee <= 2000) {
            r += u" - " + TypeVersion(V, static_cast<int>(K)).EnChaine(u".");
        } else {
            r += u" " + UIntToStr(annee);
            // The major number is replaced by its year and the rest starts at index 1. K only
            // decides whether that rest appears: 2024.1.0.5 with K at 3 gives " 2024.1.0.5", and
            // with K at 1 " 2024".
            if (K > 1 && V.Numeros().size() > 1) r += u"." + V.EnChaine(u".", 1);
        }
    }
    // This is the object's own platform, even when the version and product passed in belong to
    // another application.
    if (O & kLibelleAvecPlateforme) r += u" (" + TextePlateforme(FPlateforme) + u")";
    return r;
}

std::uint32_t TInformationApplication::GetAnneePlus(TypeProduitVelmont AProduit,
                                                    std::uint32_t AMajeure, std::uint32_t AAjout) {
    // The offset is added after the conversion: major 24 of PZX_KLX plus 1 gives 2014.
    return AAjout + AnneeVersion(AProduit, AMajeure);
}

std::uint32_t TInformationApplication::GetAnneeVersion(std::uint32_t AMajeure) {
    // Uses this object's product, so the same major number can give another year in another
    // application.
    return AnneeVersion(FProduit, AMajeure);
}

String TInformationApplication::GetTexteAnneeVersion(std::uint32_t AMajeure) {
    return UIntToStr(GetAnneeVersion(AMajeure));
}

bool EstMemeApplication(IInformationApplication* A, IInformationApplication* B,
                        int ANombreNumeros) {
    // Both pointers must be non-null. Platform and environment are not compared, so 32-bit and
    // 64-bit programs can match. With ANombreNumeros at 2, versions 24.1.3 and 24.1.7 count as
    // equal.
    return A->GetNom() == B->GetNom() && A->GetProduit() == B->GetProduit() &&
           A->GetGenre() == B->GetGenre() &&
           TypeVersion(A->GetVersion(), ANombreNumeros) ==
               TypeVersion(B->GetVersion(), ANombreNumeros) &&
           A->GetPaysDistribution() == B->GetPaysDistribution();
}

}  // namespace vx
