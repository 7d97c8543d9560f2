/*
 * Stands between the screens that send mail and the process-wide settings store. Both checks fetch
 * the store, judge its settings and, when these will not do, go through EditerParametres, which
 * writes a validated edit back. What they return or test afterwards is therefore read from the
 * store again, not from an earlier copy.
 */
#include "mail/ecrans/DemandeParametresInternet.h"

#include "foundation/core/Exception.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

RefPtr<IStockageParametresInternet> Stockage() {
    return TSingletonDictionnaireExtensions::GetDictionnaireExtensions()
        .Get<IStockageParametresInternet>();
}

}  // namespace

bool TDemandeParametresInternet::EditerParametres(IStockageParametresInternet* AStockage,
                                                  bool AMasquerCopieSauvegardeMail,
                                                  TCustomTraceur* ATraceur) {
    const RefPtr<IEditeurParametresEMails> editeur = AStockage->GetEditeurParametresEMails();
    if (!editeur) return false;
    // The editor works on this local copy, so a cancelled edit leaves the store untouched.
    TypeParametresSmtp parametres = AStockage->GetParametresSmtp();
    std::uint8_t options = 0;
    if (AMasquerCopieSauvegardeMail) options |= kEditeurMasquerCopie;
    if (AStockage->GetOptions() & kOptionMasquerIdentiteConnectee)
        options |= kEditeurMasquerIdentiteConnectee;
    if (!editeur->Editer(parametres, AStockage->GetGestionnaireMethodeEnvoiEMail().get(), options,
                         ATraceur, AStockage->GetContexteEditeur().get()))
        return false;
    AStockage->SetParametresSmtp(parametres);
    return true;
}

TypeParametresEmail GetParametresSmtpValides() {
    const RefPtr<IStockageParametresInternet> stockage = Stockage();
    // Null means nothing to ask. Otherwise the same resource serves as the abort's reason if the
    // editor is cancelled.
    const ChaineRessource* raison = nullptr;
    if (stockage->GetParametresSmtp().ParametresIncomplets()) {
        raison = &ParametresInternet_RS_ParametresSmtpIncomplets;
    } else if (stockage->ActualiserJetonsOAuth(true) == eajArretOuRefuse) {
        raison = &DemandeParametresInternet_RS_EchecActualisationJetons;
        I_MessageSimple::AfficherInformation(ChargerChaineRessource(*raison), u"");
    }
    if (raison && !TDemandeParametresInternet::EditerParametres(stockage.get(), false, nullptr))
        throw EAbort(*raison);
    return stockage->GetParametresEmail();
}

bool TUtilitaireMailSMTP::VerificationParamSMTP() {
    const RefPtr<IStockageParametresInternet> stockage = Stockage();
    const TypeParametresSmtp parametres = stockage->GetParametresSmtp();
    // When the server sends, gaps in the local SMTP settings do not matter.
    if (parametres.ComptesExpediteur.EnvoyerSurLeServeur || !parametres.ParametresIncomplets())
        return true;
    for (;;) {
        // The copy above predates any edit, so each turn asks the store: validating settings that
        // are still incomplete brings the message and the editor back.
        if (!stockage->GetParametresSmtp().ParametresIncomplets()) return true;
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(UtilitaireCP_ConnexionSMTP_RS_CompleterParametres), u"");
        if (!TDemandeParametresInternet::EditerParametres(stockage.get(), false, nullptr))
            return false;
    }
}

}  // namespace vx
