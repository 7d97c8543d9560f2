/*
 * Fills a users base with one data server and one HTTP server attached to it, then opens the
 * publication page on the HTTP server's record. The session, base, provider and user depend on one
 * another, so the constructor creates them in that order and puts the user into the session last.
 * APlusieursCartes chooses between one local address and three, and later decides which control
 * MontrerFocus focuses.
 */
#include "app/demo/VitrinePublicationAdresses.h"

#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "database/base/SessionsUtilisateurs.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"

namespace vx {

namespace {

// The base of the showcase, handed to the page as the users-database
// manager would.
class TFournisseurVitrine : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
    // Keeps a plain pointer without owning the base, which belongs to Donnees.
    explicit TFournisseurVitrine(TBaseXiUTI* ABase) : FBase(ABase) {}
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FBase; }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

private:
    TBaseXiUTI* FBase;
};

// A super administrator: the page lets him change everything.
class TQuiVitrine : public TQuiUTI {
public:
    using TQuiUTI::TQuiUTI;
    bool EstSuperAdministrateur() override { return true; }
};

class TSessionVitrine
    : public Implements<TObjetInterfacable, ISessionUtilisateur, IAccesseurLectureSessionCourante> {
public:
    TQui* GetQui() override { return Qui.get(); }
    TDictionnaireExtensions* GetExtensions() override { return nullptr; }
    std::int32_t GetModeAcces() override { return 0; }
    // The object is both the session and the accessor to it, so it returns itself and each caller
    // sees the same user.
    RefPtr<ISessionUtilisateur> GetSessionCourante() override {
        return RefPtr<ISessionUtilisateur>(static_cast<ISessionUtilisateur*>(this));
    }
    // Null until the form's constructor fills it: the user needs the provider, which needs the
    // base, which needs this session.
    RefPtr<TQui> Qui;
};

}  // namespace

struct TVitrinePublicationAdressesBase::Donnees {
    // Declared before Base so that it is destroyed after it, the base having been created with
    // this session as its accessor.
    RefPtr<TSessionVitrine> Session = Creer<TSessionVitrine>();
    std::unique_ptr<TBaseXiUTI> Base;
    RefPtr<TFournisseurVitrine> Fournisseur;
    std::uint32_t Numero = 0;
};

TVitrinePublicationAdressesBase::TVitrinePublicationAdressesBase(TComponent* AOwner,
                                                                 bool APlusieursCartes)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()), FPlusieursCartes(APlusieursCartes) {
    SetCaption(u"Adresses de publication");
    SetClientSize(kLargeur, kHauteur);
    Donnees& d = *FDonnees;
    d.Base = CreerBaseXi<TBaseXiUTI>(0, RefPtr<IAccesseurLectureSessionCourante>(d.Session.get()),
                                     nullptr, std::uint8_t{2});
    d.Fournisseur = Creer<TFournisseurVitrine>(d.Base.get());
    d.Session->Qui = Creer<TQuiVitrine>(RefPtr<IGestionBaseUtilisateurs>(d.Fournisseur.get()), 1);

    TypeServeurDonnees donnees{};
    donnees.GUID = u"{0B6F2A41-8C3D-4E57-9A12-C4D5E6F70812}";
    donnees.NomSysteme = u"EDT2026";
    donnees.NomPublie = u"Emplois du temps 2026";
    // Created first because the number it returns links the HTTP server's record to it.
    const std::uint32_t serveurDonnees = d.Base->ServeurDonnees->CreerArticleCS(donnees);
    TypeServeurSecondaire http{};
    http.GUID = u"{6D1E9B72-3F48-4A05-8C6B-D7E8F9012A34}";
    http.NomPublie = u"Lycée Jean Moulin";
    http.Genre = GSS_ServeurHttp;
    http.NumeroServeurDonnees = serveurDonnees;
    // A reference into http, so everything set through p must be written before CreerArticleCS
    // receives the record.
    TypeParametresPublication& p = http.ParametresPublication;
    p.PortTcpEcoute = 8080;
    p.Racine = u"planning";
    p.NomMachineLocal = u"SRV-EDT";
    p.AdressesIPLocale = APlusieursCartes
                             ? std::vector<String>{u"10.0.0.12", u"172.16.4.20", u"192.168.1.30"}
                             : std::vector<String>{u"192.168.1.30"};
    // The listening address is the second of the three local ones; with a single card the field
    // keeps its initial value.
    if (APlusieursCartes) p.AdresseIPEcoute = u"172.16.4.20";
    // This number is what Afficher uses to open the page on the new record.
    d.Numero = d.Base->ServeurSecondaire->CreerArticleCS(http);

    FFrame = CreerCadre<TFrameParametresPublicationServeurSecondaire>(
        this, RefPtr<IGestionBaseUtilisateurs>(d.Fournisseur.get()));
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
    FFrame->Afficher(d.Numero, 0, true);
}

TVitrinePublicationAdressesBase::~TVitrinePublicationAdressesBase() {
    // The page reads the base until it goes.
    delete FFrame;
    FFrame = nullptr;
}

void TVitrinePublicationAdressesBase::MontrerFocus() {
    // Follows the constructor's flag: the address choice gets the focus only when the record was
    // given several addresses and a listening one.
    if (FPlusieursCartes)
        FFrame->RBPCRUniquementAdresse->SetFocus();
    else
        FFrame->RB1CRHTTP->SetFocus();
}

}  // namespace vx
