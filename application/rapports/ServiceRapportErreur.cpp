#include "application/rapports/ServiceRapportErreur.h"

#include <cmath>

#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/traces/TraceSimple.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"

namespace vx {

namespace {

constexpr const Char* kAdresseRapportErreur = u"https://www.velmont.example/rapport-erreur.php";
constexpr const Char* kTraceRapports = u"RapportsErreur";

RefPtr<IDOMElement> Ajouter(IDOMDocument& ADocument, IDOMNode& AParent, const Char* ANom,
                            const String* ATexte = nullptr) {
    auto element = ADocument.CreateElement(ANom);
    if (ATexte) element->AppendChild(ADocument.CreateTextNode(*ATexte).get());
    AParent.AppendChild(element.get());
    return element;
}

void AjouterTexte(IDOMDocument& ADocument, IDOMNode& AParent, const Char* ANom,
                  const String& ATexte) {
    Ajouter(ADocument, AParent, ANom, &ATexte);
}

String Booleen(bool AValeur) {
    return AValeur ? u"True" : u"False";
}

// Brackets and apostrophes of the user's text are not sent.
String CommentaireNettoye(String ATexte) {
    for (Char& c : ATexte)
        if (c == u'<' || c == u'>' || c == u'\'') c = u' ';
    return ATexte;
}

}  // namespace

String DateMachineXml(TDateTime ADate) {
    const String date =
        FormaterDateHeure(u"yyyy-mm-dd", ADate) + u"T" + FormaterDateHeure(u"hh:nn:ss.zzz", ADate);
    const auto localMs = static_cast<std::int64_t>(std::llround((ADate - 25569.0) * 86400000.0));
    const std::int64_t decalage = FuseauHoraire::DecalageDepuisLocal(localMs) / 60000;
    if (decalage == 0) return date + u"Z";
    const std::int64_t absolu = decalage < 0 ? -decalage : decalage;
    return date + (decalage < 0 ? u"-" : u"+") +
           Format(u"%.2d:%.2d", {static_cast<int>(absolu / 60), static_cast<int>(absolu % 60)});
}

String AdresseRapportErreur() {
    const auto& test = OptionsCommunProduits().RapportErreurTest;
    return test.urlactive ? test.url : String(kAdresseRapportErreur);
}

Octets DocumentRapportErreur(const TypeContenuRapportErreur& AContenu) {
    auto document = CreerDocumentDOM();
    IDOMDocument& d = *document;
    d.AppendChild(
        d.CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"").get());
    auto racine = Ajouter(d, d, u"RapportErreur");
    racine->SetAttribute(u"version", u"1.0");
    auto identification = Ajouter(d, *racine, u"IdentificationErreur");
    auto produit = Ajouter(d, *identification, u"Produit");
    produit->SetAttribute(u"NomProduit", AContenu.NomProduit);
    produit->SetAttribute(u"NomComposant", AContenu.NomComposant);
    produit->SetAttribute(u"PaysDistrib", AContenu.PaysDistrib);
    produit->SetAttribute(u"Plateforme", AContenu.Plateforme);
    auto version = Ajouter(d, *produit, u"TypeVersion");
    for (std::uint32_t numero : AContenu.Version.Numeros())
        AjouterTexte(d, *version, u"Numero", Format(u"%d", {static_cast<std::int64_t>(numero)}));
    AjouterTexte(d, *produit, u"AdresseErreur", AContenu.AdresseErreur);
    auto client = Ajouter(d, *racine, u"IdentificationClient");
    AjouterTexte(d, *client, u"IdClient", AContenu.IdClient);
    AjouterTexte(d, *client, u"IdMachine", AContenu.IdMachine);
    AjouterTexte(d, *client, u"Os", AContenu.Os);
    AjouterTexte(d, *racine, u"ClassName", AContenu.ClassName);
    AjouterTexte(d, *racine, u"CauseTechnique", AContenu.CauseTechnique);
    AjouterTexte(d, *racine, u"Commentaire", CommentaireNettoye(AContenu.Commentaire));
    AjouterTexte(d, *racine, u"FormatDecimal", String(1, AContenu.FormatDecimal));
    AjouterTexte(d, *racine, u"DateMachine", DateMachineXml(AContenu.DateErreur));
    AjouterTexte(d, *racine, u"AffichageCourant", AContenu.AffichageCourant);
    AjouterTexte(d, *racine, u"Debug", Booleen(AContenu.Debug));
    AjouterTexte(d, *racine, u"DisqueDistant", Booleen(AContenu.DisqueDistant));
    AjouterTexte(d, *racine, u"Admin", Booleen(AContenu.Admin));
    return d.Save();
}

TServiceRapportErreur::TServiceRapportErreur() = default;

TServiceRapportErreur::~TServiceRapportErreur() = default;

void TServiceRapportErreur::Envoyer(const TypeContenuRapportErreur& AContenu) {
    TypeRequeteHttpThread r;
    r.Url = AdresseRapportErreur();
    r.Methode = u"POST";
    r.Entetes = u"Content-Type: application/xml; charset=\"utf-8\"";
    r.Corps = DocumentRapportErreur(AContenu);
    r.ResolveTimeout = 0;
    r.ConnectTimeout = 60000;
    r.SendTimeout = 30000;
    r.ReceiveTimeout = 30000;
    try {
        FRequete = DemarrerRequeteHttpThread(r);
    } catch (const Exception& e) {
        TTraceSimple::Tracer(kTraceRapports, u"Rapport d'erreur non envoyé : " + e.Message(), 1);
        FTermine = true;
        return;
    }
    TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

bool TServiceRapportErreur::Executer() {
    if (!FRequete || !FRequete->EstTerminee()) return true;
    // Nobody is told, but a report that did not go leaves a trace.
    if (auto erreur = FRequete->GetErreur())
        TTraceSimple::Tracer(kTraceRapports,
                             u"Rapport d'erreur non envoyé : " + MessageDException(erreur), 1);
    else if (FRequete->GetStatut() != u"200")
        TTraceSimple::Tracer(kTraceRapports,
                             u"Rapport d'erreur refusé, statut " + FRequete->GetStatut(), 1);
    FRequete = nullptr;
    FTermine = true;
    // May release this service's last reference: nothing follows.
    TServicesApplication::Enlever(this);
    return true;
}

}  // namespace vx
