/*
 * Runs an application around a main message loop, on top of the three phases of the inherited
 * class. Initialisation settles which loop to use and registers the wait service built on it;
 * execution prepares the program, then stays in that loop until it is told to end. Termination
 * undoes the registrations before handing over to the inherited phase. Errors escaping the first
 * two phases end as message boxes titled with the application's name.
 */
#include "application/phases/ApplicationVelmontVcl.h"

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

// Only the order of the first day, month and year letters counts, in either case; separators and
// digit counts are dropped. "d.M.yy" gives positions 0, 2 and 4, hence "dd/mm/yyyy"; "yyyy-MM-dd"
// gives year 0, month 5, day 8, hence "yyyy/mm/dd". Any other order, or a missing letter (-1),
// falls back to "mm/dd/yyyy".
String FormatDateCourteQuatreChiffres(StringView AFormat) {
    auto position = [&](Char AMaj, Char AMin) {
        for (std::size_t i = 0; i < AFormat.size(); ++i)
            if (AFormat[i] == AMaj || AFormat[i] == AMin) return static_cast<int>(i);
        return -1;
    };
    const int d = position(u'D', u'd');
    const int m = position(u'M', u'm');
    const int y = position(u'Y', u'y');
    const bool presentes = d >= 0 && m >= 0 && y >= 0;
    if (presentes && y < m && m < d) return u"yyyy/mm/dd";
    if (presentes && d < m && m < y) return u"dd/mm/yyyy";
    return u"mm/dd/yyyy";
}

TApplicationVelmontVcl::TApplicationVelmontVcl(StringView ANom,
                                               IInformationApplication* AInformationApplication,
                                               IContexteExecution* AContexteExecution,
                                               RefPtr<IBouclePrincipale> ABoucle,
                                               bool AOrdreStrictSuppressions)
    : TApplicationVelmont(ANom, AInformationApplication, AContexteExecution,
                          AOrdreStrictSuppressions),
      FBoucle(std::move(ABoucle)) {}

TApplicationVelmontVcl::~TApplicationVelmontVcl() = default;

void TApplicationVelmontVcl::ChargerParametresRegionaux() {
    TFormatSettings parametres = ParametresFormat();
    // Repeating this is harmless: each of the three possible results maps to itself.
    parametres.ShortDateFormat = FormatDateCourteQuatreChiffres(parametres.ShortDateFormat);
    DefinirParametresFormat(parametres);
}

bool TApplicationVelmontVcl::TraiterMessageApplication(std::uint32_t AMessage) {
    if (AMessage == WM_ENDSESSION) return true;
    if (AMessage == WM_SETTINGCHANGE) ChargerParametresRegionaux();
    return false;
}

void TApplicationVelmontVcl::TerminerApplication() {
    // The loop is null until Initialiser has run, unless the constructor received one.
    if (FBoucle) FBoucle->Terminer();
}

void TApplicationVelmontVcl::Initialiser() {
    TApplicationVelmont::Initialiser();
    ChargerParametresRegionaux();
    // A loop given to the constructor wins, then the one already registered; only when both are
    // absent is one created and registered here.
    if (!FBoucle) FBoucle = BouclePrincipale();
    if (!FBoucle) {
        FBoucle = RefPtr<IBouclePrincipale>(Creer<TBouclePrincipaleAutonome>());
        FBoucleAnterieure = DefinirBouclePrincipale(FBoucle);
        FBoucleEnregistree = true;
    }
    AjouterExtension<IAttente>(Creer<TAttenteBouclePrincipale>(FBoucle));
    TServicesApplication::SetBouclePrincipaleApp(true);
}

void TApplicationVelmontVcl::Executer() {
    // The application's services stop however the run ends.
    TGardeSortie fin([&] { FinExecution(); });
    try {
        PreparerExecution();
    } catch (const EAbort&) {
        // An EAbort ends the run without a message.
        TerminerApplication();
        return;
    } catch (const Exception& e) {
        // Handled here, a preparation error doesn't reach ErreurExecution, whereas one leaving the
        // loop below does.
        if (!e.Message().empty()) AfficherErreur(e.Message());
        TerminerApplication();
        return;
    }
    auto condition = CreerConditionAttenteBouclePrincipale();
    FBoucle->Executer(condition.get());
}

void TApplicationVelmontVcl::FinExecution() {
    TServicesApplication::Arreter();
}

void TApplicationVelmontVcl::Terminer() {
    SupprimerExtension(IAttente::IID);
    TServicesApplication::SetBouclePrincipaleApp(false);
    // False when a loop was supplied or found, or when Initialiser stopped early: the registered
    // loop is then left alone.
    if (FBoucleEnregistree) {
        DefinirBouclePrincipale(std::move(FBoucleAnterieure));
        FBoucleEnregistree = false;
    }
    TApplicationVelmont::Terminer();
}

void TApplicationVelmontVcl::ErreurInitialisation(const String& /*AClasse*/,
                                                  const String& AMessage) {
    if (!AMessage.empty()) AfficherInformation(AMessage);
}

void TApplicationVelmontVcl::ErreurExecution(const String& /*AClasse*/, const String& AMessage) {
    if (!AMessage.empty()) AfficherInformation(AMessage);
}

void TApplicationVelmontVcl::AfficherInformation(const String& AMessage) {
    AfficheurBoitesMessages()->Afficher(GetNom(), AMessage, MB_OK | MB_ICONINFORMATION, {});
}

void TApplicationVelmontVcl::AfficherErreur(const String& AMessage) {
    AfficheurBoitesMessages()->Afficher(GetNom(), AMessage, MB_OK | MB_ICONSTOP, {});
}

}  // namespace vx
