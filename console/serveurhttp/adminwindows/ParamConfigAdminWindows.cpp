#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"

#include <array>

#include "foundation/core/Exception.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

constexpr Char kTag[] = u"CAW3";
constexpr std::size_t kNombreElements = 20;

constexpr std::array<const Char*, 7> kIdentifiantsActions = {
    u"GASW_Aucune",
    u"GASW_Creation",
    u"GASW_CreationDemarrage",
    u"GASW_Suppression",
    u"GASW_SuppressionServicesWindowsVelmont",
    u"GASW_Demarrage",
    u"GASW_Arret",
};

String TexteBooleen(bool AValeur) {
    return AValeur ? u"-1" : u"0";
}

bool MemeMotSansCasse(StringView A, StringView B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        auto m = [](Char c) { return (c >= u'A' && c <= u'Z') ? Char(c + 32) : c; };
        if (m(A[i]) != m(B[i])) return false;
    }
    return true;
}

bool LireBooleen(const String& ATexte) {
    std::int32_t nombre = 0;
    if (TryStrToInt(ATexte, nombre)) return nombre != 0;
    if (MemeMotSansCasse(ATexte, u"True")) return true;
    if (MemeMotSansCasse(ATexte, u"False")) return false;
    throw EConvertError(
        Format(ChargerChaineRessource(ParamConfigAdminWindows_RS_PasBooleen), {ATexte}));
}

TypeGenreActionServiceWindows LireAction(const String& ATexte) {
    for (std::size_t i = 0; i < kIdentifiantsActions.size(); ++i)
        if (ATexte == kIdentifiantsActions[i]) return static_cast<TypeGenreActionServiceWindows>(i);
    return GASW_Inconnue;
}

}  // namespace

String IdentifiantGenreActionServiceWindows(TypeGenreActionServiceWindows AAction) {
    return AAction < kIdentifiantsActions.size() ? String(kIdentifiantsActions[AAction]) : String();
}

std::uint8_t BitsPages(const TypeAffichagesConfigAdminWindows& APages) {
    return static_cast<std::uint8_t>((APages.Contient(cawServeurHttp) ? 1 : 0) |
                                     (APages.Contient(cawServices) ? 2 : 0));
}

String ParamConfigAdminWindowsVersTexte(const TypeParamConfigAdminWindows& P) {
    const TypeParamGestionServiceWindows& s = P.ServiceWindows;
    return Chaine::JoindreAvecEchappement(
        {kTag,
         TexteBooleen(P.ModeSilencieux),
         TexteBooleen(P.SansMessageReussite),
         IntToHex(BitsPages(P.Affichages), 2),
         P.Titre,
         TexteBooleen(P.SignalementSvcMiseAJour),
         P.DossierConfig,
         TexteBooleen(P.ChangerConfigHttpSysteme),
         P.UrlAReserver,
         P.FiltreReservations,
         P.HotePourLiaisonSni,
         IdentifiantGenreActionServiceWindows(s.Action),
         s.NomApplication,
         s.Identifiant,
         s.Titre,
         s.Description,
         s.Executable,
         s.LigneDeCommande,
         s.CritereTitre,
         Chaine::JoindreAvecEchappement(s.Dependances, u';', u'\\')},
        u';', u'\\');
}

TypeParamConfigAdminWindows ParamConfigAdminWindowsDepuisTexte(StringView ATexte) {
    const std::vector<String> e = Chaine::DecouperAvecEchappement(ATexte, u';', u'\\');
    if (e.size() != kNombreElements || e[0] != kTag)
        throw Exception(ParamConfigAdminWindows_RS_ParametreIncorrect);
    TypeParamConfigAdminWindows p;
    p.ModeSilencieux = LireBooleen(e[1]);
    p.SansMessageReussite = LireBooleen(e[2]);
    const std::int32_t pages = StrToInt(u"$" + e[3]);
    if (pages < 0 || pages > 3) throw Exception(ParamConfigAdminWindows_RS_ParametreIncorrect);
    if (pages & 1) p.Affichages.Inclure(cawServeurHttp);
    if (pages & 2) p.Affichages.Inclure(cawServices);
    p.Titre = e[4];
    p.SignalementSvcMiseAJour = LireBooleen(e[5]);
    p.DossierConfig = e[6];
    p.ChangerConfigHttpSysteme = LireBooleen(e[7]);
    p.UrlAReserver = e[8];
    p.FiltreReservations = e[9];
    p.HotePourLiaisonSni = e[10];
    TypeParamGestionServiceWindows& s = p.ServiceWindows;
    s.Action = LireAction(e[11]);
    s.NomApplication = e[12];
    s.Identifiant = e[13];
    s.Titre = e[14];
    s.Description = e[15];
    s.Executable = e[16];
    s.LigneDeCommande = e[17];
    s.CritereTitre = e[18];
    s.Dependances = Chaine::DecouperAvecEchappement(e[19], u';', u'\\');
    return p;
}

bool operator==(const TypeParamGestionServiceWindows& A, const TypeParamGestionServiceWindows& B) {
    return A.Action == B.Action && A.NomApplication == B.NomApplication &&
           A.Identifiant == B.Identifiant && A.Titre == B.Titre && A.Description == B.Description &&
           A.Executable == B.Executable && A.LigneDeCommande == B.LigneDeCommande &&
           A.CritereTitre == B.CritereTitre && A.Dependances == B.Dependances;
}

bool operator==(const TypeParamConfigAdminWindows& A, const TypeParamConfigAdminWindows& B) {
    return A.ModeSilencieux == B.ModeSilencieux && A.SansMessageReussite == B.SansMessageReussite &&
           A.Affichages == B.Affichages && A.Titre == B.Titre &&
           A.SignalementSvcMiseAJour == B.SignalementSvcMiseAJour &&
           A.DossierConfig == B.DossierConfig &&
           A.ChangerConfigHttpSysteme == B.ChangerConfigHttpSysteme &&
           A.UrlAReserver == B.UrlAReserver && A.FiltreReservations == B.FiltreReservations &&
           A.HotePourLiaisonSni == B.HotePourLiaisonSni && A.ServiceWindows == B.ServiceWindows;
}

}  // namespace vx
