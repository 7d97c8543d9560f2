/*
 * Builds a batch of HTML mails, gives each its number, mailer name and Message-ID, and sends the
 * batch once. The constructor fixes the time stamp and the suffix, which are later combined with a
 * mail's number. EnvoyerTout lends the guard and the converter raw pointers taken from Liste, so
 * the mails must stay in FCourriers until the conversion is done. FMethodeEnvoiEMail doubles as
 * the mark of a used batch: once it is set, a further call throws.
 */
#include "mail/envoi/EnvoiCourriersHtml.h"

#include <chrono>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/time/FuseauHoraire.h"
#include "invocation/erreurs/Erreur.h"
#include "mail/parametres/ParametresInternet.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

namespace {

// "yyyymmddhhnnsszzz" of the local time now.
String HorodatageLocal() {
    using namespace std::chrono;
    const std::int64_t utc =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The offset is added to the UTC count, so the calendar fields taken below are those of the
    // local clock.
    const sys_time<milliseconds> local{milliseconds{utc + FuseauHoraire::DecalageDepuisUtc(utc)}};
    const sys_days jour = floor<days>(local);
    const year_month_day date{jour};
    const hh_mm_ss<milliseconds> heure{local - jour};
    // Zero padding keeps the fields aligned: 31 January 2025, 14:25:30.123 gives
    // "20250131142530123".
    return Format(u"%.4d%.2d%.2d%.2d%.2d%.2d%.3d",
                  {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                   static_cast<unsigned>(date.day()), heure.hours().count(),
                   heure.minutes().count(), heure.seconds().count(), heure.subseconds().count()});
}

RefPtr<IResultat> Erreur(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

// The guard's list is cleared however the question ends.
class TCourriersConfiesAuGardien {
public:
    TCourriersConfiesAuGardien(IProtectionEnvoi& AGardien, const TCourriersHtml& ACourriers)
        : FGardien(AGardien) {
        FGardien.SetCourriers(ACourriers);
    }
    // Runs after a refusal and after an exception too, so the guard is not left holding pointers
    // to mails that EnvoyerTout frees later.
    ~TCourriersConfiesAuGardien() { FGardien.SetCourriers({}); }
    TCourriersConfiesAuGardien(const TCourriersConfiesAuGardien&) = delete;
    TCourriersConfiesAuGardien& operator=(const TCourriersConfiesAuGardien&) = delete;

private:
    IProtectionEnvoi& FGardien;
};

}  // namespace

TEnvoiCourriersHtml::TEnvoiCourriersHtml(StringView ANomGeneriqueProduit,
                                         StringView ANomProduitEtVersion,
                                         bool AInhiberCopieCourrier)
    : TEnvoiCourriersHtml(ANomGeneriqueProduit, ANomProduitEtVersion, AInhiberCopieCourrier,
                          UtilitairesIpHlpApi::GetNomCompletMachine()) {}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(StringView ANomGeneriqueProduit,
                                         StringView ANomProduitEtVersion,
                                         bool AInhiberCopieCourrier, StringView ANomCompletMachine)
    : FPartieVariable(HorodatageLocal()),
      FNomMailer(ANomProduitEtVersion.empty() ? ANomGeneriqueProduit : ANomProduitEtVersion),
      FSuffixeMessageId(ConstruireSuffixeMessageId(ANomGeneriqueProduit, ANomCompletMachine)),
      FInhiberCopieCourrier(AInhiberCopieCourrier) {}

std::unique_ptr<TEnvoiCourriersHtml> TEnvoiCourriersHtml::CreateStd(
    IInformationApplication& AInformationApplication, bool AInhiberCopieCourrier) {
    return std::make_unique<TEnvoiCourriersHtml>(AInformationApplication.GetNomProduit(),
                                                 AInformationApplication.GetLibelleVersion(4, 0),
                                                 AInhiberCopieCourrier);
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

String TEnvoiCourriersHtml::ConstruireSuffixeMessageId(StringView ANomGeneriqueProduit,
                                                       StringView ANomCompletMachine) {
    String produit(ANomGeneriqueProduit);
    for (Char& c : produit)
        if (c == u' ') c = u'_';
    // "Mon Produit" on "pc.école.fr" ends as ".Mon_Produit@pc.?cole.fr". Blanks are replaced in
    // the product name alone, before the machine name is joined.
    const String suffixe = u"." + produit + u"@" + String(ANomCompletMachine);
    String r;
    for (std::size_t i = 0; i < suffixe.size(); ++i) {
        const Char c = suffixe[i];
        if (c < 0x80) {
            r += c;
            continue;
        }
        r += u'?';
        // One "?" for a character written as a surrogate pair.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < suffixe.size() && suffixe[i + 1] >= 0xDC00 &&
            suffixe[i + 1] <= 0xDFFF)
            ++i;
    }
    return r;
}

String TEnvoiCourriersHtml::Separateur(std::size_t ANumero) const {
    return u"NouvelleSection" + FPartieVariable + Format(u"%d", {static_cast<int>(ANumero)});
}

void TEnvoiCourriersHtml::Preparer(std::unique_ptr<TCourrierHtml> ACourrier) {
    // The count before the push is the mail's number, the same one NouveauCourrier passed to
    // Separateur: the first mail has 0 in both its boundary and its Message-ID.
    const int numero = static_cast<int>(FCourriers.size());
    ACourrier->SetNomMailer(FNomMailer);
    ACourrier->SetIdentifiant(FPartieVariable + Format(u"%d", {numero}) + FSuffixeMessageId);
    FCourriers.push_back(std::move(ACourrier));
}

// The pointers are borrowed: they hold until FCourriers is cleared or the batch is destroyed.
TCourriersHtml TEnvoiCourriersHtml::Liste() const {
    TCourriersHtml liste;
    liste.reserve(FCourriers.size());
    for (const auto& c : FCourriers) liste.push_back(c.get());
    return liste;
}

RefPtr<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresEmail& AParametres,
                                                   bool APourTest, TCustomTraceur* ATraceur,
                                                   bool APrioritaire,
                                                   const RefPtr<ICallbackEMail>& ACallback) {
    if (FMethodeEnvoiEMail) throw Exception(EnvoiCourriersHtml_RS_Reentrance);
    // An exception raised while the settings are examined becomes an error result.
    // FMethodeEnvoiEMail is still null on both returns here, so the batch can be sent again with
    // other settings.
    try {
        // Without a converter there is nothing the method could be given.
        if (AParametres.ParametresIncomplets() || !AParametres.ConvertisseurEMail)
            return Erreur(ChargerChaineRessource(ParametresInternet_RS_ParametresSmtpIncomplets));
    } catch (...) {
        return Erreur(MessageDException(std::current_exception()));
    }
    // From here the batch counts as used: a later call throws even when this one ends in an error
    // result, for instance on an empty batch or a refusal by the guard.
    FMethodeEnvoiEMail = AParametres.MethodeEnvoiEMail;
    const RefPtr<IConvertisseurEMail> convertisseur = AParametres.ConvertisseurEMail;
    const RefPtr<IProtectionEnvoi> gardien = AParametres.ProtectionEnvoi;

    if (FCourriers.empty() && !APourTest)
        return Erreur(ChargerChaineRessource(EnvoiCourriersHtml_RS_AucunCourrier));

    TypeCourriersSmtp courriersSmtp;
    try {
        if (gardien) {
            // Lives for the question alone: the guard's list is emptied before the conversion
            // starts.
            const TCourriersConfiesAuGardien confies(*gardien, Liste());
            if (!gardien->AutoriserEnvoi())
                return Erreur(ChargerChaineRessource(EnvoiCourriersHtml_RS_EnvoiHorsVelmont));
        }
        const TypeNomEtAdresseEMail expediteur = FMethodeEnvoiEMail->GetExpediteurEnvoi();
        courriersSmtp =
            convertisseur->ConvertirCourriers(Liste(), expediteur, FInhiberCopieCourrier);
    } catch (...) {
        return Erreur(MessageDException(std::current_exception()));
    }
    // Must follow the conversion, which reads the mails through raw pointers. References obtained
    // from NouveauCourrier are invalid after this.
    FCourriers.clear();

    // The maximum is the index of the last SMTP mail: 3 mails give 2, an empty list gives -1.
    if (FProgression)
        FProgression->SetValeurMax(static_cast<std::int32_t>(courriersSmtp.size()) - 1);
    FMethodeEnvoiEMail->SetProgression(FProgression);
    FMethodeEnvoiEMail->SetTraceur(ATraceur);
    // Outside the try blocks, so an exception from the method reaches the caller instead of
    // becoming an error result.
    return FMethodeEnvoiEMail->Envoyer(std::move(courriersSmtp), ACallback, APrioritaire);
}

}  // namespace vx
